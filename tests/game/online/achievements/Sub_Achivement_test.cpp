/*
 * Checks the achievement table, the rules for unlocking by index, and the game service that keeps
 * the unlocked ids in a file. An index is looked up in the table, and its id is what the service
 * stores. The current map and level type decide as well whether an unlock goes through, so the
 * tests set them first.
 */
#include "game/online/achievements/Sub_Achivement.h"

#include <fstream>
#include <set>

#include "GameWorld.h"
#include "engine/platform/GameService.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

using game::Sub_Achivement;

class AchivementTest : public GameWorld {};

TEST_F(AchivementTest, TheTableHoldsTheFiftyOneIndicesWithIdsAndNames) {
  std::set<int> expected;
  for (int i = 1; i <= 8; ++i) expected.insert(i);
  for (int i : {12, 13, 22, 23, 32, 33, 42, 43, 52, 53, 9991, 9992, 9993}) expected.insert(i);
  // Maps 6 to 15 have three entries each, numbered 10 * map + d, so map 9 at d 1 is 91. With the 8
  // and 13 above, these 30 make 51.
  for (int m = 6; m <= 15; ++m)
    for (int d = 1; d <= 3; ++d) expected.insert(10 * m + d);
  ASSERT_EQ(expected.size(), 51u);
  std::set<int> indices;
  std::set<std::string> ids;
  for (const auto& a : Sub_Achivement::Table()) {
    indices.insert(a.index);
    ids.insert(a.id);
    EXPECT_FALSE(a.name.empty()) << a.index;
  }
  EXPECT_EQ(indices, expected);
  EXPECT_EQ(ids.size(), 51u) << "one id each";
  // Runs past both ends of the table, so gaps such as 0, 11 or 10000 must be reported as having no
  // id.
  for (int i = -1; i <= 10000; ++i) EXPECT_EQ(Sub_Achivement::HasAchivementId(i), expected.count(i) == 1) << i;
  // Every victory of the campaign names an index of the table.
  for (int map = 1; map <= 15; ++map)
    for (int d = 1; d <= 3; ++d)
      EXPECT_TRUE(expected.count(game::EndGameVictory::UIVictory::AchivementOf(map, d))) << map << "/" << d;
}

TEST_F(AchivementTest, AnUnlockIsKeptOnceAndNothingOnMapOneAtNormal) {
  game::Data_MapExpStar::SetMapCurrent(1);
  game::Data_MapExpStar::SetTypeLevelPlay(1);
  // Index 2 is in the table, so it is the map and level set above that hold this unlock back, not
  // a missing id.
  Sub_Achivement::UnlockAchivement(2);
  EXPECT_TRUE(engine::GameService::UnlockedAchievements().empty());
  game::Data_MapExpStar::SetTypeLevelPlay(2);
  Sub_Achivement::UnlockAchivement(12);
  Sub_Achivement::UnlockAchivement(12);
  Sub_Achivement::UnlockAchivement(77);  // no id: nothing
  game::Data_MapExpStar::SetMapCurrent(9);
  game::Data_MapExpStar::SetTypeLevelPlay(1);
  Sub_Achivement::UnlockAchivement(91);
  EXPECT_EQ(engine::GameService::UnlockedAchievements(), (std::set<std::string>{"achievement_12", "achievement_91"}));
  EXPECT_FALSE(engine::GameService::UnlockAchievement("achievement_12")) << "kept before";
  // A wiped settings store (a cloud restore) leaves the game service's record alone.
  engine::Settings::UseMemory();
  EXPECT_TRUE(engine::GameService::IsUnlocked("achievement_91"));
}

TEST_F(AchivementTest, TheGameServiceRefusesUnusableIdsAndReadsABrokenFileAsNone) {
  for (const char* bad : {"", "a b", "a/b", "ä"}) EXPECT_FALSE(engine::GameService::UnlockAchievement(bad)) << bad;
  EXPECT_FALSE(engine::GameService::UnlockAchievement(std::string(200, 'a')));
  // The temporary stream is closed at the end of this statement, so the broken text is in the file
  // before the next line reads it.
  std::ofstream(engine::GameService::FilePath()) << "{oops";
  EXPECT_TRUE(engine::GameService::UnlockedAchievements().empty());
  // Unusable entries are skipped one by one: the number and the id with a space go, while their
  // neighbours stay.
  EXPECT_EQ(engine::GameService::Parse(R"(["a", 3, "b c", "d"])"), (std::set<std::string>{"a", "d"}));
  // A broken file does not block later unlocks; the new id ends up as the sole entry.
  EXPECT_TRUE(engine::GameService::UnlockAchievement("fresh"));
  EXPECT_EQ(engine::GameService::UnlockedAchievements(), std::set<std::string>{"fresh"});
  // One row survives: the second repeats index 1 and the third has its index as a string.
  EXPECT_EQ(Sub_Achivement::ParseTable(
                R"({"achievements":[{"index":1,"id":"x","name":"n"},{"index":1,"id":"y","name":"m"},{"index":"2"}]})")
                .size(),
            1u);
}

}  // namespace
