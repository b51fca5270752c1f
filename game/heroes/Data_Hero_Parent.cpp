#include "game/heroes/Data_Hero_Parent.h"

#include <algorithm>
#include <cstring>

#include "engine/storage/Settings.h"

namespace game {

using engine::Settings;

namespace {

// A sum held at the ends of the stored integer's range rather than wrapping around.
int AddClamped(int a, int b) {
  long long wide = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL));
}

}  // namespace

std::vector<int> Data_Hero_Parent::GetLisExpToUp() const {
  static const std::vector<int> kHero1 = {
      0,    300,  500,   800,   1200,  1500,  1800,  2100,  2680,  3500,  4000,  4500,  5000,  5800,  6600,     7400,
      8200, 9000, 10000, 11000, 13500, 15000, 16500, 18000, 20000, 22000, 25000, 30000, 35000, 40000, 999999999};
  static const std::vector<int> kHero2 = {
      0,     300,   500,   800,   1200,  1500,  1800,  2100,  2680,  3500,  4000,  5000,  6000,  7000,  8000,     9000,
      10000, 11500, 13000, 14500, 16000, 18000, 20000, 22000, 25000, 30000, 35000, 40000, 50000, 60000, 999999999};
  static const std::vector<int> kHero3 = {
      0,     500,   900,   1400,  1800,  2300,  2800,  3500,  4300,  5500,  6800,  9000,  11000, 12000, 14000,    15000,
      16000, 17000, 18000, 19000, 20000, 24000, 28000, 32000, 36000, 40000, 45000, 50000, 55000, 68000, 999999999};
  static const std::vector<int> kHero456 = {
      0,     500,   1000,  1500,  2000,  2600,  3200,  4200,  5500,  7000,  9000,  11000, 12500, 15000, 17000,    19000,
      21000, 23000, 25000, 28000, 31000, 34000, 38000, 42000, 46000, 50000, 55000, 60000, 75000, 88000, 999999999};
  switch (indexHero) {
    case 1:
      return kHero1;
    case 2:
      return kHero2;
    case 3:
      return kHero3;
    default:
      return kHero456;
  }
}

std::string Data_Hero_Parent::KeyHero(const char* key, int indexHero) { return key + std::to_string(indexHero); }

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

void Data_Hero_Parent::SetHeroIsBuyed() { SetStored(kKeyCanUseHero, indexHero, 1); }
bool Data_Hero_Parent::GetIsBuyThisHero() const { return GetStored(kKeyCanUseHero, indexHero) != 0; }
void Data_Hero_Parent::SetExpCurrent(int exp) { SetStored(kKeyExpHerroCurrent, indexHero, exp); }
int Data_Hero_Parent::GetExpCurrent() const { return GetStored(kKeyExpHerroCurrent, indexHero); }
void Data_Hero_Parent::SetLevelHero(int level) { SetStored(kKeyLevelHero, indexHero, level); }

void Data_Hero_Parent::UplevelHero() {
  // The level and its point agree after a failed write too.
  engine::Settings::Transaction writes;
  SetStored(kKeyLevelHero, indexHero, AddClamped(GetLevelHero(), 1));
  AddNumberToUpDate(1);
  writes.Commit();
}

int Data_Hero_Parent::GetLevelHero() const { return GetStored(kKeyLevelHero, indexHero); }

void Data_Hero_Parent::AddNumberToUpDate(int n) {
  SetStored(kKeyNumberToUpDateHero, indexHero, AddClamped(GetNumberToUpDate(), n));
}

void Data_Hero_Parent::ResetNumberToUpDate() {
  // The refunded points and the cleared upgrades are written together or not at all.
  engine::Settings::Transaction writes;
  SetStored(kKeyNumberToUpDateHero, indexHero, GetLevelHero());
  ResetLevelDamageHero();
  ResetLevelDamageSkill1();
  ResetLevelDamageSkill2();
  writes.Commit();
}

int Data_Hero_Parent::GetNumberToUpDate() const { return GetStored(kKeyNumberToUpDateHero, indexHero); }

void Data_Hero_Parent::UplevelDamageHero() {
  SetStored(kKeyLevelDamageHero, indexHero, AddClamped(GetLevelDamageHero(), 1));
}
int Data_Hero_Parent::GetLevelDamageHero() const { return GetStored(kKeyLevelDamageHero, indexHero); }
void Data_Hero_Parent::ResetLevelDamageHero() { SetStored(kKeyLevelDamageHero, indexHero, 0); }

void Data_Hero_Parent::UplevelDamageSkill1() {
  SetStored(kKeyLevelDamageSkill1, indexHero, AddClamped(GetLevelDamageSkill1(), 1));
}
int Data_Hero_Parent::GetLevelDamageSkill1() const { return GetStored(kKeyLevelDamageSkill1, indexHero); }
void Data_Hero_Parent::ResetLevelDamageSkill1() { SetStored(kKeyLevelDamageSkill1, indexHero, 0); }

void Data_Hero_Parent::UplevelDamageSkill2() {
  SetStored(kKeyLevelDamageSkill2, indexHero, AddClamped(GetLevelDamageSkill2(), 1));
}
int Data_Hero_Parent::GetLevelDamageSkill2() const { return GetStored(kKeyLevelDamageSkill2, indexHero); }
void Data_Hero_Parent::ResetLevelDamageSkill2() { SetStored(kKeyLevelDamageSkill2, indexHero, 0); }

int Data_Hero_Parent::GetIndexHeroUse() { return Settings::GetInt(kKeyHeroUsing, 1); }
void Data_Hero_Parent::SetIndexHeroUse(int indexHero) { Settings::SetInt(kKeyHeroUsing, indexHero); }

}  // namespace game
