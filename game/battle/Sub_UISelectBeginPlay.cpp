/*
 * Opens, closes and temporarily hides the board for a chosen map. An opening request marks the
 * popup as displayed at once; a delayed routine then fills the board, slides its pieces, records
 * the map and runs the appearance event. Closing slides the same pieces and switches the panel off
 * on arrival. The state flags are static and shared, so the static entry points work on them even
 * when no board is registered in instan.
 */
#include "game/battle/Sub_UISelectBeginPlay.h"

#include <memory>

#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/campaign/board/ShowInfoMap.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Event<> Sub_UISelectBeginPlay::deleWhenAppear;
int Sub_UISelectBeginPlay::indexMapChoose = -1;
bool Sub_UISelectBeginPlay::isOffUISelect = true;
bool Sub_UISelectBeginPlay::isOffTemporary = false;
bool Sub_UISelectBeginPlay::isLockOnOff = false;
std::string Sub_UISelectBeginPlay::idOff = "1";
engine::Handle<Sub_UISelectBeginPlay> Sub_UISelectBeginPlay::instan;

void Sub_UISelectBeginPlay::ResetForNewRun() {
  deleWhenAppear.Clear();
  indexMapChoose = -1;
  isOffUISelect = true;
  isOffTemporary = false;
  isLockOnOff = false;
  idOff = std::string(1, '1');  // a move: GCC 12 flags the literal assignment as an overlapping copy
}

void Sub_UISelectBeginPlay::Awake() {
  if (!instan) instan = this;
}

void Sub_UISelectBeginPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(int _indexMapChoosed, float _timeDelayOn) {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::UISelectBeginFire);
  if (Sub_UISelectBeginPlay* board = instan.Get()) board->OnSelectDelay(_indexMapChoosed, _timeDelayOn);
}

void Sub_UISelectBeginPlay::OnSelectDelay(int _indexMapChoosed, float _timeDelayOn) {
  // A second request within the delay replaces the first, so the latest map is the one that opens.
  StopRoutine(corDelayOn);
  corDelayOn = StartRoutine(DelayOn(_indexMapChoosed, _timeDelayOn));
}

engine::Routine Sub_UISelectBeginPlay::DelayOn(int map, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The board is filled before the static state changes and the event runs last, so its listeners
  // already find the new map index and isOffUISelect false.
  OnSelectBeginPlay(map);
  Data_MapExpStar::SetMapCurrent(map);
  indexMapChoose = map;
  isOffUISelect = false;
  ShowInfoMap::ShowInforMapStatic(map);
  if (deleWhenAppear.Count() > 0) deleWhenAppear.Invoke();
}

void Sub_UISelectBeginPlay::OnSelectBeginPlay(int _indexMapChoosed) {
  Sub_DataMapPlay::SetDataMapPlay(_indexMapChoosed);
  if (TextInObj* t = texNameBoardItem.Get()) t->SetTex(Tex::NameBoardItem());
  if (TextInObj* t = texNameBoardCannon.Get()) t->SetTex(Tex::NameBoardCannon());
  if (engine::GameObject* bg = objBG.Get()) bg->SetActive(true);
  if (engine::GameObject* board = objUISelect.Get()) board->SetActive(true);
  if (engine::Transform* hero = btnHero.Get())
    if (engine::Transform* down = posDown.Get()) hero->SetLocalPosition(down->LocalPosition());
  MoveLisObj(nullptr);
}

void Sub_UISelectBeginPlay::OffUISelect() {
  if (Sub_UISelectBeginPlay* board = instan.Get()) board->OffSelectBeginPlay();
  isOffUISelect = true;
  ControlClickPobup::OffPobup();
}

void Sub_UISelectBeginPlay::OffSelectBeginPlay() {
  if (engine::GameObject* bg = objBG.Get()) bg->SetActive(false);
  // The slide can outlast the board, so the callback holds a handle and does nothing once the
  // board is gone. The panel stays active until then, which keeps the slide visible.
  engine::Handle<Sub_UISelectBeginPlay> self(this);
  MoveLisObj([self] {
    Sub_UISelectBeginPlay* board = self.Get();
    if (!board) return;
    if (engine::GameObject* ui = board->objUISelect.Get()) ui->SetActive(false);
    if (engine::Transform* hero = board->btnHero.Get())
      if (engine::Transform* up = board->posUp.Get()) hero->SetLocalPosition(up->LocalPosition());
  });
}

void Sub_UISelectBeginPlay::MoveLisObj(std::function<void()> _callBack) {
  // The counter is shared by the arrival callbacks of one slide and must outlive this call. It
  // starts at 1: with four pieces the third arrival makes it 4 and runs the callback, and the
  // fourth runs it again, so a callback has to bear repetition.
  auto count = std::make_shared<int>(1);
  const int pieces = static_cast<int>(lisMoveObjToPosScript.size());
  for (const auto& h : lisMoveObjToPosScript) {
    MoveObjToPos* piece = h.Get();
    if (!piece) continue;
    piece->StartMove(false,
                     MoveObjToPos::CallBack(this,
                                            [count, pieces, _callBack](engine::GameObject&) {
                                              ++*count;
                                              if (*count >= pieces && _callBack) _callBack();
                                            }),
                     false);
  }
}

void Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(const std::string& _id) {
  // The first hide wins: until its id shows the board again, a hide under another id neither
  // replaces idOff nor starts a second slide.
  if (isLockOnOff) return;
  isLockOnOff = true;
  idOff = _id;
  isOffTemporary = true;
  if (Sub_UISelectBeginPlay* board = instan.Get()) board->OffSelectBeginPlay();
}

void Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(const std::string& _id) {
  if (_id != idOff) return;
  isLockOnOff = false;
  isOffTemporary = false;
  // Reopens directly for the remembered map, without the delay, the popup push or deleWhenAppear.
  if (Sub_UISelectBeginPlay* board = instan.Get()) board->OnSelectBeginPlay(indexMapChoose);
}

}  // namespace game
