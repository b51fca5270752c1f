#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/geometry/TypeLayer.h"
#include "game/towers/targeting/TypeTargetFind.h"

namespace game {

// The battle's one target finder: a circle overlap query on a layer, narrowed by filters
// (sight, terrain, cone, hero allowed or not, a minimum distance) and a choice by mode.
// Every filter keeps the query's order and every choice keeps the earlier candidate on a
// tie. Ranges are strict; a range argument of -1 means rangerToFindTarget. The collider
// lists are for use within the call.
class FindTargetParent : public engine::Behaviour {
 public:
  using ObjRef = engine::Handle<engine::GameObject>;
  using Colliders = std::vector<engine::Collider2D*>;

  ObjRef FindTargetCheckTypeTerrainNotCheckWall(TypeLayer layer, TypeTerrain terrain, float ranger);
  ObjRef FindTargetCheckWall(TypeLayer layer, float ranger);
  ObjRef FindTargetCheckWall(TypeTerrain terrain, float ranger);
  ObjRef FindTargetNotCheckWall(TypeLayer layer);
  // Candidates farther than rangerNotFind, and the hero at any distance.
  ObjRef FindTargetNotCheckWall(TypeLayer layer, float rangerNotFind);
  ObjRef FindTargetNotCheckWall(TypeTerrain terrain, float ranger);
  ObjRef FindTargetInAngleCheckWall(const engine::Transform* traPosToRotateDefault, TypeLayer layer, float angleCheck,
                                    float ranger);
  // The first hero met inside the cone is returned at once.
  ObjRef FindTargetInAngleCheckWallHeroOk(const engine::Transform* traPosToRotateDefault, TypeLayer layer,
                                          float angleCheck, float ranger);
  ObjRef FindTargetInAngleNotCheckWallHeroNotOk(const engine::Transform* traPosToRotateDefault, TypeLayer layer,
                                                float angleCheck, float ranger);
  ObjRef FindTargetInAngleNotCheckWall(const engine::Transform* traPosToRotateDefault, TypeLayer layer,
                                       float angleCheck, float ranger);
  // The angle takes no part.
  ObjRef FindTargetNotCheckWallHeroNotOk(TypeLayer layer, float angleCheck, float ranger);

  // Overlap at the own position, then the sight filter.
  Colliders GetLisColli(TypeLayer layer, float ranger);
  // Inside the cone of half-width angleCheck around the direction to the reference object.
  bool IsTargetInRangerAngle(const engine::Transform* traPosToRotateDefault, const engine::GameObject* objToAttack,
                             float angleCheck) const;
  static Colliders CheckLisObjLife(const Colliders& arr);
  // The choice step of every search: a lone candidate only needs to be alive.
  ObjRef GetTargetInArr(const Colliders& arr);

  static ObjRef TargetNearest(engine::Vector3 pos, const Colliders& arr, float ranger);
  ObjRef TargetNearest(engine::Vector3 pos, float ranger);
  static ObjRef TargetFarthest(engine::Vector3 pos, const Colliders& arr);
  static ObjRef TargetFarthest(engine::Vector3 pos, const Colliders& arr, float ranger);
  static ObjRef TargetWeak(const Colliders& arr);
  ObjRef TargetWeak(const Colliders& arr, float rangerCheck) const;
  static ObjRef TargetStrong(const Colliders& arr);
  ObjRef TargetStrong(const Colliders& arr, float rangerCheck) const;
  static ObjRef TargetEnemyNearTheExitMost(const Colliders& arr);
  static ObjRef TargetEnemyNearTheExitMost(engine::Vector3 pos, const Colliders& arr, float ranger);

  float rangerToFindTarget = 3.0f;
  TypeTargetFind typeTargetFind = TypeTargetFind::targetNeagest;

 protected:
  float Range(float ranger) const { return ranger == -1.0f ? rangerToFindTarget : ranger; }
  Colliders Overlap(TypeLayer layer, float radius) const;
  static bool IsHero(const engine::Collider2D* c);
};

}  // namespace game
