/*
 * Prepares the game-over board: its texts and camera, the choice between restarting and loading a
 * saved wave, and hiding the board while waves are being chosen. Objects that are not assigned are
 * skipped.
 */
#include "game/battle/rewards/EndGame_Defeat.h"

#include "game/battle/EndGame.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void EndGame_Defeat::Start() {
  if (TextInObj* t = texDefeat.Get()) t->SetTex(Tex::DEFEAT());
  if (TextInObj* t = texLoadWave.Get()) t->SetTex(Tex::LOADGAME());
  if (Data_MapExpStar::GetXZulonMapGift8h() == 1)
    if (engine::Camera* cam = cameraDefeat.Get()) cam->SetDepth(kDepthAboveBattle);
}

bool CheckOnBtnLoadGame::IsRestartOnly() {
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  // One condition is enough to rule out loading: a side map, no saved wave 1, a gift-map factor of
  // 5, map 1 or a tournament.
  return Data_MapExpStar::GetIsMapBranch() || !Sub_SaveScene::GetIntityWave(1) ||
         Data_MapExpStar::GetXZulonMapGift8h() == 5 || Data_MapExpStar::GetMapCurrent() == 1 || tournament;
}

void CheckOnBtnLoadGame::Start() {
  // Both buttons are hidden first, so one at most is visible afterwards, whatever state the scene
  // gave them.
  Show(objBtnRestart, false);
  Show(objBtnLoadGame, false);
  if (IsRestartOnly()) {
    Show(objBtnRestart, true);
  } else {
    Show(objBtnLoadGame, true);
  }
  if (LoadSceneStart::IsFirstInstallApp()) Show(objBtnBackToMap, false);
}

void ClickLoadGameInDefeat::OffBoardDefeat() { Show(objBoardDefeat, false); }

void ClickLoadGameInDefeat::CheckOnBoardDefeat() {
  // While the battle is still running this does nothing, so the board cannot appear early.
  if (EndGame::isEndGame) Show(objBoardDefeat, true);
}

}  // namespace game
