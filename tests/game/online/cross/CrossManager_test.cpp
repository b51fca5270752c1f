/*
 * Runs the cross-promotion list against a small local HTTP server that hands out the sheet of
 * games and their icons. A test fills in the sheet, starts the manager, and pumps frames until the
 * list has loaded or the wait runs out. Items then take games from the manager and show their
 * icons, and the tests check which games are offered, shown and given back. Frames are simulated
 * time while the downloads need real time, so the frame loop sleeps briefly whenever a request is
 * pending.
 */
#include "game/online/cross/CrossManager.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "GameWorld.h"
#include "LoopbackOnly.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace {

using game::CrossManager;
using game::MoregameInfor;
using game::MoregameItemUi;

// A stand-in game server for the sheet and its icons; it can also cut an answer short.
class SheetServer {
 public:
  // Routes are set and the port is bound before the thread starts, so the address is known by the
  // time anyone asks for it. The constructor returns only once the server is running, so a first
  // request cannot come too early. The handlers hold a pointer to this object, so it must stay
  // where it was built.
  SheetServer() {
    server_.Get("/sheets/export", [this](const httplib::Request&, httplib::Response& res) {
      if (cutShort) {
        // A long answer of which only the start is sent before the server goes away.
        res.set_content_provider(
            100000, "text/csv",
            [this](size_t offset, size_t, httplib::DataSink& sink) {
              // The provider is called again at offset 40 and gives up there, so the client gets
              // 40 of the 100000 bytes announced. With the sheets used here that is the 32-byte
              // header line and "One,http", a row broken off in its link.
              if (offset > 0) return false;
              sink.write(sheet.data(), std::min<size_t>(sheet.size(), 40));
              return true;
            },
            nullptr);
        return;
      }
      res.set_content(sheet, "text/csv");
    });
    server_.Get(R"(/promo/icons/.*)", [](const httplib::Request&, httplib::Response& res) {
      // A one-pixel PNG.
      static const unsigned char png[] = {
          0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
          0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
          0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
          0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
      res.set_content(std::string(reinterpret_cast<const char*>(png), sizeof(png)), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SheetServer() {
    // Stopping ends the listen call in the thread; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Both links point at this server, because rows that lead elsewhere are dropped. The icon link
  // has no ".png", and the last cell is left empty.
  std::string Row(const std::string& name, const std::string& package, const std::string& flag = "true") const {
    return name + "," + Url() + "/store/details?id=" + package + "," + Url() + "/promo/icons/" + package + "," + flag +
           ",\n";
  }

  // Read on the server's thread when a request comes in, so set this and the flag below before
  // starting the manager.
  std::string sheet;
  bool cutShort = false;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

class CrossManagerTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    UseLoopbackOnly();
    listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Warning) warnings.push_back(m);
    });
    // A fixed seed makes the random choice of games repeat from run to run.
    engine::Random::Seed(7);
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    engine::Web::CancelAll();
    game::MyExtension::installedQuery = nullptr;
    // An opener set by a test refers to that test's local variables, which are already gone when
    // this runs.
    engine::Device::SetUrlOpener(nullptr);
    GameWorld::TearDown();
    game::HouseAds::ResetForNewRun();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (engine::Web::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The address must be in the settings before the manager exists. The wait is at most 400 frames,
  // about 8 s of game time at 49 frames a second, and it returns even when no list came, so
  // callers that need one check the flag themselves.
  CrossManager* Start(const SheetServer& s) {
    engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl, s.Url());
    auto* cross = engine::GameObject::Create("CrossManager")->AddComponent<CrossManager>();
    // The first check comes 4 s after creation, long after the sheet has come.
    for (int i = 0; i < 400 && !CrossManager::IsMoregameLoaded; ++i) Run(1);
    return cross;
  }
  MoregameItemUi* Item(const std::string& name, bool autoRandom = false) {
    auto* obj = engine::GameObject::Create(name);
    auto* view = engine::GameObject::Create(name + "Icon");
    view->transform->SetParent(obj->transform, false);
    auto* item = obj->AddComponent<MoregameItemUi>();
    item->IconView = view->AddComponent<engine::SpriteRenderer>();
    // The icon starts switched off, so an active icon later means that a picture was really shown.
    view->SetActive(false);
    item->isAutoRandom = autoRandom;
    return item;
  }
  std::vector<std::string> warnings;
  int listener_ = 0;
};

TEST_F(CrossManagerTest, SheetRowsAreTakenAsTheirCellsSay) {
  const std::string base = "http://127.0.0.1:9";
  auto row = [&](const std::string& name, const std::string& pkg, const std::string& icon, const std::string& flag) {
    return name + "," + base + "/store/details?id=" + pkg + "," + icon + "," + flag + ",full\n";
  };
  // Traced by row: Upper and Mixed stay, as the flag ignores case. Hidden has a flag other than
  // true. Elsewhere has its icon on another host and Other its store link, which makes the two
  // rows in the warning. The empty first cell ends the reading, so Late is never reached although
  // its cells are good.
  const std::string sheet = "GameName,GameLink,IconLink,Show,FullLink\r\n" +
                            row("Upper", "a.one", base + "/promo/icons/a.one", "TRUE") +
                            row("Mixed", "a.two", base + "/promo/icons/a.two.png?size=64", "tRuE") +
                            row("Hidden", "a.three", base + "/promo/icons/a.three", "yes") +
                            row("Elsewhere", "a.five", "http://pictures.invalid/a.five.png", "true") +
                            "Other,http://store.invalid/app?id=x,http://127.0.0.1:9/promo/icons/x,true,\n" +
                            ",after an empty first cell nothing is read\n" + row("Late", "a.six", base + "/i", "true");
  std::vector<MoregameInfor> games = CrossManager::ParseSmallSheet(sheet, base);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].GameName, "Upper");
  EXPECT_EQ(games[0].IconLink, base + "/promo/icons/a.one.png") << "\".png\" appended";
  EXPECT_EQ(games[1].IconLink, base + "/promo/icons/a.two.png?size=64") << "already holds \".png\"";
  EXPECT_EQ(games[1].FullLink, "full");
  size_t dropped = 0;
  for (const auto& w : warnings) dropped += w.find("2 rows with links off the game server") != std::string::npos;
  EXPECT_EQ(dropped, 1u) << "one line for the rows dropped";
}

TEST_F(CrossManagerTest, InstalledGamesAreDroppedAndItemsNeverShowOnePackageTwice) {
  SheetServer server;
  server.sheet = "GameName,GameLink,IconLink,Show\n" + server.Row("One", "p.one") + server.Row("Two", "p.two") +
                 server.Row("Three", "p.three") + server.Row("Four", "p.four");
  // The two installed games are neighbours in the sheet, so a removal loop that steps past the
  // entry following a removed one would leave "Three" behind.
  game::MyExtension::installedQuery = [](const std::string& p) { return p == "p.two" || p == "p.three"; };
  CrossManager* cross = Start(server);
  ASSERT_TRUE(CrossManager::IsMoregameLoaded);
  ASSERT_EQ(cross->_moregameCanUse.size(), 2u) << "two installed games side by side both go";
  std::set<std::string> names;
  for (const auto& g : cross->_moregameCanUse) names.insert(g.GameName);
  EXPECT_EQ(names, (std::set<std::string>{"One", "Four"}));
  EXPECT_EQ(game::HouseAds::Games().size(), 2u) << "the house ads show the same games";

  MoregameItemUi* a = Item("A");
  MoregameItemUi* b = Item("B");
  MoregameItemUi* c = Item("C");
  Run(60);
  // Three items, two games: the third gets a game back from the used ones, but its picture
  // shows on one item only, whichever download came first.
  std::set<std::string> shown;
  int visible = 0;
  for (MoregameItemUi* item : {a, b, c}) {
    if (!item->IconView->gameObject->ActiveSelf()) continue;
    ++visible;
    shown.insert(CrossManager::GetPackage(item->Infor.GameLink));
  }
  EXPECT_EQ(visible, 2);
  // As many packages as visible icons, so no two items show the same game.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(cross->listMoreGameAdded.size(), 2u);
  // A tap opens the game's store page.
  std::vector<std::string> opened;
  engine::Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  b->OnClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], server.Url() + "/store/details?id=" + CrossManager::GetPackage(b->Infor.GameLink));
  // An item destroyed together with its icon gives its game back.
  MoregameItemUi* gone = a->IconView->gameObject->ActiveSelf() ? a : b;
  engine::Engine::Destroy(gone->gameObject);
  Run(2);
  EXPECT_EQ(cross->listMoreGameAdded.size(), 1u);
}

TEST_F(CrossManagerTest, AnItemThatRotatesChangesItsGameEveryTenSeconds) {
  SheetServer server;
  server.sheet = "GameName,GameLink,IconLink,Show\n" + server.Row("One", "p.one") + server.Row("Two", "p.two") +
                 server.Row("Three", "p.three");
  CrossManager* cross = Start(server);
  MoregameItemUi* item = Item("Rotating", true);
  Run(30);
  std::vector<std::string> seen{item->Infor.GameName};
  for (int i = 0; i < 3; ++i) {
    // Ten seconds at 49 frames a second is 490 frames, and five more let the change happen.
    Run(static_cast<int>(10.0f * 49.0f) + 5);
    seen.push_back(item->Infor.GameName);
  }
  EXPECT_NE(seen[0], seen[1]);
  // Each change must release the previous game; otherwise this list would grow with every
  // rotation.
  EXPECT_EQ(cross->listMoreGameAdded.size(), 1u) << "one item, one picture on screen";
}

TEST_F(CrossManagerTest, ABadOrCutSheetLeavesTheListAsItWas) {
  struct Case {
    const char* name;
    bool cutShort;
    bool oversized;
  };
  for (const Case c : {Case{"server gone mid-download", true, false}, Case{"oversized", false, true}}) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh engine. The old one is destroyed first, because assigning directly
    // would build the new one while the old still lives.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    warnings.clear();
    SheetServer server;
    server.sheet = "GameName,GameLink,IconLink,Show\n" + server.Row("One", "p.one");
    // The filler alone is as long as the limit, so the header and the good row push the sheet over
    // it. That good row must not be taken either.
    if (c.oversized) server.sheet += std::string(CrossManager::kMaxSheetBytes, 'x');
    server.cutShort = c.cutShort;
    CrossManager* cross = Start(server);
    EXPECT_TRUE(cross->moregameInfors.Moregames.empty());
    EXPECT_TRUE(cross->_moregameCanUse.empty());
    MoregameItemUi* item = Item("Item");
    Run(20);
    EXPECT_FALSE(item->IconView->gameObject->ActiveSelf()) << "no game, nothing shown";
    // Ends open requests before the server goes out of scope at the end of this pass.
    engine::Web::CancelAll();
  }
}

}  // namespace
