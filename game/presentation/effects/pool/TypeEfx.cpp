/*
 * Turns an effect kind into its name for log lines, and stays usable for numbers that are no kind.
 */
#include "game/presentation/effects/pool/TypeEfx.h"

#include <array>

namespace game {

std::string TypeEfxName(TypeEfx kind) {
  // Indexed by the kind's number, so the order must follow the enum: 25 gives "efxHitBullet". A
  // missing name would leave a null pointer at the end, which must not reach std::string.
  static const std::array<const char*, kTypeEfxCount> kNames = {
      "efxEnemyDie111",     "efxEnemyDie112",        "efxEnemyDie113",   "efxEnemyDie114",  "efxEnemyDie115",
      "efxEnemyDie116",     "efxEnemyDie117",        "efxEnemyDie118",   "efxEnemyDie119",  "efxEnemyDie1110",
      "efxEnemyDie1111",    "efxEnemyDie1112",       "efxEnemyDie1113",  "efxEnemyDie1114", "efxEnemyDie1115",
      "efxEnemyDie1116",    "efxEnemyDie1123",       "efxEnemyDie221",   "efxEnemyDie222",  "efxEnemyDie223",
      "efxEnemyDie224",     "efxEnemyDie331",        "efxEnemyDie332",   "efxEnemyDie333",  "efxExplosionRocket",
      "efxHitBullet",       "efxExploseSkillHero",   "efxUpLevelCannon", "efxHeroDie",      "efxPlusHeart",
      "efxBurnHeartCannon", "efxExploseGunLighting",
  };
  // Checked before indexing: 40 gives "?40" and -1 gives "?-1".
  if (!IsTypeEfx(kind)) {
    // Appended rather than "?" + ..., which GCC 12 at -O3 flags as an overlapping copy.
    std::string unknown = "?";
    unknown += std::to_string(static_cast<int>(kind));
    return unknown;
  }
  return kNames[static_cast<size_t>(kind)];
}

}  // namespace game
