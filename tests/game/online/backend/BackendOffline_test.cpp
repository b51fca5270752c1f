#include <gtest/gtest.h>

#include "BackendWorld.h"
#include "engine/storage/Settings.h"
#include "server/AdminCommand.h"

using engine::Settings;
using game::MyPlayFabManager;
using nlohmann::json;

namespace {

class BackendOfflineTest : public BackendWorld {};

// Each operation with the failure it must take; `failed` is read once the answers are in.
struct Operation {
  const char* name;
  std::function<void(MyPlayFabManager*, bool& failed)> run;
};

TEST_F(BackendOfflineTest, EveryOperationTakesItsFailurePathWithOneLogLine) {
  for (const char* code : {"C0", "C1", "C2", "C3", "C4"}) {
    ASSERT_EQ(Admin("/admin/code", {{"code", code}, {"endDate", "2999-12-31"}, {"listGift", json::array()}}), 200);
  }
  int round = 0;
  std::string code;  // one per fault, as a code that reached the server is used up
  FaultProxy proxy(game::EmbeddedServer::Url());
  Settings::SetString("ServerUrl", proxy.Url());
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));

  const Operation operations[] = {
      {"PostScore",
       [](MyPlayFabManager*, bool& failed) {
         failed = true;  // the error goes to the log only; success would clear it
         MyPlayFabManager::PostScore("Tournament", 5, [&failed](const std::string&, int) { failed = false; });
       }},
      {"GetLeaderboard",
       [](MyPlayFabManager* m, bool& failed) {
         m->GetLeaderboard(
             "Tournament", false, 50, nullptr, [&failed](const game::BackendError*) { failed = true; }, 0);
       }},
      {"GetLeaderboardAroundMe",
       [](MyPlayFabManager* m, bool& failed) {
         m->GetLeaderboardAroundMe("Tournament", 1, nullptr, [&failed](const game::BackendError*) { failed = true; });
       }},
      {"GetLeaderboardVersion",
       [](MyPlayFabManager* m, bool& failed) {
         m->GetLeaderboardVersion("Tournament", 0, nullptr, [&failed] { failed = true; });
       }},
      {"GetUserData",
       [](MyPlayFabManager* m, bool& failed) {
         m->GetUserData(false, "UserBackUp", [&failed](bool ok, const std::optional<std::string>& t) {
           failed = !ok && t == std::optional<std::string>("Error");
         });
       }},
      {"UpdateUserData",
       [](MyPlayFabManager* m, bool& failed) {
         m->UpdateUserData(false, "UserBackUp", "x", [&failed](bool ok) { failed = !ok; });
       }},
      {"CheckGiftCode",
       [&code](MyPlayFabManager* m, bool& failed) { m->CheckGiftCode(code, nullptr, [&failed] { failed = true; }); }},
      {"GetMail",
       [](MyPlayFabManager* m, bool& failed) {
         m->listMail = game::MessageInfos{};
         m->GetMail([&failed] { failed = false; });
         failed = true;
       }},
  };
  for (auto mode : {FaultProxy::Mode::Stop, FaultProxy::Mode::Err, FaultProxy::Mode::Garble, FaultProxy::Mode::Silent,
                    FaultProxy::Mode::Slow}) {
    proxy.mode = mode;
    // A silent server needs the wait cut short, a slow one answers later than the wait; the
    // others answer at once.
    MyPlayFabManager::requestTimeoutSeconds = mode == FaultProxy::Mode::Silent ? 0.3f
                                              : mode == FaultProxy::Mode::Slow ? 0.1f
                                                                               : 5.0f;
    code = "C" + std::to_string(round++);
    Settings::SetString("ServerUrl", proxy.Url());
    for (const auto& op : operations) {
      errors.clear();
      bool failed = false;
      op.run(m, failed);
      Frames(2);
      ASSERT_TRUE(Settle()) << op.name;
      Frames(2);
      EXPECT_TRUE(failed) << op.name << " in mode " << static_cast<int>(mode);
      EXPECT_EQ(errors.size(), 1u) << op.name << " in mode " << static_cast<int>(mode);
    }
    EXPECT_FALSE(m->listMail.has_value()) << "a failed mail read leaves no mail";
    // A device login that fails calls fail, once, and stays logged out.
    RestartGame();
    m = Manager(false);
    errors.clear();
    int fail = 0;
    m->LogOnPlayFabDevice(
        nullptr, [&] { ++fail; }, false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(MyPlayFabManager::IsLoggedOnPlayFab);
    proxy.mode = FaultProxy::Mode::Pass;
    MyPlayFabManager::requestTimeoutSeconds = 5.0f;
    Settings::SetString("ServerUrl", proxy.Url());
    ASSERT_TRUE(LogIn(m)) << "after mode " << static_cast<int>(mode);
  }
}

// The whole way a player takes: a fresh data folder, the embedded server, a device login,
// a score, a code made with the operators' command, and a restart that logs in by itself.
TEST_F(BackendOfflineTest, HeadlessWalk) {
  MyPlayFabManager* m = Manager();
  EXPECT_FALSE(game::EmbeddedServer::IsRunning());
  ASSERT_TRUE(LogIn(m));
  ASSERT_TRUE(game::EmbeddedServer::IsRunning());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "server.db"));

  // The pre-battle play opens the battle on the server; its score is posted at its end.
  std::string battle;
  m->StartTournamentBattle(1, [&](const std::string& id) { battle = id; });
  ASSERT_TRUE(Until([&] { return !battle.empty(); }));
  int posted = 0;
  MyPlayFabManager::PostScore("Tournament", 777, [&](const std::string&, int v) { posted = v; });
  ASSERT_TRUE(Until([&] { return posted == 777; }));
  std::vector<game::PlayerLeaderboardEntry> top;
  bool got = false;
  m->GetLeaderboard(
      "Tournament", false, 50,
      [&](const std::vector<game::PlayerLeaderboardEntry>& rows) {
        top = rows;
        got = true;
      },
      nullptr, 0);
  ASSERT_TRUE(Until([&] { return got; }));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].StatValue, 777);

  std::ostringstream out, err;
  ASSERT_EQ(server::RunAdminCommand({game::EmbeddedServer::Url(), "code", "WALK", "2999-01-01", "COIN=5", "TICKET=1"},
                                    out, err),
            0)
      << err.str();
  std::vector<game::GiftCodeData> gifts;
  m->CheckGiftCode(
      "WALK", [&](const std::vector<game::GiftCodeData>& g) { gifts = g; }, nullptr);
  ASSERT_TRUE(Until([&] { return !gifts.empty(); }));
  EXPECT_EQ(gifts.size(), 2u);
  std::string player = MyPlayFabManager::PlayFabUserId;

  RestartGame();
  game::EmbeddedServer::Stop();  // a new run starts its own server over the same file
  Manager();
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  EXPECT_EQ(MyPlayFabManager::PlayFabUserId, player);
  Settle();
  ASSERT_TRUE(MyPlayFabManager::Instance->playfabListKeyGiftCode.has_value());
  EXPECT_EQ(MyPlayFabManager::Instance->playfabListKeyGiftCode->keys, std::vector<std::string>{"WALK"});
}

TEST_F(BackendOfflineTest, AdminCommandNeedsTheKeyFromItsEnvironment) {
  MyPlayFabManager* m = Manager();
  ASSERT_TRUE(LogIn(m));
  std::ostringstream out, err;
  setenv("TD_ADMIN_KEY", "not-the-key", 1);
  EXPECT_EQ(server::RunAdminCommand({game::EmbeddedServer::Url(), "title", "Tournament", "2"}, out, err), 1);
  unsetenv("TD_ADMIN_KEY");
  EXPECT_EQ(server::RunAdminCommand({game::EmbeddedServer::Url(), "title", "Tournament", "2"}, out, err), 2);
  EXPECT_EQ(server::RunAdminCommand({"http://127.0.0.1:1", "players"}, out, err), 2);
}

}  // namespace
