#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/heroes/data/IntityHero.h"
#include "game/towers/targeting/TypeTargetFind.h"

namespace game {

// The battle hero's live data: its level record, hit points, target mode, attack terrains,
// current target and the action and movement flags.
class DataHeroInObj : public engine::Behaviour {
 public:
  static engine::Handle<DataHeroInObj> instan;
  // The battle hero's level record, taken when the data component is made.
  static IntityHero intityHero;
  static constexpr float kHeartNotSet = -10000.0f;

  int indexHerro = 1;
  bool isMoving = false;
  // After every hit-point change of zero or less and every reset to full.
  engine::Event<> deleHeartWhenAttacked;
  bool isX2Speed = false;
  // False while a skill has taken the hero over: no turning, no shooting, no hit points.
  bool isAction = true;
  engine::Handle<engine::GameObject> objTargetToAttack;
  TypeTargetFind typeFindTarget = TypeTargetFind::targetNeagest;
  TypeTerrain typeTerrain{true, true, true};
  float heart = kHeartNotSet;

  void Awake() override;
  void OnDestroy() override;

  float GetRanger() const { return intityHero.ranger; }
  int GetLevelHero() const { return intityHero.level; }
  TypeDamageAttack GetTypeDamageAttack() const { return intityHero.typeDamageAttack; }
  float GetDamage() const;
  float GetDamageSkill1() const;
  float GetDamageSkill2() const;
  int GetNumberMaxSkill(TypeSkillHero type) const;
  float GetRangerSkill(TypeSkillHero type) const;
  bool IsCheckPutLand(TypeGetDamage type) const;
  TypeClickSkill GetTypeClickSkill1() const { return intityHero.skill1.typeClickSkill; }
  TypeClickSkill GetTypeClickSkill2() const { return intityHero.skill2.typeClickSkill; }
  float GetTimeLoadSkill1() const { return intityHero.skill1.timeLoadSkill; }
  float GetTimeLoadSkill2() const { return intityHero.skill2.timeLoadSkill; }
  float GetTimeAttackSkill1() const { return intityHero.skill1.timeAttackSkill; }
  float GetTimeAttackSkill2() const { return intityHero.skill2.timeAttackSkill; }

  void SetIsHeroAction(bool on) { isAction = on; }
  bool GetIsAction() const { return isAction; }
  void SetTargetToAttack(engine::GameObject* obj) { objTargetToAttack = obj; }
  engine::GameObject* GetObjTargetToAttack() const { return objTargetToAttack.Get(); }
  void SetTypeFindTarget(TypeTargetFind type) { typeFindTarget = type; }
  TypeTargetFind GetTypeFindTarget() const { return typeFindTarget; }
  void SetTypeTerrain(TypeTerrain t) { typeTerrain = t; }
  TypeTerrain GetTypeTerrain() const { return typeTerrain; }
  void SetTypeTerrainDefault() { typeTerrain = intityHero.typeTerrain; }
  TypeTerrain GetTypeTerrainDefault() const { return intityHero.typeTerrain; }

  // Current hit points; full until first set.
  float GetHeart() const;
  float GetHeartDefault() const { return intityHero.heart; }
  float GetHeartToFull() const { return GetHeartDefault() - GetHeart(); }
  void SetHeartDefault();
  // A change through the hero's interface: ignored while a skill has the hero, the
  // notification still fires for zero or less.
  void AddHeart(float amount);
  // A change that bypasses the action flag; damage is refused while the hero cannot be
  // attacked or takes none. Held within 0 and full.
  void AddHeartAuto(float amount);

  // Sells hit points for in-battle money, 8 a coin. Reports whether it healed.
  void FixHeart(const std::function<void(bool)>& callBack);
  int GetMoneyToFixHeart() const;
  int GetMoneyFixFullHeart() const;
  static int GetHeartFromMoney(int money) { return money * kHeartPerMoney; }

  static constexpr int kHeartPerMoney = 8;
};

}  // namespace game
