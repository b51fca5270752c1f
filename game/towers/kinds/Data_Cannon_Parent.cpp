/*
 * Builds tower records from a kind's table and keeps the permanent level in the settings store
 * under the table's key. Subclasses supply the table, and the level calls are virtual, so an
 * override of GetLevelCannon also changes what upgrades and records see.
 */
#include "game/towers/kinds/Data_Cannon_Parent.h"

#include <climits>

#include "engine/storage/Settings.h"

namespace game {

void Data_Cannon_Parent::UpLevelForever() {
  int level = GetLevelCannon();
  // A level held at the top of the integer range stays there instead of wrapping.
  if (level < INT_MAX) ++level;
  SetLevelCannon(level);
}

void Data_Cannon_Parent::SetLevelCannon(int level) { engine::Settings::SetInt(Table().keyLevel, level); }

int Data_Cannon_Parent::GetLevelCannon() {
  const CannonKindTable& t = Table();
  return engine::Settings::GetInt(t.keyLevel, t.defaultLevel);
}

IntityCannon Data_Cannon_Parent::GetIntityCannon(int level) {
  const CannonKindTable& t = Table();
  if (level == -1) {
    level = GetLevelCannon();
    if (level == -1 && t.isStoredNotOwnedLevel0) level = 0;
  }
  // A single row wins for any level, even -1. With five rows, level 2 takes rows[2], while 7 or an
  // unresolved -1 falls to rowOtherLevel, as does every level when rows is empty.
  const CannonLevelRow* row = &t.rowOtherLevel;
  if (t.rows.size() == 1) {
    row = &t.rows[0];
  } else if (level >= 0 && level < static_cast<int>(t.rows.size())) {
    row = &t.rows[static_cast<size_t>(level)];
  }
  IntityCannon r;
  // A kind without a text getter gets an empty string instead of a call through a null pointer.
  r.nameCannon = t.nameCannon ? t.nameCannon() : "";
  r.indexCannon = t.indexCannon;
  r.infoCannon = t.infoCannon ? t.infoCannon() : "";
  r.levelCannonSave = GetLevelCannon();
  r.xDamageHellFire = t.xDamageHellFire;
  r.typeTerrain = t.typeTerrain;
  r.typeDamageAttack = t.typeDamageAttack;
  r.moneyUpSave = row->moneyUpSave;
  r.damage = row->damage;
  r.speedGun = row->speedGun;
  r.ranger = row->ranger;
  r.hp = row->hp;
  r.moneyUpNormal = t.moneyUpNormal;
  return r;
}

std::string Data_Cannon_Parent::KeyLevelCannon() const { return Table().keyLevel; }

int Data_Cannon_Parent::DefaultLevelCannon() const { return Table().defaultLevel; }

}  // namespace game
