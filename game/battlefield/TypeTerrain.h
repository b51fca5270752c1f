#pragma once

namespace game {

// Which terrains a unit occupies or an attack reaches. Any combination is allowed,
// none included; the match test lives in Static_Function.
struct TypeTerrain {
  bool isLand = false;
  bool isSea = false;
  bool isFly = false;

  TypeTerrain() = default;
  TypeTerrain(bool isLand_, bool isSea_, bool isFly_) : isLand(isLand_), isSea(isSea_), isFly(isFly_) {}
};

}  // namespace game
