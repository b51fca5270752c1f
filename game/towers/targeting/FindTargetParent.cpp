/*
 * The Find methods gather colliders with one circle query around the component, narrow them by
 * sight, terrain, angle, hero or distance, and hand the rest to GetTargetInArr, which chooses by
 * typeTargetFind. The choices share one loop, Pick, fed with a score (distance, heart or way to
 * the exit) and a comparison. Raw collider pointers pass between the steps, so ObjOf tests them
 * again before use. The result is a handle, empty when nothing qualifies.
 */
#include "game/towers/targeting/FindTargetParent.h"

#include <limits>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/towers/targeting/TowerLayerMask.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace game {

namespace {

using Colliders = FindTargetParent::Colliders;
using ObjRef = FindTargetParent::ObjRef;

// Null and dead colliders both come out as null, so callers need a single test.
GameObject* ObjOf(const Collider2D* c) { return c && c->IsAlive() ? c->gameObject : nullptr; }

bool Alive(GameObject* obj) { return obj && Static_Function::IsObjLife(ObjRef(obj)); }

// Measured in x and y; a difference in z doesn't count against a range.
float Dist(Vector3 a, const GameObject* obj) {
  return Vector2::Distance(Vector2(a), Vector2(obj->transform->Position()));
}

// An object without IHeart reads as 0, which ByHeart then rejects.
float HeartOf(GameObject* obj) {
  IHeart* heart = obj->GetComponent<IHeart>();
  return heart ? heart->GetHeart() : 0.0f;
}

bool TerrainMatches(const Collider2D* c, const TypeTerrain& terrain) {
  GameObject* obj = ObjOf(c);
  IGetTypeTerrain* t = obj ? obj->GetComponent<IGetTypeTerrain>() : nullptr;
  return t && Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain);
}

// One pass in query order; a later candidate wins only when strictly better.
template <class Score, class Better>
ObjRef Pick(const Colliders& arr, Score score, Better better) {
  GameObject* best = nullptr;
  float bestScore = 0.0f;
  for (const Collider2D* c : arr) {
    GameObject* obj = ObjOf(c);
    float s = 0.0f;
    if (!obj || !score(obj, s)) continue;
    // The first scored candidate is taken without a comparison, because the starting bestScore of
    // 0 would beat real scores under Less. Scores 5, 3, 3 with Less give the first 3.
    if (!best || better(s, bestScore)) {
      best = obj;
      bestScore = s;
    }
  }
  return ObjRef(best);
}

bool Less(float a, float b) { return a < b; }
bool More(float a, float b) { return a > b; }

}  // namespace

// The radius is used as given, so callers whose range may be -1 pass it through Range first.
Colliders FindTargetParent::Overlap(TypeLayer layer, float radius) const {
  return engine::Physics2D::OverlapCircleAll(Vector2(transform->Position()), radius, TowerLayerMask(layer));
}

bool FindTargetParent::IsHero(const Collider2D* c) {
  GameObject* obj = ObjOf(c);
  return obj && obj->GetComponent<Sub_Hero>();
}

Colliders FindTargetParent::GetLisColli(TypeLayer layer, float ranger) {
  return Static_Function::CheckLisColli(transform->Position(), Overlap(layer, Range(ranger)));
}

// Candidates come from GetLisColli, so the sight filter applies to this search as well.
ObjRef FindTargetParent::FindTargetCheckTypeTerrainNotCheckWall(TypeLayer layer, TypeTerrain terrain, float ranger) {
  Colliders kept;
  for (Collider2D* c : GetLisColli(layer, ranger)) {
    if (TerrainMatches(c, terrain)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetCheckWall(TypeLayer layer, float ranger) {
  return GetTargetInArr(GetLisColli(layer, ranger));
}

ObjRef FindTargetParent::FindTargetCheckWall(TypeTerrain terrain, float ranger) {
  Colliders kept;
  for (Collider2D* c : GetLisColli(TypeLayer::Enemy, ranger)) {
    if (TerrainMatches(c, terrain)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetNotCheckWall(TypeLayer layer) {
  return GetTargetInArr(Overlap(layer, rangerToFindTarget));
}

ObjRef FindTargetParent::FindTargetNotCheckWall(TypeLayer layer, float rangerNotFind) {
  Colliders kept;
  Vector3 pos = transform->Position();
  for (Collider2D* c : Overlap(layer, rangerToFindTarget)) {
    GameObject* obj = ObjOf(c);
    if (!obj) continue;
    // With rangerNotFind 1, an enemy at distance 2 stays and one at exactly 1 is dropped, while a
    // hero at 0.5 stays.
    if (IsHero(c) || Dist(pos, obj) > rangerNotFind) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetNotCheckWall(TypeTerrain terrain, float ranger) {
  Colliders kept;
  for (Collider2D* c : Overlap(TypeLayer::Enemy, Range(ranger))) {
    if (TerrainMatches(c, terrain)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetInAngleCheckWall(const engine::Transform* ref, TypeLayer layer, float angleCheck,
                                                    float ranger) {
  Colliders kept;
  for (Collider2D* c : GetLisColli(layer, ranger)) {
    if (IsTargetInRangerAngle(ref, ObjOf(c), angleCheck)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetInAngleCheckWallHeroOk(const engine::Transform* ref, TypeLayer layer,
                                                          float angleCheck, float ranger) {
  Colliders kept;
  for (Collider2D* c : GetLisColli(layer, ranger)) {
    if (!IsTargetInRangerAngle(ref, ObjOf(c), angleCheck)) continue;
    // This return bypasses GetTargetInArr, so for a hero neither the choice mode nor its life test
    // takes part; earlier entries in kept are discarded.
    if (IsHero(c)) return ObjRef(ObjOf(c));
    kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetInAngleNotCheckWallHeroNotOk(const engine::Transform* ref, TypeLayer layer,
                                                                float angleCheck, float ranger) {
  Colliders kept;
  for (Collider2D* c : Overlap(layer, Range(ranger))) {
    if (IsTargetInRangerAngle(ref, ObjOf(c), angleCheck) && !IsHero(c)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetInAngleNotCheckWall(const engine::Transform* ref, TypeLayer layer, float angleCheck,
                                                       float ranger) {
  Colliders kept;
  for (Collider2D* c : Overlap(layer, Range(ranger))) {
    if (IsTargetInRangerAngle(ref, ObjOf(c), angleCheck)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

ObjRef FindTargetParent::FindTargetNotCheckWallHeroNotOk(TypeLayer layer, float /*angleCheck*/, float ranger) {
  Colliders kept;
  for (Collider2D* c : Overlap(layer, Range(ranger))) {
    // ObjOf has to be tested separately: IsHero answers false for a dead collider too, which would
    // otherwise pass as a non-hero.
    if (ObjOf(c) && !IsHero(c)) kept.push_back(c);
  }
  return GetTargetInArr(kept);
}

bool FindTargetParent::IsTargetInRangerAngle(const engine::Transform* ref, const GameObject* objToAttack,
                                             float angleCheck) const {
  // Runs before any position is read, because ObjOf may hand in null and the reference object may
  // be gone.
  if (!objToAttack || !objToAttack->IsAlive() || !objToAttack->ActiveInHierarchy() || !ref || !ref->IsAlive()) {
    return false;
  }
  Vector2 self(transform->Position());
  float a =
      GetAnglePlugin::AngleFromThreePos(self, Vector2(ref->Position()), Vector2(objToAttack->transform->Position()));
  // Strict: with angleCheck 30, a target at 29 passes and one at exactly 30 doesn't.
  return a < angleCheck;
}

// Keeps the order of the input, on which the tie rule in Pick depends.
Colliders FindTargetParent::CheckLisObjLife(const Colliders& arr) {
  Colliders alive;
  alive.reserve(arr.size());
  for (Collider2D* c : arr) {
    if (Alive(ObjOf(c))) alive.push_back(c);
  }
  return alive;
}

ObjRef FindTargetParent::GetTargetInArr(const Colliders& arr) {
  // A lone candidate skips the mode's own conditions, such as heart above 0 in ByHeart or an exit
  // distance above 1 in ByExit.
  if (arr.size() == 1) {
    GameObject* obj = ObjOf(arr[0]);
    return Alive(obj) ? ObjRef(obj) : ObjRef();
  }
  Colliders alive = CheckLisObjLife(arr);
  Vector3 pos = transform->Position();
  switch (typeTargetFind) {
    case TypeTargetFind::targetNeagest:
      // Here -1 means no distance limit, not rangerToFindTarget; the query has already bounded the
      // list.
      return TargetNearest(pos, alive, -1.0f);
    case TypeTargetFind::targetWeakest:
      return TargetWeak(alive);
    case TypeTargetFind::targetFarest:
      return TargetFarthest(pos, alive);
    case TypeTargetFind::targetStrongest:
      return TargetStrong(alive);
    case TypeTargetFind::targetEnemyNeartExitMost:
      return TargetEnemyNearTheExitMost(alive);
  }
  return ObjRef();
}

// The shared choices. `within` limits candidates to below that distance from `from`
// (no limit when it is infinite).
namespace {

// Every finite distance is below infinity, so the strict comparisons need no separate branch for
// "no limit".
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

ObjRef ByDistance(Vector3 pos, const Colliders& arr, bool farther, float within) {
  return Pick(
      arr,
      [pos, within](GameObject* obj, float& s) {
        if (!Alive(obj)) return false;
        s = Dist(pos, obj);
        return s < within;
      },
      farther ? More : Less);
}

ObjRef ByHeart(const Colliders& arr, bool weaker, Vector3 from, float within) {
  return Pick(
      arr,
      [from, within](GameObject* obj, float& s) {
        // The heart must be above 0, or the weakest choice would settle on objects without a heart
        // value. Hearts 0, 40, 25 give 25 as weakest and 40 as strongest.
        if (!(Dist(from, obj) < within) || !Alive(obj)) return false;
        s = HeartOf(obj);
        return s > 0.0f;
      },
      weaker ? Less : More);
}

ObjRef ByExit(const Colliders& arr, Vector3 from, float within) {
  return Pick(
      arr,
      [from, within](GameObject* obj, float& s) {
        IGetDistanWithExit* exit = obj->GetComponent<IGetDistanWithExit>();
        if (!exit || !Alive(obj) || !(Dist(from, obj) < within)) return false;
        int left = exit->GetDistanWithExit();
        s = static_cast<float>(left);
        // Candidates whose remaining distance is 1 or less are passed over: 1, 7, 4 gives 4.
        return left > 1;
      },
      Less);
}

}  // namespace

// Testing the range after the choice is enough here: if the nearest is out of range, so are the
// others. A range of -1 skips the test.
ObjRef FindTargetParent::TargetNearest(Vector3 pos, const Colliders& arr, float ranger) {
  ObjRef best = ByDistance(pos, arr, false, kNoLimit);
  if (best && ranger != -1.0f && !(Dist(pos, best.Get()) < ranger)) return ObjRef();
  return best;
}

// The query is centred on the component, while nearness is measured from pos. A range of -1
// becomes rangerToFindTarget in the query and adds no second limit afterwards.
ObjRef FindTargetParent::TargetNearest(Vector3 pos, float ranger) {
  return TargetNearest(pos, GetLisColli(TypeLayer::Enemy, ranger), ranger);
}

ObjRef FindTargetParent::TargetFarthest(Vector3 pos, const Colliders& arr) {
  return ByDistance(pos, arr, true, kNoLimit);
}

// The limit must apply before the choice, since the farthest candidate may be outside it while a
// nearer one is inside: distances 2, 4, 6 with range 5 give 4.
ObjRef FindTargetParent::TargetFarthest(Vector3 pos, const Colliders& arr, float ranger) {
  return ByDistance(pos, arr, true, ranger);
}

// The zero vector is a mere placeholder, as no distance counts without a limit.
ObjRef FindTargetParent::TargetWeak(const Colliders& arr) { return ByHeart(arr, true, Vector3(), kNoLimit); }

// Unlike the static form, this measures rangerCheck from the component's own position.
ObjRef FindTargetParent::TargetWeak(const Colliders& arr, float rangerCheck) const {
  return ByHeart(arr, true, transform->Position(), rangerCheck);
}

ObjRef FindTargetParent::TargetStrong(const Colliders& arr) { return ByHeart(arr, false, Vector3(), kNoLimit); }

ObjRef FindTargetParent::TargetStrong(const Colliders& arr, float rangerCheck) const {
  return ByHeart(arr, false, transform->Position(), rangerCheck);
}

ObjRef FindTargetParent::TargetEnemyNearTheExitMost(const Colliders& arr) { return ByExit(arr, Vector3(), kNoLimit); }

ObjRef FindTargetParent::TargetEnemyNearTheExitMost(Vector3 pos, const Colliders& arr, float ranger) {
  return ByExit(arr, pos, ranger);
}

}  // namespace game
