#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/presentation/screen/AnchorPointsNew.h"

namespace game {

// One tower button of the battle bar with its price.
struct ObjBtn {
  ObjBtn(int moneyBuyBtn_, engine::Transform* traBtn_) : moneyBuyBtn(moneyBuyBtn_), traBtn(traBtn_) {}
  int moneyBuyBtn = 0;
  engine::Handle<engine::Transform> traBtn;
};

// Orders the battle bar's tower buttons (children 0 to 4) by price, cheapest first, and
// puts the item buttons (children 5 and 6, or the shown buttons of the item holder) after
// them.
class SortBtnOnToPlay : public engine::Behaviour {
 public:
  static constexpr float kDelaySort = 1.5f;

  std::vector<ObjBtn> lisObjBtn;
  std::vector<engine::Handle<engine::Transform>> lisTraItem;
  std::vector<engine::Vector3> lisPos;
  engine::Handle<AnchorPointsNew> anchor;
  // The item buttons' own holder, when they do not stand in the bar: its children follow
  // the bar's five tower buttons, in order.
  engine::Handle<engine::Transform> traItems;

  void Awake() override;
  void Start() override;
  void RecordPositions();
  void Sort();
};

}  // namespace game
