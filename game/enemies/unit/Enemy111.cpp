/*
 * Picks one of two looks at wake-up, shows only that look's object and hands its shadow settings
 * to the unit's state, which ApplyLook can repeat for each pooled reuse.
 */
#include "game/enemies/unit/Enemy111.h"

#include "engine/core/Random.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Enemy111::Awake() {
  Enemy_GetComponentData::Awake();
  index = engine::Random::Range(0, 6) > 0 ? 1 : 0;
  ApplyLook();
}

void Enemy111::ApplyLook() {
  WireData();
  for (auto& look : arrObjOn) {
    if (look) look->SetActive(false);
  }
  if (dataEnemy) dataEnemy->shadowThis = arrShadow[static_cast<size_t>(index)];
  if (arrObjOn[static_cast<size_t>(index)]) arrObjOn[static_cast<size_t>(index)]->SetActive(true);
}

}  // namespace game
