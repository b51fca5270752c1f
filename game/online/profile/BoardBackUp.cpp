/*
 * Slides the profile board in and out, fills it with the player's figures, and runs backup and
 * restore against the online store. Opening the board has BoardProfileAppear refresh its labels. A
 * Back Up tap records the backend id and opens the confirmation panel, and OkBackUp then uploads
 * under that recorded id. Restore fetches a backup text, applies it and reloads the scene.
 * Settings keys carry the backup record between runs, while the static id and success flag last
 * for the run and so survive a scene reload.
 */
#include "game/online/profile/BoardBackUp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/GameService.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/foundation/utils/Utils.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/text/Tex.h"

namespace game {

using engine::Settings;

engine::Handle<Sub_BoardBackUp> Sub_BoardBackUp::instan;
engine::Handle<BoardProfileAppear> BoardProfileAppear::instan;
engine::Handle<Sub_BoardOKBackUp> Sub_BoardOKBackUp::instan;

// ---- Sub_BoardBackUp ----

void Sub_BoardBackUp::Awake() {
  // The closer captures nothing and looks instan up when it runs, so it does nothing before Start
  // has set the handle or after OnDestroy has cleared it.
  BackAndroid::SetBoardCloser(TypePobup::BoardBackUp, this, [] {
    if (Sub_BoardBackUp* s = instan.Get()) s->OffBoard();
  });
}

void Sub_BoardBackUp::Start() {
  if (!instan) instan = this;
}

// The first instance to start owns the handle; the check keeps the destruction of a duplicate from
// clearing the owner's entry.
void Sub_BoardBackUp::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardBackUp::OnBoard() {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBackUp);
  // Clears a flag left by a closing slide that has not reported its end, so that the reopened
  // board can be closed again.
  isOffing_ = false;
  if (MoveObjToPos* move = boardMove.Get()) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
  if (BoardProfileAppear* p = boardProfile.Get()) p->AppearBoard();
}

// The board stays active until the slide ends, so the active check alone would let a second call
// through; isOffing_ stops that call from starting another slide and removing another popup entry.
void Sub_BoardBackUp::OffBoard() {
  if (isOffing_) return;
  MoveObjToPos* move = boardMove.Get();
  if (!move || !move->gameObject->ActiveInHierarchy()) return;
  isOffing_ = true;
  engine::Handle<Sub_BoardBackUp> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, [self](engine::GameObject& board) {
    board.SetActive(false);
    if (Sub_BoardBackUp* s = self.Get()) s->isOffing_ = false;
    // Runs outside the handle check: the entry added by OnBoard has to go even if this script no
    // longer exists.
    ControlClickPobup::OffPobup();
  });
}

// ---- BoardProfileAppear ----

void BoardProfileAppear::Awake() {
  if (!instan) instan = this;
}

void BoardProfileAppear::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BoardProfileAppear::Start() {
  auto set = [](const engine::Handle<TextInObj>& label, const std::string& text) {
    if (TextInObj* t = label.Get()) t->SetTex(text);
  };
  set(texProfile, Tex::PROFILE());
  set(texNameMaps, Tex::Normal());
  set(texNameMaps1, Tex::Hard());
  set(texNameMaps2, Tex::VeryHard());
  set(texNameHeros, Tex::Heros());
  set(texNameZulons, Tex::Zulons());
  set(texNameExps, Tex::Exps());
  set(texBtnName, Tex::PlayerName());
  set(texNameBoardCound, Tex::CLOUD());
  set(texBtnBackUp, Tex::BackUp());
  set(texBtnRestore, Tex::Restore());
  set(texNameConnectAss, Tex::Connectedas());
  set(texNameLastBackups, Tex::LastBackup());
  set(texStatus, Tex::StatusBackUp());
  DrawRestore();
  engine::Handle<BoardProfileAppear> self(this);
  // The handle makes the delayed call harmless if the board is destroyed within the two seconds.
  // At a fresh launch the id is still empty unless a button was tapped in that time; after a scene
  // reload it is kept from the earlier tap.
  Invoke("CheckAutoBackUp", kAutoBackUpDelay, [self] {
    if (BoardProfileAppear* b = self.Get()) b->CheckAutoBackUp();
  });
}

// Only a stored -1 disables Restore; a missing key reads as 1, so a new install starts with it
// enabled.
bool BoardProfileAppear::IsRestoreEnabled() { return Settings::GetInt(kKeyCanClickRestoreBtn, 1) != -1; }

void BoardProfileAppear::DrawRestore() {
  // Tints in one direction only: an enabled button keeps the colour it already has.
  if (engine::SpriteRenderer* sr = srBtnRestore.Get(); sr && !IsRestoreEnabled()) sr->SetColor(kGrey);
}

std::string BoardProfileAppear::StatusLine(const std::string& heading, bool ok) {
  return heading + ":\n" + (ok ? Tex::Success() : Tex::False());
}

void BoardProfileAppear::SetStatus(const std::string& text) {
  if (TextInObj* t = texStatus.Get()) t->SetTex(text);
}

// Each condition must hold: an earlier recorded backup, an id from this run, a backend login, a
// connection and a game service sign-in. No callback is passed, so the outcome reaches neither
// StoreBackUpSuccess nor the status line from here.
void BoardProfileAppear::CheckAutoBackUp() {
  if (Settings::GetInt(kKeyBackUpOk, 0) == 0 || idUserFBase.empty() || !MyPlayFabManager::IsLoggedOnPlayFab ||
      !MyUtils::Utils::IsInternetAvailable() || !engine::GameService::IsSignedIn())
    return;
  Sub_FireBase::UpDataUserBackUp(idUserFBase, nullptr);
}

void BoardProfileAppear::AppearBoard() {
  auto set = [](const engine::Handle<TextInObj>& label, const std::string& text) {
    if (TextInObj* t = label.Get()) t->SetTex(text);
  };
  set(texNameBoardPlayer, DataPlayerFB::namePlayer());
  set(texMap, DataPlayerFB::GetStringMapMax(1));
  set(texMap1, DataPlayerFB::GetStringMapMax(2));
  set(texMap2, DataPlayerFB::GetStringMapMax(3));
  set(texNumberHero, DataPlayerFB::GetNumberHero());
  set(texNumberExp, std::to_string(Data_MapExpStar::GetExp()));
  set(texNumberZulon, std::to_string(Data_MoneyGame::GetZulon()));
  set(texNameConnectAs, Settings::GetString(kKeyNamePlayerBackUp, ""));
  set(texDateBackUp, Settings::GetString(kKeyDayBackUp, ""));
  // Before a success in this run, the account label keeps the value stored with an earlier backup,
  // or stays blank if there is none.
  if (isOkBackUpSuccess) ShowInfoPlayer();
}

void BoardProfileAppear::ShowInfoPlayer() {
  if (!MyPlayFabManager::IsLoggedOnPlayFab) return;
  // Despite the key's name, the stored value is the backend player id, and that id is what the
  // "connected as" label shows.
  Settings::SetString(kKeyNamePlayerBackUp, MyPlayFabManager::PlayFabUserId);
  // An account name replaces the generated one; with no account sign-in the name stays
  // rather than going blank.
  if (const std::string name = MyPlayFabManager::FacebookUserName();
      !name.empty() && DataPlayerFB::GetNamePlayerDefault() == DataPlayerFB::namePlayer()) {
    // Reached only while the player still has the default name, so a name the player chose is not
    // overwritten.
    DataPlayerFB::SetNamePlayer(name);
    if (TextInObj* t = texNameBoardPlayer.Get()) t->SetTex(name);
  }
  if (TextInObj* t = texNameConnectAs.Get()) t->SetTex(Settings::GetString(kKeyNamePlayerBackUp, ""));
}

// The flag covers this call alone and is cleared before any upload starts, so it only blocks
// re-entry from the login or confirmation call.
void BoardProfileAppear::BackUp() {
  if (isRunBackUp) return;
  isRunBackUp = true;
  // Assigned even when empty: a tap while signed out replaces an earlier id and so also stops
  // CheckAutoBackUp.
  idUserFBase = MyPlayFabManager::PlayFabUserId;
  if (idUserFBase.empty()) {
    UIHome::ShowLogin();
  } else if (Sub_BoardOKBackUp* ok = boardOkBackUp.Get()) {
    ok->OnBoard();
  }
  isRunBackUp = false;
}

// The three values describe one backup, so they are written in one transaction. Storing -1 also
// turns Restore off from here on. Being static, this works after the board is gone.
void BoardProfileAppear::StoreBackUpSuccess() {
  Settings::Transaction tx;
  Settings::SetInt(kKeyBackUpOk, 1);
  Settings::SetString(kKeyDayBackUp, TimeInGame::GetStrTimeToday());
  Settings::SetInt(kKeyCanClickRestoreBtn, -1);
  tx.Commit();
}

// Uses the id recorded by BackUp and does not read it again. The confirmation closes before the
// upload starts, so the result shows only on the profile board's status line.
void BoardProfileAppear::OkBackUp() {
  if (idUserFBase.empty()) return;
  if (Sub_BoardOKBackUp* ok = boardOkBackUp.Get()) ok->OffBoard();
  engine::Handle<BoardProfileAppear> self(this);
  Sub_FireBase::UpDataUserBackUp(idUserFBase, [self](bool ok) {
    // The install's record of the backup does not depend on the board still being open.
    if (ok) {
      StoreBackUpSuccess();
      isOkBackUpSuccess = true;
    }
    BoardProfileAppear* board = self.Get();
    if (!board) return;
    if (ok) {
      // Reads back the date StoreBackUpSuccess has just written, which is why the record is stored
      // first; DrawRestore depends on the same order for its -1. On failure only the status line
      // changes.
      if (TextInObj* t = board->texDateBackUp.Get()) t->SetTex(Settings::GetString(kKeyDayBackUp, ""));
      board->DrawRestore();
      board->ShowInfoPlayer();
    }
    board->SetStatus(StatusLine(Tex::StatusBackUp(), ok));
  });
}

void BoardProfileAppear::Restore() {
  if (!IsRestoreEnabled()) return;
  idUserFBase = MyPlayFabManager::PlayFabUserId;
  if (idUserFBase.empty()) {
    UIHome::ShowLogin();
    return;
  }
  engine::Handle<BoardProfileAppear> self(this);
  Sub_FireBase::LoadUser(Sub_FireBase::typeLoadData::backUp, [self](const std::string& text) {
    // The text can arrive after the board was destroyed; it is then dropped and nothing is
    // restored.
    if (BoardProfileAppear* b = self.Get()) b->RestoreFromText(text);
  });
}

// The callback handed to RestoreBackUp disables further restores and refreshes the account
// details. A rejected text returns after the status line is set, leaving the success flag, the
// button and the scene as they were.
bool BoardProfileAppear::RestoreFromText(const std::string& text) {
  const bool restored = DataPlayerFB::RestoreBackUp(text, true, [this] {
    Settings::SetInt(kKeyCanClickRestoreBtn, -1);
    ShowInfoPlayer();
  });
  SetStatus(StatusLine(Tex::StatusRestore(), restored));
  if (!restored) return false;
  // Static, so the board created by the scene reload below still calls ShowInfoPlayer when it
  // opens.
  isOkBackUpSuccess = true;
  DrawRestore();
  // The active scene is loaded again once the door has closed, so its objects start afresh on the
  // restored data.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading,
                                   [] { engine::Engine::LoadScene(engine::Engine::ActiveSceneName()); });
  return true;
}

// ---- Sub_BoardOKBackUp ----

void Sub_BoardOKBackUp::Start() {
  if (!instan) instan = this;
  if (TextInObj* t = texContent.Get()) t->SetTex(Tex::ContentBackUpConfirm());
}

void Sub_BoardOKBackUp::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardOKBackUp::OnBoard() {
  if (MoveObjToPos* move = boardMove.Get()) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BackUpConfirm);
}

void Sub_BoardOKBackUp::OffBoard() {
  MoveObjToPos* move = boardMove.Get();
  // A hidden panel returns before OffPobup, so no popup entry is removed that OnBoard did not add.
  if (!move || !move->gameObject->ActiveInHierarchy()) return;
  ControlClickPobup::OffPobup();
  // Captures nothing because the slide hands over the panel to hide, so this script need not
  // outlive it.
  move->StartMoveWithTargetIsPosOrigin(false, [](engine::GameObject& board) { board.SetActive(false); });
}

}  // namespace game
