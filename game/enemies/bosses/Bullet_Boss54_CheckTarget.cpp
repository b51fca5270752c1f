/*
 * Flies a bullet that drifts in the direction set by Shot until a cannon comes within
 * rangerAttack, then chases it. Update moves first and then tests for a hit or for leaving the
 * view; either one sets isGone_ and destroys the bullet.
 */
#include "game/enemies/bosses/Bullet_Boss54_CheckTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/utils/Extension.h"

namespace game {

engine::Vector3 Bullet_Boss54_CheckTarget::DriftDirection(int x, int y) {
  engine::Vector3 d(static_cast<float>(x), static_cast<float>(y), 0);
  const float len = d.Magnitude();
  if (len > 0) d = d / len;
  if (d.x <= 0.1f && d.y <= 0.1f) d = {0, 1, 0};
  return d;
}

void Bullet_Boss54_CheckTarget::Shot() {
  const int x = engine::Random::Range(-5, 5);
  const int y = engine::Random::Range(-5, 5);
  direcMove = DriftDirection(x, y);
}

// Tests a square around the bullet, so it counts as visible until the whole square has left every
// active camera's view.
bool Bullet_Boss54_CheckTarget::IsInSomeView() const {
  const engine::Vector3 p = transform->Position();
  const engine::Vector2 min(p.x - halfSizeInView, p.y - halfSizeInView);
  const engine::Vector2 max(p.x + halfSizeInView, p.y + halfSizeInView);
  for (engine::Camera* cam : engine::Camera::AllCameras()) {
    if (cam && cam->IsActiveAndEnabled() && cam->View().Overlaps(min, max)) return true;
  }
  return false;
}

void Bullet_Boss54_CheckTarget::Update() {
  // Keeps a spent bullet from moving or hitting again.
  if (isGone_) return;
  const engine::LayerMask mask{Static_Function::GetMask(TypeLayer::Cannon)};
  if (engine::Collider2D* near =
          engine::Physics2D::OverlapCircle(engine::Vector2(transform->Position()), rangerAttack, mask)) {
    // A switched-off target is chased until another one comes within range.
    if (!target || !target->ActiveInHierarchy()) target = near->gameObject;
  }
  const float dt = engine::Time::DeltaTime();
  if (engine::GameObject* t = target.Get()) {
    // The -90 offset fits the next line, which flies along the bullet's up axis.
    MyUtils::Extension::LookAt2D(transform, t->transform, speedRotate, -90);
    transform->SetPosition(transform->Position() + transform->Up() * (speedMoveTarget * dt));
  } else {
    // The drift is relative to the bullet's rotation, so after a chase it follows the turned
    // heading.
    transform->SetPosition(transform->Position() + transform->TransformDirection(direcMove) * (speedMove * dt));
  }
  if (engine::Collider2D* hit =
          engine::Physics2D::OverlapCircle(engine::Vector2(transform->Position()), disCheckCannon, mask)) {
    // Hits whichever cannon is in reach, not necessarily the target.
    Attack(hit->gameObject);
    return;
  }
  if (!IsInSomeView()) {
    isGone_ = true;
    engine::Engine::Destroy(gameObject);
  }
}

void Bullet_Boss54_CheckTarget::Attack(engine::GameObject* obj) {
  if (isGone_) return;
  // The bullet is spent even if the object has no IHeart.
  if (obj) {
    if (IHeart* heart = obj->GetComponent<IHeart>()) heart->AddHeart(TypeTerrain{true, true, true}, -damage);
  }
  isGone_ = true;
  engine::Engine::Destroy(gameObject);
}

}  // namespace game
