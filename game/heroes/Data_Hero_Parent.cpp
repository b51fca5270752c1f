/*
 * Reads and writes a hero's progress as integers in the settings store and combines it with the
 * fixed table of the derived class. Getters and setters go through GetStored and SetStored, which
 * build the key with KeyHero, and DefaultOf supplies the value of a key not yet written.
 * GetIntityHero joins both sides into one record: damages from the stored upgrade levels, the
 * other figures from the table. Changes that touch several keys run inside a settings transaction.
 */
#include "game/heroes/Data_Hero_Parent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/storage/Settings.h"

namespace game {

using engine::Settings;

namespace {

// A sum held at the ends of the stored integer's range rather than wrapping around.
int AddClamped(int a, int b) {
  // Widened before adding, since an int sum could already overflow: 2147483647 + 1 stays
  // 2147483647.
  long long wide = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL));
}

// A stored upgrade level far outside 0 to 10 is held where the formulas' integer cubes
// still fit an int.
int FormulaLevel(int level) { return std::clamp(level, -200, 200); }

}  // namespace

std::vector<int> Data_Hero_Parent::GetLisExpToUp() const {
  const auto& table = Table().expToUp;
  return std::vector<int>(table.begin(), table.end());
}

// Only the level handed to the formula is limited; a stored level of 500 is computed as 200 while
// the key keeps 500.
float Data_Hero_Parent::GetDamageHero() const { return Table().damageHero(FormulaLevel(GetLevelDamageHero())); }
float Data_Hero_Parent::GetDamageSkill1() const { return Table().damageSkill1(FormulaLevel(GetLevelDamageSkill1())); }
float Data_Hero_Parent::GetDamageSkill2() const { return Table().damageSkill2(FormulaLevel(GetLevelDamageSkill2())); }

// The level selects the band and the experience need only. All damages follow the stored upgrade
// levels, so a record asked for another hero level still shows the current damages.
IntityHero Data_Hero_Parent::GetIntityHero(int level) const {
  const HeroKindTable& table = Table();
  const TypeTerrain all(true, true, true);
  const auto skill = [&](float damage, const HeroSkillConst& c) {
    return IntitySkillHero(damage, c.ranger, c.timeLoad, c.timeAttack, c.numberAttackMax, all,
                           TypeDamageAttack::pk_Heart, c.typeClickSkill, false);
  };
  const IntitySkillHero skill1 = skill(GetDamageSkill1(), table.skill1);
  const IntitySkillHero skill2 = skill(GetDamageSkill2(), table.skill2);
  // Resolved before the range checks, so a stored level outside the table gets the same fallbacks
  // as one passed in.
  if (level == -1) level = GetLevelHero();
  const bool inBands = level >= 1 && level <= HeroKindTable::kLevels;
  // Bands start at level 1 and are shifted by one, while expToUp is indexed by the level itself:
  // level 5 reads bands[4] and expToUp[5]. Level 0 therefore takes the out-of-range band but still
  // has an experience entry.
  const IntityParameterLevel band = inBands ? table.bands[static_cast<size_t>(level - 1)] : table.bandOutOfRange;
  // No entry outside the table: such a level has nothing to reach.
  const int expToUp = level >= 0 && level <= HeroKindTable::kLevels ? table.expToUp[static_cast<size_t>(level)] : 0;
  return IntityHero(GetDamageHero(), band.heart, expToUp, band.ranger, static_cast<float>(band.speedMove), level, all,
                    TypeDamageAttack::pk_Heart, skill1, skill2);
}

float Data_Hero_Parent::RoundDamage(float value) {
  if (!std::isfinite(value)) return 0.0f;
  // Ties to even, whatever rounding mode the process runs in.
  const float lower = std::floor(value);
  // The distance above the floor is never negative, so values below zero need no case of their
  // own: -2.3 has floor -3 and a distance of about 0.7, giving -2.
  const float diff = value - lower;
  if (diff > 0.5f) return lower + 1.0f;
  if (diff < 0.5f) return lower;
  // On a tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4. For -2.5 the floor -3 is odd, so
  // the result is -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// The number follows the name directly, as in "LevelHero3". Changing this form would orphan
// progress already stored.
std::string Data_Hero_Parent::KeyHero(const char* key, int indexHero) { return key + std::to_string(indexHero); }

// Keys are compared by their text, so a caller need not pass the constants themselves. Level and
// points both start at 1, which matches the rule of ResetNumberToUpDate that points equal the
// level.
int Data_Hero_Parent::DefaultOf(const char* key, int indexHero) {
  if (std::strcmp(key, kKeyCanUseHero) == 0) return DefaultCanUseHero(indexHero);
  if (std::strcmp(key, kKeyLevelHero) == 0 || std::strcmp(key, kKeyNumberToUpDateHero) == 0) return 1;
  return 0;
}

int Data_Hero_Parent::GetStored(const char* key, int indexHero) {
  return Settings::GetInt(KeyHero(key, indexHero), DefaultOf(key, indexHero));
}

void Data_Hero_Parent::SetStored(const char* key, int indexHero, int value) {
  Settings::SetInt(KeyHero(key, indexHero), value);
}

void Data_Hero_Parent::SetHeroIsBuyed() const { SetStored(kKeyCanUseHero, indexHero, 1); }
bool Data_Hero_Parent::GetIsBuyThisHero() const { return GetStored(kKeyCanUseHero, indexHero) != 0; }
void Data_Hero_Parent::SetExpCurrent(int exp) const { SetStored(kKeyExpHerroCurrent, indexHero, exp); }
int Data_Hero_Parent::GetExpCurrent() const { return GetStored(kKeyExpHerroCurrent, indexHero); }
void Data_Hero_Parent::SetLevelHero(int level) const { SetStored(kKeyLevelHero, indexHero, level); }

void Data_Hero_Parent::UplevelHero() const {
  // The level and its point agree after a failed write too.
  engine::Settings::Transaction writes;
  // The gathered experience is left alone and the level is not held at the table's last one; both
  // are up to the caller.
  SetStored(kKeyLevelHero, indexHero, AddClamped(GetLevelHero(), 1));
  AddNumberToUpDate(1);
  writes.Commit();
}

int Data_Hero_Parent::GetLevelHero() const { return GetStored(kKeyLevelHero, indexHero); }

// A negative n takes points away. The sum is not held at 0, so check GetNumberToUpDate before
// spending.
void Data_Hero_Parent::AddNumberToUpDate(int n) const {
  SetStored(kKeyNumberToUpDateHero, indexHero, AddClamped(GetNumberToUpDate(), n));
}

void Data_Hero_Parent::ResetNumberToUpDate() const {
  // The refunded points and the cleared upgrades are written together or not at all.
  engine::Settings::Transaction writes;
  // Points become the hero level, whatever was spent or added before: a hero at level 12 has 12
  // points afterwards.
  SetStored(kKeyNumberToUpDateHero, indexHero, GetLevelHero());
  ResetLevelDamageHero();
  ResetLevelDamageSkill1();
  ResetLevelDamageSkill2();
  writes.Commit();
}

int Data_Hero_Parent::GetNumberToUpDate() const { return GetStored(kKeyNumberToUpDateHero, indexHero); }

// Raises the upgrade level alone; the point it costs has to be taken separately with
// AddNumberToUpDate. The same holds for both skill upgrades.
void Data_Hero_Parent::UplevelDamageHero() const {
  SetStored(kKeyLevelDamageHero, indexHero, AddClamped(GetLevelDamageHero(), 1));
}
int Data_Hero_Parent::GetLevelDamageHero() const { return GetStored(kKeyLevelDamageHero, indexHero); }
void Data_Hero_Parent::ResetLevelDamageHero() const { SetStored(kKeyLevelDamageHero, indexHero, 0); }

void Data_Hero_Parent::UplevelDamageSkill1() const {
  SetStored(kKeyLevelDamageSkill1, indexHero, AddClamped(GetLevelDamageSkill1(), 1));
}
int Data_Hero_Parent::GetLevelDamageSkill1() const { return GetStored(kKeyLevelDamageSkill1, indexHero); }
void Data_Hero_Parent::ResetLevelDamageSkill1() const { SetStored(kKeyLevelDamageSkill1, indexHero, 0); }

void Data_Hero_Parent::UplevelDamageSkill2() const {
  SetStored(kKeyLevelDamageSkill2, indexHero, AddClamped(GetLevelDamageSkill2(), 1));
}
int Data_Hero_Parent::GetLevelDamageSkill2() const { return GetStored(kKeyLevelDamageSkill2, indexHero); }
void Data_Hero_Parent::ResetLevelDamageSkill2() const { SetStored(kKeyLevelDamageSkill2, indexHero, 0); }

// Falls back to hero 1, the one hero that DefaultCanUseHero counts as owned from the start.
int Data_Hero_Parent::GetIndexHeroUse() { return Settings::GetInt(kKeyHeroUsing, 1); }
// Stores the number as given, without checking that the hero is owned.
void Data_Hero_Parent::SetIndexHeroUse(int indexHero) { Settings::SetInt(kKeyHeroUsing, indexHero); }

}  // namespace game
