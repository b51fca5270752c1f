/*
 * Drives the cloud backup through its whole round trip: an upload is asked for, a login lets it go
 * out, and the stored text is read back and parsed. Other tests cover the key paths with their
 * per-run day, and the list of followed players kept in settings. The day and the in-memory list
 * are static, so the fixture resets both before and after each test. Results arrive by callback,
 * so the tests pump frames until an answer comes or enough frames have passed to show that none
 * does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../backend/BackendWorld.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/cloud/Sub_FireBase.h"

using engine::Settings;
using game::DataPlayerFB;
using game::MyPlayFabManager;
using game::Sub_FireBase;

namespace {

class CloudBackupTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    RegisterMaps(10);
    Sub_FireBase::ResetDayForNewRun();
    DataPlayerFB::lisIdFlow.clear();
  }
  void TearDown() override {
    // Drops the manual clock a test may have installed, so the next test does not run on its
    // frozen time.
    engine::Clock::Set(nullptr);
    Sub_FireBase::ResetDayForNewRun();
    DataPlayerFB::lisIdFlow.clear();
    BackendWorld::TearDown();
  }

  // The stored backup as the restores read it; none when the read never answers.
  std::optional<std::string> ReadBackUp() {
    // Stays empty unless the callback runs, which keeps "never answered" apart from "answered with
    // an empty text".
    std::optional<std::string> text;
    Sub_FireBase::LoadUser(Sub_FireBase::typeLoadData::backUp, [&](const std::string& t) { text = t; });
    Settle();
    Frames(2);
    return text;
  }
};

TEST_F(CloudBackupTest, TheCloudKeysAndTheDayOfTheRun) {
  // Ten seconds before midnight, so the 20 s step below lands on 10 March. Month and day are
  // joined without padding: 2026, 3, 9 gives "202639", and the next day "2026310".
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 9, 23, 59, 50});
  engine::Clock::Set(clock);
  EXPECT_EQ(Sub_FireBase::GetPath(Sub_FireBase::typeLoadData::allData), "AllUserNew");
  EXPECT_EQ(Sub_FireBase::GetPath(Sub_FireBase::typeLoadData::backUp), "UserBackUp");
  EXPECT_EQ(Sub_FireBase::GetPath(Sub_FireBase::typeLoadData::today), "DailyNew/202639");
  EXPECT_EQ(Sub_FireBase::GetPath(static_cast<Sub_FireBase::typeLoadData>(7)), "");
  clock->AdvanceSeconds(20);  // past midnight
  EXPECT_EQ(Sub_FireBase::thisDay(), "202639") << "the run keeps the day of its first use";
  Sub_FireBase::ResetDayForNewRun();
  EXPECT_EQ(Sub_FireBase::thisDay(), "2026310");
}

TEST_F(CloudBackupTest, AnUploadAskedLoggedOutWritesWhenTheLoginComesAndNeverWithoutOne) {
  MyPlayFabManager* m = Manager(false);
  int results = 0;
  bool last = false;
  game::Data_MoneyGame::AddZulon(1234);
  Sub_FireBase::UpDataUserBackUp("", [&](bool ok) {
    ++results;
    last = ok;
  });
  Sub_FireBase::UpDataUserBackUp("", [&](bool ok) {
    ++results;
    // Ends true only if both uploads succeed and the first is answered before the second, because
    // the flag starts out false.
    last = last && ok;
  });
  Frames(200);
  EXPECT_EQ(results, 0) << "no login: nothing written, nothing answered";
  EXPECT_EQ(engine::Web::PendingCount(), 0u);

  // Progress made while waiting is in the payload: it is built when the login arrives.
  game::Data_MoneyGame::AddZulon(1000);
  ASSERT_TRUE(LogIn(m));
  ASSERT_TRUE(Until([&] { return results == 2; }));
  EXPECT_TRUE(last);
  std::optional<std::string> text = ReadBackUp();
  ASSERT_TRUE(text.has_value());
  auto payload = DataPlayerFB::ParseUserBackUp(*text);
  ASSERT_TRUE(payload.has_value());
  // The balance now includes the 1000 added after both uploads were asked for, so a payload built
  // at the time of the call would not match.
  EXPECT_EQ(payload->zulon, game::Data_MoneyGame::GetZulon());
}

TEST_F(CloudBackupTest, AReadOfAMissingBackUpOrWhileLoggedOutNeverAnswers) {
  MyPlayFabManager* m = Manager(false);
  EXPECT_FALSE(ReadBackUp().has_value()) << "logged out";
  ASSERT_TRUE(LogIn(m));
  EXPECT_FALSE(ReadBackUp().has_value()) << "no backup on the server";
  EXPECT_TRUE(errors.empty());
}

TEST_F(CloudBackupTest, AServerThatDiesMidUploadKeepsTheOldBackUpAndAnswersFalse) {
  MyPlayFabManager* m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  game::Data_MoneyGame::AddZulon(500);
  bool first = false;
  Sub_FireBase::UpDataUserBackUp("", [&](bool ok) { first = ok; });
  // Waits for a true answer; a failed upload leaves the flag false and stops the test here.
  ASSERT_TRUE(Until([&] { return first; }));
  const std::optional<std::string> kept = ReadBackUp();
  ASSERT_TRUE(kept.has_value());

  // The next upload goes through a server that takes the request and never answers.
  FaultProxy proxy(game::EmbeddedServer::Url());
  proxy.mode = FaultProxy::Mode::Silent;
  Settings::SetString(MyPlayFabManager::kKeyServerUrl, proxy.Url());
  // Short, so the silent server turns into a failed upload quickly.
  MyPlayFabManager::requestTimeoutSeconds = 0.5f;
  game::Data_MoneyGame::AddZulon(9000);
  std::optional<bool> second;
  Sub_FireBase::UpDataUserBackUp("", [&](bool ok) { second = ok; });
  ASSERT_TRUE(Until([&] { return second.has_value(); }));
  EXPECT_FALSE(*second);
  proxy.mode = FaultProxy::Mode::Pass;
  // The read below must reach the real server again, since through the silent proxy it would get
  // no answer and compare unequal.
  Settings::DeleteKey(MyPlayFabManager::kKeyServerUrl);
  EXPECT_EQ(ReadBackUp(), kept) << "the old backup whole";
}

TEST_F(CloudBackupTest, TheFollowedPlayersKeys) {
  const std::string own = engine::Device::UniqueId();
  std::vector<std::string>& alone = DataPlayerFB::GetLisFlow();
  EXPECT_EQ(alone, std::vector<std::string>{own});
  EXPECT_FALSE(Settings::HasKey(DataPlayerFB::kKeyNumberFlow)) << "the own id is added in memory only";
  EXPECT_FALSE(Settings::HasKey("FlowPlayer1"));

  // Forgets the own id that was added in memory, so the list starts with p1.
  DataPlayerFB::lisIdFlow.clear();
  for (const char* id : {"p1", "p2", "p3"}) DataPlayerFB::AddFlow(id);
  EXPECT_EQ(Settings::GetInt("NumberFlow", 0), 3);
  DataPlayerFB::AddFlow("p2");
  EXPECT_EQ(DataPlayerFB::LisFlow(), (std::vector<std::string>{"p1", "p2", "p3", "p2"})) << "a repeat is kept";
  DataPlayerFB::RemoveFlow("p2");
  EXPECT_EQ(DataPlayerFB::LisFlow(), (std::vector<std::string>{"p1", "p3", "p2"})) << "the first one goes";
  DataPlayerFB::RemoveFlow("p2");
  EXPECT_EQ(Settings::GetInt("NumberFlow", 0), 2);
  EXPECT_EQ(Settings::GetString("FlowPlayer3", ""), "p2") << "left behind, no longer read";
  EXPECT_EQ(DataPlayerFB::LisFlow(), (std::vector<std::string>{"p1", "p3"}));

  // A damaged count reads a bounded list.
  Settings::SetInt("NumberFlow", 2000000000);
  // Four keys were written in all: p1 and p3 are live, and two old "p2" entries remain in keys 3
  // and 4. Keys that were never written add nothing.
  EXPECT_EQ(DataPlayerFB::LisFlow().size(), 4u) << "the keys past the count are all read up to the bound";
}

}  // namespace
