/*
 * Checks the on-screen countdown, which depends on two separate times. The device clock decides
 * how much time is left, while game time decides when the label is refreshed, so the fixture uses
 * a manual clock and moves the two together or apart. Targets are stored through TimeInGame under
 * an id, and StartCountTime() is then given that id.
 */
#include "game/foundation/time/CountTime.h"

#include <memory>
#include <string>

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/presentation/text/TextInObj.h"

using game::CountTime;
using game::IntityTime;
using game::TimeInGame;

namespace {

class CountTimeTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2021, 3, 10, 12, 0, 0});
    engine::Clock::Set(clock_);
    auto* obj = engine::GameObject::Create("Countdown");
    obj->AddComponent<engine::TextMesh>();
    label_ = obj->AddComponent<game::TextInObj>();
    count_ = obj->AddComponent<CountTime>();
    count_->texTime = label_;
  }
  void TearDown() override {
    // The clock is shared by the whole process, so the manual one must not remain for later tests.
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }
  // One second of game time and of the device clock together.
  void Second() {
    // The clock moves first, so a refresh during the following frames already sees the new time.
    clock_->AdvanceSeconds(1);
    Frames(49);
  }
  std::shared_ptr<engine::ManualClock> clock_;
  game::TextInObj* label_ = nullptr;
  CountTime* count_ = nullptr;
};

TEST_F(CountTimeTest, CountdownTexts) {
  // No years, 1 month, 2 days, 3:04:05. A month counts as 30 days, which gives the 32 in the day
  // form; the short form leaves the days out, and neither pads its numbers with zeros.
  IntityTime left(0, 1, 2, 3, 4, 5);
  EXPECT_EQ(CountTime::TextCountTime(left), "3:4:5");
  EXPECT_EQ(CountTime::TextCountTimeDay(left), "Day 32 - 3:4:5");
}

TEST_F(CountTimeTest, ShowsTheTimeLeftEachSecondAndCallsBackOneSecondAfterZero) {
  TimeInGame::SetTimeTargetPlus("idCount", IntityTime(2));
  int finished = 0;
  count_->StartCountTime("idCount", [&] { ++finished; });
  EXPECT_EQ(label_->GetTex(), "0:0:2");
  Second();
  EXPECT_EQ(label_->GetTex(), "0:0:1");
  Second();
  EXPECT_EQ(label_->GetTex(), "0:0:0");
  // Reaching zero is shown for a full second before the callback runs.
  EXPECT_EQ(finished, 0);
  Second();
  EXPECT_EQ(finished, 1);
  Second();
  EXPECT_EQ(finished, 1) << "the countdown ended";
}

TEST_F(CountTimeTest, APassedTargetFinishesAtOnceAndAPausedGameHoldsTheDisplay) {
  // One hour before the fixture's clock, so the callback runs inside StartCountTime() without a
  // frame.
  TimeInGame::SetIntityTime("idPassed", IntityTime(2021, 3, 10, 11, 0, 0));
  int finished = 0;
  count_->StartCountTime("idPassed", [&] { ++finished; });
  EXPECT_EQ(finished, 1);

  // One day and five seconds; the arguments here are days, hours, minutes and seconds.
  TimeInGame::SetTimeTargetPlus("idHeld", IntityTime(1, 0, 0, 5));
  count_->StartCountTimeDay("idHeld", [&] { ++finished; });
  EXPECT_EQ(label_->GetTex(), "Day 1 - 0:0:5");
  engine::Time::SetTimeScale(0.0f);
  // The clock moves on while game time stands still. The label keeps its old text through 200
  // frames, and the first refresh afterwards drops by all three seconds at once, from 5 to 2.
  clock_->AdvanceSeconds(3);
  Frames(200);
  EXPECT_EQ(label_->GetTex(), "Day 1 - 0:0:5") << "waits in game time";
  engine::Time::SetTimeScale(1.0f);
  Frames(49);
  EXPECT_EQ(label_->GetTex(), "Day 1 - 0:0:2") << "recomputed from the clock, no drift";
}

TEST_F(CountTimeTest, ARestartReplacesTheRunningCountdownAndAnInactiveOneNeverStarts) {
  TimeInGame::SetTimeTargetPlus("idA", IntityTime(1));
  TimeInGame::SetTimeTargetPlus("idB", IntityTime(10));
  int finishedA = 0;
  count_->StartCountTime("idA", [&] { ++finishedA; });
  // The callback may be null. Starting idB stops idA, whose one second would otherwise run out
  // during the loop.
  count_->StartCountTime("idB", nullptr);
  for (int i = 0; i < 3; ++i) Second();
  EXPECT_EQ(finishedA, 0);
  // Ten seconds less the three that have passed.
  EXPECT_EQ(label_->GetTex(), "0:0:7");

  count_->gameObject->SetActive(false);
  int finished = 0;
  // The target of idA has passed by now, so a countdown that really started would finish at once.
  // Activating the object later does not make up for the missed start.
  count_->StartCountTime("idA", [&] { ++finished; });
  count_->gameObject->SetActive(true);
  for (int i = 0; i < 3; ++i) Second();
  EXPECT_EQ(finished, 0);
}

}  // namespace
