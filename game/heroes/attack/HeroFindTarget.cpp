/*
 * Feeds the shared target search with the hero's settings. The hero's finder loads its range
 * through SetRanger, but picks up the target mode again on each search, so a changed mode counts
 * from the next one.
 */
#include "game/heroes/attack/HeroFindTarget.h"

#include "game/heroes/battle/DataHeroInObj.h"

namespace game {

void HeroFindTarget::SetRanger() {
  switch (typeFindTarget) {
    case TypeObj::hero:
      rangerToFindTarget = DataHeroInObj::intityHero.ranger;
      break;
    case TypeObj::bulletSkill1:
      rangerToFindTarget = DataHeroInObj::intityHero.skill1.ranger;
      break;
    default:
      rangerToFindTarget = DataHeroInObj::intityHero.skill2.ranger;
      break;
  }
}

engine::GameObject* HeroFindTarget::FindTarget() {
  TypeTerrain terrain(true, true, true);
  if (const DataHeroInObj* data = DataHeroInObj::instan.Get()) {
    typeTargetFind = data->typeFindTarget;
    // A finder placed by a skill searches all terrains, whatever the hero is limited to.
    if (typeFindTarget == TypeObj::hero) terrain = data->typeTerrain;
  }
  return FindTargetCheckTypeTerrainNotCheckWall(TypeLayer::Enemy, terrain, -1.0f).Get();
}

engine::GameObject* ChildrenFindTarget::FindTarget() {
  // Read again on each search, so this range follows the current level record.
  rangerToFindTarget = DataHeroInObj::intityHero.ranger;
  return FindTargetCheckTypeTerrainNotCheckWall(TypeLayer::Enemy, TypeTerrain(true, true, true), -1.0f).Get();
}

}  // namespace game
