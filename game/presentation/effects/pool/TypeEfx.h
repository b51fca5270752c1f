#pragma once

#include <string>

namespace game {

// The kinds of pooled effect. The first 24 are enemy deaths, named after the enemy id
// (terrain digits "11" land, "22" sea, "33" air, then the kind number).
enum class TypeEfx : int {
  efxEnemyDie111 = 0,
  efxEnemyDie112,
  efxEnemyDie113,
  efxEnemyDie114,
  efxEnemyDie115,
  efxEnemyDie116,
  efxEnemyDie117,
  efxEnemyDie118,
  efxEnemyDie119,
  efxEnemyDie1110,
  efxEnemyDie1111,
  efxEnemyDie1112,
  efxEnemyDie1113,
  efxEnemyDie1114,
  efxEnemyDie1115,
  efxEnemyDie1116,
  efxEnemyDie1123,
  efxEnemyDie221,
  efxEnemyDie222,
  efxEnemyDie223,
  efxEnemyDie224,
  efxEnemyDie331,
  efxEnemyDie332,
  efxEnemyDie333,
  efxExplosionRocket,
  efxHitBullet,
  efxExploseSkillHero,
  efxUpLevelCannon,
  efxHeroDie,
  efxPlusHeart,
  efxBurnHeartCannon,
  efxExploseGunLighting,
};

inline constexpr int kTypeEfxCount = 32;

inline bool IsTypeEfx(TypeEfx kind) {
  const int v = static_cast<int>(kind);
  return v >= 0 && v < kTypeEfxCount;
}

// The kind's name as written above ("efxHitBullet"); "?" plus the number for a value
// outside the kinds.
std::string TypeEfxName(TypeEfx kind);

}  // namespace game
