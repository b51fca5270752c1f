/*
 * Keeps one tower's state at run time: level, target, terrain, lock and its own copies of the
 * damage, interval, range and hp lists, indexed by level. The Start setters fill those lists from
 * the kind's shared data and must run before the getters give real values; until then damage,
 * range and hp read 0. Prices are worked out from the kind's data when asked for. The target tests
 * also change state, since a failed current target is dropped.
 */
#include "game/towers/unit/Cannon_Data_InObj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/unit/GetTypeTerrainThis.h"

using engine::GameObject;
using engine::Vector3;

namespace game::Cannon {

namespace {

// Interval of a tower whose attack never set its interval array, and while boosted.
constexpr float kSpeedGunUnset = 0.02f;
constexpr float kSpeedGunUnsetHellfire = 0.01f;
// A boosted tower waits a quarter of its interval: 0.8 becomes 0.2.
constexpr float kHellfireSpeedFactor = 0.25f;
// Lets a tower turn towards a target before it can hit it: attack range 4 gives turning range 7.
constexpr float kTurnRangeExtra = 3.0f;

// Returns -1 for an empty list, which callers test before indexing. Otherwise an index past either
// end takes the nearest element: 5 in a list of 4 gives 3.
int ClampedIndex(int index, size_t size) {
  if (size == 0) return -1;
  return std::clamp(index, 0, static_cast<int>(size) - 1);
}

}  // namespace

void Cannon_Data_InObj::Awake() { typeTerrainLevel3Script = GetComponent<GetTypeTerrainThis>(); }

void Cannon_Data_InObj::Start() { typeTerrainSet = GetIntityCannon().typeTerrain; }

// Looked up on first use and then kept, so indexCannonToGetData must be set before the first
// getter that needs the kind's data.
const IntityCannon& Cannon_Data_InObj::GetIntityCannon() {
  if (!intityCannonThis) intityCannonThis = Sub_DataCannon::GetDataCannon(indexCannonToGetData)->GetIntityCannon(-1);
  return *intityCannonThis;
}

std::string Cannon_Data_InObj::GetName() { return GetIntityCannon().nameCannon; }

TypeDamageAttack Cannon_Data_InObj::GetTypeDamageAttack() { return GetIntityCannon().typeDamageAttack; }

float Cannon_Data_InObj::GetXDamageHellFire() { return GetIntityCannon().xDamageHellFire; }

int Cannon_Data_InObj::GetLevelProCannon() {
  if (levelProCannon == -1) levelProCannon = Sub_DataCannon::GetDataCannon(indexCannonToGetData)->GetLevelCannon();
  return levelProCannon;
}

void Cannon_Data_InObj::SetDamageWhenStart() { damage = GetIntityCannon().damage; }

void Cannon_Data_InObj::SetSpeedGunStart() { speedGun = GetIntityCannon().speedGun; }

void Cannon_Data_InObj::SetRangerShotStart() { rangerShort = GetIntityCannon().ranger; }

// The hook is stored but not run here; it first runs on a later hp change or upgrade.
void Cannon_Data_InObj::SetHeartStart(std::function<void()> hook) {
  WhenHearChange = std::move(hook);
  lisHeart = GetIntityCannon().hp;
}

// Raises the current level's entry alone: {3, 4} plus 1 at level 0 becomes {4, 4}. The kind's
// shared ranges stay as they are.
void Cannon_Data_InObj::AddRangerShort(float aRanger) {
  int i = ClampedIndex(levelCannon, rangerShort.size());
  if (i < 0) {
    engine::Log::Warning("Cannon_Data_InObj.AddRangerShort: no range set yet on " + Name());
    return;
  }
  rangerShort[static_cast<size_t>(i)] += aRanger;
}

float Cannon_Data_InObj::At(const std::vector<float>& arr, int level, const char* what) {
  int i = ClampedIndex(level, arr.size());
  if (i < 0) {
    engine::Log::Debug(std::string("Cannon_Data_InObj: no ") + what + " set yet, 0 used");
    return 0.0f;
  }
  return arr[static_cast<size_t>(i)];
}

float Cannon_Data_InObj::GetDamage(int level) {
  float d = At(damage, LevelOrCurrent(level), "damage");
  return isHellfiring ? d * GetXDamageHellFire() : d;
}

float Cannon_Data_InObj::GetDamageUp() { return GetDamage(GetLevelCannonUp()); }

float Cannon_Data_InObj::GetSpeedGun(int level) {
  // Checked before At, whose fallback of 0 would mean no wait at all between shots.
  if (speedGun.empty()) return isHellfiring ? kSpeedGunUnsetHellfire : kSpeedGunUnset;
  float s = At(speedGun, LevelOrCurrent(level), "interval");
  return isHellfiring ? s * kHellfireSpeedFactor : s;
}

float Cannon_Data_InObj::GetSpeedGunUp() { return GetSpeedGun(GetLevelCannonUp()); }

float Cannon_Data_InObj::GetRangerShort(int level) { return At(rangerShort, LevelOrCurrent(level), "range"); }

float Cannon_Data_InObj::GetRangerShortUp() { return GetRangerShort(GetLevelCannonUp()); }

float Cannon_Data_InObj::GetRangerToFindEnemy() { return GetRangerShort(levelCannon) + kTurnRangeExtra; }

// Levels run from 0 to levelCannonMax inclusive. Unlike UpLevelCannon, this doesn't run the hp
// hook.
void Cannon_Data_InObj::SetLevelCannon(int level) {
  int clamped = std::clamp(level, 0, levelCannonMax);
  if (clamped != level) engine::Log::Warning("Cannon_Data_InObj.SetLevelCannon: level out of range, clamped");
  levelCannon = clamped;
}

// At the top level this returns the current level, so the Up getters then repeat the current
// values.
int Cannon_Data_InObj::GetLevelCannonUp() const { return levelCannon < levelCannonMax ? levelCannon + 1 : levelCannon; }

bool Cannon_Data_InObj::CheckLevelMax(int lvCheck) const { return LevelOrCurrent(lvCheck) >= levelCannonMax; }

void Cannon_Data_InObj::UpLevelCannon() {
  if (levelCannon >= levelCannonMax) return;
  ++levelCannon;
  RunHeartHook();
}

int Cannon_Data_InObj::levelAttackGunSpecial() const {
  return (indexCannonToGetData == 1 || indexCannonToGetData == 4) ? 1 : 3;
}

// Prices are stored under the level they lead to: {0, 100, 150} at level 0 gives 100. At the top
// level the clamp repeats the last price, which GetMoneySell also relies on.
int Cannon_Data_InObj::GetMoneyUpLevel() {
  const std::vector<int>& prices = GetIntityCannon().moneyUpNormal;
  int i = ClampedIndex(levelCannon + 1, prices.size());
  return i < 0 ? 0 : prices[static_cast<size_t>(i)];
}

// Three fifths in whole numbers, multiplied first to lose less: 99 gives 297 / 5 = 59.
int Cannon_Data_InObj::GetMoneySell() { return GetMoneyUpLevel() * 3 / 5; }

// Price for finishing a running upgrade at once, with timeUpLevel as the share already done. It
// falls in whole steps down to a floor. For p = 250 the step is 340 / 100 * 10 = 30 and the floor
// 300 / 20 = 15. Half done leaves 125, rounded down to 120; at 0.9 the remaining 25 is under one
// step, so 15 is charged.
int Cannon_Data_InObj::GetMoneyUpNow() {
  int p = GetMoneyUpLevel();
  int step = ((p + 90) / 100) * 10;
  int floorPrice = ((p + 90) / 100 * 100) / 20;
  // Prices below 10 give no step at all; they are finished for the floor price.
  if (step <= 0) return floorPrice;
  int rest = static_cast<int>(static_cast<float>(p) - timeUpLevel * static_cast<float>(p));
  int price = (rest / step) * step;
  return price < step ? floorPrice : price;
}

// The rate is per 20 hp and rises with the kind index. Kind 3 has rate 1, so 100 missing hp cost
// 5, and 30 cost 1.5, cut to 1.
int Cannon_Data_InObj::GetMoneyToFixFullHeart() {
  float perHp = static_cast<float>(indexCannonToGetData + 2) / 5.0f;
  float cost = (GetHeartDefault() - GetHeart()) / 20.0f * perHp;
  // Converting an infinite or NaN float to int is undefined, so such a cost becomes 0.
  if (!std::isfinite(cost)) return 0;
  return static_cast<int>(cost);
}

// The extra 100 overshoots on purpose of a full repair; AddHeart cuts the sum at the maximum. At
// 120 of 300 hp this gives 280.
float Cannon_Data_InObj::GetHeartToFull() { return GetHeartDefault() - GetHeart() + 100.0f; }

// The inverse of the repair cost: 5 money for kind 3 gives 100 hp. A kind index of -2 would make
// the rate 0, hence the check before dividing.
float Cannon_Data_InObj::GetHeartFromMoney(int money) {
  float perHp = static_cast<float>(indexCannonToGetData + 2) / 5.0f;
  if (perHp == 0.0f) {
    engine::Log::Warning("Cannon_Data_InObj.GetHeartFromMoney: kind index gives no repair rate, 0 hp");
    return 0.0f;
  }
  return static_cast<float>(money) * 20.0f / perHp;
}

// Shows what the player can pay towards the repair: cost 5 with 3 money gives 3. Money that isn't
// set yet counts as 0.
int Cannon_Data_InObj::GetMoneyFixHeartToDisplay() {
  int money = Data_MoneyGame::moneyGame == Data_MoneyGame::kMoneyNotSet ? 0 : Data_MoneyGame::moneyGame;
  return std::min(GetMoneyToFixFullHeart(), money);
}

float Cannon_Data_InObj::GetHeart() const {
  int i = ClampedIndex(levelCannon, lisHeart.size());
  return i < 0 ? 0.0f : lisHeart[static_cast<size_t>(i)];
}

float Cannon_Data_InObj::GetHeartDefault() { return At(GetIntityCannon().hp, levelCannon, "hp"); }

// A negative amount is damage. Hp changes are ignored while the tower is being relocated, and the
// hook runs after the cap so that it reads the final value.
void Cannon_Data_InObj::AddHeart(float aHeart) {
  if (isChangePosition) return;
  int i = ClampedIndex(levelCannon, lisHeart.size());
  if (i < 0) {
    engine::Log::Warning("Cannon_Data_InObj.AddHeart: hp not set up yet on " + Name());
    return;
  }
  float& h = lisHeart[static_cast<size_t>(i)];
  h += aHeart;
  float maxHp = GetHeartDefault();
  if (h > maxHp) h = maxHp;
  RunHeartHook();
}

// Stores the value as given, without the cap or the relocation check of AddHeart.
void Cannon_Data_InObj::SetHeart(float heart) {
  int i = ClampedIndex(levelCannon, lisHeart.size());
  if (i < 0) {
    engine::Log::Warning("Cannon_Data_InObj.SetHeart: hp not set up yet on " + Name());
    return;
  }
  lisHeart[static_cast<size_t>(i)] = heart;
  RunHeartHook();
}

void Cannon_Data_InObj::RunHeartHook() {
  if (WhenHearChange) WhenHearChange();
}

// An empty handle means the current target. Failing drops the current target, even when it was
// passed explicitly; another failed candidate leaves it alone. So with attack range 3 a target at
// distance 5 is dropped by isTagetToAttack, though isTagetToRotate, with range 6, would keep it.
bool Cannon_Data_InObj::TestTarget(const ObjRef& objEnemyCheck, bool inRange, float range) {
  bool isCurrent = !objEnemyCheck;
  ObjRef obj = isCurrent ? objTarget : objEnemyCheck;
  bool ok = inRange ? Static_Function::IsObjInRanger(obj, ObjRef(gameObject), range) : Static_Function::IsObjLife(obj);
  if (!ok && (isCurrent || obj == objTarget)) objTarget.Reset();
  return ok;
}

bool Cannon_Data_InObj::isTagetToAttack(const ObjRef& objEnemyCheck) {
  return TestTarget(objEnemyCheck, true, GetRangerShort(levelCannon));
}

bool Cannon_Data_InObj::isTagetToRotate(const ObjRef& objEnemyCheck) {
  return TestTarget(objEnemyCheck, true, GetRangerToFindEnemy());
}

bool Cannon_Data_InObj::isTargetLife(const ObjRef& objEnemyCheck) { return TestTarget(objEnemyCheck, false, 0.0f); }

void Cannon_Data_InObj::SetTypeTerrain(TypeTerrain typeTerrain) {
  typeTerrainSet = typeTerrain;
  isTypeTerrainSeted = true;
}

TypeTerrain Cannon_Data_InObj::GetTypeTerrain(bool isGetTyterrainDefault) {
  // typeTerrainSet also holds a value from Start or a reset, so the flag decides whether it
  // overrides the default.
  if (isGetTyterrainDefault || !isTypeTerrainSeted) return GetTypeTerrainDefault();
  return typeTerrainSet;
}

TypeTerrain Cannon_Data_InObj::GetTypeTerrainDefault() {
  // From the special level on (1 for kinds 1 and 4, otherwise 3) the terrain component, if
  // present, replaces the kind's terrain.
  if (levelCannon >= levelAttackGunSpecial() && typeTerrainLevel3Script)
    return typeTerrainLevel3Script->typeTerrainThis;
  return GetIntityCannon().typeTerrain;
}

void Cannon_Data_InObj::CheckLockThis() {
  if (acLock) acLock();
}

// The level isn't clamped here: a level without its own part gives null, which callers must
// handle.
GameObject* Cannon_Data_InObj::GetObjRotate() const {
  if (levelCannon < 0 || levelCannon >= static_cast<int>(objRotate.size())) return nullptr;
  return objRotate[static_cast<size_t>(levelCannon)].Get();
}

GameObject* Cannon_Data_InObj::GetObjLevelCannon() const {
  if (levelCannon < 0 || levelCannon >= static_cast<int>(objUpLevel.size())) return nullptr;
  return objUpLevel[static_cast<size_t>(levelCannon)].Get();
}

// A point on the way from the turning part to the target, at most disWithObjRotate away and not
// past the target. With the target 5 away and a distance of 2, two fifths of the way is used. A
// zero length returns early, before the division.
Vector3 Cannon_Data_InObj::GetPosForwardObjRotate(float disWithObjRotate) const {
  GameObject* rotate = GetObjRotate();
  Vector3 from = rotate ? rotate->transform->Position() : transform->Position();
  if (!objTarget) return from;
  Vector3 to = objTarget->transform->Position();
  Vector3 d = to - from;
  float len = d.Magnitude();
  if (len <= disWithObjRotate || len <= 0.0f) return to;
  return from + d * (disWithObjRotate / len);
}

void Cannon_Data_InObj::ResetDataCannon() {
  isUpLeveling = false;
  timeUpLevel = 0.0f;
  levelCannon = 0;
  persentHellFire = 100.0f;
  typeTargetAttack = TypeTarget::TargetNearest;
  objTarget.Reset();
  isTypeTerrainSeted = false;
  typeTerrainSet = GetIntityCannon().typeTerrain;
  isLock = false;
  // With these lists empty, the Start setters must run again before the tower fights; for the
  // range, Cannon_Ranger_Base::Appear does that.
  damage.clear();
  rangerShort.clear();
  speedGun.clear();
}

}  // namespace game::Cannon
