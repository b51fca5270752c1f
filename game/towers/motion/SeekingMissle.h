#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/TrailRenderer.h"
#include "game/towers/motion/Seeking.h"

namespace game {

// A missile made for one shot: it seeks its target when it has one and flies straight
// otherwise, and is destroyed after 3 s (plus one physics step), or as soon as a straight
// flight leaves the view of every camera.
class SeekingMissle : public engine::Behaviour {
 public:
  void FixedUpdate() override;
  void LateUpdate() override;

  // splashDamage is not used.
  void Shoot(engine::Transform* target, engine::Vector3 initDirection, float acceleration, bool splashDamage);
  void RecycleObject();

  static constexpr float kLifeSeconds = 3.0f;

  float timeLife = kLifeSeconds;
  engine::Handle<engine::TrailRenderer> trail;
  bool nonTarget = false;
  float moveSpeed = 4.0f;
  float rotateSpeed = 180.0f;
  engine::Handle<Seeking> seeking;
  engine::Vector2 direction;

 private:
  bool IsInAnyView() const;
};

}  // namespace game
