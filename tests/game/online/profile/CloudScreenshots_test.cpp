// Pictures of the hub's boards as a player sees them, for a look by eye.
#include <gtest/gtest.h>

#include "CloudWorld.h"
#include "game/online/home/UIHome.h"
#include "game/online/home/UILoading.h"
#include "game/online/home/UIRateUs.h"
#include "game/presentation/text/Tex.h"

namespace {

// Needs nothing beyond CloudWorld, whose Shot writes the pictures under the working directory.
class CloudScreenshotsTest : public CloudWorld {};

// One long walk, because each picture depends on the state that the steps before it left. The
// assertions cover that boards open and files are written, not how the pictures look.
TEST_F(CloudScreenshotsTest, EveryBoardOfTheHubAndTheFirstInstallButton) {
  OpenMapScreen();
  ASSERT_TRUE(Shot("hub"));
  OpenProfile();
  ASSERT_TRUE(Shot("profile_before_backup"));
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  ASSERT_TRUE(On("UILogin"));
  Frames(20);
  ASSERT_TRUE(Shot("login_board"));
  TapOn(Find("UILogin", "Content/BtnLoginDevice"));
  // The in-process server may answer within the tap's own frames, which closes the overlay.
  if (!game::MyPlayFabManager::IsLoggedOnPlayFab) {
    ASSERT_TRUE(On("UILoading"));
    ASSERT_TRUE(Shot("login_board_with_overlay"));
  }
  ASSERT_TRUE(Until([] { return game::MyPlayFabManager::IsLoggedOnPlayFab; }));
  Frames(3);
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  // The frames let the board finish its movement, so that the picture does not catch it halfway.
  Frames(40);
  ASSERT_TRUE(Shot("backup_confirmation"));
  TapOn(Find("Sub_BoardOKBackUp", "Board/BtnOk"));
  ASSERT_TRUE(Until([] { return Status().find(game::Tex::Success()) != std::string::npos; }));
  Frames(40);
  ASSERT_TRUE(Shot("profile_after_backup"));
  TapOn(Find("Sub_BoardBackUp", "Board/BtnName"));
  Frames(40);
  ASSERT_TRUE(Shot("name_panel"));
  // Each board is closed and given its frames before the next tap, since an open one could lie
  // over the profile's buttons.
  TapOn(Find("Sub_ChangeName", "Board/BtnClose"));
  Frames(40);
  TapOn(Find("Sub_BoardBackUp", "Board/BtnAvatar"));
  Frames(40);
  ASSERT_TRUE(Shot("avatar_chooser"));
  TapOn(Find("LisIconHero", "Board/BtnClose"));
  Frames(40);
  TapOn(Find("Sub_BoardBackUp", "Board/BtnClose"));
  Frames(40);
  game::UIHome::Ins->uiRateUs->Show();
  Frames(30);
  ASSERT_TRUE(Shot("rate_board"));

  // A first install's battle with its restore button.
  Reinstall();
  PlayFromTheTitle();
  ASSERT_TRUE(Shot("first_battle_restore_button"));
  // Without a network the tap brings a message and no login board, which is the state pictured
  // next.
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  TapOn(Find("PlayerOldHolder", "BtnPlayerOld"));
  Frames(5);
  ASSERT_TRUE(Shot("first_battle_no_network"));
}

}  // namespace
