#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"
#include "game/towers/kinds/IntityCannon.h"
#include "game/towers/targeting/TypeTarget.h"

namespace game {
class GetTypeTerrainThis;
}

namespace game::Cannon {

// The runtime state every role component of a tower shares: in-battle level, hp per
// level, the stat arrays, target and mode, terrain filter, hellfire, lock and relocation
// flags, and every figure and price derived from them. A level argument of -1 means the
// current level.
class Cannon_Data_InObj : public engine::Behaviour {
 public:
  using ObjRef = engine::Handle<engine::GameObject>;

  void Awake() override;
  void Start() override;

  // Kind record at the kind's stored permanent level, read once.
  const IntityCannon& GetIntityCannon();
  std::string GetName();
  TypeDamageAttack GetTypeDamageAttack();
  float GetXDamageHellFire();
  int GetLevelProCannon();

  // Start values, taken when the tower comes into play.
  void SetDamageWhenStart();
  void SetSpeedGunStart();
  void SetRangerShotStart();
  void SetHeartStart(std::function<void()> hook);
  void AddRangerShort(float aRanger);

  float GetDamage(int level);
  float GetDamageUp();
  float GetSpeedGun(int level);
  float GetSpeedGunUp();
  float GetRangerShort(int level);
  float GetRangerShortUp();
  // The turning range: attack range of the current level + 3.
  float GetRangerToFindEnemy();

  int GetLevelCannon() const { return levelCannon; }
  // Outside 0..levelCannonMax the level is clamped (a stored snapshot may hold anything).
  void SetLevelCannon(int level);
  int GetLevelCannonUp() const;
  bool CheckLevelMax(int lvCheck) const;
  void UpLevelCannon();
  bool GetIsUpLeveling() const { return isUpLeveling; }
  void SetIsUpLeveling(bool value) { isUpLeveling = value; }
  // The level from which the kind has its special attack.
  int levelAttackGunSpecial() const;

  int GetMoneyUpLevel();
  int GetMoneySell();
  int GetMoneyUpNow();
  int GetMoneyToFixFullHeart();
  float GetHeartToFull();
  float GetHeartFromMoney(int money);
  int GetMoneyFixHeartToDisplay();

  float GetHeart() const;
  float GetHeartDefault();
  // Dropped while the tower is being relocated; capped at the level's max hp.
  void AddHeart(float aHeart);
  void SetHeart(float heart);

  ObjRef GetObjTarget() const { return objTarget; }
  void SetObjTarget(const ObjRef& obj) { objTarget = obj; }
  // Each test takes null as "the current target"; a failing current target is cleared.
  bool isTagetToAttack(const ObjRef& objEnemyCheck = ObjRef());
  bool isTagetToRotate(const ObjRef& objEnemyCheck = ObjRef());
  bool isTargetLife(const ObjRef& objEnemyCheck = ObjRef());
  TypeTarget GetTypeTargetAttack() const { return typeTargetAttack; }
  void SetTypeTargetAttack(TypeTarget type) { typeTargetAttack = type; }

  void SetTypeTerrain(TypeTerrain typeTerrain);
  TypeTerrain GetTypeTerrain(bool isGetTyterrainDefault);
  TypeTerrain GetTypeTerrainDefault();

  void SetAutoHellfire(bool value) { isAutoHellFire = value; }
  bool GetIsAutoHellFire() const { return isAutoHellFire; }
  void SetPersentHellFire(float value) { persentHellFire = value; }
  float GetPersentHellFire() const { return persentHellFire; }

  void SetUpLock(std::function<void()> lock) { acLock = std::move(lock); }
  void CheckLockThis();
  void LockThis() { isLock = true; }
  void UnLockThis() { isLock = false; }
  bool GetIsLock() const { return isLock; }

  engine::GameObject* GetObjRotate() const;
  void SetObjRotate(std::vector<ObjRef> arr) { objRotate = std::move(arr); }
  int GetIndexObjRotate() const { return levelCannon; }
  engine::GameObject* GetObjLevelCannon() const;
  void SetObjLevelCannon(std::vector<ObjRef> arr) { objUpLevel = std::move(arr); }
  engine::Vector3 GetPosForwardObjRotate(float disWithObjRotate) const;

  // Back to a new tower's state when it leaves play (sale or destruction): level 0, full
  // hellfire charge, nearest-target mode, no target, no upgrade, and also no terrain
  // filter, not locked and the stat arrays taken afresh from the kind record when it
  // comes into play again.
  void ResetDataCannon();

  int indexCannonToGetData = 0;
  engine::Handle<GetTypeTerrainThis> typeTerrainLevel3Script;
  std::optional<IntityCannon> intityCannonThis;
  std::function<void()> acLock;
  bool isLock = false;
  bool isChangePosition = false;
  int levelProCannon = -1;
  int levelCannon = 0;
  int levelCannonMax = 4;
  bool isUpLeveling = false;
  float timeUpLevel = 0.0f;
  float angleOld = 0.0f;
  std::vector<ObjRef> objUpLevel;
  bool isTypeTerrainSeted = false;
  TypeTerrain typeTerrainSet;
  // Own copies of the kind record's arrays, so a range bonus never leaks into the record.
  std::vector<float> damage;
  bool isAutoHellFire = false;
  float persentHellFire = 100.0f;
  std::vector<float> lisHeart;
  std::function<void()> WhenHearChange;
  std::vector<float> rangerShort;
  std::vector<float> speedGun;
  TypeTarget typeTargetAttack = TypeTarget::TargetNearest;
  ObjRef objTarget;
  std::vector<ObjRef> objRotate;
  float TimeHoldHellFire = 0.0f;
  bool isHellfiring = false;
  bool isCanClickHellfire = false;

 private:
  int LevelOrCurrent(int level) const { return level == -1 ? levelCannon : level; }
  static float At(const std::vector<float>& arr, int level, const char* what);
  bool TestTarget(const ObjRef& objEnemyCheck, bool inRange, float range);
  void RunHeartHook();
};

}  // namespace game::Cannon
