/*
 * Checks the home hub and the boards it opens: which board a button leads to, when the map screen
 * may take clicks, how often the rating board appears, and when the loading overlay hides. The
 * fixture builds a hub with its boards switched off and keeps each board's object under its name.
 * Tests switch boards through the hub or directly, then look at which objects are active. The
 * login state is one static flag, cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/home/UIHome.h"
#include "game/online/home/UILoading.h"
#include "game/online/home/UILogin.h"
#include "game/online/home/UIRateUs.h"

using engine::GameObject;
using engine::Settings;
using game::MyPlayFabManager;
using game::UIHome;

namespace {

// A hub with every one of its boards, each switched off, as a layout holds them.
class HomeHubTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    home = GameObject::Create("UIHome")->AddComponent<UIHome>();
    home->UiGiftCode = Board<game::UIBase>("UIGiftCode");
    home->UiTournament = Board<game::UITournament>("UITournament");
    home->UiMail = Board<game::UIBase>("UIMail");
    home->UiStarterPack = Board<game::UIStarterPack>("UIStarterPack");
    home->UiVipController = Board<game::UIVipController>("UIVipController");
    home->uiLogin = Board<game::UILogin>("UILogin");
    home->uiSend = Board<game::UIBase>("UISendFormGoogle");
    home->uiRateUs = Board<game::UIRateUs>("UIRateUs");
    GameObject* loading = GameObject::Create("UILoading");
    boards["UILoading"] = loading;
    home->uiLoading = loading->AddComponent<game::UILoading>();
    loading->SetActive(false);
    Frames(1);
  }
  void TearDown() override {
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    GameWorld::TearDown();
  }
  // Registers the object under its name as well; the two name lists below look boards up there and
  // throw for a name that was not added.
  template <class T>
  T* Board(const std::string& name) {
    GameObject* obj = GameObject::Create(name);
    boards[name] = obj;
    T* board = obj->AddComponent<T>();
    obj->SetActive(false);
    return board;
  }
  // The names of the boards that are up.
  std::vector<std::string> Open() const {
    std::vector<std::string> open;
    for (const char* n : {"UIGiftCode", "UITournament", "UIMail", "UIStarterPack", "UIVipController", "UILogin",
                          "UISendFormGoogle", "UIRateUs", "UILoading"}) {
      if (boards.at(n)->ActiveInHierarchy()) open.push_back(n);
    }
    return open;
  }
  // Switches the objects off directly, without going through any board's own closing code.
  void CloseAll() {
    for (const char* n : {"UIGiftCode", "UITournament", "UIMail", "UIStarterPack", "UIVipController", "UILogin",
                          "UISendFormGoogle", "UIRateUs", "UILoading"})
      boards.at(n)->SetActive(false);
  }

  UIHome* home = nullptr;
  std::map<std::string, GameObject*> boards;
};

TEST_F(HomeHubTest, TheHandlersOpenTheirBoardOrTheLoginBoardByLoginState) {
  struct Case {
    std::function<void(UIHome&)> handler;
    const char* board;
    bool needsLogin;
  };
  const Case cases[] = {
      {[](UIHome& h) { h.OnClickShowGIftCode(); }, "UIGiftCode", true},
      {[](UIHome& h) { h.OnClickShowTournament(); }, "UITournament", true},
      {[](UIHome& h) { h.OnClickMail(); }, "UIMail", true},
      {[](UIHome& h) { h.OnClickUIVip(); }, "UIVipController", false},
      {[](UIHome& h) { h.OnClickUISTarterPack(); }, "UIStarterPack", false},
      {[](UIHome& h) { h.OnClickSendForm(); }, "UISendFormGoogle", false},
  };
  for (bool loggedIn : {false, true}) {
    MyPlayFabManager::IsLoggedOnPlayFab = loggedIn;
    for (const auto& c : cases) {
      CloseAll();
      c.handler(*home);
      // Logged out, the mail button leads to the login board; logged in, to the mail board. The
      // VIP button opens its own board either way.
      const std::string expected = c.needsLogin && !loggedIn ? "UILogin" : c.board;
      // Compares the whole list, so a second board left open fails too.
      EXPECT_EQ(Open(), std::vector<std::string>{expected}) << c.board << (loggedIn ? " logged in" : " logged out");
    }
  }
}

TEST_F(HomeHubTest, EachOfTheEightBoardsHoldsTheMapScreenButNotTheRateBoard) {
  EXPECT_TRUE(home->IsCanClick());
  for (const char* n : {"UIGiftCode", "UITournament", "UIMail", "UIStarterPack", "UIVipController", "UILogin",
                        "UISendFormGoogle", "UILoading", "UIRateUs"}) {
    CloseAll();
    boards.at(n)->SetActive(true);
    // True is expected for the rating board alone; the other eight must block the map.
    EXPECT_EQ(home->IsCanClick(), std::string(n) == "UIRateUs") << n;
  }
  // A later hub leaves the first one in place.
  auto* second = GameObject::Create("UIHome2")->AddComponent<UIHome>();
  EXPECT_EQ(UIHome::Ins.Get(), home);
  EXPECT_NE(second, home);
}

TEST_F(HomeHubTest, TheRateBoardShowsOnEverySeventhRequestUntilRated) {
  game::UIRateUs* rate = home->uiRateUs.Get();
  auto shows = [&] {
    // Closes the board first, so one still up from the last request is not taken for a new
    // showing.
    CloseAll();
    rate->Show();
    return rate->gameObject->ActiveSelf();
  };
  EXPECT_TRUE(shows()) << "the first request of a new install";
  EXPECT_EQ(Settings::GetInt("countRate", 0), 1);
  rate->OnClickNo();
  EXPECT_EQ(Settings::GetInt("countRate", 0), 2);
  // A request looks at the count and then raises it, and the board shows at 0, 7 and 14. The first
  // request took it to 1 and the refusal to 2, so five requests stay hidden before the count
  // reaches 7.
  for (int count = 2; count < 7; ++count) EXPECT_FALSE(shows()) << "count " << count;
  EXPECT_TRUE(shows()) << "count 7";
  for (int count = 8; count < 14; ++count) EXPECT_FALSE(shows()) << "count " << count;
  EXPECT_TRUE(shows()) << "count 14";
  rate->OnClickRate();
  // Taken after the rating, so whatever that click does to the count is not held against the
  // requests that follow.
  const int after = Settings::GetInt("countRate", 0);
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(shows());
  EXPECT_EQ(Settings::GetInt("countRate", 0), after) << "no longer counted once rated";
  game::UIRateUs::DeleteCache();
  EXPECT_TRUE(shows());
}

TEST_F(HomeHubTest, TheOverlayHidesAfterFiveSecondsAndCloseCancelsEveryPendingHide) {
  game::UILoading* loading = home->uiLoading.Get();
  auto on = [&] { return loading->gameObject->ActiveSelf(); };
  loading->Show();
  // The hide is due at frame 245, five seconds at 49 frames a second. Frame 240 is just before it
  // and frame 250 just after.
  Frames(240);  // 4.9 s
  EXPECT_TRUE(on());
  Frames(10);
  EXPECT_FALSE(on()) << "a login that never answers";

  // A success 1 s after the tap closes it, and no later Hide runs.
  loading->Show();
  Frames(49);
  loading->Close();
  EXPECT_FALSE(on());
  // Switching the object on directly schedules no new hide, so only a leftover one could turn it
  // off during the next 300 frames, about 6 s.
  loading->gameObject->SetActive(true);  // shown again by other means
  Frames(300);
  EXPECT_TRUE(on()) << "the cancelled Hide never came";

  // Two Shows: the first pending Hide switches it off; a Close then removes the other.
  loading->gameObject->SetActive(false);
  loading->Show();
  Frames(98);
  loading->Show();
  // The first hide is due at frame 245 and the second at 98 + 245 = 343. This stops at frame 258,
  // between the two, so the second is still pending when the overlay is closed.
  Frames(160);
  EXPECT_FALSE(on()) << "the first Show's Hide";
  loading->gameObject->SetActive(true);
  loading->Close();
  loading->gameObject->SetActive(true);
  // The second hide had 85 frames left, so 200 would have shown it.
  Frames(200);
  EXPECT_TRUE(on()) << "Close took the second Hide too";
}

}  // namespace
