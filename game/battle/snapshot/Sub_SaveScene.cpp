/*
 * Runs the continue board and a one-time offer of money for a video. Start picks at most one of
 * them: the board when wave 1 has a snapshot and the battle was entered with
 * isPlayFromBtnPlayChooseMap set, the video when there is no snapshot. Closing the board leads on
 * to the video offer as well. The static methods let other code reach the board and the SaveScene
 * keeper, and do nothing or return none when no instance exists.
 */
#include "game/battle/snapshot/Sub_SaveScene.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/battle/rewards/EndGame_Defeat.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<Sub_SaveScene> Sub_SaveScene::instan;
bool Sub_SaveScene::isPlayFromBtnPlayChooseMap = false;

void Sub_SaveScene::Awake() {
  instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardSaveScene, this, [] { OffBoardSaveScene(); });
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::LOADGAME());
}

void Sub_SaveScene::Start() {
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  if (Data_MapExpStar::GetMapCurrent() >= 2 && !Data_MapExpStar::GetIsMapBranch() && !tournament) {
    // Wave 1 stands for the whole battle here: its snapshot is the first one a battle played from
    // the start writes.
    const bool saved = GetIntityWave(1).has_value();
    if (isPlayFromBtnPlayChooseMap && saved && Data_MapExpStar::GetXZulonMapGift8h() == 1)
      Invoke("OnBoard", kDelayOffer, [this] { OnBoard(); });
    if (!saved) Invoke("ShowVideoAddMoney", kDelayOffer, [this] { ShowVideoAddMoney(); });
  }
  // Cleared on each start, so the reload that continues a battle doesn't open the board again by
  // itself.
  isPlayFromBtnPlayChooseMap = false;
}

void Sub_SaveScene::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_SaveScene::OnBoard() {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSaveScene);
  if (Control_SaveScene* c = controlScript.Get()) c->RefreshButtons();
  if (MoveObjToPos* move = moveScript.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
}

void Sub_SaveScene::OffBoard() {
  if (ClickLoadGameInDefeat* defeat = clickLoadGameInDefeat.Get()) defeat->CheckOnBoardDefeat();
  MoveObjToPos* move = moveScript.Get();
  // Without the move animation the board closes at once, with the same two closing steps as the
  // callback below.
  if (!move) {
    ControlClickPobup::OffPobup();
    ShowVideoAddMoney();
    return;
  }
  move->StartMove(false,
                  MoveObjToPos::CallBack(this,
                                         [this](engine::GameObject& board) {
                                           board.SetActive(false);
                                           // The popup has to be released first, because
                                           // ShowVideoAddMoney returns at once while one is
                                           // displayed.
                                           ControlClickPobup::OffPobup();
                                           ShowVideoAddMoney();
                                         }),
                  false);
}

void Sub_SaveScene::ShowVideoAddMoney() {
  // A call blocked by an open popup returns before the flag is set, so it doesn't use up the
  // single try.
  if (isRunShowVideoAddMoney || ControlClickPobup::GetPobupDisplaying() != TypePobup::None) return;
  // Tried once, even when no video is ready.
  isRunShowVideoAddMoney = true;
  if (!Sub_Ads::IsLoadVideoNow()) return;
  GiftAppterWatchVideo gift;
  gift.moneyWhenPlaying = kMoneyVideo;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    // The money is added only after a watched video.
    if (watched) Sub_GamePlay::AddMoneyControlStatic(kMoneyVideo, nullptr);
  });
}

void Sub_SaveScene::AddCannon(engine::GameObject* obj) {
  if (SaveScene* s = SaveScene::instan.Get()) s->AddCannon(obj);
}

void Sub_SaveScene::AddItem(engine::GameObject* obj) {
  if (SaveScene* s = SaveScene::instan.Get()) s->AddItem(obj);
}

std::optional<IntityWaveSave> Sub_SaveScene::GetIntityWave(int wave) {
  SaveScene* s = SaveScene::instan.Get();
  return s ? s->GetIntityWave(wave) : std::nullopt;
}

void Sub_SaveScene::OnBoardSaveScene() {
  if (Sub_SaveScene* s = instan.Get()) s->OnBoard();
}

void Sub_SaveScene::OffBoardSaveScene() {
  if (Sub_SaveScene* s = instan.Get()) s->OffBoard();
}

}  // namespace game
