#include "game/battle/hud/SortBtnOnToPlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/hud/CheckMoneyToOnOffBtn.h"

namespace game {

namespace {
constexpr int kTowerButtons = 5;
constexpr int kBarChildren = 7;
}  // namespace

void SortBtnOnToPlay::Awake() {
  if (AnchorPointsNew* a = anchor.Get()) {
    a->Anchor(OwnedCall<>(this, [this] { RecordPositions(); }));
  } else {
    RecordPositions();
  }
}

void SortBtnOnToPlay::Start() {
  Invoke("Sort", kDelaySort, [this] { Sort(); });
}

void SortBtnOnToPlay::RecordPositions() {
  lisPos.clear();
  const auto children = gameObject->transform->Children();
  const size_t own = traItems ? static_cast<size_t>(kTowerButtons) : static_cast<size_t>(kBarChildren);
  for (size_t i = 0; i < children.size() && i < own; ++i) lisPos.push_back(children[i]->Position());
  if (engine::Transform* items = traItems.Get())
    for (engine::Transform* t : items->Children()) lisPos.push_back(t->Position());
}

void SortBtnOnToPlay::Sort() {
  const auto children = gameObject->transform->Children();
  engine::Transform* items = traItems.Get();
  const size_t own = items ? static_cast<size_t>(kTowerButtons) : static_cast<size_t>(kBarChildren);
  if (children.size() < own || lisPos.size() < static_cast<size_t>(kBarChildren)) return;
  lisObjBtn.clear();
  lisTraItem.clear();
  for (int i = 0; i < kTowerButtons; ++i) {
    engine::Transform* t = children[static_cast<size_t>(i)];
    if (!t->gameObject->ActiveSelf()) continue;
    const CheckMoneyToOnOffBtn* price = t->gameObject->GetComponent<CheckMoneyToOnOffBtn>();
    lisObjBtn.emplace_back(price ? price->moneyToCheck : 0, t);
  }
  if (items) {
    // An empty item slot is switched off; the shown ones close up behind the towers.
    for (engine::Transform* t : items->Children())
      if (t->gameObject->ActiveSelf()) lisTraItem.emplace_back(t);
  } else {
    lisTraItem.emplace_back(children[5]);
    lisTraItem.emplace_back(children[6]);
  }
  // Equal prices keep their order.
  for (size_t i = 0; i + 1 < lisObjBtn.size(); ++i)
    for (size_t j = i + 1; j < lisObjBtn.size(); ++j)
      if (lisObjBtn[j].moneyBuyBtn < lisObjBtn[i].moneyBuyBtn) std::swap(lisObjBtn[i], lisObjBtn[j]);
  const size_t n = lisObjBtn.size();
  for (size_t k = 0; k < n; ++k) {
    if (engine::Transform* t = lisObjBtn[k].traBtn.Get()) {
      t->SetSiblingIndex(static_cast<int>(k));
      t->SetPosition(lisPos[k]);
    }
  }
  // A bar without tower buttons keeps its item buttons where they stand.
  if (n == 0 || lisTraItem.empty()) return;
  // Item 2 (and any after it) takes the places after the towers' and the one between;
  // item 1 stands halfway between the last tower and item 2's place.
  for (size_t k = 1; k < lisTraItem.size() && n + k < lisPos.size(); ++k)
    if (engine::Transform* t = lisTraItem[k].Get()) t->SetPosition(lisPos[n + k]);
  engine::Transform* item1 = lisTraItem[0].Get();
  if (item1 && n + 1 < lisPos.size()) {
    const engine::Vector3 a = lisPos[n - 1];
    const engine::Transform* item2 = lisTraItem.size() > 1 ? lisTraItem[1].Get() : nullptr;
    const engine::Vector3 b = item2 ? item2->Position() : lisPos[n + 1];
    item1->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
  }
}

}  // namespace game
