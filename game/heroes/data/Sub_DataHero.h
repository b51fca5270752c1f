#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/data/IntityHero.h"

namespace game {

// The two skill icons of one hero.
struct SprSkill {
  std::shared_ptr<const engine::Sprite> sprSkill1;
  std::shared_ptr<const engine::Sprite> sprSkill2;
};

// The access point to the heroes' definitions and progress. Most reads address the hero
// shown on the hero board ("indexHeroChoosed1111"); only what is named so addresses the
// hero in use.
class Sub_DataHero {
 public:
  // The hero portraits by hero id - 1; the hero board fills it, readers test it is not empty.
  static std::vector<std::shared_ptr<const engine::Sprite>> lisSprHero;

  // The stored shown hero as stored, -1 while the key is missing.
  static int indexHeroChoosed();
  static void indexHeroChoosed(int indexHero);
  // The stored shown hero, hero 1 while the key is missing.
  static int GetIndexHeroChoosed();
  static void SetIndexHeroChoosed(int indexHero);
  static bool IsHeroChoosedNew(int indexHero);
  static int GetIndexHeroUse();
  static void SetIndexHeroUsing(int indexHero);

  // The definition of a hero; an id outside 1 to 6 gives hero 1.
  static const Data_Hero_Parent& GetDataHero(int indexHero);
  static const Data_Hero_Parent& GetDataHeroScript();
  static IntityHero GetIntityHero();
  static IntityHero GetIntityHero(int indexHero);
  // The shown hero's skill 1 for 1, its skill 2 for any other id.
  static IntitySkillHero GetIntitySkill(int idSkill);

  static int GetLevelHero();
  static int GetLevelDamageHero();
  static int GetLevelDamageSkill1();
  static int GetLevelDamageSkill2();
  static int GetNumberToUpDate();
  static int GetMoneyToBuyHero();
  static int GetLevelHeroUse();

  // Enough Zulon for the shown hero's price less the VIP discount.
  static bool IsCanBuyHero();
  static bool IsCanUpLevelNumberDamage();
  static bool IsCanUpLevelExp(int expToUp);
  // Ownership of the hero asked about; the in-use half compares the hero in use with the
  // shown hero, not with the argument.
  static TypeStateBtnHero GetTypeStateHero(int indexHero);
  static TypeStateBtnHero GetTypeStateHero();

  // Changes of the shown hero, with no cap, cost or point test of their own.
  static void SetHeroIsBuyed();
  static void ResetNumberToUpDate();
  static void AddNumberToUpDate(int n);
  // Level + 1 and one more upgrade point.
  static void UplevelHero();
  static void UplevelDamageHero();
  static void UplevelDamageSkill1();
  static void UplevelDamageSkill2();

  static constexpr const char* kKeyIndexHeroChoosed = "indexHeroChoosed1111";
};

// Shows the portrait of the hero in use when it starts, once the portraits are known.
class SetSpriteHero : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srHero;
  void Start() override;
};

// A marker with no behaviour of its own.
class IconFaceHero : public engine::Behaviour {};

}  // namespace game
