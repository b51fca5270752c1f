/*
 * Checks the player's map progress, stars, difficulty and experience, both through the getters and
 * through the raw settings keys, so a renamed key fails here. Most values live in the settings,
 * while the temporary difficulty is not stored and redirects the per-difficulty reads and writes
 * as long as it is set. RegisterMaps() fixes the number of map templates, which caps the highest
 * map on reading.
 */
#include "game/foundation/store/Data_MapExpStar.h"

#include <algorithm>

#include "GameWorld.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MoneyGame.h"

using engine::Settings;
using game::Data_MapExpStar;

namespace {

class Data_MapExpStarTest : public GameWorld {};

TEST_F(Data_MapExpStarTest, NewPlayerHasTheDefaultsAndNothingIsWritten) {
  // The number of templates must be registered first, because GetMapMax() is capped by it.
  RegisterMaps(10);
  auto* obj = engine::GameObject::Create("DataController");
  auto* controller = obj->AddComponent<game::DataController>();

  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 1);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(Data_MapExpStar::GetStarMap(1, d), 0);
  EXPECT_EQ(Data_MapExpStar::GetTotalStar(), 0);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  EXPECT_EQ(game::Data_MoneyGame::GetVip(), 0);
  EXPECT_EQ(game::Data_CircleWhell::GetNumberTickit(), 3);
  EXPECT_EQ(Data_MapExpStar::GetMapCurrent(), 1);
  EXPECT_FALSE(Data_MapExpStar::GetIsMapBranch());
  EXPECT_FALSE(Data_MapExpStar::GetIsPlayMapGift());
  EXPECT_EQ(game::Data_MoneyGame::moneyGame, -10000000);
  EXPECT_EQ(game::DataController::Ins.Get(), controller);
  EXPECT_EQ(controller->modePlay, game::ModePlay::CAMPAIGN);

  // Getters give their defaults without writing them.
  for (const char* key : {"TypeLevelPlayMorvane3", "MapMorvane3Max1", "Map11", "ExpToUpLevelHero",
                          "ZulonInGameMorvane3", "BuyVIP", "TickitWhell"})
    EXPECT_FALSE(Settings::HasKey(key)) << key;
}

TEST_F(Data_MapExpStarTest, KeysFollowTheFixedLiterals) {
  RegisterMaps(20);
  // The arguments are map, stars, difficulty. The key joins map and difficulty, so map 12 on
  // difficulty 3 becomes Map123 and holds the 4 stars.
  Data_MapExpStar::SetStarMap(12, 4, 3);
  EXPECT_EQ(Settings::GetInt("Map123", -1), 4);
  Data_MapExpStar::SetTypeLevelPlay(2);
  EXPECT_EQ(Settings::GetInt("TypeLevelPlayMorvane3", -1), 2);
  Data_MapExpStar::SetMapMax(7);
  EXPECT_EQ(Settings::GetInt("MapMorvane3Max1", -1), 7);
  Data_MapExpStar::SetExp(33);
  EXPECT_EQ(Settings::GetInt("ExpToUpLevelHero", -1), 33);
}

TEST_F(Data_MapExpStarTest, TheOverrideRedirectsEveryPerDifficultyValue) {
  RegisterMaps(20);
  Data_MapExpStar::SetTypeLevelPlay(1);
  // The stored difficulty stays 1 while 3 is in force. The checks below use values that differ
  // between the two.
  Data_MapExpStar::SetTypeLevelPlayTemporary(3);
  Data_MapExpStar::SetMapMax(7);
  Data_MapExpStar::SetMapCurrent(16);

  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 3);
  // Without a difficulty argument the one in force is used, so the stars land in Map73 and not in
  // Map71.
  Data_MapExpStar::SetStarMap(7, 4);
  EXPECT_EQ(Settings::GetInt("Map73", -1), 4);
  EXPECT_FALSE(Settings::HasKey("Map71"));
  // Passing -1 also means the difficulty in force.
  EXPECT_EQ(Data_MapExpStar::GetStarMap(7, -1), 4);
  EXPECT_EQ(Data_MapExpStar::GetTypeLand(), 1);
  // Map 16 lies in the first bracket above 15, with 0.32 per difficulty step, so difficulty 3
  // gives 0.96.
  EXPECT_FLOAT_EQ(Data_MapExpStar::RateHeartEnemyDefault(), 3 * 0.32f);
  // Map 1 has no stars on difficulty 3, so it is the first map below five.
  EXPECT_EQ(Data_MapExpStar::GetMapNotEnough5Star(-1), 1);
  EXPECT_EQ(Data_MapExpStar::TotalStarInTypeMap(-1), 4);
  EXPECT_EQ(Settings::GetInt("TypeLevelPlayMorvane3", -1), 1) << "the override is not stored";

  Data_MapExpStar::UseLevelPlayExactly();
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1);
  EXPECT_EQ(Data_MapExpStar::GetTypeLand(), 0);
  // The four stars belong to difficulty 3, so with difficulty 1 back in force the same map reads
  // 0.
  EXPECT_EQ(Data_MapExpStar::GetStarMap(7, -1), 0);

  // Storing a difficulty also ends the override.
  Data_MapExpStar::SetTypeLevelPlayTemporary(3);
  Data_MapExpStar::SetTypeLevelPlay(2);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 2);
}

TEST_F(Data_MapExpStarTest, MapMaxIsCappedByTheNumberOfTemplatesOnEveryRead) {
  RegisterMaps(50);
  // The cap applies on reading and not on storing: 60 stays in the settings, and 50 templates
  // limit the answer to 50.
  Data_MapExpStar::SetMapMax(60);
  EXPECT_EQ(Settings::GetInt("MapMorvane3Max1", -1), 60) << "stored unchanged";
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 50);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(2), 50);
  Data_MapExpStar::SetMapMax(12);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 12);
}

TEST_F(Data_MapExpStarTest, StarsAboveTheHighestMapAreNotCounted) {
  RegisterMaps(10);
  Data_MapExpStar::SetMapMax(3);
  Data_MapExpStar::SetStarMap(1, 5, 1);
  Data_MapExpStar::SetStarMap(2, 3, 2);
  Data_MapExpStar::SetStarMap(3, 2, 3);
  // Map 4 lies above the highest map, 3, so its five stars must not appear in the sums below.
  Data_MapExpStar::SetStarMap(4, 5, 1);
  EXPECT_EQ(Data_MapExpStar::TotalStarInTypeMap(1), 5);
  // 5 + 3 + 2 over the three difficulties. With map 4 counted it would be 15.
  EXPECT_EQ(Data_MapExpStar::GetTotalStar(), 10);
  // On difficulty 1, map 1 has its five stars and map 2 has none, so map 2 is the first one short.
  EXPECT_EQ(Data_MapExpStar::GetMapNotEnough5Star(1), 2);
  Data_MapExpStar::SetStarMap(2, 5, 1);
  Data_MapExpStar::SetStarMap(3, 5, 1);
  EXPECT_EQ(Data_MapExpStar::GetMapNotEnough5Star(1), 3) << "all unlocked maps at 5: the highest one";
}

TEST_F(Data_MapExpStarTest, CheckOpenNewMapNeedsANormalWinOnTheHighestMap) {
  RegisterMaps(10);
  // Hard-only stars open nothing, whatever the total.
  Data_MapExpStar::SetStarMap(1, 2, 2);
  Data_MapExpStar::SetStarMap(1, 5, 3);
  Data_MapExpStar::CheckOpenNewMap();
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 1);
  // The check leaves the key unwritten and does not store the old value again.
  EXPECT_FALSE(Settings::HasKey("MapMorvane3Max1"));

  // A single star on difficulty 1 is enough to open the next map.
  Data_MapExpStar::SetStarMap(1, 1, 1);
  Data_MapExpStar::CheckOpenNewMap();
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 2);
  // One check opens at most one map.
  Data_MapExpStar::CheckOpenNewMap();
  // Map 2 is now the highest and has no stars, so the second check finds no win to reward.
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 2);
}

TEST_F(Data_MapExpStarTest, CheckOpenNewMapAtTheLastTemplateStoresOneMoreButReadsTheSame) {
  RegisterMaps(3);
  Data_MapExpStar::SetMapMax(3);
  Data_MapExpStar::SetStarMap(3, 1, 1);
  Data_MapExpStar::CheckOpenNewMap();
  // The win on map 3 stores 4 without looking at the template count. The cap on reading turns it
  // back into 3.
  EXPECT_EQ(Settings::GetInt("MapMorvane3Max1", -1), 4);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 3);
}

TEST_F(Data_MapExpStarTest, RateHeartEnemyDefaultAcrossTheMapBrackets) {
  struct Case {
    int map;
    int difficulty;
    // The rate for difficulty 1; the expected result is this value times the difficulty.
    float perStep;
  };
  // The maps sit on both sides of the bracket edges, such as 15 and 16, 19 and 20, or 44 and 45.
  // Map 0 and map 60 check that the lowest and highest brackets extend beyond their edges.
  const Case cases[] = {{1, 1, 0.2f},   {15, 1, 0.2f},  {16, 2, 0.32f}, {19, 1, 0.32f}, {20, 1, 0.44f},
                        {24, 3, 0.44f}, {25, 1, 0.56f}, {30, 2, 0.68f}, {35, 1, 0.8f},  {40, 1, 0.92f},
                        {44, 2, 0.92f}, {45, 1, 1.04f}, {60, 3, 1.04f}, {0, 1, 0.2f}};
  for (const Case& c : cases) {
    Data_MapExpStar::SetMapCurrent(c.map);
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    // Above map 15 a new bracket starts every five maps. Integer division gives 1 for maps 16 to
    // 19, 2 for map 20 and 6 for map 44, and the limit of 45 keeps later maps at 7. The -1 is not
    // used in the calculation.
    int k = c.map <= 15 ? -1 : (std::min(c.map, 45) - 10) / 5;
    // The same single-precision expression, so the result matches bit for bit.
    float expected = c.map <= 15 ? static_cast<float>(c.difficulty) * 0.2f
                                 : static_cast<float>(c.difficulty) * (0.2f + 0.12f * static_cast<float>(k));
    float got = Data_MapExpStar::RateHeartEnemyDefault();
    EXPECT_EQ(got, expected) << "map " << c.map << " difficulty " << c.difficulty;
    // The table value is independent of the formula above, so a mistake repeated in both formulas
    // would still be noticed.
    EXPECT_NEAR(got, c.perStep * static_cast<float>(c.difficulty), 1e-5f) << "map " << c.map;
  }
  Data_MapExpStar::SetMapCurrent(16);
  Data_MapExpStar::SetTypeLevelPlay(2);
  EXPECT_FLOAT_EQ(Data_MapExpStar::RateHeartEnemyDefault(), 0.64f);
  Data_MapExpStar::SetMapCurrent(60);
  Data_MapExpStar::SetTypeLevelPlay(3);
  EXPECT_FLOAT_EQ(Data_MapExpStar::RateHeartEnemyDefault(), 3.12f);
}

TEST_F(Data_MapExpStarTest, AddExpHasNoBoundAndTellsTheHandler) {
  Data_MapExpStar::SetExp(30);
  int heard = 0, calls = 0;
  Data_MapExpStar::WhenChangeExp.Set([&](int v) {
    heard = v;
    ++calls;
  });
  // 30 - 100 gives -70: experience is not stopped at zero.
  Data_MapExpStar::AddExp(-100);
  EXPECT_EQ(Data_MapExpStar::GetExp(), -70);
  EXPECT_EQ(heard, -70);
  // SetExp stores without telling.
  Data_MapExpStar::SetExp(5);
  // Still the single call from AddExp().
  EXPECT_EQ(calls, 1);
  // A sum past the integer's range is held at its end instead of wrapping to a negative.
  Data_MapExpStar::SetExp(2147483600);
  Data_MapExpStar::AddExp(1000);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 2147483647);
}

TEST_F(Data_MapExpStarTest, TheExpHandlerIsOneSlotAndDiesWithItsOwner) {
  auto* first = engine::GameObject::Create("TopBarOld");
  auto* second = engine::GameObject::Create("TopBarNew");
  int firstCalls = 0, secondCalls = 0;
  // The first argument is the owner, whose lifetime limits how long the handler is called.
  Data_MapExpStar::WhenChangeExp.Set(first, [&](int) { ++firstCalls; });
  Data_MapExpStar::WhenChangeExp.Set(second, [&](int) { ++secondCalls; });
  Data_MapExpStar::AddExp(1);
  EXPECT_EQ(firstCalls, 0) << "the last assignment replaces the earlier one";
  EXPECT_EQ(secondCalls, 1);
  // No frame runs between this and the next change, so the handler has to fall silent as soon as
  // its owner is destroyed.
  engine::Engine::Destroy(second);
  Data_MapExpStar::AddExp(1);
  EXPECT_EQ(secondCalls, 1) << "nothing is called once the owner is gone";
  // Both additions are stored, including the one nobody heard.
  EXPECT_EQ(Data_MapExpStar::GetExp(), 2);
}

TEST_F(Data_MapExpStarTest, PlayFlagsAndGiftFactor) {
  EXPECT_EQ(Data_MapExpStar::GetXZulonMapGift8h(), 1);
  Data_MapExpStar::SetPlayMapGift(true);
  EXPECT_EQ(Data_MapExpStar::GetXZulonMapGift8h(), 5);
  Data_MapExpStar::SetMapBranch(true);
  EXPECT_TRUE(Data_MapExpStar::GetIsMapBranch());
}

}  // namespace
