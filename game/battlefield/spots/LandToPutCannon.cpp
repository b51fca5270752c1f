/*
 * Answers where a dragged object may be placed. A build spot near it is tried first: a free one is
 * returned for snapping, while a spot held by a single tower sends the search on to free
 * placement, where each footprint point needs placeable ground and no tower. The footprint stays
 * in lisTraPosCheck between calls and is rebuilt when a different object is passed. Spots can also
 * be addressed by number.
 */
#include "game/battlefield/spots/LandToPutCannon.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battlefield/spots/LisPosToCheckCanPut.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"

namespace game {

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

namespace {

Vector2 PlanePos(const engine::Transform* t) {
  engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

bool IsHero(const Collider2D* c) { return c->gameObject->GetComponent<Sub_Hero>() != nullptr; }

// No tower stands there: no collider of the tower layer, or only the hero's.
bool NoTowerAt(Vector2 p, float r) {
  std::vector<Collider2D*> hits =
      engine::Physics2D::OverlapCircleAll(p, r, engine::LayerMask{Static_Function::GetMask(TypeLayer::Cannon)});
  return hits.empty() || (hits.size() == 1 && IsHero(hits[0]));
}

}  // namespace

void LandToPutCannon::Start() {
  // Order -1 draws the spots beneath sprites that have order 0 in the same sorting layer.
  for (const auto& spot : lisLand)
    if (GameObject* s = spot.Get())
      if (auto* sr = s->GetComponent<engine::SpriteRenderer>()) sr->SetSortingOrder(-1);
}

void LandToPutCannon::OnOffThis(bool isOn) {
  gameObject->SetActive(isOn);
  for (const auto& spot : lisLand)
    if (GameObject* s = spot.Get()) s->SetActive(isOn);
}

std::optional<ObjCanPut> LandToPutCannon::GetObjCanPutCannon(GameObject* obj) {
  if (!obj) return std::nullopt;
  float r = rangerCheckPutCannon;
  // The last object is remembered so that its footprint is not gathered on each call. Its own
  // transform joins the extra points, so an object without any is still checked at its position.
  if (objCheckOld.Get() != obj) {
    lisTraPosCheck.clear();
    if (auto* extra = obj->GetComponent<LisPosToCheckCanPut>()) lisTraPosCheck = extra->lisTraPosToCheck;
    lisTraPosCheck.emplace_back(obj->transform);
    objCheckOld = obj;
  }
  Vector2 at = PlanePos(obj->transform);

  for (const auto& spotRef : lisLand) {
    GameObject* spot = spotRef.Get();
    // With disCheck 0.5 a spot 0.3 away is examined, and so is one at exactly 0.5. The first spot
    // in range decides, in list order, not the nearest.
    if (!spot || Vector2::Distance(at, PlanePos(spot->transform)) > disCheck) continue;
    std::vector<Collider2D*> towers = engine::Physics2D::OverlapCircleAll(
        PlanePos(spot->transform), r, engine::LayerMask{Static_Function::GetMask(TypeLayer::Cannon)});
    if (towers.empty() || (towers.size() == 1 && IsHero(towers[0]))) return ObjCanPut(spot, true, disCheck);
    if (towers.size() > 1) return std::nullopt;
    break;  // one tower holds the spot: try free placement
  }

  engine::LayerMask ground{Static_Function::GetMask(TypeLayer::PutCannon)};
  for (const auto& pointRef : lisTraPosCheck) {
    engine::Transform* point = pointRef.Get();
    if (!point) continue;  // a footprint point destroyed since is no longer part of it
    Vector2 p = PlanePos(point);
    if (!engine::Physics2D::OverlapCircle(p, r, ground)) return std::nullopt;
    if (!NoTowerAt(p, r)) return std::nullopt;
  }
  // The ground at the object's own position is looked up again because its game object goes into
  // the answer.
  Collider2D* under = engine::Physics2D::OverlapCircle(at, r, ground);
  if (!under) return std::nullopt;
  return ObjCanPut(under->gameObject, false, disCheck);
}

GameObject* LandToPutCannon::GetObjLandCanPut(int id) const {
  if (id < 0 || id >= static_cast<int>(lisLand.size())) return nullptr;
  return lisLand[static_cast<size_t>(id)].Get();
}

int LandToPutCannon::GetIDLand(const GameObject* obj) const {
  if (!obj) return -1;
  for (size_t i = 0; i < lisLand.size(); ++i)
    if (lisLand[i].Get() == obj) return static_cast<int>(i);
  return -1;
}

}  // namespace game
