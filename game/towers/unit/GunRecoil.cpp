/*
 * Builds a single animator controller, shared by whoever asks for it, and each frame turns the
 * progress of its firing state into a backward shift of the picture.
 */
#include "game/towers/unit/GunRecoil.h"

#include <cmath>

namespace game::Cannon {

std::shared_ptr<engine::AnimatorController> GunRecoil::MakeController() {
  static std::shared_ptr<engine::AnimatorController> shared;
  if (shared) return shared;
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = kStateIdle;
  c->AddParameter(kParameter, engine::AnimatorParameterKind::Bool, false);
  c->AddState(kStateIdle, 1.0f, true);
  c->AddState(kStateGun, kPass, true);
  c->AddTransition(kStateIdle, kStateGun, {engine::AnimatorCondition::Bool(kParameter, true)});
  c->AddTransition(kStateGun, kStateIdle, {engine::AnimatorCondition::Bool(kParameter, false)});
  shared = c;
  return shared;
}

void GunRecoil::LateUpdate() {
  engine::Transform* p = picture.Get();
  if (!p) return;
  // Read before the first shift, since later positions already contain the kick.
  if (!restTaken_) {
    rest_ = p->LocalPosition();
    restTaken_ = true;
  }
  float back = 0.0f;
  if (engine::Animator* ani = animator.Get(); ani && ani->IsInState(kStateGun)) {
    // Thrown back at once, then forward again over the rest of the pass.
    const float t = ani->NormalizedTime();
    // Dropping the whole part makes each loop start anew: at 2.25 passes, 0.75 of the kick is
    // left, 0.045 for a kick of 0.06.
    back = kick * (1.0f - (t - std::floor(t)));
  }
  if (back == offset_) return;
  offset_ = back;
  p->SetLocalPosition({rest_.x, rest_.y - back, rest_.z});
}

}  // namespace game::Cannon
