/*
 * Plays one scripted battle to a win with the analytics and error services running, then asks the
 * embedded server what reached it. The test sets up the server's data first, then the service
 * components, then the battle, so that the event of the map and the error line go through the same
 * frames and web calls as in play. Frames have to keep running after the battle, because the
 * sending happens over them. The admin key is shared between the environment, where the server
 * reads it, and the header of each admin request.
 */
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "BattleWorld.h"
#include "LoopbackOnly.h"
#include "engine/web/Web.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/Advertisements.h"
#include "game/online/FirebaseControll.h"
#include "game/online/analytics/AnalyticsQueue.h"
#include "game/online/analytics/FaceBookEvent.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/web/ErrorLog.h"

namespace {

constexpr const char* kAdminKey = "battle-walk-admin";

// A battle won as the driver plays it, with the start-up scene's analytics and report
// services running over the embedded server.
class BattleWalkTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    UseLoopbackOnly();
    // The key goes into the environment before the server is stopped, so the one that Url brings
    // up next starts with it in place.
    setenv("TD_ADMIN_KEY", kAdminKey, 1);
    game::EmbeddedServer::Stop();
    game::AnalyticsQueue::Reload();
    game::FirebaseControll::sendIntervalSeconds = 0.02f;
  }
  void TearDown() override {
    // Open requests are dropped while the world and the server they belong to still exist.
    engine::Web::CancelAll();
    BattleWorld::TearDown();
    game::EmbeddedServer::Stop();
    game::AnalyticsQueue::Reload();
    // The interval is static, so the normal 5 seconds are put back for the tests that follow.
    game::FirebaseControll::sendIntervalSeconds = 5.0f;
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
    unsetenv("TD_ADMIN_KEY");
  }
  nlohmann::json AdminPost(const std::string& path, const nlohmann::json& body) {
    httplib::Client client(game::EmbeddedServer::Url());
    auto res = client.Post(path, httplib::Headers{{"X-Admin-Key", kAdminKey}}, body.dump(), "application/json");
    // Unreadable text gives a discarded value and not an exception, and no answer gives null.
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Moves the game by 0.02 seconds a round, with a short real pause so the server's threads
      // can answer.
      Frame(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST_F(BattleWalkTest, AWonBattlesEventIsCountedByTheServerAndAnErrorLineIsReported) {
  // The operators list no other games, so no house ad fills and no video offer pauses the
  // scripted battle.
  httplib::Client admin(game::EmbeddedServer::Url());
  ASSERT_EQ(admin
                .Post("/admin/title", {{"X-Admin-Key", kAdminKey}},
                      R"({"key":"CrossPromotionSheet","value":"GameName\n"})", "application/json")
                ->status,
            200);
  // What the start-up scene holds, on a first run.
  engine::GameObject::Create("FaceBookEvent")->AddComponent<game::FaceBookEvent>();
  engine::GameObject::Create("FirebaseControll")->AddComponent<game::FirebaseControll>();
  engine::GameObject::Create("ErrorLog")->AddComponent<game::ErrorLog>();
  // A frame of zero length starts the components without moving time on, and the key is decided in
  // it.
  Frame(0.0);
  // The map event is sent only under this key, so a wrong value here would make the wait at the
  // end pointless.
  ASSERT_EQ(game::FaceBookEvent::indexLogEvent(), 1);

  game::BattleDriver::BattleSetup setup = Setup(2, 1, 7);
  setup.towerLevels = {{3, 0}, {4, 0}};
  game::Data_MapExpStar::SetStarMap(1, 3, 1);
  game::Data_MapExpStar::SetMapMax(2);
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  auto script =
      game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "../../battle/driver/map2_won.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  ASSERT_TRUE(Driver().RunToEnd(1800.0));
  // Checked apart from RunToEnd, since a battle that has ended may also have been lost.
  ASSERT_TRUE(Driver().Result().won);

  engine::Log::Error("walk: a line the battle wrote");
  ASSERT_TRUE(Until([&] {
    // The default of 0 covers the rounds in which the server has not counted the event yet.
    return AdminPost("/admin/events", nlohmann::json::object())["counts"].value("Che_Do_Trung_Binh", 0) == 1;
  }));
  nlohmann::json reports = AdminPost("/admin/reports", {{"max", 100}})["reports"];
  // Other lines may have been reported as well, so the text is searched for instead of expected at
  // a fixed place.
  bool found = false;
  for (const auto& r : reports) {
    if (r["text"] == "receive an Error log,condition=walk: a line the battle wrote,stackTrace=") {
      found = true;
      // The header is compared as a whole string, so the order of its keys matters too.
      EXPECT_EQ(r["header"], R"({"version":"1.0.0","scene":"PlayGame","level":"2"})");
    }
  }
  EXPECT_TRUE(found) << reports.dump();
}

}  // namespace
