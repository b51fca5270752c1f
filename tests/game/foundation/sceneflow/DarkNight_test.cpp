/*
 * Drives the DarkNight overlay by hand, frame by frame, to fix how its alpha moves, when it blocks
 * taps and when its callback runs. The small tests build a bare overlay and step it; the last one
 * follows a language change through a real scene reload with the door present. DarkNight::instan
 * is shared state, so a new overlay or a reloaded scene changes what it points to.
 */
#include "game/foundation/sceneflow/DarkNight.h"

#include "FlowWorld.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_Setting.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::DarkNight;

class DarkNightTest : public FlowWorld {
 protected:
  // One speed serves both directions, so a single number decides the step of Dark and of Night.
  // The collider starts disabled, matching the transparent start colour.
  static DarkNight* MakeOverlay(float speed) {
    GameObject* obj = GameObject::Create("DarkNight");
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->SetColor({0, 0, 0, 0});
    obj->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
    auto* fade = obj->AddComponent<DarkNight>();
    fade->sr = sr;
    fade->speedDark = fade->speedNight = speed;
    return fade;
  }
};

TEST_F(DarkNightTest, TheFadeStepsItsAlphaPerFrameAndBlocksTapsWhenNearlyOpaque) {
  DarkNight* fade = MakeOverlay(0.25f);
  Frames(1);
  int calls = 0;
  // The first step is taken inside the call: row 0 expects 0.25 before another frame has run. The
  // callback belongs to the step that reaches 1.0, the fourth.
  fade->Dark(false, [&] { ++calls; });
  struct Step {
    float alpha;
    bool blocks;
  };
  const Step steps[] = {{0.25f, false}, {0.5f, false}, {0.75f, true}, {1.0f, true}};
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) Frames(1);
    EXPECT_FLOAT_EQ(fade->Alpha(), steps[i].alpha) << i;
    EXPECT_EQ(fade->boxThis->Enabled(), steps[i].blocks) << i;
    EXPECT_EQ(calls, i == 3 ? 1 : 0) << i;
  }
  // Night also steps at once, 1.0 to 0.75, which leaves three frames to reach 0.
  fade->Night();
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.75f);
  Frames(3);
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
  EXPECT_FALSE(fade->boxThis->Enabled());
}

TEST_F(DarkNightTest, AFadeOfOneStepOrAtItsTargetEndsAtOnce) {
  DarkNight* fade = MakeOverlay(1.0f);
  Frames(1);
  int calls = 0;
  fade->RunColor(1.0f, 1.0f, [&] { ++calls; });
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
  EXPECT_EQ(calls, 1);
  // Alpha is already 1 here, so the small step of 0.05 does not matter and the callback still runs
  // within the call.
  fade->RunColor(1.0f, 0.05f, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  // A step of 0 would never arrive; it is taken as a jump.
  fade->RunColor(0.0f, 0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(DarkNightTest, TheNewestOverlayWins) {
  engine::Handle<DarkNight> older(MakeOverlay(0.1f));
  Frames(1);
  DarkNight* newer = MakeOverlay(0.1f);
  Frames(1);
  EXPECT_EQ(DarkNight::instan.Get(), newer);
  EXPECT_FALSE(older) << "the older overlay's object is destroyed";
}

// The language board's OK: the same scene reloads behind the fade, the door shows no
// animation and the overlay clears 0.6 s after the scene starts.
TEST_F(DarkNightTest, ALanguageChangeReloadsTheSceneWithoutTheDoor) {
  FinishMapTutorial();
  game::SceneKit::BuildDoor();
  Engine::RegisterScene("StartGame", [] {
    game::SceneKit::SceneBasics("StartGame", engine::Color::Black(), true);
    game::SceneKit::BuildSettingBoard();
  });
  World().LoadSceneImmediately("StartGame");
  Frames(120);
  ASSERT_TRUE(game::Sub_DoorLoading::IsOpenFinish());
  auto* language = game::Sub_Setting::instan->languageControl.Get();
  GameObject* firstOverlay = DarkNight::instan->gameObject;
  game::Sub_Setting::instan->OnSetting();
  language->Appear();
  language->SetLanguage(2);
  language->OkSetLanguage();
  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 2);
  // The reload waits for the fade, so up to 40 frames are allowed. An empty instan ends the loop
  // too, and the assertion after it stops the test before anything is dereferenced.
  for (int i = 0; i < 40 && DarkNight::instan && DarkNight::instan->gameObject == firstOverlay; ++i) Frames(1);
  ASSERT_TRUE(DarkNight::instan);
  ASSERT_NE(DarkNight::instan->gameObject, firstOverlay) << "the scene was reloaded";
  EXPECT_EQ(Engine::ActiveSceneName(), "StartGame");
  EXPECT_TRUE(game::ControlClickPobup::lisPobDisplaying().empty());
  Frames(1);
  EXPECT_TRUE(game::Sub_DoorLoading::IsOpenFinish()) << "the opening finished at once";
  EXPECT_FALSE(game::Sub_DoorLoading::instan->aniDoor->gameObject->ActiveSelf()) << "no open animation";
  EXPECT_FLOAT_EQ(DarkNight::instan->Alpha(), 1.0f);
  // At 49 frames a second 0.6 s is 29.4 frames: 1 + 28 = 29 are still dark, and three more pass
  // the limit.
  Frames(28);
  EXPECT_FLOAT_EQ(DarkNight::instan->Alpha(), 1.0f) << "dark for 0.6 s";
  Frames(3);
  EXPECT_LT(DarkNight::instan->Alpha(), 1.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(DarkNight::instan->Alpha(), 0.0f);
  EXPECT_FALSE(game::Sub_DoorLoading::instan->aniDoor->gameObject->ActiveSelf());
}

}  // namespace
