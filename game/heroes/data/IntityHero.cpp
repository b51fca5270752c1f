/*
 * Builds a skill record from its fixed figures, taking the player's VIP reload benefit into
 * account.
 */
#include "game/heroes/data/IntityHero.h"

#include "game/progression/VipManager.h"

namespace game {

IntitySkillHero::IntitySkillHero(float damage, float ranger, float timeLoad, float timeAttack, int numberAttackMax,
                                 TypeTerrain typeTerrain, TypeDamageAttack typeDamageAttack,
                                 TypeClickSkill typeClickSkill, bool isCheckPutOnLand)
    : typeTerrain(typeTerrain),
      typeDamageAttack(typeDamageAttack),
      typeClickSkill(typeClickSkill),
      isCheckPutOnLand(isCheckPutOnLand),
      numberAttackMax(numberAttackMax),
      damageSkill(damage),
      ranger(ranger),
      timeAttackSkill(timeAttack) {
  const float cut = VipManager::GetValueBenefitStatic(TypeBenefit::ReduceTimeSkill);
  // The benefit is a percentage: a reload of 10 with a benefit of 20 becomes 10 + 20 * 10 / -100 =
  // 8. A later benefit change affects only records built after it.
  timeLoadSkill = timeLoad + cut * timeLoad / -100.0f;
}

}  // namespace game
