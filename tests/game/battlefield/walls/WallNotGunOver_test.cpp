/*
 * Checks that a wall's picture stays hidden, flashes briefly when hit and hides again through a
 * delayed call. That call runs on game time, so hits and frames are interleaved to see exactly
 * when it fires.
 */
#include "game/battlefield/walls/WallNotGunOver.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::SpriteRenderer;
using game::WallLockCannon;
using game::WallNotGunOver;

namespace {

class WallTest : public TestWorld {
 protected:
  // The picture is assigned before the first frame, because the wall hides it when it starts.
  void SetUp() override {
    TestWorld::SetUp();
    GameObject* obj = GameObject::Create("Wall");
    picture = obj->AddComponent<SpriteRenderer>();
    wall = obj->AddComponent<WallNotGunOver>();
    wall->srWall = picture;
    Frames(1);
  }
  SpriteRenderer* picture = nullptr;
  WallNotGunOver* wall = nullptr;
};

}  // namespace

TEST_F(WallTest, PictureHiddenOnStart) { EXPECT_FALSE(picture->Enabled()); }

// Only the first hit starts the timer. If later hits restarted it, steady fire would keep the
// picture on.
TEST_F(WallTest, TwoHitsInOneFrameFlashOnceForTwoFrameTimes) {
  wall->OnWall();
  wall->OnWall();
  EXPECT_TRUE(picture->Enabled());
  Frames(1);
  EXPECT_TRUE(picture->Enabled());
  // A hit while showing does not prolong the flash.
  wall->OnWall();
  Frames(1);
  EXPECT_FALSE(picture->Enabled());
  Frames(3);
  EXPECT_FALSE(picture->Enabled());
}

// At time scale 0 the delay makes no progress, however many frames pass.
TEST_F(WallTest, FlashBeforePauseStaysUntilPlayResumes) {
  wall->OnWall();
  engine::Time::SetTimeScale(0.0f);
  Frames(20);
  EXPECT_TRUE(picture->Enabled());
  engine::Time::SetTimeScale(1.0f);
  Frames(2);
  EXPECT_FALSE(picture->Enabled());
}

// With no picture, a hit must not leave a delayed call pending either.
TEST_F(WallTest, WallWithoutPictureTakesHitsSilently) {
  GameObject* obj = GameObject::Create("Bare");
  auto* bare = obj->AddComponent<WallNotGunOver>();
  Frames(1);
  bare->OnWall();
  Frames(3);
  EXPECT_FALSE(bare->IsInvoking());
}

// OnThis has to work while its object is inactive.
TEST_F(WallTest, LockBoxSwitchesItselfOn) {
  GameObject* obj = GameObject::Create("Lock");
  auto* lock = obj->AddComponent<WallLockCannon>();
  obj->SetActive(false);
  lock->OnThis();
  EXPECT_TRUE(obj->ActiveSelf());
}
