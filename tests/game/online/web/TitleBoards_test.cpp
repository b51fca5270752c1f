/*
 * Runs the title scene against the embedded server and checks the boards that open on it: new
 * version, achievements and hall of fame. Version tests set the server through its admin route
 * before the title loads, then run frames until the answer has arrived. Boards are worked mostly
 * by taps at the screen position of named objects, as a player would. The fixture records web
 * links instead of opening them and resets the static login and version flags, which outlive a
 * scene. The version arithmetic is tested first, without a scene.
 */
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "FlowWorld.h"
#include "LoopbackOnly.h"
#include "engine/core/Application.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameService.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/web/Web.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/online/achievements/UIAchievements.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/web/CheckVersionUpdate.h"
#include "game/scenes/Scenes.h"

namespace fs = std::filesystem;
using engine::Engine;
using game::CheckVersionUpdate;

namespace {

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "online_screenshots";
constexpr const char* kAdminKey = "title-boards-admin";

// The game as a player starts it, with the embedded server running behind it.
class TitleBoardsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
    UseLoopbackOnly();
    // The key is in the environment before the old server is stopped, so the server that the next
    // Url() call brings up starts with it in place.
    setenv("TD_ADMIN_KEY", kAdminKey, 1);
    fs::create_directories(kOut);
    game::EmbeddedServer::Stop();
    game::MyPlayFabManager::IsLoggedOnPlayFab = false;
    CheckVersionUpdate::isNewVersion = false;
    CheckVersionUpdate::versionNew.clear();
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // Requests under way are dropped before the scene goes, so that no late answer calls into
    // destroyed objects.
    engine::Web::CancelAll();
    // The opener holds a pointer to this fixture and must not outlive it.
    engine::Device::SetUrlOpener(nullptr);
    FlowWorld::TearDown();
    game::EmbeddedServer::Stop();
    game::MyPlayFabManager::IsLoggedOnPlayFab = false;
    CheckVersionUpdate::isNewVersion = false;
    CheckVersionUpdate::versionNew.clear();
    engine::Screen::Reset();
    unsetenv("TD_ADMIN_KEY");
  }
  int Admin(const std::string& path, const nlohmann::json& body) {
    httplib::Client client(game::EmbeddedServer::Url());
    auto res = client.Post(path, httplib::Headers{{"X-Admin-Key", kAdminKey}}, body.dump(), "application/json");
    // 0 stands for no answer at all, so a check for 200 fails cleanly without touching a null
    // result.
    return res ? res->status : 0;
  }
  void OpenTitle() {
    // The same size as in Shot, so the pictures match the layout that the taps use.
    engine::Screen::SetSize(1280, 720);
    World().LoadSceneImmediately(game::kStartupScene);
    // Waits for the scene and for the loading door, since the title can be active while the door
    // still covers it. The limit of 600 frames keeps a stuck load from hanging the run.
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == "StartGame" && game::Sub_DoorLoading::IsOpenFinish());
         ++i)
      Frames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Engine::ActiveSceneName(), "StartGame");
  }
  // Runs frames until the condition holds or the time is up. The limit is real time, not game
  // time, because the server answers at its own speed however many frames pass. The condition is
  // tested first, so one that already holds returns true without running a frame.
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static engine::Vector2 OnScreen(const engine::GameObject* obj) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(obj->transform->Position());
    return {at.x, at.y};
  }
  // Press and release fall in different frames, so the game sees the pointer go down and then come
  // up. Two more frames let the click take effect.
  void Tap(const engine::GameObject* obj) {
    const engine::Vector2 at = OnScreen(obj);
    in.PointerDown(at);
    Frame();
    in.PointerUp(at);
    Frames(2);
  }
  // A root by name, then a path below it.
  static engine::GameObject* Find(const std::string& path) {
    // For example, "CheckVersionUpdate/ParentBoard/Board" is split into the root
    // "CheckVersionUpdate" and the path "ParentBoard/Board" below it. Without a slash the whole
    // text is the root's name. A miss records a failure and returns null.
    const size_t slash = path.find('/');
    engine::GameObject* obj = Engine::Find(path.substr(0, slash));
    if (obj && slash != std::string::npos) {
      engine::Transform* t = obj->transform->Find(path.substr(slash + 1));
      obj = t ? t->gameObject : nullptr;
    }
    EXPECT_NE(obj, nullptr) << path;
    return obj;
  }
  void Shot(const std::string& file) {
    // A fresh frame makes the last draw list show the current state of the board.
    Frame();
    ASSERT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (kOut / file).string()));
  }

  engine::InputScript in;
  std::vector<std::string> opened;
};

TEST(VersionNumberTest, TheOldNumberAndThePartByPartComparison) {
  struct Number {
    const char* version;
    int64_t number;
  };
  // The dots are dropped and the digits filled up with zeros on the right to eight places: "1.2.3"
  // becomes 123 and then 12300000. A longer run is kept whole, as the ten digits of "1.123456789"
  // show.
  for (const Number& n : {Number{"1.2.3", 12300000}, Number{"1.10", 11000000}, Number{"1.0", 10000000},
                          Number{"1.0.1", 10100000}, Number{"1.123456789", 1123456789}, Number{"7", 70000000}}) {
    EXPECT_EQ(CheckVersionUpdate::VersionNumber(n.version), n.number) << n.version;
  }
  // The old number puts 1.10 below 1.2; the game compares part by part.
  EXPECT_LT(CheckVersionUpdate::VersionNumber("1.10"), CheckVersionUpdate::VersionNumber("1.2"));
  struct Order {
    const char* a;
    const char* b;
    int sign;
  };
  // Missing parts count as 0, so "2.0" equals "2" and the empty text equals "0.0". A part that is
  // no number, like the x in "1.x", also counts as 0. The twenty-digit part is too big for 64 bits
  // and must still rank above 1 instead of wrapping round.
  for (const Order& o :
       {Order{"1.0", "1.0.1", -1}, Order{"1.2", "1.10", -1}, Order{"1.10", "1.9.9", 1}, Order{"2.0", "2", 0},
        Order{"1.0.0", "1.0", 0}, Order{"0.9", "1.0", -1}, Order{"1.2.3", "1.2.3", 0}, Order{"10.0", "9.99", 1},
        Order{"", "0.0", 0}, Order{"1.x", "1.0", 0}, Order{"99999999999999999999", "1", 1}}) {
    EXPECT_EQ(CheckVersionUpdate::CompareVersions(o.a, o.b), o.sign) << o.a << " vs " << o.b;
    // Swapping the two sides must flip the sign, and equal versions must stay 0.
    EXPECT_EQ(CheckVersionUpdate::CompareVersions(o.b, o.a), -o.sign) << o.b << " vs " << o.a;
  }
}

TEST_F(TitleBoardsTest, ANewerVersionSetByTheOperatorsOpensTheBoardOnTheTitle) {
  // Set before the title opens, so the title's check finds it. Part by part, 1.10 is newer than
  // the game's 1.0.0.
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.10"}}), 200);
  OpenTitle();
  CheckVersionUpdate* check = CheckVersionUpdate::instan.Get();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(Until([] { return CheckVersionUpdate::isNewVersion; }));
  EXPECT_EQ(CheckVersionUpdate::versionNew, "1.10");
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::BoardUpNewVersion);
  Frames(200);
  engine::GameObject* content = Find("CheckVersionUpdate/ParentBoard/Board/Content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetComponent<engine::TextMesh>()->Text(), "Up New Version\n1.10");
  // The back key leaves it open; its button stands from 2 s.
  in.KeyPress(engine::KeyCode::Escape);
  // Gives the key time to act, so a board that did close would be noticed.
  Frames(20);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::BoardUpNewVersion);
  EXPECT_TRUE(Find("Btn_UpdateVersion/Button")->ActiveSelf());
  Shot("version_board.png");
  Tap(Find("CheckVersionUpdate/ParentBoard/Board/BtnUpdate"));
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], game::EmbeddedServer::Url() + "/store/details?id=com.kp31.towerdefence");
  Tap(Find("CheckVersionUpdate/ParentBoard/Board/BtnLater"));
  // Closing takes some frames; the popup type is checked after they have run.
  Frames(60);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None);
  EXPECT_FALSE(Find("CheckVersionUpdate/ParentBoard")->ActiveSelf());
  // The title's button opens it again.
  Tap(Find("Btn_UpdateVersion/Button"));
  Frames(60);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::BoardUpNewVersion);
}

// An older version is the comparison's (above); the same one opens nothing either.
TEST_F(TitleBoardsTest, TheSameVersionOpensNothing) {
  // Equal to the game's 1.0.0, since a missing part counts as 0.
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.0"}}), 200);
  OpenTitle();
  // isNewVersion stays false here and cannot tell when the answer has come; the stored version
  // text can. The 150 frames after it leave time for a board that should not open.
  ASSERT_TRUE(Until([] { return !CheckVersionUpdate::versionNew.empty(); }));
  Frames(150);
  EXPECT_EQ(CheckVersionUpdate::versionNew, "1.0");
  EXPECT_FALSE(CheckVersionUpdate::isNewVersion);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None);
  EXPECT_FALSE(Find("Btn_UpdateVersion/Button")->ActiveSelf());
}

TEST_F(TitleBoardsTest, TheAchievementsBoardShowsWhatTheGameServiceKeeps) {
  game::EmbeddedServer::Url();
  OpenTitle();
  Frames(10);
  game::Data_MapExpStar::SetMapCurrent(3);
  // Six indexes go in but the board counts 5 of 51, so one of them adds nothing to the count.
  for (int index : {2, 13, 52, 153, 9992, 77}) game::Sub_Achivement::UnlockAchivement(index);
  Tap(Find("Btn_ShowAchivement"));
  game::UIAchievements* ui = game::UIAchievements::instan.Get();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->IsOpen());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::BoardAchievement);
  ASSERT_EQ(ui->tiles.size(), 51u);
  EXPECT_EQ(ui->texCount->GetTex(), "5 / 51");
  Shot("achievements_board.png");
  // A tap on the title under the board does nothing.
  Tap(Find("Btn_TabToPlay"));
  // Long enough for a scene change to show if the tap had reached the button under the board.
  Frames(30);
  EXPECT_EQ(Engine::ActiveSceneName(), "StartGame");
  in.KeyPress(engine::KeyCode::Escape);
  Frames(20);
  EXPECT_FALSE(ui->IsOpen());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None);

  // The hall of fame asks for a sign-in while logged out.
  Tap(Find("BtnHallOfFame"));
  game::UIHallOfFame* fame = game::UIHallOfFame::instan.Get();
  ASSERT_NE(fame, nullptr);
  EXPECT_TRUE(fame->IsOpen());
  EXPECT_EQ(fame->texStatus->GetTex(), "Sign in to see the hall of fame");
  Tap(Find("UIHallOfFame/Board/BtnClose"));
  EXPECT_FALSE(fame->IsOpen());
}

TEST_F(TitleBoardsTest, TheHallOfFameListsTheServersTopHundred) {
  // The game's own version, so no update board comes up over the title.
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.0.0"}}), 200);
  OpenTitle();
  game::MyPlayFabManager* manager = game::MyPlayFabManager::Instance.Get();
  ASSERT_NE(manager, nullptr);
  // The underscore keeps this flag apart from the fixture's input script, which is named in.
  bool in_ = false;
  manager->LogOnPlayFabDevice([&] { in_ = true; }, nullptr, false);
  ASSERT_TRUE(Until([&] { return in_; }));
  EXPECT_TRUE(engine::GameService::IsSignedIn());
  // Players the operators raised into the hall of fame.
  httplib::Client client(game::EmbeddedServer::Url());
  // Each player logs in by device first, because the admin route needs the playerId that the login
  // returns. The values run from 1000 to 1024.
  for (int i = 0; i < 25; ++i) {
    auto login = client.Post("/api/login/device", nlohmann::json{{"deviceId", "fame-" + std::to_string(i)}}.dump(),
                             "application/json");
    ASSERT_TRUE(login);
    std::string id = nlohmann::json::parse(login->body)["playerId"];
    ASSERT_EQ(Admin("/admin/halloffame", {{"playerId", id}, {"value", 1000 + i}}), 200);
  }
  game::UIHallOfFame* fame = game::UIHallOfFame::instan.Get();
  ASSERT_NE(fame, nullptr);
  engine::GameService::ShowLeaderboardUI();
  // Exactly 25 entries: the player logged in above was not raised and is not listed.
  ASSERT_TRUE(Until([&] { return fame->entries.size() == 25u; }));
  // The highest value comes first, and the last player added has 1000 + 24.
  EXPECT_EQ(fame->entries[0].StatValue, 1024);
  // rfind with position 0 tests only the start of the row, so the check covers the rank and leaves
  // the name open.
  EXPECT_EQ(fame->rows[0]->GetTex().rfind("1. ", 0), 0u);
  EXPECT_EQ(fame->texPage->GetTex(), "1 / 2");
  Shot("hall_of_fame_board.png");
  fame->NextPage();
  EXPECT_EQ(fame->texPage->GetTex(), "2 / 2");
  // A page holds 20 rows, so rank 25 is the fifth row of page two, at index 4. The row after it
  // must be blank and not keep its text from page one.
  EXPECT_EQ(fame->rows[4]->GetTex().rfind("25. ", 0), 0u);
  EXPECT_EQ(fame->rows[5]->GetTex(), "");
  fame->OffBoard();
}

}  // namespace
