#pragma once

#include <string>
#include <vector>

namespace game {

// The stored progress of one hero (1 to 6): owned, level, gathered experience, unspent
// upgrade points and the three upgrade levels, each an integer key with the hero number
// appended. Nothing is held here: every read goes to the store and every change is written
// at once, so any number of these agree. The per-hero figures (price, tables, damage) are
// added by the hero definitions that derive from this.
class Data_Hero_Parent {
 public:
  explicit Data_Hero_Parent(int indexHero) : indexHero(indexHero) {}
  virtual ~Data_Hero_Parent() = default;

  int indexHero;

  // Experience from level L to L + 1 at entry L, levels 0 to 30; entry 30 is out of reach.
  std::vector<int> GetLisExpToUp() const;

  void SetHeroIsBuyed();
  bool GetIsBuyThisHero() const;
  void SetExpCurrent(int exp);
  int GetExpCurrent() const;
  void SetLevelHero(int level);
  // Level + 1 and one more upgrade point.
  void UplevelHero();
  int GetLevelHero() const;
  void AddNumberToUpDate(int n);
  // Every point back: points = level, the three upgrade levels 0.
  void ResetNumberToUpDate();
  int GetNumberToUpDate() const;
  void UplevelDamageHero();
  int GetLevelDamageHero() const;
  void ResetLevelDamageHero();
  void UplevelDamageSkill1();
  int GetLevelDamageSkill1() const;
  void ResetLevelDamageSkill1();
  void UplevelDamageSkill2();
  int GetLevelDamageSkill2() const;
  void ResetLevelDamageSkill2();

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
};

}  // namespace game
