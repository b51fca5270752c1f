#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/presentation/effects/pool/TypeEfx.h"
#include "game/towers/attacks/TypeCannonAttack.h"

// The eleven tower templates an editor would hold: placeholder shapes with the tower's role
// components and the values set on them (read from "towers/TowerTemplates"), registered
// under "Cannon/Cannon1" to "Cannon/Cannon10" and "Cannon/CannonItem6".
namespace game::TowerTemplates {

// What an editor sets on a kind's weapon and its projectiles; each kind reads the entries
// its family uses.
struct TowerAttackValues {
  Cannon::TypeCannonAttack typeAttack = Cannon::TypeCannonAttack::TakeDamage;
  // Bursts: seconds between the shots, and shots per burst, per in-battle level.
  std::vector<float> timeDelayToFireOneBullet{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  std::vector<int> numberBulletInTurnFire{3, 3, 3, 3, 3};
  // Timed shots: seconds of game time between two bombs.
  float timeWaitFireOneBullet = 1.5f;
  // Balls, bombs, or the rockets the holder starts with.
  int poolSize = 4;
  // Extra beams of the multiple laser per in-battle level.
  std::vector<int> extraBeams{0, 1, 2, 3, 4};
  float rocketSpeed = 6.0f;
  float rocketTurn = 8.0f;
  // Seconds after which a rocket that has not hit explodes where it is.
  float rocketFlyMax = 8.0f;
  float ballSpeed = 2.5f;
  int ballBolts = 2;
  // Seconds of flight and chaining after which a ball ends.
  float ballLifeMax = 20.0f;
  // Factor of the tower's damage per frame of contact with its contact zones.
  float zoneDamage = 1.0f;
  // Factor per frame of the beams against flying targets.
  float xDamageFly = 0.4f;
  // World units per frame of game time of a bomb.
  float bombSpeed = 0.12f;
};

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
  TowerAttackValues attack;
};

// The kinds in template order: 1 to 10, then 106.
const std::vector<int>& Kinds();
// "Cannon/Cannon4", "Cannon/CannonItem6"; empty for an index of no kind.
std::string PathOf(int kind);
// The values the templates are built with, read on the last registration.
const TowerKindLook& LookOf(int kind);

// The range circle's picture: a white ring with a faint inside, two world units across.
std::shared_ptr<const engine::Sprite> RangeRing();

// Reads the template values and registers every tower template; registering again reads
// the file again and replaces the builders.
void RegisterTowerTemplates();

}  // namespace game::TowerTemplates
