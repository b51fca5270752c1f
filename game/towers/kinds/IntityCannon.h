#pragma once

#include <string>
#include <vector>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game {

// The figures of one tower kind at one permanent level. The four stat arrays list the
// in-battle levels 0 to 4; moneyUpNormal is the build price, then the prices of the
// in-battle upgrades (the null kind carries only three entries).
struct IntityCannon {
  std::string nameCannon;
  int indexCannon = -1;
  std::string infoCannon;
  // The kind's stored permanent level at the time of the call, not the level asked for.
  int levelCannonSave = -1;
  float xDamageHellFire = 0.0f;
  TypeTerrain typeTerrain;
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  // Zulon price of the next permanent step; the row of other levels holds the unlock price.
  int moneyUpSave = 0;
  std::vector<float> damage;
  std::vector<float> speedGun;
  std::vector<float> ranger;
  std::vector<float> hp;
  std::vector<int> moneyUpNormal;
};

}  // namespace game
