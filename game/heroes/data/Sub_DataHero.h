#pragma once

#include "game/heroes/Data_Hero_Parent.h"

namespace game {

// A hero at its stored level: the figures the battle end reads.
struct IntityHero {
  int indexHero = 1;
  int level = 0;
};

// The access point to the heroes' definitions and progress. Most reads address the hero
// shown on the hero board ("indexHeroChoosed1111"); only what is named so addresses the
// hero in use.
class Sub_DataHero {
 public:
  // The stored shown hero, hero 1 while the key is missing.
  static int GetIndexHeroChoosed();
  static void SetIndexHeroChoosed(int indexHero);
  static int GetIndexHeroUse();

  // The definition of a hero; an id outside 1 to 6 gives hero 1.
  static Data_Hero_Parent GetDataHero(int indexHero);
  static Data_Hero_Parent GetDataHeroScript();
  static IntityHero GetIntityHero();
  static IntityHero GetIntityHero(int indexHero);
  // The shown hero's level + 1 and one more upgrade point; no cap here.
  static void UplevelHero();

  static constexpr const char* kKeyIndexHeroChoosed = "indexHeroChoosed1111";
};

}  // namespace game
