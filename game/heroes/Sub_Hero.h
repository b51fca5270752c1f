#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/towers/targeting/TypeTargetFind.h"

namespace game {

class DataHeroInObj;
class HeroCheckChoosed;
class HeroAttackParent;
class HeroAppear;

// The battle hero's facade: what towers, enemies, items, the placing and the hero's
// buttons call. Its presence marks the hero's collider, which build spots let pass where a
// tower's blocks. Without its data component (a bare marker) it answers neutral values.
class Sub_Hero : public engine::Behaviour,
                 public IGetDamage,
                 public IAppear,
                 public IHeart,
                 public ICanAttacked,
                 public IEnemyInTunnel {
 public:
  static engine::Handle<Sub_Hero> instan;
  // True while a skill that follows the finger is active; the battle camera then drifts.
  static bool isActionSkillHero;

  // The build spot the placing chose for a skill that is dropped on a spot.
  engine::Handle<engine::GameObject> objToSkillSetParentWhenPutLand;
  engine::Handle<HeroCheckChoosed> heroCheckChooseScript;
  engine::Handle<DataHeroInObj> dataHero;
  engine::Handle<HeroAttackParent> heroAttackParentScript;
  engine::Handle<HeroAppear> heroAppearScript;
  // Progress of the acting skill, 0 to 1.
  float timeSkillAttack = 0.0f;
  bool isCanAttacked = true;
  bool isNotMinusHeart = false;
  float xDamage = 1.0f;

  void Awake() override;
  void OnDestroy() override;

  // IGetDamage: the attack damage times xDamage.
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  float GetDamage(TypeGetDamage type);
  float GetXDamage() const { return xDamage; }
  void SetXDamage(float x) { xDamage = x; }
  // A summoned fighter's hit: a skill's damage, or the attack damage without xDamage.
  void MinusHeartTarget(TypeSkillHero type, engine::GameObject* target);

  void SetOnOffTerrainLand(bool on);
  void SetOnOffTerrainSea(bool on);
  void SetOnOffTerrainFly(bool on);
  void SetTypeFindTarget(TypeTargetFind type);
  void SetTargetAttackNull();
  engine::GameObject* GetObjTarget() const;
  void SetIsActionHero(bool on);
  void SetX2SpeedMove(bool on);
  int GetIndexHero() const;
  DataHeroInObj* GetDataToShowInfo() const { return dataHero.Get(); }

  // IHeart: the terrain is not used.
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override;
  void SetHeartDefault();
  bool IsCanAttacked() override { return isCanAttacked; }
  void SetIsCanAttacked(bool on) { isCanAttacked = on; }
  void SetIsNotMimusHust(bool on) { isNotMinusHeart = on; }
  bool GetIsNotMinusHeart() const { return isNotMinusHeart; }
  bool GetIsInTunnel() override { return false; }

  int GetNumberMaxSkill(TypeSkillHero type) const;
  // Skill 1 for skill1, skill 2 for any other value.
  float GetRangerSkill(TypeSkillHero type) const;
  // Skill 1 for damageSkill1, skill 2 for any other value.
  bool CheckIsPutOnLand(TypeGetDamage type) const;
  float GetTimeAttackSkill1() const;
  float GetTimeLoadSkill1() const;
  float GetTimeAttackSkill2() const;
  float GetTimeLoadSkill2() const;
  TypeClickSkill GetTypeClickBtnSkill1() const;
  TypeClickSkill GetTypeClickBtnSkill2() const;
  void SetTimeSkillAttack(float t) { timeSkillAttack = t; }
  float GetTimeSkillAttack() const { return timeSkillAttack; }
  void AttackSkill1(engine::Vector3 point);
  void AttackSkill2(engine::Vector3 point);

  // Orders: selection and the flight go to the hero's selection component.
  void ChoosePosInMap(engine::Vector3 point);
  void ChooseThis();
  void ResetChoose();
  bool IsChoosed() const;
  void FixHeart(const std::function<void(bool)>& callBack);
  // Back after a death, where the egg stands.
  void Appear(engine::Vector3 posAppear) override;
};

}  // namespace game
