/*
 * Checks the component that unlocks progress for testing, which acts only when the build's company
 * name is "Test". Place() sets the build info, adds the component with its amounts and runs one
 * frame in which it does its work.
 */
#include "game/foundation/startup/Test_Morvane3.h"

#include "GameWorld.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

using game::Data_MapExpStar;

namespace {

class Test_Morvane3Test : public GameWorld {
 protected:
  void Place(const std::string& company) {
    engine::Application::SetBuildInfo("1.0.0", "Tower Defence", company, "com.kp31.towerdefence");
    auto* obj = engine::GameObject::Create("Developer");
    auto* dev = obj->AddComponent<game::Test_Morvane3>();
    // The amounts must be set before the frame runs, since the component uses them in it.
    dev->mapMax = 10;
    dev->zulonTest = 999;
    dev->expTest = 50;
    Frames(1);
  }
};

TEST_F(Test_Morvane3Test, ATestBuildUnlocksProgress) {
  RegisterMaps(20);
  Data_MapExpStar::SetExp(5);
  Place("Test");
  // With mapMax at 10, maps 1 to 9 get five stars on each difficulty, while map 10 is open but has
  // none.
  for (int map = 1; map <= 9; ++map)
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(Data_MapExpStar::GetStarMap(map, d), 5) << map << "/" << d;
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(Data_MapExpStar::GetStarMap(10, d), 0);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 10);
  EXPECT_FALSE(game::Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 999);
  // Experience is added to what was there: 5 + 50 = 55.
  EXPECT_EQ(Data_MapExpStar::GetExp(), 55);
}

TEST_F(Test_Morvane3Test, AnyOtherBuildChangesNothing) {
  RegisterMaps(20);
  Place("Kp31 Studio");
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 1);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  // Map11 is the star key of map 1 on difficulty 1. Its absence shows that nothing was written,
  // which reading a 0 would not.
  EXPECT_FALSE(engine::Settings::HasKey("Map11"));
  EXPECT_FLOAT_EQ(game::Test_Morvane3::rateDamageHero, 0.8f);
  EXPECT_FLOAT_EQ(game::Test_Morvane3::rateDamageSkill, 1.5f);
}

}  // namespace
