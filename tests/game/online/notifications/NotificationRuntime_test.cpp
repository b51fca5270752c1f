/*
 * Checks that pausing the game leaves one daily reminder in the local notification schedule and
 * that resuming clears it. A manual clock moves the due times and a capture list receives what is
 * shown, so no test waits a day or needs a desktop. The last two tests cover the fallback to the
 * log and the reading of a damaged schedule.
 */
#include "game/online/notifications/NotificationRuntime.h"

#include <fstream>
#include <memory>

#include "GameWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalNotifications.h"
#include "game/presentation/text/Tex.h"

namespace {

using engine::LocalNotifications;

class NotificationRuntimeTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 1, 10, 0, 0});
    engine::Clock::Set(clock_);
    LocalNotifications::CaptureShown(&shown);
    runtime = engine::GameObject::Create("NotificationRuntime")->AddComponent<game::NotificationRuntime>();
    Frame(0.0);
  }
  void TearDown() override {
    // The capture points at this fixture's vector, so it is taken away before that member is
    // destroyed.
    LocalNotifications::CaptureShown(nullptr);
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }
  std::shared_ptr<engine::ManualClock> clock_;
  std::vector<engine::LocalNotification> shown;
  game::NotificationRuntime* runtime = nullptr;
};

TEST_F(NotificationRuntimeTest, EveryPauseLeavesOneReminderADayLaterAndAResumeNone) {
  World().SetApplicationPaused(true);
  auto list = LocalNotifications::Scheduled();
  ASSERT_EQ(list.size(), 1u);
  const auto& n = list[0];
  EXPECT_EQ(n.id, 0);
  // A day is 24 * 60 * 60 * 1000 = 86,400,000 ms. The due time below counts in seconds, hence
  // 86400 there.
  EXPECT_EQ(n.delayMs, 86'400'000);
  EXPECT_EQ(n.repeatMs, 86'400'000);
  EXPECT_EQ(n.title, "MORVANE");
  EXPECT_EQ(n.text, "MORVANEgive you a gift") << "no separator";
  EXPECT_EQ(n.channel, "default");
  EXPECT_TRUE(n.sound && n.vibrate && n.lights);
  EXPECT_EQ(n.color.r, 1.0f);
  EXPECT_EQ(n.color.g, 0.0f);
  EXPECT_EQ(n.largeIcon, "");
  EXPECT_EQ(n.dueUnix, clock_->NowUtc().ToUnixSeconds() + 86400);
  // A second pause moves it to a day after that pause.
  World().SetApplicationPaused(false);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  clock_->AdvanceSeconds(3600);
  World().SetApplicationPaused(true);
  // A second pause without a resume replaces the reminder and does not add another.
  World().SetApplicationPaused(true);
  list = LocalNotifications::Scheduled();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].dueUnix, clock_->NowUtc().ToUnixSeconds() + 86400);
  World().SetApplicationPaused(false);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(NotificationRuntimeTest, ADueReminderIsShownWhileTheGameRunsAndMovesOnADay) {
  World().SetApplicationPaused(true);
  // The player came back without the game noticing (a desktop window that kept its focus).
  clock_->AdvanceSeconds(86400 - 5);
  // Frames give the runtime its turns to look at the schedule; only AdvanceSeconds moves the
  // manual clock.
  Frame(1.0);
  Frame(1.0);
  EXPECT_TRUE(shown.empty());
  clock_->AdvanceSeconds(10);
  Frame(1.0);
  Frame(1.0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "MORVANEgive you a gift");
  auto list = LocalNotifications::Scheduled();
  ASSERT_EQ(list.size(), 1u);
  // The next time is counted from the old due time, not from the moment of showing. The clock
  // stands 5 seconds past it, so now - 5 is the old time, and one day is added.
  EXPECT_EQ(list[0].dueUnix, clock_->NowUtc().ToUnixSeconds() - 5 + 86400);
  // Three days away: shown once, then due a day after the last missed time.
  clock_->AdvanceSeconds(3 * 86400);
  Frame(1.0);
  Frame(1.0);
  // The times 2, 3 and 4 days after the pause have all passed, yet only one more notification
  // appears.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_GT(LocalNotifications::Scheduled()[0].dueUnix, clock_->NowUtc().ToUnixSeconds());
}

TEST_F(NotificationRuntimeTest, WithoutADesktopNotifierTheReminderGoesToTheLog) {
  LocalNotifications::CaptureShown(nullptr);
  std::vector<std::string> lines;
  int id =
      engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  const char* path = std::getenv("PATH");
  // The text is copied because setenv may change the memory that getenv returned.
  std::string saved = path ? path : "";
  // With the capture gone and no programs to be found on PATH, the log is what remains.
  setenv("PATH", "/nonexistent", 1);
  World().SetApplicationPaused(true);
  clock_->AdvanceSeconds(86400);
  EXPECT_EQ(LocalNotifications::ShowDue(), 1);
  // PATH is put back before the ASSERT below, which could leave the test early.
  setenv("PATH", saved.c_str(), 1);
  engine::Log::RemoveListener(id);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Notification: MORVANE: MORVANEgive you a gift");
}

TEST_F(NotificationRuntimeTest, AKeptScheduleThatIsNotOneHoldsNothing) {
  struct Case {
    const char* text;
    size_t kept;
  };
  // The last two entries differ only in repeatMs: 5 drops the entry and 0 keeps it, so Parse
  // judges values as well as shape.
  for (const Case& c :
       {Case{"not json", 0}, Case{"{}", 0}, Case{"[1, \"a\", null]", 0},
        Case{R"([{"id":0,"delayMs":0,"repeatMs":5,"dueUnix":0,"title":"t","text":"x","channel":"d"}])", 0},
        Case{R"([{"id":0,"delayMs":0,"repeatMs":0,"dueUnix":0,"title":"t","text":"x","channel":"d"}])", 1}}) {
    EXPECT_EQ(LocalNotifications::Parse(c.text).size(), c.kept) << c.text;
  }
  std::ofstream(LocalNotifications::FilePath()) << "[[[";
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_EQ(LocalNotifications::ShowDue(), 0);
}

}  // namespace
