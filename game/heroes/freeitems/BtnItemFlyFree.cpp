#include "game/heroes/freeitems/BtnItemFlyFree.h"

namespace game {

engine::Handle<BtnItemFlyFree> BtnItemFlyFree::instan;

void BtnItemFlyFree::Awake() {
  if (!instan) instan = this;
}

void BtnItemFlyFree::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnItemFlyFree::SetNumberItem(int n) { indexTime = n > 98 ? 100 : n; }

}  // namespace game
