#pragma once

#include <string>
#include <vector>

#include "game/heroes/data/IntityHero.h"

namespace game {

// The definition of one hero (1 to 6) and its stored progress: owned, level, gathered
// experience, unspent upgrade points and the three upgrade levels, each an integer key with
// the hero number appended. Nothing is held here: every read goes to the store and every
// change is written at once, so any number of these agree. The fixed figures (price,
// tables, damage formulas, skills) come from the generated Data_Hero1 to Data_Hero6.
class Data_Hero_Parent {
 public:
  virtual ~Data_Hero_Parent() = default;

  const int indexHero;

  virtual const HeroKindTable& Table() const = 0;

  // Experience from level L to L + 1 at entry L, levels 0 to 30; entry 30 is out of reach.
  virtual std::vector<int> GetLisExpToUp() const;
  virtual int GetMoneyToBuy() const { return Table().moneyToBuy; }
  // Damages at the stored upgrade levels.
  virtual float GetDamageHero() const;
  virtual float GetDamageSkill1() const;
  virtual float GetDamageSkill2() const;
  // The record at a hero level; -1 means the stored level. A level outside 1 to 30 takes
  // the out-of-range band, and outside 0 to 30 an experience need of 0.
  virtual IntityHero GetIntityHero(int level = -1) const;
  // A shown or dealt damage: in single precision, the nearest integer, halves to even.
  static float RoundDamage(float value);

  void SetHeroIsBuyed() const;
  bool GetIsBuyThisHero() const;
  void SetExpCurrent(int exp) const;
  int GetExpCurrent() const;
  void SetLevelHero(int level) const;
  // Level + 1 and one more upgrade point.
  void UplevelHero() const;
  int GetLevelHero() const;
  void AddNumberToUpDate(int n) const;
  // Every point back: points = level, the three upgrade levels 0.
  void ResetNumberToUpDate() const;
  int GetNumberToUpDate() const;
  void UplevelDamageHero() const;
  int GetLevelDamageHero() const;
  void ResetLevelDamageHero() const;
  void UplevelDamageSkill1() const;
  int GetLevelDamageSkill1() const;
  void ResetLevelDamageSkill1() const;
  void UplevelDamageSkill2() const;
  int GetLevelDamageSkill2() const;
  void ResetLevelDamageSkill2() const;

  // The hero taken into battle; one key for all heroes.
  static int GetIndexHeroUse();
  static void SetIndexHeroUse(int indexHero);

  // Key-level access, also used by the backup payload, which reads and writes the same keys.
  static std::string KeyHero(const char* key, int indexHero);
  static int DefaultCanUseHero(int indexHero) { return indexHero == 1 ? 1 : 0; }
  static int GetStored(const char* key, int indexHero);
  static void SetStored(const char* key, int indexHero, int value);

  static constexpr const char* kKeyCanUseHero = "CanUseHero";
  static constexpr const char* kKeyLevelHero = "LevelHero";
  static constexpr const char* kKeyExpHerroCurrent = "ExpHerroCurrent";
  static constexpr const char* kKeyLevelDamageHero = "LevelDamageHero";
  static constexpr const char* kKeyNumberToUpDateHero = "NumberToUpDateHero";
  static constexpr const char* kKeyLevelDamageSkill1 = "LevelDamageSkill1";
  static constexpr const char* kKeyLevelDamageSkill2 = "LevelDamageSkill2";
  static constexpr const char* kKeyHeroUsing = "HeroUsing";
  // The default of each per-hero key but "CanUseHero", whose default depends on the hero.
  static int DefaultOf(const char* key, int indexHero);

 protected:
  explicit Data_Hero_Parent(int indexHero) : indexHero(indexHero) {}
};

}  // namespace game
