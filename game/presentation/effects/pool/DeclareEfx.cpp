/*
 * Maps an effect kind to its two lists, templates and idle instances, by using the kind's number
 * as an index into tables of member pointers. The tables hold no data themselves: the lookup
 * applies the pointer to this object, so each holder has its own lists. Callers get a reference
 * and change the list in place, which is how the pool removes an instance it takes and adds one
 * that comes back.
 */
#include "game/presentation/effects/pool/DeclareEfx.h"

#include <array>

#include "game/foundation/startup/MyDebug.h"

namespace game {

namespace {

using PrefabField = DeclareEfx::LisPrefab DeclareEfx::*;
using ObjField = DeclareEfx::LisObj DeclareEfx::*;

// In the order of the kinds.
constexpr std::array<PrefabField, kTypeEfxCount> kPrefabLists = {
    &DeclareEfx::lisPrefabEfxEnemyDie111,      &DeclareEfx::lisPrefabEfxEnemyDie112,
    &DeclareEfx::lisPrefabEfxEnemyDie113,      &DeclareEfx::lisPrefabEfxEnemyDie114,
    &DeclareEfx::lisPrefabEfxEnemyDie115,      &DeclareEfx::lisPrefabEfxEnemyDie116,
    &DeclareEfx::lisPrefabEfxEnemyDie117,      &DeclareEfx::lisPrefabEfxEnemyDie118,
    &DeclareEfx::lisPrefabEfxEnemyDie119,      &DeclareEfx::lisPrefabEfxEnemyDie1110,
    &DeclareEfx::lisPrefabEfxEnemyDie1111,     &DeclareEfx::lisPrefabEfxEnemyDie1112,
    &DeclareEfx::lisPrefabEfxEnemyDie1113,     &DeclareEfx::lisPrefabEfxEnemyDie1114,
    &DeclareEfx::lisPrefabEfxEnemyDie1115,     &DeclareEfx::lisPrefabEfxEnemyDie1116,
    &DeclareEfx::lisPrefabEfxEnemyDie1123,     &DeclareEfx::lisPrefabEfxEnemyDie221,
    &DeclareEfx::lisPrefabEfxEnemyDie222,      &DeclareEfx::lisPrefabEfxEnemyDie223,
    &DeclareEfx::lisPrefabEfxEnemyDie224,      &DeclareEfx::lisPrefabEfxEnemyDie331,
    &DeclareEfx::lisPrefabEfxEnemyDie332,      &DeclareEfx::lisPrefabEfxEnemyDie333,
    &DeclareEfx::lisPrefabEfxExplosionRocket,  &DeclareEfx::lisPrefabEfxHitBullet,
    &DeclareEfx::lisPrefabEfxExploseSkillHero, &DeclareEfx::lisPrefabEfxUplevelCannon,
    &DeclareEfx::lisPrefabEfxHeroDie,          &DeclareEfx::lisPrefabEfxPlusHeart,
    &DeclareEfx::lisPrefabEfxBurnHeartCannon,  &DeclareEfx::lisPrefabEfxGunLighting,
};

// Entry n must be the idle list of the kind numbered n, as in the template table: efxHitBullet is
// 25 and picks lisObjEfxHitBullet. A new kind needs an entry at the same place in both tables. An
// entry too few still compiles and leaves a null member pointer at the end. The last entry is an
// idle list too, despite its prefix.
constexpr std::array<ObjField, kTypeEfxCount> kObjLists = {
    &DeclareEfx::lisObjEfxEnemyDieOff111,
    &DeclareEfx::lisObjEfxEnemyDieOff112,
    &DeclareEfx::lisObjEfxEnemyDieOff113,
    &DeclareEfx::lisObjEfxEnemyDieOff114,
    &DeclareEfx::lisObjEfxEnemyDieOff115,
    &DeclareEfx::lisObjEfxEnemyDieOff116,
    &DeclareEfx::lisObjEfxEnemyDieOff117,
    &DeclareEfx::lisObjEfxEnemyDieOff118,
    &DeclareEfx::lisObjEfxEnemyDieOff119,
    &DeclareEfx::lisObjEfxEnemyDieOff1110,
    &DeclareEfx::lisObjEfxEnemyDieOff1111,
    &DeclareEfx::lisObjEfxEnemyDieOff1112,
    &DeclareEfx::lisObjEfxEnemyDieOff1113,
    &DeclareEfx::lisObjEfxEnemyDieOff1114,
    &DeclareEfx::lisObjEfxEnemyDieOff1115,
    &DeclareEfx::lisObjEfxEnemyDieOff1116,
    &DeclareEfx::lisObjEfxEnemyDieOff1123,
    &DeclareEfx::lisObjEfxEnemyDieOff221,
    &DeclareEfx::lisObjEfxEnemyDieOff222,
    &DeclareEfx::lisObjEfxEnemyDieOff223,
    &DeclareEfx::lisObjEfxEnemyDieOff224,
    &DeclareEfx::lisObjEfxEnemyDieOff331,
    &DeclareEfx::lisObjEfxEnemyDieOff332,
    &DeclareEfx::lisObjEfxEnemyDieOff333,
    &DeclareEfx::lisObjEfxExplosionRocket,
    &DeclareEfx::lisObjEfxHitBullet,
    &DeclareEfx::lisObjEfxExploseSkillHero,
    &DeclareEfx::lisObjEfxUplevelCannon,
    &DeclareEfx::lisObjEfxHeroDie,
    &DeclareEfx::lisObjEfxPlusHeartOff,
    &DeclareEfx::lisObjEfxBurnHeartCannonOff,
    &DeclareEfx::lisPrefabEfxGunLightingOff,
};

void LogBadKind(TypeEfx kind) { MyDebug::Log("Xem lại typeEFX: " + std::to_string(static_cast<int>(kind))); }

}  // namespace

DeclareEfx::LisObj& DeclareEfx::GetLisObjEfxEnemyDieOff(TypeEfx kind) {
  // The range check comes first because a negative kind would turn into a huge index in the cast.
  if (IsTypeEfx(kind)) return this->*kObjLists[static_cast<size_t>(kind)];
  LogBadKind(kind);
  // The fallback is handed out as a changeable reference, so an earlier caller may have added to
  // it. Clearing it here keeps the promise of an empty list, and also empties it for anyone still
  // holding that reference.
  noObj_.clear();
  return noObj_;
}

DeclareEfx::LisPrefab& DeclareEfx::GetLisPrefabEfxEnemyDie(TypeEfx kind) {
  if (IsTypeEfx(kind)) return this->*kPrefabLists[static_cast<size_t>(kind)];
  LogBadKind(kind);
  // An empty template list makes the pool's MakeNew return null, so a bad kind shows nothing.
  noPrefab_.clear();
  return noPrefab_;
}

}  // namespace game
