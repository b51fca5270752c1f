#include "game/online/achievements/Sub_Achivement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

engine::Handle<Sub_Achivement> Sub_Achivement::instan;

void Sub_Achivement::Awake() { engine::Engine::KeepFirstInstance(instan, this); }

bool Sub_Achivement::HasAchivementId(int index) {
  if (index >= 1 && index <= 8) return true;
  if (index >= 12 && index <= 53 && (index % 10 == 2 || index % 10 == 3)) return true;
  if (index >= 61 && index <= 153 && index % 10 >= 1 && index % 10 <= 3) return true;
  return index >= 9991 && index <= 9993;
}

void Sub_Achivement::UnlockAchivement(int index) {
  if (Data_MapExpStar::GetMapCurrent() == 1 && Data_MapExpStar::typeLevelPlay() == 1) return;
  // Without a platform game service a known index has nothing to report to.
  if (!HasAchivementId(index)) return;
}

}  // namespace game
