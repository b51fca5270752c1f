/*
 * Stateless helpers that weapons call while steering and aiming. A caller usually takes a hit from
 * WallBetween, cuts its shot at the hit point and may pass the same hit to OnWall.
 */
#include "game/towers/attacks/CannonLineOfFire.h"

#include <cmath>

#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battlefield/walls/WallNotGunOver.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game::Cannon {

engine::RaycastHit2D CannonLineOfFire::WallBetween(engine::Vector3 from, engine::Vector3 to) {
  return engine::Physics2D::Linecast(engine::Vector2(from), engine::Vector2(to),
                                     TowerLayerMask(TypeLayer::WallNotGunThrough));
}

void CannonLineOfFire::OnWall(const engine::RaycastHit2D& hit) {
  engine::Collider2D* colli = hit.collider.Get();
  if (!colli) return;
  if (WallNotGunOver* wall = colli->gameObject->GetComponent<WallNotGunOver>()) wall->OnWall();
}

bool CannonLineOfFire::IsFly(engine::GameObject* obj) {
  if (!obj || !obj->IsAlive()) return false;
  IGetTypeTerrain* terrain = obj->GetComponent<IGetTypeTerrain>();
  return terrain && terrain->GetTypeTerrain().isFly;
}

engine::Vector3 CannonLineOfFire::AimPoint(engine::GameObject* target, engine::GameObject* asker) {
  if (!target || !target->IsAlive()) return asker ? asker->transform->Position() : engine::Vector3();
  // The unit may answer with a point other than its origin, and asker lets it take into account
  // who is aiming.
  if (IGetPos* pos = target->GetComponent<IGetPos>()) return pos->GetPos(TypeGetPos::posCurrent, asker);
  return target->transform->Position();
}

// The 90 degrees are taken off because the sprite points up at rotation 0: a target straight above
// gives 90 - 90 = 0, one to the right 0 - 90 = -90.
float CannonLineOfFire::Heading(engine::Vector3 from, engine::Vector3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 57.2957795f - 90.0f;
}

// Leaves z out, so differing draw depths do not count as distance.
float CannonLineOfFire::Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace game::Cannon
