/*
 * Pins the numbers, families and names of the road kinds, together with the defaults and values of
 * two small companion types. One table drives the family checks, so a kind must answer true to its
 * own family and false to the other two. Names are checked by a round trip over the numbers 0 to
 * 13.
 */
#include "game/battlefield/TypeRoadDraw.h"

#include <gtest/gtest.h>

#include "game/battlefield/TypeGetPointToAppearEnemy.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"

using game::TypeRoadDraw;

namespace {
// NoFamily stands for numbers that are no kind: it makes all three comparisons below expect false.
enum Family { Land, Sea, Sky, NoFamily };
}

TEST(TypeRoadDrawTest, EveryKindFallsIntoItsFamily) {
  struct Case {
    int value;
    TypeRoadDraw kind;
    Family family;
  } cases[] = {
      {0, TypeRoadDraw::land, Land},
      {1, TypeRoadDraw::sea, Sea},
      {2, TypeRoadDraw::sky, Sky},
      {3, TypeRoadDraw::flyDropSoldier, Sky},
      {4, TypeRoadDraw::seaDropSoldier1, Sea},
      {5, TypeRoadDraw::landDropSoldier1, Land},
      {6, TypeRoadDraw::seaDropSoldier2, Sea},
      {7, TypeRoadDraw::landDropSoldier2, Land},
      {8, TypeRoadDraw::seaDropSoldier3, Sea},
      {9, TypeRoadDraw::landDropSoldier3, Land},
      {10, TypeRoadDraw::seaDropSoldier4, Sea},
      {11, TypeRoadDraw::landDropSoldier4, Land},
      {12, TypeRoadDraw::seaDropSoldier5, Sea},
      {13, TypeRoadDraw::landDropSoldier5, Land},
      {14, static_cast<TypeRoadDraw>(14), NoFamily},
      {-1, static_cast<TypeRoadDraw>(-1), NoFamily},
      {40, static_cast<TypeRoadDraw>(40), NoFamily},
  };
  for (const auto& c : cases) {
    // Ties the constant to its number, so a reordered enum fails here even where the families
    // still agree.
    EXPECT_EQ(static_cast<int>(c.kind), c.value);
    EXPECT_EQ(game::IsRoadLandFamily(c.kind), c.family == Land) << c.value;
    EXPECT_EQ(game::IsRoadSeaFamily(c.kind), c.family == Sea) << c.value;
    EXPECT_EQ(game::IsRoadSkyFamily(c.kind), c.family == Sky) << c.value;
  }
}

TEST(TypeRoadDrawTest, EnemyLevelsAndSpawnPointLists) {
  game::TypeLevelEnemyToCheckRoadMove lane;
  EXPECT_TRUE(lane.isEnemyNormal);
  EXPECT_TRUE(lane.isEnemyBoss);
  game::TypeLevelEnemyToCheckRoadMove normalOnly(true, false);
  EXPECT_TRUE(normalOnly.isEnemyNormal);
  EXPECT_FALSE(normalOnly.isEnemyBoss);

  EXPECT_EQ(static_cast<int>(game::TypeGetPointToAppearEnemy::pointInRoadLand), 0);
  EXPECT_EQ(static_cast<int>(game::TypeGetPointToAppearEnemy::pointInRoadSea), 1);
  EXPECT_EQ(static_cast<int>(game::TypeGetPointToAppearEnemy::pointInRoadSky), 2);
  EXPECT_EQ(static_cast<int>(game::TypeGetPointToAppearEnemy::pointInAllRoad), 3);
}

TEST(TypeRoadDrawTest, NamesReadBackAndBoatKinds) {
  for (int v = 0; v <= 13; ++v) {
    auto kind = static_cast<game::TypeRoadDraw>(v);
    EXPECT_EQ(game::TypeRoadDrawFromName(game::TypeRoadDrawName(kind)), kind) << v;
    // The boat kinds are the even numbers from 4 to 12. Plain sea, 1, is not one of them although
    // it belongs to the sea family.
    EXPECT_EQ(game::IsRoadSeaDropSoldier(kind), v >= 4 && v % 2 == 0 && v <= 12) << v;
  }
  EXPECT_STREQ(game::TypeRoadDrawName(game::TypeRoadDraw::landDropSoldier3), "landDropSoldier3");
  EXPECT_STREQ(game::TypeRoadDrawName(static_cast<game::TypeRoadDraw>(14)), "");
  // A capitalised spelling is refused, not mapped to a default kind.
  EXPECT_FALSE(game::TypeRoadDrawFromName("Land"));
  EXPECT_FALSE(game::IsRoadSeaDropSoldier(static_cast<game::TypeRoadDraw>(14)));
}
