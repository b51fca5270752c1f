#include "game/foundation/sceneflow/Btn_TabToPlay.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/text/Tex.h"

namespace game {

using engine::Engine;

void Btn_TabToPlay::TapToPlay() {
  if (LoadSceneStart::IsFirstInstallApp()) {
    // A new player goes straight into map 1 at normal, with its story and first-battle
    // tutorial; the victory's continue opens the map screen for the first time.
    if (DataController* mode = DataController::Ins.Get()) mode->modePlay = ModePlay::CAMPAIGN;
    Data_MapExpStar::SetTypeLevelPlay(1);
    Data_MapExpStar::SetMapCurrent(1);
    Data_MapExpStar::SetMapBranch(false);
    Data_MapExpStar::SetPlayMapGift(false);
    Sub_DataMapPlay::SetDataMapPlay(1);
    Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] {
      // No board has opened yet in this run, so nothing else opens the door over the battle.
      if (Engine::HasCurrent()) {
        auto listener = std::make_shared<int>(-1);
        *listener = Engine::Current().sceneLoaded.Add([listener](const std::string& scene) {
          if (scene != "PlayGame") return;
          Engine::Current().sceneLoaded.Remove(*listener);
          Sub_DoorLoading::OpenDoorStatic(nullptr);
        });
      }
      Engine::LoadScene("PlayGame");
    });
    return;
  }
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { Engine::LoadScene("ChooseMap"); });
}

void BtnContinue::Start() {
  if (TextInObj* label = texBtn.Get())
    label->SetTex(typeDisplayTex == TypeTexContinue::BackToMap ? Tex::BackToMap() : Tex::Continue());
}

void BtnContinue::Continue() {
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] {
    Engine::LoadScene("ChooseMap");
    Sub_Ads::ShowInterstitial();
    if (LoadSceneStart::IsFirstInstallApp()) LoadSceneStart::OkFirstInstallApp();
  });
}

void BtnPlayAgain::Start() {
  if (engine::GameObject* video = objSprVideo.Get()) video->SetActive(Data_MapExpStar::GetIsPlayMapGift());
  if (TextInObj* label = texBtn.Get()) label->SetTex(Tex::PlayAgain());
}

namespace {
void ReloadThroughDoor() {
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] {
    Engine::LoadScene(Engine::ActiveSceneName());
    Sub_Ads::ShowInterstitial();
  });
}
}  // namespace

void BtnPlayAgain::PlayAgain() {
  if (Data_MapExpStar::GetIsPlayMapGift() && Sub_Ads::IsLoadVideoNow()) {
    GiftAppterWatchVideo gift;
    gift.isPlayAgain = true;
    // Watched to the end or not, the battle reloads; a refused offer calls nothing.
    Sub_Ads::ShowVideoRiwardNow(gift, [](bool) { ReloadThroughDoor(); });
    return;
  }
  LoadScene();
}

void BtnPlayAgain::LoadScene() { ReloadThroughDoor(); }

void BG_StartGame::Awake() {
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  if (lisSpr.empty() || !srThis) return;
  srThis->SetSprite(engine::Random::Pick(lisSpr));
}

void BG_StartGame::Start() { Sub_DoorLoading::OpenDoorStatic(nullptr); }

}  // namespace game
