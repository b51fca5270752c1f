#pragma once

#include <string>
#include <vector>

#include "game/battlefield/TypeTerrain.h"
#include "game/presentation/effects/pool/TypeEfx.h"

// The eleven tower templates an editor would hold: placeholder shapes with the tower's role
// components and the values set on them (read from "towers/TowerTemplates"), registered
// under "Cannon/Cannon1" to "Cannon/Cannon10" and "Cannon/CannonItem6".
namespace game::TowerTemplates {

// What an editor sets on one kind's template.
struct TowerKindLook {
  int kind = 0;
  float body[3] = {0.5f, 0.5f, 0.5f};
  float turret[3] = {0.7f, 0.7f, 0.7f};
  float size = 0.7f;
  float speedRotate = 200.0f;
  bool isNotRotate = false;
  bool hasSpecialTerrain = false;
  TypeTerrain specialTerrain;
  std::vector<int> timeLoadHellFire{20, 20, 20, 20, 20};
  float timeHoleXDamage = 8.0f;
  // Upgrade seconds by the level it starts from (0 to 3).
  std::vector<float> timeUpLevel{5, 8, 11, 14};
  TypeEfx removalEfx = TypeEfx::efxExplosionRocket;
  float removalEfxSize = 1.0f;
  bool isCannonItem = false;
};

// The kinds in template order: 1 to 10, then 106.
const std::vector<int>& Kinds();
// "Cannon/Cannon4", "Cannon/CannonItem6"; empty for an index of no kind.
std::string PathOf(int kind);
// The values the templates are built with, read on the last registration.
const TowerKindLook& LookOf(int kind);

// Reads the template values and registers every tower template; registering again reads
// the file again and replaces the builders.
void RegisterTowerTemplates();

}  // namespace game::TowerTemplates
