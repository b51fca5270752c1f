#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battle/interfaces/ILockCannon.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game::Cannon {
class Cannon_Control_Base;
class Cannon_Data_InObj;
class Cannon_LevelUP_Base;
}  // namespace game::Cannon

namespace game {

// The tower's facade: placing, enemies, heroes and the battle snapshot reach the tower
// only through these answers.
class Sub_Cannon : public engine::Behaviour,
                   public IGetDamage,
                   public IGetIndexToGetData,
                   public IAppear,
                   public IHeart,
                   public ICanAttacked,
                   public IEnemyInTunnel,
                   public ILockCannon {
 public:
  void Awake() override;

  // The current level's damage times xDamageWhenEnemyGet.
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  // typeTerrainThis when it has any flag, else the player's filter or the default terrain.
  TypeTerrain GetTypeTerrain() override;
  int GetIndexToGetData() override;
  // Comes into play at the point with its sound; the first tower opens the wave gate.
  void Appear(engine::Vector3 posAppear) override;
  // Gains show the heal effect; the terrain is not used.
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override;
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
  void LockThis() override;

  // What the battle snapshot stores and restores.
  int GetLevel();
  // Also shows that level's body.
  void Setlevel(int level);
  void SetHeart(float heart);
  bool GetIsUpLeving();
  // Starts a paid timed upgrade.
  void UpLevelCannon();
  bool GetIsAutoHellfire();
  void SetIsAutoHellfire(bool isAuto);
  // The target mode as stored: nearest 1, nearest to the exit 2, strongest 3, weakest 4.
  int GetTypeTarget();
  // Numbers outside 1..4 are ignored.
  void SetTypeTargetAttack(int typeTarget);

  float xDamageWhenEnemyGet = 1.0f;
  engine::Handle<Cannon::Cannon_Data_InObj> dataCannon;
  engine::Handle<Cannon::Cannon_LevelUP_Base> cannonLevelUpScript;
  TypeTerrain typeTerrainThis;
  Sub_Sound::Clips arrClipAppear;

 private:
  // Pooled towers may answer before they first wake, so the siblings are found on demand.
  Cannon::Cannon_Data_InObj* Data();
};

}  // namespace game
