/*
 * Plays through the ad screens in the game's own scenes: the watch-video board, the house video
 * and interstitial, the banners and the test-mode strip. Open loads the start-up scene and then
 * the wanted one; after that the tests reach the ad layer, board and shop through their static
 * instances and answer the boards with taps at screen positions. Along the way pictures are saved
 * for viewing, without being compared to anything. Ad timing and payments are static state, so
 * SetUp and TearDown put them back around a test.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardPointer.h"
#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Payments.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"
#include "game/online/BoardTestVideo.h"
#include "game/online/Sub_Ads.h"
#include "game/online/Sub_WatchVideo.h"
#include "game/online/ads/HouseAds.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/shop/Shop.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
namespace House = game::HouseAds;

// The game's scenes with the ad layer as the game builds it, its boards answered by taps.
class AdScreensTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
    store_ = std::make_shared<engine::LocalTestPaymentProvider>("");
    // The provider is shared between the fixture and Payments; TearDown takes it out of Payments
    // again.
    engine::Payments::Set(store_);
    game::DataProducts::Reset();
    engine::Screen::SetSize(1280, 720);
    // These are static and would carry over from an earlier test. At -100 the last video lies a
    // full hundred-second wait before time 0, so an offer is not held back.
    game::Sub_Ads::timeLastShowVideo = -100.0f;
    game::Sub_Ads::isShowVideo = false;
  }
  void TearDown() override {
    engine::Payments::Set(nullptr);
    FlowWorld::TearDown();
    // Runs after the world is gone, so nothing in the scene can start another ad once the state is
    // cleared.
    House::ResetForNewRun();
  }
  void Open(const std::string& scene) {
    // The start-up scene needs its few frames before the target scene replaces it; the tests rely
    // on Advertisements::Ins being set afterwards and do not create it themselves.
    World().LoadSceneImmediately(game::kStartupScene);
    Frames(3);
    World().LoadSceneImmediately(scene);
    Frames(10);
  }
  engine::Vector2 Pixel(Vector3 world) const {
    return BoardPixel(world);
  }
  void Tap(GameObject* obj) {
    // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but goes on
    // after the tap.
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(obj->ActiveInHierarchy()) << obj->Name();
    in.Click(Pixel(obj->transform->Position()));
    Frames(3);
  }
  static GameObject* Find(const std::string& root, const std::string& path) { return FindUnder(root, path); }
  void Shoot(const std::string& name) {
    // Draws once more, so the picture shows the state after the latest change.
    Frame();
    const auto dir = std::filesystem::current_path() / "ads_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }
  // Real seconds of a house ad's countdown, as frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f) + 2); }

  engine::InputScript in;
  std::shared_ptr<engine::LocalTestPaymentProvider> store_;
};

TEST_F(AdScreensTest, TheWatchVideoBoardWithOneToFourRewards) {
  Open("ChooseMap");
  game::Advertisements::Ins->isVideoReady = true;
  Frames(3);
  game::Sub_WatchVideo* board = game::Sub_WatchVideo::instan.Get();
  ASSERT_NE(board, nullptr);
  const struct {
    game::GiftAppterWatchVideo gift;
    const char* file;
  } cases[] = {{{300, 0, false, 0, 0, 0, false}, "watch_video_1.png"},
               {{120, 40, false, 0, 0, 0, false}, "watch_video_2.png"},
               {{120, 40, false, 300, 0, 0, false}, "watch_video_3.png"},
               {{120, 40, false, 300, 1, 0, false}, "watch_video_4.png"},
               {{0, 0, true, 0, 0, 0, false}, "watch_video_play_again.png"}};
  for (const auto& c : cases) {
    // The callback may be null here because the offers are turned down with BtnNo and no video
    // ends.
    game::Sub_Ads::ShowVideoRiwardNow(c.gift, nullptr);
    // Gives the board time to open before the popup check, the picture and the tap, which needs an
    // active button.
    Frames(40);
    EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::WatchVideo);
    Shoot(c.file);
    Tap(Find("Sub_WatchVideo", "Board/BtnNo"));
    Frames(40);
    EXPECT_FALSE(board->IsOpen());
  }
}

TEST_F(AdScreensTest, AShopGiftForAVideoIsGrantedOnceWhenTheHouseVideoRunsOut) {
  Open("ChooseMap");
  game::Advertisements::Ins->isVideoReady = true;
  Frames(3);
  game::Sub_Shop::AppearShop(0);
  Frames(40);
  game::Shop::UI_ObjZulonToBuy* video = game::Shop::UI_BoardControl::instan->lisUIZulonScript[0].Get();
  // The first item must be the one paid for by a video; otherwise the tap on BtnBuy would not lead
  // to the watch-video board.
  ASSERT_TRUE(video->isVideo);
  // Taken before the purchase, so the gain can be compared with the item's zulonReceive.
  const int zulon = game::Data_MoneyGame::GetZulon();
  Tap(video->transform->Find("BtnBuy")->gameObject);
  Frames(40);
  Tap(Find("Sub_WatchVideo", "Board/BtnYes"));
  ASSERT_TRUE(Find("BoardTestVideo", "Board")->ActiveSelf());
  Seconds(3);
  Shoot("house_video.png");
  // Taps under the ad reach nothing; the ad's own close is the way out.
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::TestVideo);
  // Together with the three seconds already spent this is more than the video's whole length, so
  // it ends by itself without a tap.
  Seconds(House::kVideoSeconds);
  Frames(5);
  EXPECT_FALSE(Find("BoardTestVideo", "Board")->ActiveSelf());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + video->zulonReceive) << "granted once";
  // Leaves time for a late second grant, which would change the amount checked next.
  Frames(60);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + video->zulonReceive);
  // With the video and its board gone, the shop they were opened over is the displayed popup
  // again.
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::Shop);
}

TEST_F(AdScreensTest, AnInterstitialAfterPlayAgainIsSpaced) {
  Open("PlayGame");
  game::Advertisements::Ins->isVideoReady = true;
  Frames(5);
  // Presses play again on a newly made object, so the second call does not depend on the first
  // button having outlived the reload.
  auto again = [&] {
    GameObject* obj = GameObject::Create("Again");
    obj->AddComponent<game::BtnPlayAgain>()->PlayAgain();
  };
  // It is asked for once the door has closed over the battle.
  again();
  // Polls for up to 300 frames instead of a fixed wait, since the ad comes up only after the door
  // has closed.
  for (int i = 0; i < 300 && !House::ShowingFullScreen(); ++i) Frames(1);
  ASSERT_NE(House::ShowingFullScreen(), nullptr) << "the house interstitial";
  Frames(20);
  Shoot("house_interstitial.png");
  Seconds(House::kInterstitialSeconds);
  EXPECT_EQ(House::ShowingFullScreen(), nullptr) << "it closes by itself";
  Frames(120);
  // The counter goes up for a request even if no ad appears, which lets the test tell asked for
  // from shown.
  const int asked = game::Advertisements::Ins->interstitialsShown;
  again();
  bool shown = false;
  // Waits on the counter, not on the screen: in this round no ad is expected, so the screen would
  // give no sign that the request had been made.
  for (int i = 0; i < 300 && game::Advertisements::Ins->interstitialsShown == asked; ++i) Frames(1);
  // Looks at the screen in each of the 20 frames after the request, so an ad that appeared only
  // briefly would be caught too.
  for (int i = 0; i < 20; ++i) {
    shown = shown || House::ShowingFullScreen() != nullptr;
    Frames(1);
  }
  EXPECT_EQ(game::Advertisements::Ins->interstitialsShown, asked + 1) << "asked for";
  EXPECT_FALSE(shown) << "within the interval: none shown";
}

TEST_F(AdScreensTest, BannersAndTheTestModeStrip) {
  Open("ChooseMap");
  game::Advertisements* ads = game::Advertisements::Ins.Get();
  ads->isVideoReady = true;
  Frames(3);
  // Without an argument the banner uses the object named Banner; the Top position has its own
  // object, BannerTop, and the two must not show together.
  ads->ShowBanner();
  Frames(10);
  ASSERT_TRUE(Find("BoardTestVideo", "Banner")->ActiveSelf());
  Shoot("banner_bottom.png");
  ads->HideBanner();
  ads->ShowBanner(game::BannerPosition::Top);
  Frames(10);
  ASSERT_TRUE(Find("BoardTestVideo", "BannerTop")->ActiveSelf());
  EXPECT_FALSE(Find("BoardTestVideo", "Banner")->ActiveSelf());
  // The strip follows this flag while the game runs; two frames are enough for it to appear or,
  // further down, to go.
  ads->isTest = true;
  Frames(2);
  EXPECT_TRUE(Find("BoardTestVideo", "TestMode")->ActiveSelf());
  Shoot("banner_top_test_mode.png");
  ads->isTest = false;
  ads->HideBanner();
  Frames(2);
  EXPECT_FALSE(Find("BoardTestVideo", "TestMode")->ActiveSelf());
  EXPECT_FALSE(Find("BoardTestVideo", "BannerTop")->ActiveSelf());
}

}  // namespace
