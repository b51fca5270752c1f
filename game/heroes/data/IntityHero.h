#pragma once

#include <array>

#include "game/battlefield/TypeTerrain.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/towers/TypeDamageAttack.h"

namespace game {

// One skill of one hero. The reload is cut by the player's VIP reload benefit as the
// record is built.
struct IntitySkillHero {
  TypeTerrain typeTerrain{true, true, true};
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  TypeClickSkill typeClickSkill = TypeClickSkill::oneClickUse;
  bool isCheckPutOnLand = false;
  // 0: the skill has no charge count.
  int numberAttackMax = 0;
  float damageSkill = 0.0f;
  float ranger = 0.0f;
  float timeLoadSkill = 0.0f;
  float timeAttackSkill = 0.0f;

  IntitySkillHero() = default;
  IntitySkillHero(float damage, float ranger, float timeLoad, float timeAttack, int numberAttackMax,
                  TypeTerrain typeTerrain, TypeDamageAttack typeDamageAttack, TypeClickSkill typeClickSkill,
                  bool isCheckPutOnLand);
};

// One level band.
struct IntityParameterLevel {
  float heart = 50.0f;
  float ranger = 5.0f;
  int speedMove = 10;
};

// One hero at one level, built fresh from the stored progress.
struct IntityHero {
  int level = 0;
  TypeTerrain typeTerrain{true, true, true};
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  float speedMove = 10.0f;
  float heart = 50.0f;
  float ranger = 5.0f;
  int expToUp = 0;
  float damageNormal = 0.0f;
  IntitySkillHero skill1;
  IntitySkillHero skill2;

  IntityHero() = default;
  IntityHero(float damageNormal, float heart, int expToUp, float ranger, float speedMove, int level,
             TypeTerrain typeTerrain, TypeDamageAttack typeDamageAttack, IntitySkillHero skill1, IntitySkillHero skill2)
      : level(level),
        typeTerrain(typeTerrain),
        typeDamageAttack(typeDamageAttack),
        speedMove(speedMove),
        heart(heart),
        ranger(ranger),
        expToUp(expToUp),
        damageNormal(damageNormal),
        skill1(skill1),
        skill2(skill2) {}
};

// A skill's fixed figures before the VIP cut.
struct HeroSkillConst {
  float ranger = 0.0f;
  float timeLoad = 0.0f;
  float timeAttack = 0.0f;
  int numberAttackMax = 0;
  TypeClickSkill typeClickSkill = TypeClickSkill::oneClickUse;
};

// Everything fixed about one hero; the damages are functions of the matching upgrade level.
struct HeroKindTable {
  static constexpr int kLevels = 30;

  int indexHero = 1;
  int moneyToBuy = 0;
  float (*damageHero)(int level) = nullptr;
  float (*damageSkill1)(int level) = nullptr;
  float (*damageSkill2)(int level) = nullptr;
  HeroSkillConst skill1;
  HeroSkillConst skill2;
  // Bands of hero levels 1 to 30.
  std::array<IntityParameterLevel, kLevels> bands;
  IntityParameterLevel bandOutOfRange;
  // Entry L takes a hero from level L to L + 1; entry 30 is out of reach.
  std::array<int, kLevels + 1> expToUp;
};

// The caps the hero board tests before an upgrade.
class CheckLevelHeroMax {
 public:
  static constexpr int levelMax = 30;
  static constexpr int levelDamageHeroMax = 10;
  static constexpr int levelSkill1Max = 10;
  static constexpr int levelSkill2Max = 10;

  static bool IsCanUpLevel(int level) { return level < levelMax; }
  static bool IsCanUpDamage(int level) { return level < levelDamageHeroMax; }
  static bool IsCanUpLevelSkill1(int level) { return level < levelSkill1Max; }
  static bool IsCanUpLevelSkill2(int level) { return level < levelSkill2Max; }
};

}  // namespace game
