/*
 * Runs the backend manager against a real server on the loopback address and checks both ends:
 * callbacks, static login state and settings on the client, and what the server has stored. A
 * typical test logs in, starts an operation and runs frames until its callback has come or no
 * request is pending. RestartGame in between plays a new run of the same install, and FaultProxy
 * is put in the way where an answer has to be lost or damaged. Callbacks write into locals of the
 * test, so the waits also keep those locals alive until the answer is in.
 */
#include "game/online/backend/MyPlayFabManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "BackendWorld.h"
#include "engine/codecs/Base64.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/StringCompressor.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/account/UIAccountSignIn.h"
#include "game/online/web/CheckIPInternet.h"
#include "game/presentation/text/TextInObj.h"
#include "game/scenes/AccountBoardScene.h"

using engine::Settings;
using game::MyPlayFabManager;
using nlohmann::json;

namespace {

class BackendTest : public BackendWorld {};

// Three runs on one install: never logged in, logged in before, and logged in before with the
// automatic login switched off. The last one shows that a remembered device login is not enough by
// itself; isAutoLoginDevice has to be on as well.
TEST_F(BackendTest, AFreshInstallStaysLoggedOutAndALaterStartLogsInByItself) {
  Manager();
  Frames(30);
  EXPECT_FALSE(MyPlayFabManager::IsLoggedOnPlayFab);
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "nothing is sent before the player logs in";
  EXPECT_FALSE(game::EmbeddedServer::IsRunning());

  // The server was not running until here; the first login brings it up.
  ASSERT_TRUE(LogIn(MyPlayFabManager::Instance.Get()));
  std::string player = MyPlayFabManager::PlayFabUserId;
  EXPECT_EQ(Settings::GetInt("IsLoggedOnPlayFabDevice"), 1);

  RestartGame();
  Manager();
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  EXPECT_EQ(MyPlayFabManager::PlayFabUserId, player) << "the same device reaches the same player";

  // Without the automatic login allowed, a start stays logged out.
  RestartGame();
  Manager(false);
  Frames(30);
  Settle();
  EXPECT_FALSE(MyPlayFabManager::IsLoggedOnPlayFab);
}

// The last argument decides what happens to a player who is logged in already. With false the call
// is dropped and neither callback comes; with true the success callback runs inside the call
// itself, which is why no frame is needed before ok is 1.
TEST_F(BackendTest, DeviceLoginWhileLoggedInCallsBackOnlyWhenForced) {
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  int ok = 0, fail = 0;
  m->LogOnPlayFabDevice([&] { ++ok; }, [&] { ++fail; }, false);
  EXPECT_EQ(engine::Web::PendingCount(), 0u);
  EXPECT_EQ(ok, 0);
  m->LogOnPlayFabDevice([&] { ++ok; }, [&] { ++fail; }, true);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "a forced callback sends nothing";
  EXPECT_EQ(fail, 0);
}

TEST_F(BackendTest, TheLoginSequenceFetchesEverythingAtOnceAndMarksANewAccount) {
  // Set before the login, because the title data is read during it: the text "4" has to arrive in
  // currentMapTournament as the number 4.
  ASSERT_EQ(Admin("/admin/title", {{"key", "Tournament"}, {"value", "4"}}), 200);
  MyPlayFabManager* m = Manager();
  size_t inFlightAfterLogin = 0;
  bool ok = false;
  m->LogOnPlayFabDevice(
      [&] {
        ok = true;
        // Counted inside the callback, as later frames would already have taken some answers in
        // and the number would fall below 5.
        inFlightAfterLogin = engine::Web::PendingCount();
      },
      nullptr, false);
  ASSERT_TRUE(Until([&] { return ok; }));
  // Redeemed codes, server time, title data, mail and the run's country lookup: sent without
  // waiting for each other.
  EXPECT_EQ(inFlightAfterLogin, 5u);
  EXPECT_TRUE(MyPlayFabManager::IsLoggedOnPlayFab);
  EXPECT_EQ(MyPlayFabManager::PlayFabUserId.size(), 16u);
  // 1 marks an account that this login has just created.
  EXPECT_EQ(Settings::GetInt("IS_SYNC_CLOUD_FIRST_TIME"), 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m->currentMapTournament, 4);
  EXPECT_TRUE(m->playfabListKeyGiftCode.has_value());
  // The flag tells a mailbox that was read and found empty from one not read yet; listMail has no
  // value in both cases.
  EXPECT_TRUE(m->isLoadedListMail);
  EXPECT_FALSE(m->listMail.has_value());
  // A Unix time in seconds: a clock left at zero, or one counting from the start of the run, would
  // fail here.
  EXPECT_GT(m->timeNowTemp, 1.7e9);
  EXPECT_TRUE(Settings::HasKey("CountryCode")) << "the lookup answered (a loopback address has no country)";

  // A later login of the same account leaves the flag as it is.
  Settings::SetInt("IS_SYNC_CLOUD_FIRST_TIME", 0);
  RestartGame();
  // Automatic login is off so that the explicit one does the work. Were the player logged in
  // already, the callback LogIn waits for would not come.
  ASSERT_TRUE(LogIn(Manager(false)));
  EXPECT_EQ(Settings::GetInt("IS_SYNC_CLOUD_FIRST_TIME"), 0);
}

TEST_F(BackendTest, ServerClockRunsOnGameTime) {
  MyPlayFabManager* m = Manager();
  std::vector<double> seen;
  // Hooked up before the login, so the first value the server time produces is seen too.
  m->onChangeTimeNow = [&](double t) { seen.push_back(t); };
  ASSERT_TRUE(LogIn(m));
  ASSERT_TRUE(Until([&] { return !seen.empty(); }));
  // The waits above run frames of no game time, so the clock still stands at its first value here.
  double start = seen.front();
  EXPECT_EQ(start, std::floor(start));
  EXPECT_NEAR(start, static_cast<double>(std::time(nullptr)) + 1, 5.0) << "the server time plus one";
  // Paused: no tick.
  engine::Time::SetTimeScale(0.0f);
  // 60 plain frames make one second of real time. The 120 paused frames add nothing, 60 at speed 2
  // add two ticks and 60 at speed 1 add one, so the clock reads start, start + 2 and then start +
  // 3.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(m->timeNowTemp, start);
  // Speed 2: two ticks per real second.
  engine::Time::SetTimeScale(2.0f);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(m->timeNowTemp, start + 2);
  engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(m->timeNowTemp, start + 3);
  EXPECT_EQ(seen.back(), m->timeNowTemp);
}

TEST_F(BackendTest, NetworkDateComesFromTheServerWhenNoPageGaveOne) {
  auto* time = engine::GameObject::Create("TimeFromToGoogle")->AddComponent<game::TimeFromToGoogle>();
  // One frame lets the component start before the login delivers the server time to it.
  Frame(0.0);
  ASSERT_FALSE(time->hasTimeGoogle);
  ASSERT_TRUE(LogIn(Manager()));
  // No further wait is needed, as LogIn returns only after the pending requests have been
  // answered.
  EXPECT_TRUE(time->hasTimeGoogle);
  EXPECT_NEAR(static_cast<double>(game::TimeFromToGoogle::GoogleTimeGMT.ToUnixSeconds()),
              static_cast<double>(std::time(nullptr)), 5.0);
}

// One stored value and the answer a read of it must give. The flag present, not an empty raw,
// decides whether the key is written: the empty text and the missing key both have an empty raw.
struct DataCase {
  const char* name;
  std::string raw;  // the stored value as the server holds it; empty name = key absent
  bool present;
  bool ok;
  // An empty string and no text at all are different answers.
  std::optional<std::string> text;
};

// A read succeeds only for a stored value that can be unpacked. The failures differ in their text:
// an empty stored value gives an empty string, while an absent key and a value that cannot be
// unpacked give none.
TEST_F(BackendTest, GetUserDataAnswers) {
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  const DataCase cases[] = {
      {"a value", CompressString::StringCompressor::CompressString("{\"a\":1}"), true, true, "{\"a\":1}"},
      {"the empty text", "", true, false, std::string()},
      {"a missing key", "", false, false, std::nullopt},
      {"not the compressed form", "%%%", true, false, std::nullopt},
  };
  for (const auto& c : cases) {
    // The key comes from the row's place in the table, K_0 to K_3, so no case reads what another
    // has stored.
    std::string key = std::string("K_") + std::to_string(&c - cases);
    if (c.present) {
      // Posted straight to the server, past the client's own packing, since UpdateUserData could
      // not be used to store a damaged value such as "%%%".
      httplib::Client client(game::EmbeddedServer::Url());
      auto res = client.Post("/api/data/update", httplib::Headers{{"Authorization", "Bearer " + m->SessionTicket()}},
                             json{{"data", {{key, c.raw}}}}.dump(), "application/json");
      ASSERT_TRUE(res && res->status == 200) << c.name;
    }
    // ok starts as true, so a case expecting false passes only if the callback really set it.
    bool called = false, ok = true;
    std::optional<std::string> text;
    m->GetUserData(false, key, [&](bool o, const std::optional<std::string>& t) {
      called = true;
      ok = o;
      text = t;
    });
    ASSERT_TRUE(Until([&] { return called; })) << c.name;
    EXPECT_EQ(ok, c.ok) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
  // Written through the client, read back whole.
  bool wrote = false;
  // The accented letter takes more than one byte in UTF-8, so the round trip also shows that
  // packing keeps such text whole.
  m->UpdateUserData(false, "UserBackUp", R"({"name":"payload é"})", [&](bool ok) { wrote = ok; });
  ASSERT_TRUE(Until([&] { return wrote; }));
  std::optional<std::string> back;
  m->GetUserData(false, "UserBackUp", [&](bool, const std::optional<std::string>& t) { back = t; });
  ASSERT_TRUE(Until([&] { return back.has_value(); }));
  EXPECT_EQ(*back, R"({"name":"payload é"})");

  // Logged out without forceLogin: nothing is sent and nothing answers.
  RestartGame();
  m = Manager(false);
  bool called = false;
  m->GetUserData(false, "UserBackUp", [&](bool, const std::optional<std::string>&) { called = true; });
  Frames(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine::Web::PendingCount(), 0u);
  // With forceLogin the read follows a device login.
  m->GetUserData(true, "UserBackUp", [&](bool, const std::optional<std::string>& t) {
    called = true;
    back = t;
  });
  // back still holds the text of the earlier read, so called is what tells that the new answer has
  // come.
  ASSERT_TRUE(Until([&] { return called; }));
  EXPECT_EQ(*back, R"({"name":"payload é"})");
}

TEST_F(BackendTest, ScorePostedAndReadBackWithItsSeason) {
  // PostScore is static and runs here before any manager exists; it has to return without sending.
  MyPlayFabManager::PostScore("Tournament", 10);
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "logged out: nothing sent";
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  // Without a battle the server opened, a score is refused.
  bool refused = false;
  MyPlayFabManager::PostScore("Tournament", 1234, nullptr, [&] { refused = true; });
  ASSERT_TRUE(Until([&] { return refused; }));
  std::string battle;
  m->StartTournamentBattle(1, [&](const std::string& id) { battle = id; });
  ASSERT_TRUE(Until([&] { return !battle.empty(); }));
  EXPECT_EQ(MyPlayFabManager::tournamentBattleId, battle);
  std::string postedName;
  int postedValue = 0;
  // The same 1234 that was refused above is accepted now that a battle is open.
  MyPlayFabManager::PostScore("Tournament", 1234, [&](const std::string& n, int v) {
    postedName = n;
    postedValue = v;
  });
  // The score is not zero, so a value other than 0 marks the answer.
  ASSERT_TRUE(Until([&] { return postedValue != 0; }));
  EXPECT_EQ(postedName, "Tournament");
  std::optional<game::LeaderboardAroundResult> around;
  m->GetLeaderboardAroundMe(
      "Tournament", 1, [&](const game::LeaderboardAroundResult& r) { around = r; }, nullptr);
  ASSERT_TRUE(Until([&] { return around.has_value(); }));
  ASSERT_EQ(around->leaderboard.size(), 1u);
  EXPECT_EQ(around->leaderboard[0].StatValue, 1234);
  // Positions count from 1: the only player on the board stands at 1, not 0.
  EXPECT_EQ(around->leaderboard[0].Position, 1);
  EXPECT_EQ(around->leaderboard[0].PlayFabId, MyPlayFabManager::PlayFabUserId);
  EXPECT_EQ(around->version, 0);
  EXPECT_TRUE(around->nextReset.has_value());
  // No earlier season yet: the version request calls error.
  bool versionError = false;
  // Version 0 is the season still running, and it already answers. No success callback is passed,
  // so the flag staying false after Settle is the whole check.
  m->GetLeaderboardVersion("Tournament", 0, nullptr, [&] { versionError = true; });
  Settle();
  EXPECT_FALSE(versionError) << "version 0 holds the score";
  // The roll closes season 0. Asking for version 0 must still give the score posted in it, now as
  // a past season.
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}), 200);
  std::optional<game::LeaderboardAroundResult> previous;
  m->GetLeaderboardVersion(
      "Tournament", 0, [&](const game::LeaderboardAroundResult& r) { previous = r; }, nullptr);
  ASSERT_TRUE(Until([&] { return previous.has_value(); }));
  EXPECT_EQ(previous->leaderboard[0].StatValue, 1234);
  std::vector<game::PlayerLeaderboardEntry> hall;
  bool got = false;
  // After the roll the closed season's only score also stands on the HallOfFame board.
  m->GetLeaderboard(
      "HallOfFame", false, 100,
      [&](const std::vector<game::PlayerLeaderboardEntry>& rows) {
        hall = rows;
        got = true;
      },
      nullptr, 0);
  // Waits on got rather than on rows, so an empty board fails at the size check below instead of
  // running out the wait.
  ASSERT_TRUE(Until([&] { return got; }));
  ASSERT_EQ(hall.size(), 1u);
  EXPECT_EQ(hall[0].StatValue, 1234);
}

// One try at a code and whether it must be granted. The rows run in order for one player, so "used
// again" depends on the row before it having redeemed the code.
struct ClientCode {
  const char* name;
  const char* code;
  bool succeeds;
};

TEST_F(BackendTest, GiftCodeTable) {
  ASSERT_EQ(
      Admin("/admin/code",
            {{"code", "Spring"}, {"endDate", "2999-12-31"}, {"listGift", {{{"key", "COIN"}, {"value", "1000"}}}}}),
      200);
  ASSERT_EQ(Admin("/admin/code", {{"code", "Old"}, {"endDate", "2000-01-01"}, {"listGift", json::array()}}), 200);
  MyPlayFabManager* m = Manager();
  // Before any login nothing is loaded: refused.
  int early = 0;
  // The refusal comes within two frames and without a login, through the error callback.
  m->CheckGiftCode("Spring", nullptr, [&] { ++early; });
  Frames(2);
  EXPECT_EQ(early, 1);
  ASSERT_TRUE(LogIn(m));
  const ClientCode cases[] = {
      {"other letter case", "spring", false},
      {"spaces around", " Spring ", false},
      {"expired", "Old", false},
      {"unlisted", "Nope", false},
      {"the code", "Spring", true},
      {"used again", "Spring", false},
  };
  for (const auto& c : cases) {
    int ok = 0, err = 0;
    std::vector<game::GiftCodeData> gifts;
    m->CheckGiftCode(
        c.code,
        [&](const std::vector<game::GiftCodeData>& g) {
          ++ok;
          gifts = g;
        },
        [&] { ++err; });
    ASSERT_TRUE(Until([&] { return ok + err > 0; })) << c.name;
    // The loop above ends at the first callback. Settling before the counts are read gives a
    // second, unwanted callback the time to show up.
    Settle();
    EXPECT_EQ(ok, c.succeeds ? 1 : 0) << c.name;
    EXPECT_EQ(err, c.succeeds ? 0 : 1) << c.name << ": exactly one error";
    if (c.succeeds) {
      ASSERT_EQ(gifts.size(), 1u);
      EXPECT_EQ(gifts[0].key, "COIN");
      EXPECT_EQ(gifts[0].value, "1000");
    }
  }
  // Each redemption has been answered, granted or refused, so nothing may be left waiting on the
  // device. The default covers a setting that was never written.
  EXPECT_EQ(Settings::GetString("PendingGiftCode", "[]"), "[]");
}

TEST_F(BackendTest, ADoubleTapRedeemsOnceAndAnotherDeviceOfThePlayerIsRefused) {
  ASSERT_EQ(Admin("/admin/code", {{"code", "Twice"}, {"endDate", "2999-12-31"}, {"listGift", json::array()}}), 200);
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  int ok = 0, err = 0;
  m->CheckGiftCode(
      "Twice", [&](const std::vector<game::GiftCodeData>&) { ++ok; }, [&] { ++err; });
  // Called before any frame has run, so the first tap is still unanswered when the second one
  // comes.
  m->CheckGiftCode(
      "Twice", [&](const std::vector<game::GiftCodeData>&) { ++ok; }, [&] { ++err; });
  ASSERT_TRUE(Until([&] { return ok + err == 2; }));
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(err, 1);

  // Another install logged in to the same player (its device linked by an account sign-in).
  std::string player = MyPlayFabManager::PlayFabUserId;
  httplib::Client client(game::EmbeddedServer::Url());
  // Links a second device id to the player with the first device's session; a login with that id
  // must then give the same player id.
  auto res = client.Post("/api/link/device", httplib::Headers{{"Authorization", "Bearer " + m->SessionTicket()}},
                         R"({"deviceId":"second-phone"})", "application/json");
  ASSERT_TRUE(res && res->status == 200);
  auto second = client.Post("/api/login/device", R"({"deviceId":"second-phone"})", "application/json");
  ASSERT_TRUE(second);
  json login = json::parse(second->body);
  EXPECT_EQ(login["playerId"], player);
  // A new requestId makes this a redemption of its own rather than a repeat of the first. It is
  // still refused with 409, because a code is used up for the player and not for the device.
  auto again = client.Post("/api/codes/redeem",
                           httplib::Headers{{"Authorization", "Bearer " + login["sessionTicket"].get<std::string>()}},
                           R"({"code":"Twice","requestId":"other-device"})", "application/json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 409);
}

TEST_F(BackendTest, ALostRedeemAnswerIsAskedAgainAtTheNextLoginAndGrantedOnce) {
  ASSERT_EQ(Admin("/admin/code",
                  {{"code", "Lost"}, {"endDate", "2999-12-31"}, {"listGift", {{{"key", "COIN"}, {"value", "250"}}}}}),
            200);
  FaultProxy proxy(game::EmbeddedServer::Url());
  Settings::SetString("ServerUrl", proxy.Url());
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  // The balance before the gift. The checks below compare against it, so the starting amount of a
  // new install does not matter.
  int zulon = game::Data_MoneyGame::GetZulon();
  // The request reaches the server, the answer is lost on the way back.
  proxy.mode = FaultProxy::Mode::Slow;
  // 0.1 s is shorter than the proxy's 300 ms, so the client gives up first while the proxy still
  // passes the request on.
  MyPlayFabManager::requestTimeoutSeconds = 0.1f;
  int err = 0;
  m->CheckGiftCode("Lost", nullptr, [&] { ++err; });
  ASSERT_TRUE(Until([&] { return err == 1; }));
  EXPECT_NE(Settings::GetString("PendingGiftCode", "[]"), "[]") << "kept on the device";
  // The server recorded it all the same.
  httplib::Client direct(game::EmbeddedServer::Url());
  // Asks the server directly, so the slow proxy neither delays nor loses this answer.
  auto recorded = [&] {
    auto res = direct.Post("/api/codes/redeemed", httplib::Headers{{"Authorization", "Bearer " + m->SessionTicket()}},
                           "{}", "application/json");
    return res && res->body.find("Lost") != std::string::npos;
  };
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Sleeps instead of using Until: no frames run, so the client stays still while the server takes
  // in the late request.
  while (!recorded() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(recorded());

  // Healthy again before the restart, since the stored ServerUrl still leads the new run through
  // the proxy.
  proxy.mode = FaultProxy::Mode::Pass;
  MyPlayFabManager::requestTimeoutSeconds = 2.0f;
  RestartGame();
  Manager();
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  ASSERT_TRUE(Until([] { return Settings::GetString("PendingGiftCode", "[]") == "[]"; }));
  // No callback of the test hands out the gift: the login itself asks again and adds the 250.
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + 250);
  // A third run grants nothing more.
  RestartGame();
  Manager();
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  // Lets anything the login has sent be answered, so a second grant would already show in the
  // balance.
  Settle();
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + 250);
}

TEST_F(BackendTest, ADamagedWaitingListKeepsItsRealRedemptionAndDropsTheRestWithOneLine) {
  ASSERT_EQ(Admin("/admin/code",
                  {{"code", "Kept"}, {"endDate", "2999-12-31"}, {"listGift", {{{"key", "COIN"}, {"value", "40"}}}}}),
            200);
  // Three entries: one whose code is a number, one that is a bare string and one that is whole.
  // Only the last can be redeemed, and the two damaged ones together may cause a single warning.
  Settings::SetString("PendingGiftCode", R"([{"code":7,"requestId":"R3"},"R4",{"code":"Kept","requestId":"R5"}])");
  std::vector<std::string> warnings;
  // The fixture's listener keeps only errors, so warnings need their own. It writes into a local
  // and is therefore removed before the test ends.
  const int listener = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning && m.find("Pending gift codes") != std::string::npos) warnings.push_back(m);
  });
  const int zulon = game::Data_MoneyGame::GetZulon();
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  ASSERT_TRUE(Until([] { return Settings::GetString("PendingGiftCode", "[]") == "[]"; }));
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + 40);
  EXPECT_EQ(warnings.size(), 1u);
  // Dropping damaged entries is a warning, not an error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(BackendTest, MailOpenDeleteAndWritesThatWouldLoseMail) {
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  for (const char* title : {"one", "two", "three"}) {
    ASSERT_EQ(Admin("/admin/mail", {{"playerId", MyPlayFabManager::PlayFabUserId}, {"mail", {{"title", title}}}}), 200);
  }
  bool loaded = false;
  // The mail was sent after the login had read the mailbox, so it has to be fetched again.
  m->GetMail([&] { loaded = true; });
  ASSERT_TRUE(Until([&] { return loaded; }));
  ASSERT_TRUE(m->listMail.has_value());
  ASSERT_EQ(m->listMail->list.size(), 3u);
  EXPECT_TRUE(m->listMail->HasMailClose());

  m->listMail->list[0].isOpen = true;
  m->UpdateMail();
  Settle();
  // With three mails the valid places are 0 to 2. The pending count is read without a frame in
  // between, so a write sent by either call would still be counted.
  m->DeleteMail(5);
  m->DeleteMail(-1);
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "out of range: nothing written";
  // Removes "two"; "three" moves up from place 2 to place 1.
  m->DeleteMail(1);
  Settle();
  // Dropped so that what is checked next comes from the server and not from the local copy.
  m->listMail.reset();
  loaded = false;
  m->GetMail([&] { loaded = true; });
  ASSERT_TRUE(Until([&] { return loaded; }));
  ASSERT_EQ(m->listMail->list.size(), 2u);
  EXPECT_TRUE(m->listMail->list[0].isOpen);
  EXPECT_EQ(m->listMail->list[1].title, "three");

  // A forged mail write (changed content) is refused by the server and stores nothing.
  m->listMail->list[1].content = "999999";
  errors.clear();
  m->UpdateMail();
  Settle();
  EXPECT_EQ(errors.size(), 1u);
  m->GetMail(nullptr);
  Settle();
  // The new read has replaced the local "999999". The mails were made with a title only, so the
  // server's content is empty.
  EXPECT_EQ(m->listMail->list[1].content, "");

  m->DeleteMailAll();
  Settle();
  m->GetMail(nullptr);
  Settle();
  // An emptied mailbox reads back as no list at all, not as a list of length 0.
  EXPECT_FALSE(m->listMail.has_value());
}

TEST_F(BackendTest, AMailListThatCouldNotBeReadIsNeverWrittenOver) {
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  ASSERT_EQ(Admin("/admin/mail", {{"playerId", MyPlayFabManager::PlayFabUserId}, {"mail", {{"title", "kept"}}}}), 200);
  FaultProxy proxy(game::EmbeddedServer::Url());
  Settings::SetString("ServerUrl", proxy.Url());
  proxy.mode = FaultProxy::Mode::Err;
  // This read fails, which leaves the client without a list although the server holds one mail.
  m->GetMail(nullptr);
  Settle();
  EXPECT_FALSE(m->listMail.has_value());
  proxy.mode = FaultProxy::Mode::Pass;
  errors.clear();
  // The connection works again here, so it is the failed read that must stop the delete. It costs
  // one error line, and the mail is still there when read below.
  m->DeleteMailAll();
  Settle();
  EXPECT_EQ(errors.size(), 1u);
  m->GetMail(nullptr);
  Settle();
  ASSERT_TRUE(m->listMail.has_value());
  EXPECT_EQ(m->listMail->list.size(), 1u);
}

TEST_F(BackendTest, AccountSignInThroughItsBoardLinksTheDeviceAndLogsNoSecrets) {
  MyPlayFabManager* m = Manager();
  game::BuildAccountSignInBoard();
  Frame(0.0);
  game::UIAccountSignIn* board = game::UIAccountSignIn::Ins.Get();
  ASSERT_NE(board, nullptr);
  int ok = 0, err = 0, backendOk = 0, backendErr = 0;
  // Clears the counters before every try. The first two callbacks belong to the sign-in itself,
  // the last two to the backend login that follows it.
  auto open = [&] {
    ok = err = backendOk = backendErr = 0;
    m->LogOnFacebook([&] { ++ok; }, [&] { ++err; }, [&] { ++backendOk; }, [&] { ++backendErr; });
  };
  // What the player types, then a tap on a button.
  auto type = [&](const char* name, const char* password) {
    board->fieldName->SetText(name);
    board->fieldPassword->SetText(password);
  };
  auto status = [&] { return board->texStatus->GetTex(); };

  open();
  ASSERT_TRUE(board->IsOpen());
  type("Ann", "wrong-secret-1");
  board->OnClickSignIn();
  // The board shows "..." while the request is under way; any other text means the answer is in.
  ASSERT_TRUE(Until([&] { return status() != "..."; }));
  EXPECT_EQ(status(), "Wrong name or password");
  EXPECT_TRUE(board->IsOpen()) << "the board stays for another try";
  EXPECT_EQ(board->fieldPassword->Text(), "");
  // A wrong password is not the end of the sign-in, so none of the four callbacks may have run
  // while the board is open.
  EXPECT_EQ(ok + err + backendOk + backendErr, 0);

  type("Ann", "good-secret-2");
  board->OnClickCreate();
  ASSERT_TRUE(Until([&] { return backendOk == 1; }));
  Settle();
  EXPECT_FALSE(board->IsOpen());
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(MyPlayFabManager::IsLoggedOnPlayFab);
  EXPECT_EQ(Settings::GetInt("IsLoggedOnFacebook"), 1);
  EXPECT_EQ(Settings::GetInt("IsLoggedOnPlayFabFacebook"), 1);
  EXPECT_EQ(Settings::GetString("FacebookUserName"), "Ann");
  EXPECT_EQ(MyPlayFabManager::FacebookUserName(), "Ann");
  EXPECT_EQ(Settings::GetString("FacebookUserId"), MyPlayFabManager::PlayFabUserId);
  for (const auto& line : errors) {
    EXPECT_EQ(line.find(m->SessionTicket()), std::string::npos);
    // Both passwords typed above contain this word, so one search covers them.
    EXPECT_EQ(line.find("secret"), std::string::npos);
  }
  std::string player = MyPlayFabManager::PlayFabUserId;

  // Signed in already: the name is refreshed, no board and no backend login.
  open();
  EXPECT_FALSE(board->IsOpen());
  // Read without a frame in between: for a player signed in already the callback runs inside the
  // call.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(backendOk + backendErr, 0);

  // The device was linked: the next start logs in to the account by itself.
  RestartGame();
  // The old manager ended with its engine. The helper open captures m and board by reference, so
  // giving both new values is enough for it to work in this run.
  m = Manager();
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  EXPECT_EQ(MyPlayFabManager::PlayFabUserId, player);

  // Closing the board is a cancelled sign-in: the error callback only, one log line.
  game::BuildAccountSignInBoard();
  Frame(0.0);
  board = game::UIAccountSignIn::Ins.Get();
  errors.clear();
  open();
  ASSERT_TRUE(board->IsOpen());
  board->OnClickClose();
  // Closing answers at once, with no request to wait for.
  EXPECT_EQ(err, 1);
  EXPECT_EQ(ok + backendOk + backendErr, 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("LoginResult is invalid (Cancelled=True"), std::string::npos);
}

TEST_F(BackendTest, TypingIntoTheSignInFields) {
  game::BuildAccountSignInBoard();
  Frame(0.0);
  game::UIAccountSignIn* board = game::UIAccountSignIn::Ins.Get();
  board->Open(nullptr);
  ASSERT_TRUE(board->fieldName->IsFocused());
  // The input backend has to be in place before text and keys are fed to it.
  engine::InputBackend::EnsureInstalled();
  // One key a frame, as a player types.
  engine::InputBackend::Text("Bé");
  Frame();
  // Has to remove the whole accented letter, not just its last byte: "Bé" becomes "B", and the "o"
  // typed next gives "Bo".
  engine::InputBackend::KeyDown(engine::KeyCode::Backspace);
  Frame();
  engine::InputBackend::KeyUp(engine::KeyCode::Backspace);
  engine::InputBackend::Text("o");
  Frame();
  // The underscore is drawn only on the label as the mark of the field being edited; Text() below
  // gives "Bo" without it.
  EXPECT_EQ(board->fieldName->label->GetTex(), "Bo_");
  engine::InputBackend::KeyDown(engine::KeyCode::Return);
  Frame();
  engine::InputBackend::KeyUp(engine::KeyCode::Return);
  EXPECT_EQ(board->fieldName->Text(), "Bo");
  EXPECT_FALSE(board->fieldName->IsFocused()) << "Return ends the edit";
  board->OnClickPassword();
  engine::InputBackend::Text("pw12");
  Frame();
  EXPECT_EQ(board->fieldPassword->Text(), "pw12");
  // The label shows one star for each of the four characters plus the editing mark, while Text()
  // keeps what was typed.
  EXPECT_EQ(board->fieldPassword->label->GetTex(), "****_");
}

TEST_F(BackendTest, CountryLookupAnswersEmptyWhenTheServerIsAwayAndNothingForGarble) {
  Manager();
  FaultProxy proxy(game::EmbeddedServer::Url());
  proxy.mode = FaultProxy::Mode::Garble;
  Settings::SetString("ServerUrl", proxy.Url());
  int calls = 0;
  std::string code = "unset";
  auto* owner = MyPlayFabManager::Instance.Get();
  game::CheckIPInternet::CheckIPCountry(owner, [&](const std::string& c) {
    ++calls;
    code = c;
  });
  // The callback must not run at all, so the test waits for the request to end rather than for a
  // call.
  Settle();
  EXPECT_EQ(calls, 0) << "an answer that is not JSON ends the lookup";
  proxy.mode = FaultProxy::Mode::Stop;
  // Stop only changes what Url returns, so the setting has to be written again to take effect.
  Settings::SetString("ServerUrl", proxy.Url());
  game::CheckIPInternet::CheckIPCountry(owner, [&](const std::string& c) {
    ++calls;
    code = c;
  });
  Settle();
  EXPECT_EQ(calls, 1);
  // Starts as "unset", so the empty text proves that the callback was given an empty country.
  EXPECT_EQ(code, "");
}

TEST_F(BackendTest, ImageCacheNamesAndOneFileForTwoRows) {
  // Atomic because the handlers run on the image server's threads while the test reads it.
  std::atomic<int> hits{0};
  httplib::Server images;
  auto png = engine::Base64::Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
  ASSERT_TRUE(png.has_value());
  std::string pngBytes(png->begin(), png->end());
  images.Get("/flag.png", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content(pngBytes, "image/png");
  });
  images.Get("/page", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("<html>not a picture</html>", "text/html");
  });
  // One request per connection, so no idle connection is left to hold up the stop at the end.
  images.set_keep_alive_max_count(1);
  int port = images.bind_to_any_port("127.0.0.1");
  std::thread serve([&] { images.listen_after_bind(); });
  while (!images.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::string base = "http://127.0.0.1:" + std::to_string(port);

  MyPlayFabManager* m = Manager();
  // An address that is not the game server's is never fetched.
  bool foreign = false;
  // ServerUrl does not point at the image server yet, so its address counts as foreign: no request
  // reaches it and no callback comes.
  m->DownloadOrCache(base + "/flag.png", "XX", [&](std::shared_ptr<engine::Texture>) { foreign = true; });
  Settle();
  EXPECT_FALSE(foreign);
  EXPECT_EQ(hits.load(), 0);
  // The server's pictures (here the test's server stands in for it).
  Settings::SetString("ServerUrl", base);
  int delivered = 0;
  for (int row = 0; row < 2; ++row) {
    // Both rows use the id "VN". Waiting for the first picture before asking again means the file
    // is already there for the second row, and only a real texture counts as delivered.
    m->DownloadOrCache(base + "/flag.png", "VN", [&](std::shared_ptr<engine::Texture> t) {
      if (t) ++delivered;
    });
    ASSERT_TRUE(Until([&] { return delivered == row + 1; }));
  }
  EXPECT_EQ(hits.load(), 1) << "the second row reads the cached file";
  EXPECT_TRUE(std::filesystem::exists(dir_ / ("img_" + engine::Base64::EncodeUrlSafe(std::string("VN")))));
  // Names are file-safe whatever the id holds; a long id is hashed.
  EXPECT_EQ(MyPlayFabManager::CacheFileName("a/b+c"), "img_" + engine::Base64::EncodeUrlSafe(std::string("a/b+c")));
  // An id of 500 characters gives a name of 5 + 64 = 69, so the name does not grow with a long id.
  EXPECT_EQ(MyPlayFabManager::CacheFileName(std::string(500, 'x')).size(), 5u + 64u);
  // An empty id is stored under "temp", so pictures without an id share one file.
  EXPECT_EQ(MyPlayFabManager::CacheFileName(""), MyPlayFabManager::CacheFileName("temp"));

  // An answer that is no picture is neither kept nor delivered.
  bool called = false;
  // The page comes from the allowed address and is answered normally; only its content keeps it
  // out of the cache.
  m->DownloadOrCache(base + "/page", "page", [&](std::shared_ptr<engine::Texture>) { called = true; });
  Settle();
  EXPECT_FALSE(called);
  EXPECT_FALSE(std::filesystem::exists(dir_ / MyPlayFabManager::CacheFileName("page")));
  // Stopping makes the listening call return, which the join needs. Both come before the end of
  // the test, as the handlers use its locals.
  images.stop();
  serve.join();
}

}  // namespace
