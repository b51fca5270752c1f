#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game::Cannon {

// The firing look of one level's turning part. Its animator goes from "Idle" to "Gun" while
// the attack holds "isGun" on; in "Gun" the barrel's picture kicks back along the barrel at
// the start of each pass and eases forward again, and at rest it stands where it was drawn.
class GunRecoil : public engine::Behaviour {
 public:
  static constexpr const char* kParameter = "isGun";
  static constexpr const char* kStateIdle = "Idle";
  static constexpr const char* kStateGun = "Gun";
  // One kick and its easing back, in seconds.
  static constexpr float kPass = 0.12f;

  engine::Handle<engine::Animator> animator;
  // Moved along its parent's up axis, which the barrel points along.
  engine::Handle<engine::Transform> picture;
  // How far back a kick throws the picture, in its parent's units.
  float kick = 0.06f;

  // The two states and the flag between them.
  static std::shared_ptr<engine::AnimatorController> MakeController();

  void LateUpdate() override;
  // How far back the picture stands now (0 at rest).
  float Offset() const { return offset_; }

 private:
  // Where the picture was drawn, taken at the first frame.
  engine::Vector3 rest_;
  bool restTaken_ = false;
  float offset_ = 0.0f;
};

}  // namespace game::Cannon
