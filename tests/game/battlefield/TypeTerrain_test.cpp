/*
 * Pins the terrain match over pairs of flag sets and the order of the three constructor flags:
 * land, sea, fly.
 */
#include "game/battlefield/TypeTerrain.h"

#include <gtest/gtest.h>

#include "game/foundation/geometry/Static_Function.h"

using game::Static_Function;
using game::TypeTerrain;

// The match rule of a unit's terrain against an attack's: some flag set on both.
TEST(TypeTerrainTest, MatchTable) {
  const TypeTerrain land(true, false, false), sea(false, true, false), fly(false, false, true);
  const TypeTerrain landSea(true, true, false), none;
  struct Case {
    TypeTerrain a, b;
    bool match;
  } cases[] = {
      {land, sea, false}, {landSea, land, true}, {landSea, sea, true},   {fly, land, false},
      {fly, fly, true},   {none, none, false},   {none, landSea, false}, {landSea, fly, false},
  };
  // Equality is not the rule: landSea and land differ but share a flag and match, while none
  // equals none and shares nothing, so it does not.
  for (const auto& c : cases) EXPECT_EQ(Static_Function::IsSameTypeTerrain(c.a, c.b), c.match);
  EXPECT_FALSE(none.isLand || none.isSea || none.isFly);
  EXPECT_TRUE(landSea.isLand && landSea.isSea && !landSea.isFly);
}
