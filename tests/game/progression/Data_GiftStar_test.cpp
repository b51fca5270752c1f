/*
 * Checks the stored progress of star gifts and the daily gift: which gifts count as received for a
 * number of stars, when the next daily gift is due, and that a failing write changes neither. The
 * tests earn stars through Data_MapExpStar, set a manual clock and read the results back from
 * storage.
 */
#include "game/progression/Data_GiftStar.h"

#include <memory>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/progression/Sub_BoardGiftStar.h"
#include "game/progression/Sub_DailyGift.h"

using game::Data_GiftStar;

namespace {

class ProgressionKeysTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    for (int i = 1; i <= 40; ++i) engine::Engine::RegisterTemplate("Map/MapNormal/Map" + std::to_string(i), {});
    // Reset once the 40 templates are registered, and again after the world is torn down, so that
    // a map count taken at another time does not carry over.
    game::LoadMapFromResource::ResetCount();
  }
  void TearDown() override {
    engine::Clock::Set(nullptr);
    TestWorld::TearDown();
    game::LoadMapFromResource::ResetCount();
  }
};

TEST_F(ProgressionKeysTest, StarGiftsReachedAreMarkedInOrderUpToTheFirstNotReached) {
  game::Data_MapExpStar::SetMapMax(40);
  for (int m = 1; m <= 18; ++m) game::Data_MapExpStar::SetStarMap(m, 5, 1);  // 90 stars
  engine::Settings::SetInt("GiftStarReceive5", 1);
  game::Sub_BoardGiftStar::CheckStarSetGiftOK();
  // 90 stars reach gifts 0 to 2, and the check stops at gift 3. Gift 5 was marked beforehand and
  // must stay so.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Data_GiftStar::GetGiftStarReceived(i), i <= 2 || i == 5) << i;
  EXPECT_EQ(Data_GiftStar::GetStarCondision(7), 800);
  EXPECT_EQ(Data_GiftStar::GetGiftZulon(3), 1200);
  // Index 8 is past the last gift and gives 0.
  EXPECT_EQ(Data_GiftStar::GetStarCondision(8), 0);
}

TEST_F(ProgressionKeysTest, TheDailyGiftIsDueAtTheNextLocalMidnight) {
  // 2024-02-28 22:30 local at UTC+7: the next midnight is the leap day.
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2024, 2, 28, 15, 30, 0}, 7 * 3600);
  engine::Clock::Set(clock);
  game::Sub_DailyGift::SetNextTimeReceiveGift();
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("IdTimeTargetDailyGift"), game::IntityTime(2024, 2, 29, 0, 0, 0));
}

TEST_F(ProgressionKeysTest, AFailingWriteLeavesTheGiftMarksAndTheGiftTimeWhole) {
  game::Data_MapExpStar::SetMapMax(40);
  for (int m = 1; m <= 18; ++m) game::Data_MapExpStar::SetStarMap(m, 5, 1);  // 90 stars: three gifts
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2024, 2, 28, 15, 30, 0}, 7 * 3600);
  engine::Clock::Set(clock);
  const game::IntityTime before(2024, 1, 5, 0, 0, 0);
  game::TimeInGame::SetIntityTime("IdTimeTargetDailyGift", before);
  for (int k = 1; k <= 3; ++k) {
    // Lets the k-th write fail. With k = 3 two marks are already written, yet none may remain. The
    // call must make at least k writes, or the failure would never strike and the gifts would be
    // marked.
    engine::Settings::FailWriteForTesting(k);
    game::Sub_BoardGiftStar::CheckStarSetGiftOK();
    engine::Settings::FailWriteForTesting(0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Data_GiftStar::GetGiftStarReceived(i)) << "k = " << k << ", gift " << i;
  }
  // Six rounds for the six parts of a time, so a date mixed from old and new parts would show. If
  // the time were stored in fewer writes, the later rounds would see the new time and this limit
  // would have to drop.
  for (int k = 1; k <= 6; ++k) {
    engine::Settings::FailWriteForTesting(k);
    game::Sub_DailyGift::SetNextTimeReceiveGift();
    engine::Settings::FailWriteForTesting(0);
    EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("IdTimeTargetDailyGift"), before) << "k = " << k;
  }
  // With no failure armed the same call succeeds, so the rounds above kept the old time because of
  // the failing write alone.
  game::Sub_DailyGift::SetNextTimeReceiveGift();
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("IdTimeTargetDailyGift"), game::IntityTime(2024, 2, 29, 0, 0, 0));
}

}  // namespace
