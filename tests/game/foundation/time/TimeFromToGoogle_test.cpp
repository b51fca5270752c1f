#include "game/foundation/time/TimeFromToGoogle.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "../../../engine/web/LoopbackServer.h"
#include "GameWorld.h"
#include "engine/codecs/DateText.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"

using engine::DateText;
using engine::DateTime;
using game::TimeFromToGoogle;

namespace {

double Seconds(const DateTime& t) { return DateText::SecondsSince1970(t); }

class TimeFromToGoogleTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The device: 2021-03-10 12:00:00 UTC, local time UTC+7.
    clock_ = std::make_shared<engine::ManualClock>(DateTime{2021, 3, 10, 12, 0, 0}, 7 * 3600);
    engine::Clock::Set(clock_);
  }
  void TearDown() override {
    engine::Web::CancelAll();
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }

  // A server whose answer carries the given Date header.
  void Serve(const std::string& date) {
    server_.server.Get("/", [date](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", date);
      res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
  }

  // The service on a fresh object, fetching from url; frames run until the fetch has ended.
  TimeFromToGoogle* StartService(const std::string& url) {
    auto* service = engine::GameObject::Create("TimeFromToGoogle")->AddComponent<TimeFromToGoogle>();
    service->urlTime = url;
    Frame();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    while (engine::Web::PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
      Frame(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frame(0.0);
    return service;
  }

  std::shared_ptr<engine::ManualClock> clock_;
  LoopbackServer server_;
};

TEST_F(TimeFromToGoogleTest, TheDateHeaderGivesTheNetworkTimeWhichMovesWithRealTimeOnly) {
  Serve("Sun, 06 Nov 1994 08:49:37 GMT");
  TimeFromToGoogle* service = StartService(server_.Url("/"));
  ASSERT_TRUE(service->hasTimeGoogle);
  EXPECT_EQ(TimeFromToGoogle::Ins.Get(), service);
  EXPECT_EQ(TimeFromToGoogle::GoogleTimeGMT, (DateTime{1994, 11, 6, 8, 49, 37}));
  double t0 = Seconds(TimeFromToGoogle::UtcNow());
  EXPECT_NEAR(t0, Seconds(DateTime{1994, 11, 6, 8, 49, 37}), 1.0);
  EXPECT_EQ(TimeFromToGoogle::NowShortString(), "1994-11-06");
  EXPECT_NEAR(Seconds(TimeFromToGoogle::Now()) - Seconds(TimeFromToGoogle::UtcNow()), 7 * 3600, 0.01);
  // Device local time minus the fetched time.
  EXPECT_NEAR(engine::Settings::GetFloat("DefferTimeGoogleVsUnbiasedTime"),
              Seconds(DateTime{2021, 3, 10, 19, 0, 0}) - Seconds(DateTime{1994, 11, 6, 8, 49, 37}), 64.0);

  // Ten minutes of real time at double speed, then a minute of a paused battle.
  engine::Time::SetTimeScale(2.0f);
  for (int i = 0; i < 600; ++i) Frame(1.0);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 600.0, 0.01);
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) Frame(1.0);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 660.0, 0.01);

  // The local date follows the network time: 08:49 UTC plus 7 hours is still the 6th; 16 hours later it is the 7th.
  for (int i = 0; i < 16 * 60; ++i) Frame(60.0);
  EXPECT_EQ(TimeFromToGoogle::NowShortString(), "1994-11-07");
}

TEST_F(TimeFromToGoogleTest, AMalformedHeaderOrNoServerLeavesTheDeviceClock) {
  {
    Serve("Sun, 6 Nov 1994 08:49:37 GMT");
    TimeFromToGoogle* service = StartService(server_.Url("/"));
    EXPECT_FALSE(service->hasTimeGoogle) << "a malformed header is no network time";
    EXPECT_EQ(TimeFromToGoogle::UtcNow(), (DateTime{2021, 3, 10, 12, 0, 0}));
    EXPECT_EQ(TimeFromToGoogle::Now(), (DateTime{2021, 3, 10, 19, 0, 0}));
    EXPECT_EQ(TimeFromToGoogle::NowShortString(), "2021-03-10");
    engine::Engine::Destroy(service->gameObject);
    Frame();
  }
  // A port nobody listens on any more.
  std::string url = server_.Url("/");
  server_.Stop();
  TimeFromToGoogle* service = StartService(url);
  EXPECT_EQ(TimeFromToGoogle::Ins.Get(), service);
  EXPECT_FALSE(service->hasTimeGoogle);
  clock_->SetOffset(-5 * 3600);
  EXPECT_EQ(TimeFromToGoogle::NowShortString(), "2021-03-10");
  clock_->AdvanceSeconds(18 * 3600);
  EXPECT_EQ(TimeFromToGoogle::NowShortString(), "2021-03-11");
}

TEST_F(TimeFromToGoogleTest, ADateAtTheEdgeOfTheYearsADateCarriesIsNoNetworkTime) {
  // A real date, weekday and all, whose next second would be year 10000.
  const std::string header = "Fri, 31 Dec 9999 23:59:59 GMT";
  ASSERT_TRUE(TimeFromToGoogle::ParseTime(header).has_value());
  Serve(header);
  TimeFromToGoogle* service = StartService(server_.Url("/"));
  EXPECT_FALSE(service->hasTimeGoogle);
  EXPECT_EQ(TimeFromToGoogle::UtcNow(), (DateTime{2021, 3, 10, 12, 0, 0}));
  EXPECT_EQ(TimeFromToGoogle::NowString(), "Wed, 10 Mar 2021 19:00:00 GMT");
}

TEST_F(TimeFromToGoogleTest, APauseIsCountedOnceWhetherOrNotRealTimeRanThrough) {
  Serve("Sun, 06 Nov 1994 08:49:37 GMT");
  TimeFromToGoogle* service = StartService(server_.Url("/"));
  ASSERT_TRUE(service->hasTimeGoogle);
  double t0 = Seconds(TimeFromToGoogle::UtcNow());

  // Suspended: no frames, real time stands still; the stored pause time covers it, whole seconds.
  World().SetApplicationPaused(true);
  EXPECT_EQ(DateText::FromStoredText(engine::Settings::GetString("SessionEnd")), (DateTime{2021, 3, 10, 19, 0, 0}));
  clock_->SetUtc(DateTime{2021, 3, 10, 13, 0, 0, 700});
  World().SetApplicationPaused(false);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 3600.0, 0.01);

  // In the background with frames still running: real time already counts the pause.
  World().SetApplicationPaused(true);
  for (int i = 0; i < 100; ++i) {
    clock_->AdvanceSeconds(1);
    Frame(1.0);
  }
  World().SetApplicationPaused(false);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 3700.0, 0.01);

  // A stored pause time that lies ahead of the device clock moves nothing.
  World().SetApplicationPaused(true);
  clock_->AdvanceSeconds(-50);
  World().SetApplicationPaused(false);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 3700.0, 0.01);
}

TEST_F(TimeFromToGoogleTest, AResumeReadsThePauseStoredBefore) {
  Serve("Sun, 06 Nov 1994 08:49:37 GMT");
  TimeFromToGoogle* service = StartService(server_.Url("/"));
  ASSERT_TRUE(service->hasTimeGoogle);
  double t0 = Seconds(TimeFromToGoogle::UtcNow());
  // The pause stored by an earlier pause of this install, 20 minutes ago (device local time).
  TimeFromToGoogle::WriteTimestamp("SessionEnd", DateTime{2021, 3, 10, 18, 40, 0});
  service->OnApplicationPause(false);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 1200.0, 0.01);
  // Never paused ("0"): nothing is added.
  engine::Settings::SetString("SessionEnd", "0");
  service->OnApplicationPause(false);
  EXPECT_NEAR(Seconds(TimeFromToGoogle::UtcNow()) - t0, 1200.0, 0.01);
}

TEST_F(TimeFromToGoogleTest, TextFormsAndStamps) {
  EXPECT_EQ(TimeFromToGoogle::ParseDate("2020-05-01"), (DateTime{2020, 5, 1}));
  EXPECT_FALSE(TimeFromToGoogle::ParseDate("2021-02-29").has_value());
  EXPECT_FALSE(TimeFromToGoogle::ParseDate("2020-5-01").has_value());
  EXPECT_EQ(TimeFromToGoogle::ParseTime("Sun, 06 Nov 1994 08:49:37 GMT"), (DateTime{1994, 11, 6, 8, 49, 37}));
  EXPECT_FALSE(TimeFromToGoogle::ParseTime("06 Nov 1994").has_value());
  EXPECT_TRUE(TimeFromToGoogle::isUsingUbbiasedTime(DateTime{2021, 1, 1, 0, 0, 0}, DateTime{2021, 1, 1, 0, 1, 0}));
  EXPECT_FALSE(TimeFromToGoogle::isUsingUbbiasedTime(DateTime{2021, 1, 1, 0, 0, 0}, DateTime{2021, 1, 1, 0, 1, 1}));
  DateTime fallback{2000, 1, 1};
  EXPECT_EQ(TimeFromToGoogle::ReadTimestamp("Stamp", fallback), fallback);
  TimeFromToGoogle::WriteTimestamp("Stamp", DateTime{2021, 3, 10, 19, 0, 5, 250});
  EXPECT_EQ(TimeFromToGoogle::ReadTimestamp("Stamp", fallback), (DateTime{2021, 3, 10, 19, 0, 5, 250}));
  engine::Settings::SetString("Stamp", "garbage");
  EXPECT_EQ(TimeFromToGoogle::ReadTimestamp("Stamp", fallback), fallback);
  EXPECT_EQ(TimeFromToGoogle::UtcNowString(), "Wed, 10 Mar 2021 12:00:00 GMT");
}

}  // namespace
