#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/progression/rewards/IntityGift.h"

namespace game::EndGameVictory {

// The victory board. Only opening with its reward is here so far: the star show and the
// counters come with the end boards, and until then the board counts as finished at once.
class UIVictory : public engine::Behaviour {
 public:
  static engine::Handle<UIVictory> instan;
  engine::Handle<engine::GameObject> objBoardVictory;
  std::vector<int> arrIndexShowInfo = std::vector<int>(5, 0);
  IntityGiftVictory giftFull;
  std::function<void()> callBack;
  int zulonPlus = 0;
  int expPlus = 0;
  bool isFinishRunStar = false;

  void Awake() override;
  void OnDestroy() override;

  void SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> callBack_,
                    const std::vector<int>& arrIndexShowInfor);
};

}  // namespace game::EndGameVictory
