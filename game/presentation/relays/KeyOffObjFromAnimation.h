#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace game {

// Hides an object, its parent or grandparent, or switches off an animator or a collider
// when the animation event OffThis fires.
class KeyOffObjFromAnimation : public engine::Behaviour {
 public:
  enum class TypeOff {
    offThis = 0,
    offParentThis = 1,
    offParentParentThis = 2,
    offAnimatorThis = 3,
    offColliderThis = 4
  };

  KeyOffObjFromAnimation();
  KeyOffObjFromAnimation(const KeyOffObjFromAnimation& o);

  TypeOff typeOff = TypeOff::offThis;
  // Looked up on the same object when missing.
  engine::Handle<engine::Collider2D> colliThis;
  // Looked up on first need.
  engine::Handle<engine::Animator> animatorThis;
  // The animator lookup has been done, found or not.
  bool isGetAniThis = false;

  void OnEnable() override;
  void Start() override;

  void OffThis();

 private:
  void HideAncestor(int up);
};

}  // namespace game
