/*
 * Checks the stored device id, the language override, calendar arithmetic, the replaceable clock
 * and the log. All but the calendar work on state shared by the whole program, so these tests put
 * back what they change before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(DeviceTest, IdIsMadeOnceAndKeptInTheDataFolder) {
  std::string previous = Application::PersistentDataPath();
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("td-device-id-test-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  // Makes the next UniqueId go to the new folder instead of answering from memory.
  Device::ResetCache();
  std::string first = Device::UniqueId();
  EXPECT_EQ(first.size(), 32u);
  Device::ResetCache();
  EXPECT_EQ(Device::UniqueId(), first) << "read back from the file";
  // Forgets this folder's id, so that later callers do not get it under the restored path.
  Device::ResetCache();
  fs::remove_all(dir);
  Application::SetPersistentDataPath(previous);
}

// The id is written like every other file: a temporary file, synced, renamed into place.
// A leftover in the way of a fixed temporary name must not lose the id unnoticed.
TEST(DeviceTest, IdSurvivesALeftoverTemporaryInTheWay) {
  std::string previous = Application::PersistentDataPath();
  fs::path dir = fs::temp_directory_path() / ("td-device-id-leftover-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // A directory under the temporary name cannot be opened as a file for writing, so saving has to
  // get round it.
  fs::create_directories(dir / "device-id.tmp");
  Application::SetPersistentDataPath(dir.string());
  Device::ResetCache();
  std::string first = Device::UniqueId();
  Device::ResetCache();
  // With the cache emptied, an id that had not reached the disk would come back different here.
  EXPECT_EQ(Device::UniqueId(), first);
  EXPECT_TRUE(fs::is_regular_file(dir / "device-id"));
  Device::ResetCache();
  fs::remove_all(dir);
  Application::SetPersistentDataPath(previous);
}

TEST(DeviceTest, SystemLanguageCanBeOverridden) {
  Device::SetSystemLanguageOverride(SystemLanguage::Russian);
  EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Russian);
  Device::SetSystemLanguageOverride(std::nullopt);
}

TEST(ClockTest, CalendarFollowsTheGregorianRules) {
  struct Case {
    int year;
    bool leap;
  };
  // 2100 divides by 100 but not by 400, so it is no leap year, while 2000 divides by 400 and is.
  for (Case c : {Case{2024, true}, Case{2100, false}, Case{2000, true}, Case{2023, false}}) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
  }
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  DateTime d{2026, 12, 26, 8, 30, 15};
  EXPECT_EQ(DateTime::FromUnixSeconds(d.ToUnixSeconds()), d);
  EXPECT_EQ((DateTime{1970, 1, 1}).ToUnixSeconds(), 0);
  EXPECT_EQ((DateTime{2026, 12, 26}).DayOfWeek(), 6);  // a Saturday
  // Times before 1970 must round down to the earlier day; division that cuts towards zero would
  // land on 1 January 1970.
  EXPECT_EQ(DateTime::FromUnixSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(ClockTest, InjectedClockDrivesLocalAndUtcNow) {
  // The second argument is the local offset in seconds: two hours turn 23:30 UTC into 1:30 the
  // next day.
  auto manual = std::make_shared<ManualClock>(DateTime{2026, 3, 1, 23, 30, 0}, 2 * 3600);
  Clock::Set(manual);
  EXPECT_EQ(Clock::NowUtc(), (DateTime{2026, 3, 1, 23, 30, 0}));
  EXPECT_EQ(Clock::NowLocal(), (DateTime{2026, 3, 2, 1, 30, 0}));
  manual->AdvanceSeconds(3600);
  EXPECT_EQ(Clock::NowUtc().hour, 0);
  Clock::Set(nullptr);
}

TEST(LogTest, DebugSinkDiscardsUnlessCapturedAndListenersSeeErrors) {
  Log::SetEcho(false);
  std::string captured;
  Log::Debug("dropped");
  Log::CaptureDebug(&captured);
  Log::Debug("kept");
  // The log holds a pointer to a local string, so it must let go before the test returns.
  Log::CaptureDebug(nullptr);
  EXPECT_EQ(captured, "kept\n");

  std::vector<LogKind> kinds;
  int id = Log::AddListener([&](const std::string&, const std::string&, LogKind k) { kinds.push_back(k); });
  Log::Error("e");
  Log::Exception("x");
  // While the log is disabled, listeners hear nothing either, so "silenced" adds no kind to the
  // list.
  Log::SetEnabled(false);
  Log::Error("silenced");
  Log::SetEnabled(true);
  Log::RemoveListener(id);
  Log::Error("after");
  EXPECT_EQ(kinds, (std::vector<LogKind>{LogKind::Error, LogKind::Exception}));
  Log::SetEcho(true);
}
