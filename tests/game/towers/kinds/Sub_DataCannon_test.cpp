/*
 * Checks how the permanent level of each tower kind is kept between lookups. Levels go through
 * Sub_DataCannon into the settings, one key per kind, and are read back from there. Values are
 * stored as given, without a range check, and unknown kinds have an empty key and keep nothing.
 */
#include "game/towers/kinds/Sub_DataCannon.h"

#include "TestWorld.h"
#include "engine/storage/Settings.h"

using game::Sub_DataCannon;

namespace {

class Sub_DataCannonTest : public TestWorld {};

TEST_F(Sub_DataCannonTest, AFreshInstallOwnsKinds1_9_10AndTheItemTowerAtItsTop) {
  // Indexed by kind - 1. Here 0 means owned at the lowest level and -1 means not owned.
  const int expected[] = {0, -1, -1, -1, -1, -1, -1, -1, 0, 0};
  for (int kind = 1; kind <= 10; ++kind) EXPECT_EQ(Sub_DataCannon::GetLevelCannon(kind), expected[kind - 1]) << kind;
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(106), 4);
}

TEST_F(Sub_DataCannonTest, LevelsAreStoredUnderTheKindsKeysAsGiven) {
  // In the order of kinds 1 to 10. The spelling is part of the saved data: a changed key would no
  // longer find a level stored under the old one.
  const char* keys[] = {"DataCannonMachinGun",       "DataCannonSlow",     "DataCannonLaze",
                        "DataCannonRocket",          "DataCannonBurnFire", "DataCannonLightning",
                        "DataCannonGunLight",        "DataCannonAddHeart", "DataCannonMultipleLaze",
                        "DataCannonMachineLightning"};
  for (int kind = 1; kind <= 10; ++kind) {
    // Gives 21 to 30, a different value for each kind and all above the top level 4, so swapped
    // keys or a clamp would be noticed.
    Sub_DataCannon::SetLevelCannon(kind, kind + 20);
    EXPECT_EQ(engine::Settings::GetInt(keys[kind - 1], -99), kind + 20) << kind;
    EXPECT_EQ(Sub_DataCannon::GetLevelCannon(kind), kind + 20);
  }
  Sub_DataCannon::SetLevelCannon(2, -1);
  Sub_DataCannon::UpgradeCannon(2);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(2), 0) << "an upgrade of a kind not owned stores 0";
  Sub_DataCannon::SetLevelCannon(1, 4);
  Sub_DataCannon::UpgradeCannon(1);
  EXPECT_EQ(Sub_DataCannon::GetLevelCannon(1), 5) << "no cap here";
}

TEST_F(Sub_DataCannonTest, TheNullKindStoresNothing) {
  for (int kind : {0, 11, 107, -1}) {
    Sub_DataCannon::SetLevelCannon(kind, 3);
    Sub_DataCannon::UpgradeCannon(kind);
    EXPECT_EQ(Sub_DataCannon::GetLevelCannon(kind), -1) << kind;
    EXPECT_EQ(Sub_DataCannon::KeyLevelCannon(kind), "");
  }
}

}  // namespace
