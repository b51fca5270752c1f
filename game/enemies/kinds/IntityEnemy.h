#pragma once

#include <string>

#include "game/battlefield/TypeTerrain.h"

namespace game {

// The stats of one enemy kind as a unit uses them: built once, with the tournament growth
// of the wave in which it was built.
struct IntityEnemy {
  std::string name;
  std::string infor;
  int moneyWhenDie = 0;
  float hp = 0;
  float damage = 0;
  int speedMove = 0;
  TypeTerrain typeTerrain;

  IntityEnemy() = default;
  // In tournament mode hp, damage and speed grow by 0.8 x w x w of their value, w being the
  // number of tournament waves already sent.
  IntityEnemy(std::string name, std::string infor, int moneyWhenDie, float hp, float damage, int sMove,
              TypeTerrain typeTerrain);

  // 0.8 x w x w for the current tournament wave; 0 in campaign mode or outside a battle.
  static float GrowthNow();
};

}  // namespace game
