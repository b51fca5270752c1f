#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

// The lists of the effect holder: per kind, the templates to make instances from
// (resource paths, filled in the scene) and the idle instances ready for reuse.
class DeclareEfx : public engine::Behaviour {
 public:
  using LisPrefab = std::vector<std::string>;
  using LisObj = std::vector<engine::Handle<engine::GameObject>>;

  // Templates per kind.
  LisPrefab lisPrefabEfxEnemyDie111;
  LisPrefab lisPrefabEfxEnemyDie112;
  LisPrefab lisPrefabEfxEnemyDie113;
  LisPrefab lisPrefabEfxEnemyDie114;
  LisPrefab lisPrefabEfxEnemyDie115;
  LisPrefab lisPrefabEfxEnemyDie116;
  LisPrefab lisPrefabEfxEnemyDie117;
  LisPrefab lisPrefabEfxEnemyDie118;
  LisPrefab lisPrefabEfxEnemyDie119;
  LisPrefab lisPrefabEfxEnemyDie1110;
  LisPrefab lisPrefabEfxEnemyDie1111;
  LisPrefab lisPrefabEfxEnemyDie1112;
  LisPrefab lisPrefabEfxEnemyDie1113;
  LisPrefab lisPrefabEfxEnemyDie1114;
  LisPrefab lisPrefabEfxEnemyDie1115;
  LisPrefab lisPrefabEfxEnemyDie1116;
  LisPrefab lisPrefabEfxEnemyDie1123;
  LisPrefab lisPrefabEfxEnemyDie221;
  LisPrefab lisPrefabEfxEnemyDie222;
  LisPrefab lisPrefabEfxEnemyDie223;
  LisPrefab lisPrefabEfxEnemyDie224;
  LisPrefab lisPrefabEfxEnemyDie331;
  LisPrefab lisPrefabEfxEnemyDie332;
  LisPrefab lisPrefabEfxEnemyDie333;
  LisPrefab lisPrefabEfxExplosionRocket;
  LisPrefab lisPrefabEfxHitBullet;
  LisPrefab lisPrefabEfxExploseSkillHero;
  LisPrefab lisPrefabEfxUplevelCannon;
  LisPrefab lisPrefabEfxHeroDie;
  LisPrefab lisPrefabEfxPlusHeart;
  LisPrefab lisPrefabEfxBurnHeartCannon;
  LisPrefab lisPrefabEfxGunLighting;

  // Idle instances per kind.
  LisObj lisObjEfxEnemyDieOff111;
  LisObj lisObjEfxEnemyDieOff112;
  LisObj lisObjEfxEnemyDieOff113;
  LisObj lisObjEfxEnemyDieOff114;
  LisObj lisObjEfxEnemyDieOff115;
  LisObj lisObjEfxEnemyDieOff116;
  LisObj lisObjEfxEnemyDieOff117;
  LisObj lisObjEfxEnemyDieOff118;
  LisObj lisObjEfxEnemyDieOff119;
  LisObj lisObjEfxEnemyDieOff1110;
  LisObj lisObjEfxEnemyDieOff1111;
  LisObj lisObjEfxEnemyDieOff1112;
  LisObj lisObjEfxEnemyDieOff1113;
  LisObj lisObjEfxEnemyDieOff1114;
  LisObj lisObjEfxEnemyDieOff1115;
  LisObj lisObjEfxEnemyDieOff1116;
  LisObj lisObjEfxEnemyDieOff1123;
  LisObj lisObjEfxEnemyDieOff221;
  LisObj lisObjEfxEnemyDieOff222;
  LisObj lisObjEfxEnemyDieOff223;
  LisObj lisObjEfxEnemyDieOff224;
  LisObj lisObjEfxEnemyDieOff331;
  LisObj lisObjEfxEnemyDieOff332;
  LisObj lisObjEfxEnemyDieOff333;
  LisObj lisObjEfxExplosionRocket;
  LisObj lisObjEfxHitBullet;
  LisObj lisObjEfxExploseSkillHero;
  LisObj lisObjEfxUplevelCannon;
  LisObj lisObjEfxHeroDie;
  LisObj lisObjEfxPlusHeartOff;
  LisObj lisObjEfxBurnHeartCannonOff;
  LisObj lisPrefabEfxGunLightingOff;

  // The idle list and the template list of a kind. A kind outside the 32 gives an empty
  // list that belongs to no kind, after a line on the debug log.
  LisObj& GetLisObjEfxEnemyDieOff(TypeEfx kind);
  LisPrefab& GetLisPrefabEfxEnemyDie(TypeEfx kind);

 private:
  LisObj noObj_;
  LisPrefab noPrefab_;
};

}  // namespace game
