/*
 * Checks how rewarded videos are offered, confirmed and reported, with the ad layer, board, pause
 * button and offer button built by hand instead of loaded from a scene. A test creates the ad
 * layer through MakeAds and, where it needs the confirm step, a board through MakeBoard.
 * ShowVideoRiwardNow goes through a standing board, and the outcome comes back as a bool to the
 * callback, which the tests collect in a vector so that a missing or repeated call shows. Frames
 * run between most actions and their checks to give results and closings time to arrive.
 */
#include "game/online/Sub_Ads.h"

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/battle/Btn_Pause.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/online/Sub_WatchVideo.h"
#include "game/online/ads/HouseAds.h"

using engine::GameObject;
using game::GiftAppterWatchVideo;
using game::Sub_Ads;
using game::Sub_WatchVideo;

namespace {

class SubAdsTest : public GameWorld {
 protected:
  void TearDown() override {
    GameWorld::TearDown();
    game::HouseAds::ResetForNewRun();
  }
  // Counts 49 frames to the second and adds one, so that even 0 runs a frame: Seconds(10) is 491
  // frames and Seconds(2.1f) is 103.
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f) + 1); }
  game::Advertisements* MakeAds(bool fill = true) {
    auto* ads = GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
    // Set before the first frames run, so the layer starts out with the wanted answer to whether a
    // video is ready.
    ads->isVideoReady = fill;
    Frames(5);
    return ads;
  }
  static game::TextInObj* Text(GameObject* parent, const std::string& name) {
    GameObject* obj = GameObject::Create(name);
    obj->transform->SetParent(parent->transform, false);
    obj->AddComponent<engine::TextMesh>();
    return obj->AddComponent<game::TextInObj>();
  }
  // A watch-video board with its labels and centre, as a scene holds it.
  Sub_WatchVideo* MakeBoard() {
    GameObject* root = GameObject::Create("Sub_WatchVideo");
    auto* board = root->AddComponent<Sub_WatchVideo>();
    board->texContent = Text(root, "Content");
    board->texZulon = Text(root, "Zulon");
    board->texExp = Text(root, "Exp");
    board->texMoneyPlaying = Text(root, "Money");
    board->texAddHeart = Text(root, "Heart");
    board->texAddTicket = Text(root, "Ticket");
    GameObject* centre = GameObject::Create("Centre");
    // The label rows are measured from this point: with x 1, y 2 and a spacing of 2, two labels
    // belong at x 0 and 2, both at y 2.
    centre->transform->SetPosition({1.0f, 2.0f, -1.0f});
    board->traPosCenter = centre->transform;
    board->disTex = 2.0f;
    return board;
  }
};

TEST_F(SubAdsTest, AVideoIsOfferedAtMostOncePerHundredSecondsOfGameTime) {
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "no ad layer";
  auto* ads = MakeAds();
  EXPECT_TRUE(Sub_Ads::IsLoadVideo()) << "at once after start";
  Seconds(10);
  EXPECT_TRUE(Sub_Ads::IsLoadVideo()) << "once a check passed, the next ones pass";
  std::vector<bool> results;
  // No board exists in this test, so the video starts without a confirm step and FinishVideo can
  // end it directly.
  Sub_Ads::ShowVideoRiwardNow({}, [&](bool w) { results.push_back(w); });
  ads->FinishVideo(true);
  Frames(4);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "a finished video starts the wait";
  // Paused time does not count.
  engine::Time::SetTimeScale(0.0f);
  // Twice the length of the wait in frames, yet at time scale 0 none of it may shorten the wait.
  Seconds(200);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(Sub_Ads::IsLoadVideo());
  // Still inside the wait; the 2.1 seconds further down bring the sum to 100.1, just past it.
  Seconds(98);
  EXPECT_FALSE(Sub_Ads::IsLoadVideo());
  Seconds(2.1f);
  EXPECT_TRUE(Sub_Ads::IsLoadVideo());
  // The wait is over by now, so the refusals below come from readiness alone.
  ads->isVideoReady = false;
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "no network has a video";
  EXPECT_FALSE(Sub_Ads::IsLoadVideoNow());
}

TEST_F(SubAdsTest, TheBoardShowsOneLabelPerRewardInARowAboutItsCentre) {
  MakeAds();
  Sub_WatchVideo* board = MakeBoard();
  struct Case {
    GiftAppterWatchVideo gift;
    std::vector<std::string> shown;
    std::vector<float> xs;
    const char* sentence;
  };
  // The row order differs from the field order: the second number is shown first, then the first,
  // the fourth and the fifth, so 50, 20, 300, 1 reads 20, 50, 300, 1. A reward of 0 gets no label,
  // and a null sentence skips the text check.
  const Case cases[] = {
      {{0, 0, true, 0, 0, 0, false}, {}, {}, "View This Ad To Play Again"},
      {{50, 0, false, 0, 0, 0, false}, {"50"}, {1.0f}, "View This Ad To Receive"},
      {{50, 20, false, 0, 0, 0, false}, {"20", "50"}, {0.0f, 2.0f}, "View This Ad To Receive"},
      {{50, 20, false, 300, 0, 0, false}, {"20", "50", "300"}, {-1.0f, 1.0f, 3.0f}, "View This Ad To Receive"},
      {{50, 20, false, 300, 1, 0, false}, {"20", "50", "300", "1"}, {-2.0f, 0.0f, 2.0f, 4.0f}, nullptr},
      {{0, 0, false, 0, 0, 0, true}, {}, {}, "View This Ad To Load Wave"},
  };
  for (const Case& c : cases) {
    board->OnBoard(nullptr, c.gift);
    ASSERT_EQ(board->lisTraTexOn.size(), c.shown.size());
    for (size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(board->lisTraTexOn[i]->GetTex(), c.shown[i]);
      // A row of n labels starts at the centre's x minus (n - 1) * disTex / 2. For three labels
      // that is 1 - 2 = -1, followed by 1 and 3.
      EXPECT_NEAR(board->lisTraTexOn[i]->transform->Position().x, c.xs[i], 1e-4);
      EXPECT_NEAR(board->lisTraTexOn[i]->transform->Position().y, 2.0f, 1e-4);
    }
    if (c.sentence) {
      EXPECT_EQ(board->texContent->GetTex(), c.sentence);
    }
    EXPECT_FALSE(board->texAddTicket->gameObject->ActiveSelf());
    board->OffBoard();
    Frames(2);
    EXPECT_FALSE(board->IsOpen());
  }
  // A loaded wave sets the centre's depth.
  EXPECT_NEAR(board->traPosCenter->LocalPosition().z, -29.0f, 1e-4);
  // Five labels stay where they stand.
  board->texAddTicket->transform->SetPosition({7, 7, 0});
  // With both the fifth and sixth numbers set, the list reaches five labels, but no row is laid
  // out and the ticket label keeps its x of 7.
  board->OnBoard(nullptr, {50, 20, false, 300, 1, 1, false});
  EXPECT_EQ(board->lisTraTexOn.size(), 5u);
  EXPECT_NEAR(board->texAddTicket->transform->Position().x, 7.0f, 1e-4);
}

TEST_F(SubAdsTest, InBattleRewardsPauseUnderTheBoardsLockReleasedOnce) {
  MakeAds();
  auto* pause = GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
  Frames(1);
  Sub_WatchVideo* board = MakeBoard();
  GiftAppterWatchVideo money;
  // Opening the board with this reward takes the pause and stores the board's own lock id in the
  // pause button.
  money.moneyWhenPlaying = 300;
  board->OnBoard(nullptr, money);
  EXPECT_EQ(pause->idPauseOld, Sub_WatchVideo::strPauseWatchVideo);
  EXPECT_TRUE(board->isPause);
  board->OffBoard();
  board->OffBoard();
  Frames(2);
  EXPECT_FALSE(pause->IsPaused());
  // Another lock that took the pause later is not released by a second close.
  pause->PauseGame("other");
  board->OffBoard();
  Frames(2);
  EXPECT_EQ(pause->idPauseOld, "other");
}

TEST_F(SubAdsTest, TheBoardPlaysOnConfirmAndReportsOnceClosingItCallsNothing) {
  auto* ads = MakeAds();
  Sub_WatchVideo* board = MakeBoard();
  std::vector<bool> results;
  GiftAppterWatchVideo gift;
  gift.zulon = 40;
  // Turned down: no callback, the popup is gone.
  Sub_Ads::ShowVideoRiwardNow(gift, [&](bool w) { results.push_back(w); });
  // ShowVideoRiwardNow found the standing board by itself and opened it; nothing plays before
  // ClickOk.
  EXPECT_TRUE(board->IsOpen());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::WatchVideo);
  board->OffBoard();
  Frames(3);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None);
  // Confirmed without a video ready: nothing plays, the board stays.
  ads->isVideoReady = false;
  Sub_Ads::ShowVideoRiwardNow(gift, [&](bool w) { results.push_back(w); });
  board->ClickOk();
  Frames(3);
  EXPECT_TRUE(board->IsOpen());
  EXPECT_EQ(game::HouseAds::ShowingFullScreen(), nullptr);
  // With one: it plays to its end, the callback hears true once and the board closes.
  ads->isVideoReady = true;
  board->ClickOk();
  // A second confirm while the video is up must not add a second report; the single true below
  // depends on it.
  board->ClickOk();
  ASSERT_NE(game::HouseAds::ShowingFullScreen(), nullptr);
  EXPECT_TRUE(board->IsOpen()) << "open while the video plays";
  Seconds(game::HouseAds::kVideoSeconds + 0.5f);
  // One entry only: the callback of the offer turned down earlier was dropped, not run later with
  // this result.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(board->IsOpen());
  // Closed early: false, and the board closes.
  Sub_Ads::ShowVideoRiwardNow(gift, [&](bool w) { results.push_back(w); });
  board->ClickOk();
  // After three seconds the video must still be on screen, or there would be nothing left to close
  // early.
  Seconds(3);
  ASSERT_NE(game::HouseAds::ShowingFullScreen(), nullptr);
  game::HouseAds::ShowingFullScreen()->Close();
  Frames(4);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_FALSE(board->IsOpen());
}

TEST_F(SubAdsTest, NeverShowAdsStopsInterstitialsAndIsAppliedAgainAtEachStart) {
  auto* ads = MakeAds();
  // The checks compare against this value, so they do not depend on the counter starting at 0.
  const int before = ads->interstitialsShown;
  Sub_Ads::ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, before + 1);
  Sub_Ads::SetNeverShowAds();
  EXPECT_EQ(engine::Settings::GetInt("ShowAdsMorvane3", 0), 1);
  Sub_Ads::ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, before + 1) << "nothing is asked";
  // A new run: the layer's flag is set again by the policy.
  engine_.reset();
  // The old engine is already destroyed here. Assigning without the reset would build the new one
  // while the old one still lived.
  engine_ = std::make_unique<engine::Engine>();
  // Cleared first, so that the 1 read below can only have been written after this point, when the
  // new ad layer starts.
  engine::Settings::SetInt("RemoveAds", 0);
  MakeAds();
  EXPECT_EQ(engine::Settings::GetInt("RemoveAds", 0), 1);
}

TEST_F(SubAdsTest, TheVideoOfferButtonShowsOnlyWhileAVideoIsReady) {
  auto* ads = MakeAds(false);
  auto* button = GameObject::Create("GiftVideo")->AddComponent<game::Sub_GiftVideo>();
  // Starts as the opposite of the expected answer, so a callback that never runs fails the check.
  // No frame runs before it is read, so the answer must come within the call.
  bool seen = true;
  button->CheckOn([&](bool on) { seen = on; });
  EXPECT_FALSE(seen);
  EXPECT_FALSE(button->gameObject->ActiveSelf());
  ads->isVideoReady = true;
  // A second check, this time without a callback, has to bring the inactive button back.
  button->CheckOn();
  EXPECT_TRUE(button->isOn);
  EXPECT_TRUE(button->gameObject->ActiveSelf());
}

}  // namespace
