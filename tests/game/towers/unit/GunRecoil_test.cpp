/*
 * Hangs a picture 0.1 above its turret, switches the recoil on and off through the animator's
 * bool, and samples the picture's local height after each frame. The animator's state and the
 * height are checked together, so the motion must start, stay within the kick and end with the
 * flag.
 */
#include "game/towers/unit/GunRecoil.h"

#include <algorithm>

#include "GameWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using game::Cannon::GunRecoil;

namespace {

class GunRecoilTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    GameObject* turret = GameObject::Create("Turret");
    GameObject* picture = GameObject::Create("Picture");
    picture->transform->SetParent(turret->transform, false);
    picture->transform->SetLocalPosition({0, 0.1f, 0});
    animator = turret->AddComponent<engine::Animator>();
    animator->SetController(GunRecoil::MakeController());
    recoil = turret->AddComponent<GunRecoil>();
    recoil->animator = animator;
    recoil->picture = picture->transform;
    recoil->kick = 0.05f;
    Frame();
  }
  float Y() const { return recoil->picture->LocalPosition().y; }
  engine::Animator* animator = nullptr;
  GunRecoil* recoil = nullptr;
};

TEST_F(GunRecoilTest, TheFlagKicksThePictureBackEachPassAndItsEndLeavesItWhereItWasDrawn) {
  Frames(10);
  EXPECT_TRUE(animator->IsInState(GunRecoil::kStateIdle));
  EXPECT_FLOAT_EQ(Y(), 0.1f);
  animator->SetBool(GunRecoil::kParameter, true);
  // Both start beyond any height the picture should reach, so the first frame replaces them.
  float lowest = 1.0f, highest = -1.0f;
  for (int f = 0; f < 30; ++f) {
    Frame();
    lowest = std::min(lowest, Y());
    highest = std::max(highest, Y());
  }
  EXPECT_TRUE(animator->IsInState(GunRecoil::kStateGun));
  // Rest 0.1 less kick 0.05 gives 0.05, so the lowest sample must lie between 0.0499 and 0.08.
  EXPECT_LT(lowest, 0.1f - 0.02f) << "thrown back along the barrel";
  EXPECT_GT(lowest, 0.1f - 0.05f - 1e-4f) << "never further than the kick";
  EXPECT_GT(highest, 0.1f - 0.02f) << "and forward again within a pass";
  animator->SetBool(GunRecoil::kParameter, false);
  Frames(3);
  EXPECT_TRUE(animator->IsInState(GunRecoil::kStateIdle));
  // The loop may stop in mid-pass, so clearing the flag must restore the exact rest height.
  EXPECT_FLOAT_EQ(Y(), 0.1f);
}

}  // namespace
