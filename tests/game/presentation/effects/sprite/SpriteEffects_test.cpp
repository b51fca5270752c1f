/*
 * Checks four sprite effects that run over several frames: a flash that swaps a picture, a short
 * change of material on a hit, an alpha fade and a run of blinks. A test starts an effect through
 * its component, steps frames and reads the result from the renderer. The flash, the fade and the
 * blinks each keep a handle that tells whether they still run, while the material is restored by a
 * pending invoke. Restarts, switching off and speeds that cannot move are covered too.
 */
#include <memory>
#include <vector>

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/effects/sprite/EfxSprite.h"
#include "game/presentation/effects/sprite/FadingSpr.h"
#include "game/presentation/effects/sprite/FlickSprite.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"

using namespace engine;
using namespace game;

namespace {

class SpriteEffectsTest : public KitWorld {
 protected:
  static SpriteRenderer* Renderer(GameObject* go) { return go->AddComponent<SpriteRenderer>(); }
};

// ---- EfxSprite

class EfxSpriteTest : public SpriteEffectsTest {
 protected:
  void SetUp() override {
    SpriteEffectsTest::SetUp();
    GameObject* go = GameObject::Create("HeroPicture");
    flash = go->AddComponent<EfxSprite>();
    flash->myRenderer = Renderer(go);
    flash->sr1 = Renderer(GameObject::Create("Sr1"));
    flash->sr2 = Renderer(GameObject::Create("Sr2"));
    oldPicture = Sprite::Load("Efx/Sprites/Ring");
    newPicture = Sprite::Load("Efx/Sprites/Star");
    flash->sr1->SetSprite(oldPicture);
    flash->sr2->SetSprite(oldPicture);
  }
  float Strength() const { return flash->myRenderer->GetMaterial().GetFloat("_Strength"); }

  EfxSprite* flash = nullptr;
  std::shared_ptr<const Sprite> oldPicture;
  std::shared_ptr<const Sprite> newPicture;
};

TEST_F(EfxSpriteTest, TheFlashFallsSwapsThePictureAndClimbsBackInSixtyFourFrames) {
  flash->ShowSprite(newPicture);
  std::vector<float> seen = {Strength()};
  for (int i = 0; i < 3; ++i) {
    Frame();
    seen.push_back(Strength());
  }
  // Each falling step takes the strength to a fifth of itself less 0.88, which closes 80% of the
  // gap to -1.1: 50 gives 10 - 0.88 = 9.12, then 0.944, -0.6912 and -1.01824.
  EXPECT_FLOAT_EQ(seen[0], 50.0f);
  EXPECT_NEAR(seen[1], 9.12f, 1e-4f);
  EXPECT_NEAR(seen[2], 0.944f, 1e-4f);
  EXPECT_NEAR(seen[3], -0.6912f, 1e-4f);
  EXPECT_EQ(flash->sr1->GetSprite(), oldPicture);
  Frame();
  EXPECT_EQ(flash->sr1->GetSprite(), newPicture);
  EXPECT_EQ(flash->sr2->GetSprite(), newPicture);
  // The frame that falls to -1.01824 also swaps the picture and takes the first climbing step of
  // 0.8. Reaching 50 needs 51.01824 / 0.8, so 64 steps: after 63 the strength is about 49.38, and
  // the last step is held at 50.
  EXPECT_NEAR(Strength(), -1.01824f + 0.8f, 1e-4f);
  Frames(62);
  EXPECT_LT(Strength(), 50.0f);
  Frame();
  EXPECT_FLOAT_EQ(Strength(), 50.0f);
  Frame();
  EXPECT_FALSE(flash->corFlash.IsRunning());
  EXPECT_TRUE(flash->gameObject->ActiveSelf());
}

TEST_F(EfxSpriteTest, NoSpriteFlashesAndKeepsThePicture) {
  flash->ShowSprite(nullptr);
  Frames(80);
  EXPECT_EQ(flash->sr1->GetSprite(), oldPicture);
  EXPECT_FLOAT_EQ(Strength(), 50.0f);
}

TEST_F(EfxSpriteTest, ARestartedFlashStillSwitchesOffWhenAskedBefore) {
  flash->gameObject->SetActive(false);
  flash->ShowSpriteOffWhenFinish(newPicture);
  EXPECT_TRUE(flash->gameObject->ActiveSelf());
  Frames(10);
  // The restart keeps the isOff request from the earlier call. A flash needs 68 frames, so the new
  // end is at frame 78: the object is still on at 20 and off at 80.
  flash->ShowSprite(newPicture);
  Frames(10);
  EXPECT_TRUE(flash->gameObject->ActiveSelf());
  Frames(60);
  EXPECT_FALSE(flash->gameObject->ActiveSelf());
  EXPECT_FALSE(flash->isOff);
}

TEST_F(EfxSpriteTest, SwitchedOffMidFlashItKeepsTheStrengthReached) {
  flash->ShowSprite(newPicture);
  Frames(2);
  flash->gameObject->SetActive(false);
  Frames(5);
  EXPECT_NEAR(flash->Strength(), 0.944f, 1e-4f);
}

TEST_F(EfxSpriteTest, ASpeedThatCannotMoveSwapsAtOnce) {
  flash->speedLight = 0.0f;
  flash->ShowSprite(newPicture);
  EXPECT_EQ(flash->sr1->GetSprite(), newPicture);
  EXPECT_FLOAT_EQ(Strength(), 50.0f);
  EXPECT_EQ(WarningsContaining("never ends the flash"), 1);
}

// ---- OnMaterialHit

TEST_F(SpriteEffectsTest, HitsInOneFrameFlashOnceAndRestoreOnce) {
  GameObject* go = GameObject::Create("Tower");
  auto* hit = go->AddComponent<OnMaterialHit>();
  SpriteRenderer* a = Renderer(GameObject::Create("A"));
  SpriteRenderer* b = Renderer(GameObject::Create("B"));
  hit->lisSrChangeMaterial = {a, b};
  hit->materialDefault = Material::Load("Material/Default");
  hit->materialHit = Material::Load("Material/Hit");
  a->SetSharedMaterial(hit->materialDefault);
  b->SetSharedMaterial(hit->materialDefault);
  Frame();
  // The first call already puts the hit material on, so the other two add nothing and a single
  // restore stays pending.
  for (int i = 0; i < 3; ++i) hit->OnMaterial();
  EXPECT_EQ(a->SharedMaterial(), hit->materialHit);
  EXPECT_EQ(b->SharedMaterial(), hit->materialHit);
  EXPECT_TRUE(hit->IsInvoking("SetMateDefault"));
  Frame();
  hit->OnMaterial();  // still in the hit material: nothing new
  Frames(2);
  EXPECT_EQ(a->SharedMaterial(), hit->materialDefault);
  EXPECT_EQ(b->SharedMaterial(), hit->materialDefault);
  EXPECT_FALSE(hit->IsInvoking("SetMateDefault"));
  // An empty list is left alone.
  hit->lisSrChangeMaterial.clear();
  hit->OnMaterial();
  EXPECT_FALSE(hit->IsInvoking("SetMateDefault"));
}

// ---- FadingSpr

class FadingTest : public SpriteEffectsTest {
 protected:
  FadingSpr* Make(bool repeat, float lo, float hi, float speed) {
    GameObject* go = GameObject::Create("Beam");
    go->SetActive(false);
    auto* fade = go->AddComponent<FadingSpr>();
    fade->srThis = Renderer(go);
    fade->srThis->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    fade->isFadingRepeat = repeat;
    fade->anfaMin = lo;
    fade->anfaMax = hi;
    fade->speedFading = speed;
    go->SetActive(true);
    return fade;
  }
  static float Alpha(FadingSpr* f) { return f->srThis->GetColor().a; }
};

TEST_F(FadingTest, AOneWayFadeTakesAboutAHundredStepsAndEndsAtExactlyZero) {
  FadingSpr* fade = Make(false, 0.0f, 1.0f, 0.01f);
  // The component's start runs in this frame. It puts alpha at anfaMax and leaves the colour
  // itself alone, so 0.3 becomes 1 and red stays 0.2.
  Frame();
  EXPECT_TRUE(fade->isRunStart);
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
  EXPECT_FLOAT_EQ(fade->srThis->GetColor().r, 0.2f);
  fade->StartFading();
  EXPECT_NEAR(Alpha(fade), 0.99f, 1e-5f);
  int steps = 1;
  while (fade->corFading.IsRunning() && steps < 500) {
    Frame();
    ++steps;
  }
  // One step in either direction allows for the rounding of a hundred subtractions of 0.01. Alpha
  // can still be compared with exactly 0, because the last step is held at the limit.
  EXPECT_NEAR(steps, 100, 1);
  EXPECT_EQ(Alpha(fade), 0.0f);
}

TEST_F(FadingTest, ABackAndForthFadeTurnsAtBothLimitsAndNeverStops) {
  FadingSpr* fade = Make(true, 0.2f, 1.0f, 0.1f);
  fade->StartFading();
  float lo = 1.0f, hi = 0.0f;
  int turnsLow = 0;
  float prev = Alpha(fade);
  EXPECT_FLOAT_EQ(prev, 1.0f);
  for (int i = 0; i < 200; ++i) {
    Frame();
    const float a = Alpha(fade);
    lo = std::min(lo, a);
    hi = std::max(hi, a);
    // The exact comparison works because alpha is held at anfaMin when it turns. From 1 to 0.2 at
    // 0.1 takes 8 steps and a full round about 16, so 200 frames reach the low limit about 12
    // times.
    if (a == 0.2f) ++turnsLow;
    prev = a;
  }
  EXPECT_FLOAT_EQ(lo, 0.2f);
  EXPECT_FLOAT_EQ(hi, 1.0f);
  EXPECT_GE(turnsLow, 10);
  EXPECT_TRUE(fade->corFading.IsRunning());
}

TEST_F(FadingTest, AFadeOnStartRunsByItselfAndShowingAgainRestoresTheColour) {
  GameObject* go = GameObject::Create("Bolt");
  go->SetActive(false);
  auto* fade = go->AddComponent<FadingSpr>();
  fade->srThis = Renderer(go);
  fade->isFadingWhenStart = true;
  go->SetActive(true);
  Frames(10);
  EXPECT_LT(Alpha(fade), 1.0f);
  // Showing the object again puts alpha back to full but does not fade it again: the fade on start
  // belongs to the first showing only.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
}

TEST_F(FadingTest, AOneWayFadeThatCannotMoveEndsAtOnce) {
  FadingSpr* fade = Make(false, 0.1f, 1.0f, 0.0f);
  fade->StartFading();
  EXPECT_FLOAT_EQ(Alpha(fade), 0.1f);
  EXPECT_FALSE(fade->corFading.IsRunning());
  EXPECT_EQ(WarningsContaining("never ends the fade"), 1);
}

// ---- FlickSprite

class FlickTest : public SpriteEffectsTest {
 protected:
  void SetUp() override {
    SpriteEffectsTest::SetUp();
    GameObject* go = GameObject::Create("Star");
    flick = go->AddComponent<FlickSprite>();
    flick->srThis = Renderer(go);
  }
  // Frames until the shown state changes, up to a limit.
  int FramesUntil(bool shown) {
    for (int n = 1; n < 100; ++n) {
      Frame();
      if (flick->srThis->Enabled() == shown) return n;
    }
    return -1;
  }
  FlickSprite* flick = nullptr;
};

TEST_F(FlickTest, EightBlinksOfOffAndOnThenHidden) {
  flick->Flick();
  EXPECT_FALSE(flick->srThis->Enabled());
  int blinks = 0;
  double start = Time::GameTimeAsDouble();
  while (flick->corFlick.IsRunning() && blinks < 20) {
    const int off = FramesUntil(true);
    ASSERT_GT(off, 0);
    // About 0.05 s hidden, then about 0.1 s shown.
    EXPECT_NEAR(off, 3, 1);
    ++blinks;
    const int on = FramesUntil(false);
    ASSERT_GT(on, 0);
    EXPECT_NEAR(on, 5, 1);
  }
  EXPECT_EQ(blinks, 8);
  EXPECT_FALSE(flick->srThis->Enabled());
  // Eight blinks of 0.15 s make 1.2 s. The slack of 0.2 s is needed because each of the sixteen
  // waits ends on a whole frame.
  EXPECT_NEAR(Time::GameTimeAsDouble() - start, 8 * 0.15, 0.2);
  Frames(20);
  EXPECT_FALSE(flick->srThis->Enabled());
}

TEST_F(FlickTest, FlickDuringABlinkRestartsTheCount) {
  flick->Flick();
  Frames(30);
  // A blink measures at most 4 frames hidden and 6 shown, so a run merely carried on from here
  // would end within 80 - 30 = 50 frames. The bound of 54 below tells a fresh start from that.
  flick->Flick();
  int frames = 0;
  while (flick->corFlick.IsRunning() && frames < 200) {
    Frame();
    ++frames;
  }
  // A full eight blinks from the restart.
  EXPECT_GE(frames, 8 * 7 - 2);
  EXPECT_FALSE(flick->srThis->Enabled());
}

}  // namespace
