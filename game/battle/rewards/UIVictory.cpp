#include "game/battle/rewards/UIVictory.h"

#include <algorithm>

namespace game::EndGameVictory {

engine::Handle<UIVictory> UIVictory::instan;

void UIVictory::Awake() {
  if (!instan) instan = this;
}

void UIVictory::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void UIVictory::SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> callBack_,
                             const std::vector<int>& arrIndexShowInfor) {
  giftFull = gift;
  callBack = std::move(callBack_);
  arrIndexShowInfo = arrIndexShowInfor;
  zulonPlus = 0;
  expPlus = 0;
  for (int star : arrIndexShowInfo) {
    if (star < 1 || star > 5) continue;
    zulonPlus += giftFull.GiftStar(star).zulon;
    expPlus += giftFull.GiftStar(star).expHerro;
  }
  if (engine::GameObject* board = objBoardVictory.Get()) board->SetActive(true);
  isFinishRunStar = true;
  if (callBack) callBack();
}

}  // namespace game::EndGameVictory
