/*
 * Checks the buttons that lead from one scene to another, along with the title background. A press
 * closes the door, and the scene is loaded only once the door has shut, so the tests press, wait
 * through WordWhenClosed and then look at the door's text and the load counts. The registered
 * scenes build nothing and only count their loads. Those counts are static and carry over between
 * tests, so a test that reads exact counts clears them first.
 */
#include "game/foundation/sceneflow/Btn_TabToPlay.h"

#include "FlowWorld.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_WatchVideo.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::Sub_DoorLoading;

class SceneButtonsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    game::SceneKit::BuildDoor();
    ads = GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
    // The captured name points to a string literal, so it stays valid for as long as the scene is
    // registered.
    for (const char* name : {"StartGame", "ChooseMap", "PlayGame"})
      Engine::RegisterScene(name, [name] { ++loads[name]; });
    Frames(80);  // the door's first opening
  }
  // Runs frames until the door has closed and its callback has run.
  std::string WordWhenClosed() {
    // Gives up after 300 frames and returns whatever the door shows then, so the caller's checks
    // report a door that never closed. The extra frame lets the callback run, and with it the
    // scene load.
    for (int i = 0; i < 300 && !Sub_DoorLoading::instan->doorLoadingScript->IsCloseFinish(); ++i) Frames(1);
    Frames(1);
    return Sub_DoorLoading::instan->doorLoadingScript->texDoor->GetTex();
  }
  // Builds a button of any type that has a texBtn, with a text label as its child. It is returned
  // inactive so that a test can fill in fields before activating it, as the labels and the icon
  // depend on them.
  template <class T>
  static T* Make() {
    GameObject* obj = GameObject::Create("Btn");
    obj->SetActive(false);
    GameObject* label = GameObject::Create("Text");
    label->transform->SetParent(obj->transform, false);
    label->AddComponent<engine::TextMesh>();
    auto* text = label->AddComponent<game::TextInObj>();
    T* btn = obj->AddComponent<T>();
    btn->texBtn = text;
    return btn;
  }

  game::Advertisements* ads = nullptr;
  static inline std::map<std::string, int> loads;
};

TEST_F(SceneButtonsTest, TapToPlayGoesToTheMapScreenBehindSelectMap) {
  loads.clear();
  game::LoadSceneStart::OkFirstInstallApp();  // the map screen has been seen before
  GameObject::Create("Tap")->AddComponent<game::Btn_TabToPlay>()->TapToPlay();
  EXPECT_EQ(WordWhenClosed(), "SELECT MAP");
  EXPECT_EQ(Engine::ActiveSceneName(), "ChooseMap");
  EXPECT_EQ(loads["ChooseMap"], 1);
}

TEST_F(SceneButtonsTest, OnAFirstInstallTapToPlayGoesIntoMapOneAtNormal) {
  loads.clear();
  // Level 3 and map 4 differ from the expected 1, so the checks below pass only if the tap really
  // writes both values.
  game::Data_MapExpStar::SetTypeLevelPlay(3);
  game::Data_MapExpStar::SetMapCurrent(4);
  ASSERT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  GameObject::Create("Tap")->AddComponent<game::Btn_TabToPlay>()->TapToPlay();
  EXPECT_EQ(WordWhenClosed(), game::Tex::Loading());
  EXPECT_EQ(Engine::ActiveSceneName(), "PlayGame");
  EXPECT_EQ(loads["PlayGame"], 1);
  // The first install skips the map screen entirely and does not just pass through it.
  EXPECT_EQ(loads["ChooseMap"], 0);
  EXPECT_EQ(game::Data_MapExpStar::GetMapCurrent(), 1);
  EXPECT_EQ(game::Sub_DataMapPlay::GetLevelMapPlay(), 1);
  EXPECT_EQ(game::Data_MapExpStar::typeLevelPlay(), 1);
  EXPECT_FALSE(game::Data_MapExpStar::GetIsMapBranch());
  // The door opens over the battle although no board has opened in this run.
  for (int i = 0; i < 300 && !Sub_DoorLoading::IsOpenFinish(); ++i) Frames(1);
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());
}

TEST_F(SceneButtonsTest, ContinueGoesToTheMapWithAnInterstitialAndEndsTheFirstInstallForm) {
  struct Row {
    bool firstInstall;
  };
  for (Row r : {Row{true}, Row{false}}) {
    // Stores 0 for a first install and 4 for a later state. Continue turns the 0 into 1 but leaves
    // the 4, so it must not write the value blindly.
    engine::Settings::SetInt(game::LoadSceneStart::kKeyFirstInstall, r.firstInstall ? 0 : 4);
    auto* btn = Make<game::BtnContinue>();
    btn->gameObject->SetActive(true);
    // The ad count keeps growing over the rows, so each row compares with the count just before
    // its press.
    const int shown = ads->interstitialsShown;
    btn->Continue();
    EXPECT_EQ(WordWhenClosed(), "LOADING...");
    EXPECT_EQ(Engine::ActiveSceneName(), "ChooseMap");
    EXPECT_EQ(ads->interstitialsShown, shown + 1);
    EXPECT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
    EXPECT_EQ(engine::Settings::GetInt(game::LoadSceneStart::kKeyFirstInstall, -1), r.firstInstall ? 1 : 4)
        << "only the first-install form is ended by the button";
    // Gives the door time to leave its closed state. If it were still closed, WordWhenClosed in
    // the next row would return after a single frame.
    Frames(60);
  }
}

TEST_F(SceneButtonsTest, TheButtonsWriteTheirLabels) {
  auto* back = Make<game::BtnContinue>();
  back->typeDisplayTex = game::TypeTexContinue::BackToMap;
  back->gameObject->SetActive(true);
  auto* cont = Make<game::BtnContinue>();
  cont->gameObject->SetActive(true);
  // The gift flag is set before the retry button is activated, so the button sees it from the
  // start.
  game::Data_MapExpStar::SetPlayMapGift(true);
  auto* again = Make<game::BtnPlayAgain>();
  again->objSprVideo = GameObject::Create("Video");
  again->gameObject->SetActive(true);
  Frames(1);
  EXPECT_EQ(back->texBtn->GetTex(), "Back To Map");
  EXPECT_EQ(cont->texBtn->GetTex(), "CONTINUE");
  EXPECT_EQ(again->texBtn->GetTex(), "RETRY");
  EXPECT_TRUE(again->objSprVideo->ActiveSelf());
  game::Data_MapExpStar::SetPlayMapGift(false);
  auto* plain = Make<game::BtnPlayAgain>();
  // A new object starts out active, so finding it off afterwards shows that the button hid it and
  // did not merely leave it alone.
  plain->objSprVideo = GameObject::Create("Video");
  plain->gameObject->SetActive(true);
  Frames(1);
  EXPECT_FALSE(plain->objSprVideo->ActiveSelf()) << "the video icon only on the gift map";
}

TEST_F(SceneButtonsTest, RetryReloadsTheSameBattleAndAsksForAnInterstitial) {
  // Retry reloads the battle, so one has to be running. The clear after it keeps this first load
  // out of the count.
  World().LoadSceneImmediately("PlayGame");
  Frames(1);
  loads.clear();
  auto* btn = Make<game::BtnPlayAgain>();
  btn->gameObject->SetActive(true);
  const int shown = ads->interstitialsShown;
  btn->PlayAgain();
  EXPECT_EQ(WordWhenClosed(), "LOADING...");
  EXPECT_EQ(loads["PlayGame"], 1);
  EXPECT_EQ(ads->interstitialsShown, shown + 1);
}

TEST_F(SceneButtonsTest, RetryOnTheGiftMapOffersAVideoFirst) {
  World().LoadSceneImmediately("PlayGame");
  // The scene's watch-video board, where the player confirms or turns down the video; each
  // reload of the battle builds it again.
  auto board = [] {
    // Builds a board only when there is none, so calling it again in every round never makes a
    // second one.
    if (!game::Sub_WatchVideo::instan) GameObject::Create("Sub_WatchVideo")->AddComponent<game::Sub_WatchVideo>();
  };
  board();
  game::Data_MapExpStar::SetPlayMapGift(true);
  // With a video ready, a retry on the gift map opens the offer instead of reloading at once.
  ads->isVideoReady = true;
  Frames(2);
  struct Row {
    bool watches;
    bool watchedToTheEnd;
    int reloads;
  };
  // Closing the video early still gives the retry, just like watching it to the end. Only turning
  // the offer down leaves the battle as it is.
  for (Row r : {Row{true, true, 1}, Row{true, false, 1}, Row{false, false, 0}}) {
    loads.clear();
    board();
    auto* btn = Make<game::BtnPlayAgain>();
    btn->gameObject->SetActive(true);
    btn->PlayAgain();
    ASSERT_TRUE(ads->HasVideoOpen());
    // The only reward attached to this video is the retry: no currency, no experience and no wave
    // reload.
    EXPECT_TRUE(ads->VideoGift().isPlayAgain);
    EXPECT_EQ(ads->VideoGift().zulon + ads->VideoGift().exp + ads->VideoGift().moneyWhenPlaying, 0);
    EXPECT_FALSE(ads->VideoGift().isLoadWave);
    Frames(5);
    EXPECT_EQ(loads["PlayGame"], 0) << "nothing before the video ends";
    SCOPED_TRACE(r.watchedToTheEnd ? "watched" : r.watches ? "closed early" : "turned down");
    if (r.watches) {
      ads->FinishVideo(r.watchedToTheEnd);
      Frames(4);  // the house video's end arrives over the next frames
      EXPECT_FALSE(ads->HasVideoOpen());
      WordWhenClosed();
    } else {
      ads->CloseVideoOffer();
      // The door is not expected to close here, so WordWhenClosed would use up its whole limit.
      // Sixty frames are enough to catch an unwanted reload.
      Frames(60);
    }
    EXPECT_EQ(loads["PlayGame"], r.reloads);
    // The reload asked for an interstitial: the player waits it out.
    Frames(60 + 7 * 49);
  }
  // Without a ready video the retry is free.
  ads->isVideoReady = false;
  loads.clear();
  auto* btn = Make<game::BtnPlayAgain>();
  btn->gameObject->SetActive(true);
  btn->PlayAgain();
  EXPECT_FALSE(ads->HasVideoOpen());
  WordWhenClosed();
  EXPECT_EQ(loads["PlayGame"], 1);
}

TEST_F(SceneButtonsTest, TheTitleBackgroundPicksAPictureAndOpensTheDoor) {
  Sub_DoorLoading::CloseDoorStatic(game::TypeCloseDoor::loading);
  Frames(30);
  // Makes sure the door is not open beforehand; otherwise the last check would pass without the
  // background doing anything.
  ASSERT_FALSE(Sub_DoorLoading::IsOpenFinish());
  GameObject* obj = GameObject::Create("BG");
  // The object stays inactive until its list of pictures is filled, because the picture is chosen
  // as it becomes active.
  obj->SetActive(false);
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  auto* bg = obj->AddComponent<game::BG_StartGame>();
  bg->lisSpr = {game::SceneKit::ColourSprite({1, 0, 0, 1}), game::SceneKit::ColourSprite({0, 1, 0, 1})};
  obj->SetActive(true);
  // Which of the two is picked is not fixed, so either one is accepted.
  EXPECT_TRUE(sr->GetSprite() == bg->lisSpr[0] || sr->GetSprite() == bg->lisSpr[1]);
  Frames(60);
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());
}

}  // namespace
