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
  for (size_t i = 0; i < children.size() && i < static_cast<size_t>(kBarChildren); ++i)
    lisPos.push_back(children[i]->Position());
}

void SortBtnOnToPlay::Sort() {
  const auto children = gameObject->transform->Children();
  if (children.size() < static_cast<size_t>(kBarChildren) || lisPos.size() < static_cast<size_t>(kBarChildren)) return;
  lisObjBtn.clear();
  lisTraItem.clear();
  for (int i = 0; i < kTowerButtons; ++i) {
    engine::Transform* t = children[static_cast<size_t>(i)];
    if (!t->gameObject->ActiveSelf()) continue;
    const CheckMoneyToOnOffBtn* price = t->gameObject->GetComponent<CheckMoneyToOnOffBtn>();
    lisObjBtn.emplace_back(price ? price->moneyToCheck : 0, t);
  }
  lisTraItem.emplace_back(children[5]);
  lisTraItem.emplace_back(children[6]);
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
  if (n == 0) return;
  engine::Transform* item1 = lisTraItem[0].Get();
  engine::Transform* item2 = lisTraItem[1].Get();
  if (item2) item2->SetPosition(lisPos[n + 1]);
  if (item1 && item2) {
    const engine::Vector3 a = lisPos[n - 1];
    const engine::Vector3 b = item2->Position();
    item1->SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
  }
}

}  // namespace game
