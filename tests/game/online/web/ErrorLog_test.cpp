/*
 * Checks what ErrorLog writes into a report, what it masks and which log lines it sends. The first
 * two tests call its static functions directly; the others create a reporter, write to the engine
 * log and let the posts settle. The arrival test reads the reports back through the server's admin
 * route, so it sees the text as the server holds it. The header depends on the active scene and on
 * static map data, so these are set before a line is logged.
 */
#include "game/online/web/ErrorLog.h"

#include <set>

#include "BackendWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

using game::ErrorLog;

class ErrorLogTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    // The scenes are empty because the tests need nothing from them but their names in the header.
    for (const char* scene : {"StartGame", "ChooseMap", "PlayGame"}) engine::Engine::RegisterScene(scene, [] {});
  }
  void Enter(const char* scene) {
    World().LoadSceneImmediately(scene);
    Frame(0.0);
  }
  nlohmann::json Reports(int max = 50) {
    httplib::Client client(game::EmbeddedServer::Url());
    auto res = client.Post("/admin/reports", httplib::Headers{{"X-Admin-Key", kAdminKey}},
                           nlohmann::json{{"max", max}}.dump(), "application/json");
    // No answer gives an empty array, so the caller fails on the size check instead of reading a
    // null result.
    return res ? nlohmann::json::parse(res->body)["reports"] : nlohmann::json::array();
  }
  ErrorLog* Reporter() {
    auto* log = engine::GameObject::Create("ErrorLog")->AddComponent<ErrorLog>();
    Frame(0.0);
    return log;
  }
};

TEST_F(ErrorLogTest, TheHeaderNamesVersionSceneAndLevelByThePlayKind) {
  struct Case {
    const char* scene;
    bool gift;
    bool branch;
    int map;
    const char* level;
  };
  // The gift flag counts only inside PlayGame: ChooseMap with it set still has an empty level. In
  // PlayGame a plain map gives its number, a gift map gives GIFT and a branch map gives
  // nameMapBranch, so map 2 turns into 2A.
  const Case cases[] = {
      {"StartGame", false, false, 4, ""},   {"ChooseMap", true, false, 4, ""},  {"PlayGame", false, false, 4, "4"},
      {"PlayGame", true, false, 4, "GIFT"}, {"PlayGame", false, true, 2, "2A"},
  };
  for (const auto& c : cases) {
    Enter(c.scene);
    game::Data_MapExpStar::SetMapCurrent(c.map);
    game::Data_MapExpStar::SetPlayMapGift(c.gift);
    game::Data_MapExpStar::SetMapBranch(c.branch);
    game::Data_MapExpStar::nameMapBranch = "2A";
    EXPECT_EQ(ErrorLog::Level(), c.level) << c.scene;
    // No device id: it would log the player in. The members keep their order.
    EXPECT_EQ(ErrorLog::Header(),
              std::string(R"({"version":"1.0.0","scene":")") + c.scene + R"(","level":")" + c.level + "\"}");
  }
  EXPECT_EQ(ErrorLog::ReportText("bad", "at A", engine::LogKind::Error),
            "receive an Error log,condition=bad,stackTrace=at A");
  EXPECT_EQ(ErrorLog::ReportText("boom", "", engine::LogKind::Exception),
            "receive an Exception log,condition=boom,stackTrace=");
}

TEST_F(ErrorLogTest, AnythingShapedLikeASecretIsMasked) {
  const std::string device = game::MyPlayFabManager::DeviceUniqueIdentifier();
  struct Case {
    std::string line;
    std::string masked;
  };
  // Only the secret value is replaced: in the JSON row the quotes and the brace survive, and in
  // the ticket row the comma does. The long hex run is masked without a label in front of it. The
  // last two rows guard against masking too much, as a small number and a long method name must
  // come through unchanged.
  const Case cases[] = {
      {"login of " + device + " failed", "login of *** failed"},
      {"password=hunter22 refused", "password=*** refused"},
      {"{\"password\":\"hunter22\"}", "{\"password\":\"***\"}"},
      {"sessionTicket: 0123abcd, retry", "sessionTicket: ***, retry"},
      {"Authorization: Bearer abc", "Authorization: Bearer ***"},
      {"key 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08 seen", "key *** seen"},
      {"Map 12 has no wave 3", "Map 12 has no wave 3"},
      {"MyPlayFabManager::LogOnPlayFabDevice failed", "MyPlayFabManager::LogOnPlayFabDevice failed"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorLog::MaskSecrets(c.line), c.masked) << c.line;
}

TEST_F(ErrorLogTest, ErrorLinesFromTwoSecondsOnArriveOnceAsReports) {
  game::EmbeddedServer::Url();
  Enter("PlayGame");
  game::Data_MapExpStar::SetMapCurrent(3);
  ErrorLog* log = Reporter();
  engine::Log::Error("too early");
  // This is still inside the two-second quiet time; the 60 frames after the next error carry the
  // reporter past it.
  Frames(49);
  engine::Log::Error("still too early");
  Frames(60);
  engine::Log::Error("Map 3 has no road 9");
  // The same line a second time adds no report.
  engine::Log::Error("Map 3 has no road 9");
  engine::Log::Warning("a warning is no report");
  engine::Log::Info("nor an info line");
  engine::Log::Debug("allAdvertisers=3");
  const std::string device = game::MyPlayFabManager::DeviceUniqueIdentifier();
  engine::Log::Exception("device " + device + " password=hunter22 token=" + std::string(32, 'f'));
  ASSERT_TRUE(Settle());
  // One report is for the repeated error and one for the exception. The two early errors, the
  // warning, the info line and the debug line add nothing.
  EXPECT_EQ(log->reportsSent, 2);
  nlohmann::json reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  // The two posts may arrive in either order.
  std::set<std::string> texts;
  for (const auto& r : reports) {
    texts.insert(r["text"].get<std::string>());
    EXPECT_EQ(r["header"], R"({"version":"1.0.0","scene":"PlayGame","level":"3"})");
  }
  EXPECT_EQ(texts, (std::set<std::string>{
                       "receive an Error log,condition=Map 3 has no road 9,stackTrace=",
                       "receive an Exception log,condition=device *** password=*** token=***,stackTrace="}));
  // Every report the server holds is free of the device id, tokens and passwords.
  for (const auto& r : reports) {
    const std::string all = r.dump();
    EXPECT_EQ(all.find(device), std::string::npos);
    EXPECT_EQ(all.find("hunter22"), std::string::npos);
    EXPECT_EQ(all.find(std::string(32, 'f')), std::string::npos);
  }
  // Switched off, it stops listening.
  log->gameObject->SetActive(false);
  engine::Log::Error("while off");
  EXPECT_EQ(log->reportsSent, 2);
  log->gameObject->SetActive(true);
  engine::Log::Error("back on");
  // Switched on again, it reports at once without a new two-second wait. The count rises when the
  // line is logged, before the post has finished, so Settle still follows.
  EXPECT_EQ(log->reportsSent, 3);
  ASSERT_TRUE(Settle());
}

TEST_F(ErrorLogTest, AFailedReportIsNotNoticedAndNothingReportsItself) {
  // No server is expected at this address, so the post fails.
  engine::Settings::SetString(ErrorLog::kKeyUrl, "http://127.0.0.1:1/forms/report");
  Enter("StartGame");
  ErrorLog* log = Reporter();
  Frames(110);
  // Cleared after the waiting, so the list holds only what is logged from here on. If the failed
  // post logged an error of its own, it would show up as a second entry, and the reporter could
  // then pick up its own failure.
  errors.clear();
  engine::Log::Error("one line");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(log->reportsSent, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"one line"});
  EXPECT_EQ(log->message, "receive an Error log,condition=one line,stackTrace=");
}

}  // namespace
