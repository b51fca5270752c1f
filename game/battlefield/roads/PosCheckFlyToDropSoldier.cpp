/*
 * Watches a circle around the drop point and tells flyers when to drop and when they may drop
 * again. SetUp has to supply both indices before Update does anything.
 */
#include "game/battlefield/roads/PosCheckFlyToDropSoldier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IFlyDropSoldier.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

void PosCheckFlyToDropSoldier::SetUp(int indexInLisToMove_, int indexRoad_, TypeRoadDraw typeRoadDraw_) {
  indexInLisToMove = indexInLisToMove_;
  indexRoad = indexRoad_;
  typeRoadDraw = typeRoadDraw_;
}

void PosCheckFlyToDropSoldier::Update() {
  if (indexInLisToMove == -1 || indexRoad == -1) return;
  float r = radiusCheckFly;
  engine::Vector3 me = transform->Position();
  engine::Vector2 center{me.x, me.y};
  engine::Physics2D::OverlapCircleAll(center, r, hits_, engine::LayerMask{Static_Function::GetMask(TypeLayer::Enemy)});
  // A drop may switch colliders off or spawn units; the hits are taken as they were.
  flyers_.clear();
  for (engine::Collider2D* c : hits_) flyers_.emplace_back(c->gameObject);
  // Going through handles lets an object destroyed by an earlier drop in this loop resolve to null
  // and be skipped.
  for (const auto& obj : flyers_) {
    engine::GameObject* o = obj.Get();
    if (!o) continue;
    IFlyDropSoldier* flyer = o->GetComponent<IFlyDropSoldier>();
    if (!flyer) continue;
    engine::Vector3 p = o->transform->Position();
    float d = engine::Vector2::Distance(center, {p.x, p.y});
    // The overlap can report a collider whose edge is inside while its object's centre is still
    // outside; the centre decides.
    if (d >= r) continue;
    // With r = 0.3 a flyer drops when closer than 0.25 and is rearmed between 0.2625 and 0.3. The
    // gap between the two limits keeps a flyer hovering at one border from switching back and
    // forth.
    if (d < r - r / 6.0f) {
      if (!flyer->IsDroped()) {
        MyDebug::Log(" FlyDropSoldier ");
        flyer->FlyDropSoldier(indexInLisToMove, indexRoad, typeRoadDraw);
      }
    } else if (d > r - r / 8.0f) {
      // This ring is also crossed on the way in, so a flyer still marked from an earlier drop
      // point is rearmed before it reaches the inner circle.
      if (flyer->IsDroped()) {
        MyDebug::Log(" Stop FlyDropSoldier ");
        flyer->ResetIsDroped();
      }
    }
  }
}

}  // namespace game
