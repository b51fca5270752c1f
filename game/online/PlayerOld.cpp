/*
 * Lets a fresh install fetch an earlier backup and reports the outcome on a status label. A tap
 * goes to RestoreRequest, which chooses between the download, the login and an offline message.
 * The downloaded text comes back through RestoreFromText, which loads the StartGame scene after a
 * successful restore.
 */
#include "game/online/PlayerOld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/utils/Utils.h"
#include "game/online/analytics/FaceBookEvent.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<PlayerOld> PlayerOld::instan;

void PlayerOld::Start() {
  if (!LoadSceneStart::IsFirstInstallApp()) {
    OffThis();
    return;
  }
  // In other scenes the button is hidden too, but Start goes on, so the label and instan are still
  // set.
  if (engine::Engine::ActiveSceneName() != "PlayGame") {
    engine::Transform* parent = transform->Parent();
    (parent ? parent->gameObject : gameObject)->SetActive(false);
  }
  if (TextInObj* t = texNameBtn.Get()) t->SetTex(Tex::IHAVEPLAYBEFORE());
  instan = this;
}

void PlayerOld::OnDestroy() {
  // A button started later may have taken over instan, which must then stay.
  if (instan.Get() == this) instan.Reset();
}

void PlayerOld::OffThis() {
  engine::Transform* parent = transform->Parent();
  (parent ? parent->gameObject : gameObject)->SetActive(false);
}

engine::Routine PlayerOld::EfxClick() {
  if (engine::SpriteRenderer* sr = srBgBtn.Get()) sr->SetColor(colorClick);
  // Real time, so the flash ends even while game time stands still. The renderer is looked up
  // again afterwards because it may be gone by then.
  co_await engine::WaitForSecondsRealtime(kClickSeconds);
  if (engine::SpriteRenderer* sr = srBgBtn.Get()) sr->SetColor(colorNormal);
}

void PlayerOld::OnClickUp() {
  // Otherwise the end of an earlier flash would restore the normal colour in the middle of the new
  // one.
  StopRoutine(corEfxClick);
  corEfxClick = StartRoutine(EfxClick());
  RestoreRequest();
}

void PlayerOld::RestoreRequest() {
  idUserFBase = MyPlayFabManager::PlayFabUserId;
  if (!idUserFBase.empty()) {
    LoadBackUp();
  } else if (MyUtils::Utils::IsInternetAvailable()) {
    UIHome::ShowLogin();
  } else {
    ShowStatus(Tex::YouConnectInternet());
  }
}

void PlayerOld::LoadBackUp() {
  // RestoreRequest comes here with a known id before it has checked the connection.
  if (!MyUtils::Utils::IsInternetAvailable()) {
    ShowStatus(Tex::YouConnectInternet());
    return;
  }
  // The answer may arrive after the button is destroyed; the handle then yields null and the text
  // is ignored.
  engine::Handle<PlayerOld> self(this);
  Sub_FireBase::LoadUser(Sub_FireBase::typeLoadData::backUp, [self](const std::string& text) {
    if (PlayerOld* p = self.Get()) p->RestoreFromText(text);
  });
}

bool PlayerOld::RestoreFromText(const std::string& text) {
  const bool restored = DataPlayerFB::RestoreBackUp(text, true, [] { FaceBookEvent::SetIndexLogEvent(-1); });
  ShowStatus(Tex::StatusRestore() + ":\n" + (restored ? Tex::Success() : Tex::False()));
  if (!restored) return false;
  // The scene load is handed over as a callback, so true reports the restore, not a loaded scene.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::Engine::LoadScene("StartGame"); });
  return true;
}

void PlayerOld::ShowStatus(const std::string& text) {
  TextInObj* t = texStatus.Get();
  if (!t) return;
  if (engine::Transform* parent = t->transform->Parent()) parent->gameObject->SetActive(true);
  t->SetTex(text);
}

}  // namespace game
