/*
 * Gives the rest of the game one face for a tower: damage, terrain, health, level, target mode and
 * hellfire setting. Nearly every call fetches the tower data through Data() and forwards to it.
 * When there is none, getters return a neutral value and setters do nothing.
 */
#include "game/towers/control/Sub_Cannon.h"

#include "engine/core/GameObject.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/targeting/TypeTarget.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game {

using Cannon::Cannon_Data_InObj;

namespace {

constexpr float kHealEfxSize = 0.5f;

struct StoredMode {
  TypeTarget mode;
  int number;
};

// Read in both directions by GetTypeTarget and SetTypeTargetAttack, so the numbers stay
// independent of the enum's own values. Changing a number changes the meaning of any already
// handed out.
constexpr StoredMode kStoredModes[] = {
    {TypeTarget::TargetNearest, 1},
    {TypeTarget::TargetNearExitMost, 2},
    {TypeTarget::TargetStrong, 3},
    {TypeTarget::TargetWeak, 4},
};

}  // namespace

void Sub_Cannon::Awake() { Data(); }

// Looks both components up on first need, so calls made before Awake work too. Code that uses
// cannonLevelUpScript must call this first, even when it ignores the result.
Cannon_Data_InObj* Sub_Cannon::Data() {
  if (!dataCannon) dataCannon = GetComponent<Cannon_Data_InObj>();
  if (!cannonLevelUpScript) cannonLevelUpScript = GetComponent<Cannon::Cannon_LevelUP_Base>();
  return dataCannon.Get();
}

float Sub_Cannon::GetDamage(engine::GameObject* /*objOffAppterGetDamage*/) {
  Cannon_Data_InObj* data = Data();
  return data ? data->GetDamage(-1) * xDamageWhenEnemyGet : 0.0f;
}

TypeDamageAttack Sub_Cannon::GetTypeDamageAttack() {
  Cannon_Data_InObj* data = Data();
  return data ? data->GetTypeDamageAttack() : TypeDamageAttack();
}

TypeTerrain Sub_Cannon::GetTypeTerrain() {
  // One set flag is enough for the tower's own terrain to win: with only isSea set, the answer is
  // sea alone. With all three clear, the data decides.
  if (typeTerrainThis.isLand || typeTerrainThis.isSea || typeTerrainThis.isFly) return typeTerrainThis;
  Cannon_Data_InObj* data = Data();
  return data ? data->GetTypeTerrain(false) : TypeTerrain();
}

int Sub_Cannon::GetIndexToGetData() {
  Cannon_Data_InObj* data = Data();
  return data ? data->indexCannonToGetData : 0;
}

void Sub_Cannon::Appear(engine::Vector3 posAppear) {
  Data();
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  // The tower is moved before its roles start, so they begin at the new spot.
  transform->SetPosition(posAppear);
  if (Cannon::Cannon_Control_Base* control = GetComponent<Cannon::Cannon_Control_Base>()) control->Appear();
  Sub_GamePlay::NextWaveFromCannon();
}

void Sub_Cannon::AddHeart(TypeTerrain /*typeTerrain*/, float minusHeart) {
  // The amount is forwarded with its sign; zero or a negative value just shows no healing effect.
  if (minusHeart > 0.0f) Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, transform->Position(), kHealEfxSize);
  if (Cannon_Data_InObj* data = Data()) data->AddHeart(minusHeart);
}

float Sub_Cannon::GetHeart() {
  Cannon_Data_InObj* data = Data();
  return data ? data->GetHeart() : 0.0f;
}

void Sub_Cannon::LockThis() {
  if (Cannon_Data_InObj* data = Data()) data->CheckLockThis();
}

int Sub_Cannon::GetLevel() {
  Cannon_Data_InObj* data = Data();
  return data ? data->GetLevelCannon() : 0;
}

void Sub_Cannon::Setlevel(int level) {
  Cannon_Data_InObj* data = Data();
  if (!data) return;
  data->SetLevelCannon(level);
  // OnObjWithLevelCannon takes no level, so the new one has to be stored before this call.
  if (cannonLevelUpScript) cannonLevelUpScript->OnObjWithLevelCannon();
}

void Sub_Cannon::SetHeart(float heart) {
  if (Cannon_Data_InObj* data = Data()) data->SetHeart(heart);
}

bool Sub_Cannon::GetIsUpLeving() {
  Cannon_Data_InObj* data = Data();
  return data && data->GetIsUpLeveling();
}

void Sub_Cannon::UpLevelCannon() {
  Data();
  if (cannonLevelUpScript) cannonLevelUpScript->UpLevelCannon();
}

bool Sub_Cannon::GetIsAutoHellfire() {
  Cannon_Data_InObj* data = Data();
  return data && data->GetIsAutoHellFire();
}

void Sub_Cannon::SetIsAutoHellfire(bool isAuto) {
  if (Cannon_Data_InObj* data = Data()) data->SetAutoHellfire(isAuto);
}

int Sub_Cannon::GetTypeTarget() {
  Cannon_Data_InObj* data = Data();
  if (!data) return 1;
  for (const StoredMode& m : kStoredModes) {
    if (m.mode == data->GetTypeTargetAttack()) return m.number;
  }
  // A mode outside the table reads as 4, so feeding the number back in would turn it into
  // TargetWeak.
  return 4;
}

void Sub_Cannon::SetTypeTargetAttack(int typeTarget) {
  Cannon_Data_InObj* data = Data();
  if (!data) return;
  for (const StoredMode& m : kStoredModes) {
    // An unknown number, say 7, matches no entry and leaves the mode as it was.
    if (m.number == typeTarget) data->SetTypeTargetAttack(m.mode);
  }
}

}  // namespace game
