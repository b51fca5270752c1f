#pragma once

namespace game::Cannon {

// How a beam's per-frame hit acts on its target.
enum class TypeCannonAttack : int {
  TakeDamage = 0,
  TakeSpeed = 1,
  TakeDamageAndSpeed = 2,
  OnlyRotateScaleBullet = 3,
  AddHeart = 4,
};

}  // namespace game::Cannon
