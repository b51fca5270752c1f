/*
 * Answers the battle's targeting questions and does its small transform jobs, keeping no state
 * beyond the cached layer numbers and the shared parking holder. A layer value goes through
 * TypeLayerName to an engine layer number and from there to a mask, which CheckLisColli uses for
 * its point query. The range test builds on IsObjLife, so a target that is dead or in a tunnel is
 * out of range at any distance. The transform helpers check their pointers first and change
 * nothing when one is missing.
 */
#include "game/foundation/geometry/Static_Function.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace game {

Static_Function::ObjRef Static_Function::objToDestroy;

// One shared flag is enough: an enemy with isFly and isLand matches a cannon that has only isLand.
// A side with no flag set matches nothing.
bool Static_Function::IsSameTypeTerrain(const TypeTerrain& enemyTypeTerrain, const TypeTerrain& cannonTypeTerrain) {
  if (enemyTypeTerrain.isFly && cannonTypeTerrain.isFly) return true;
  if (enemyTypeTerrain.isLand && cannonTypeTerrain.isLand) return true;
  if (enemyTypeTerrain.isSea && cannonTypeTerrain.isSea) return true;
  return false;
}

bool Static_Function::IsSameTypeTerrain(const ObjRef& objEnemy, const ObjRef& objCannon) {
  IGetTypeTerrain* enemy = objEnemy ? objEnemy->GetComponent<IGetTypeTerrain>() : nullptr;
  IGetTypeTerrain* cannon = objCannon ? objCannon->GetComponent<IGetTypeTerrain>() : nullptr;
  if (!enemy || !cannon) {
    engine::Log::Warning("Static_Function.IsSameTypeTerrain: an object is missing or has no terrain, no match");
    return false;
  }
  return IsSameTypeTerrain(enemy->GetTypeTerrain(), cannon->GetTypeTerrain());
}

namespace {
// The layer table is fixed for the run, so each battle layer's number is looked up by name
// once; the battle asks for masks many times a frame.
constexpr int kTypeLayers = 9;
// The table is filled on the first call and kept, so the engine's layer names must be in place
// before then; a name not found at that moment stays unresolved for the run.
const std::array<int, kTypeLayers>& LayerNumbers() {
  static const std::array<int, kTypeLayers> numbers = [] {
    std::array<int, kTypeLayers> n{};
    // The enumeration must run from 0 without gaps up to kTypeLayers - 1, here 0 to 8, because the
    // index is cast straight to a TypeLayer.
    for (int i = 0; i < kTypeLayers; ++i)
      n[static_cast<size_t>(i)] = engine::LayerMask::NameToLayer(TypeLayerName(static_cast<TypeLayer>(i)));
    return n;
  }();
  return numbers;
}
}  // namespace

// A negative layer number must not reach LayerMask::Of, so an unknown layer becomes 0, a mask that
// selects nothing.
int Static_Function::GetMask(TypeLayer tLayer) {
  const int layer = GetNameToLayer(tLayer);
  return layer >= 0 ? engine::LayerMask::Of(layer).value : 0;
}

int Static_Function::GetNameToLayer(TypeLayer tLayer) {
  const int i = static_cast<int>(tLayer);
  // The range test guards the array index below. A value added to the enumeration without raising
  // kTypeLayers still works, but is looked up by name on each call.
  if (i < 0 || i >= kTypeLayers) return engine::LayerMask::NameToLayer(TypeLayerName(tLayer));
  return LayerNumbers()[static_cast<size_t>(i)];
}

bool Static_Function::IsObjLife(const ObjRef& objCheck) {
  // Any failure while asking reads as "not alive"; the targeting code relies on that.
  try {
    GameObject* obj = objCheck.Get();
    if (!obj) return false;
    ICanAttacked* canAttacked = obj->GetComponent<ICanAttacked>();
    if (!canAttacked || !canAttacked->IsCanAttacked()) return false;
    IHeart* heart = obj->GetComponent<IHeart>();
    // Written as a negated "greater than" so that a NaN heart count also reads as dead.
    if (!heart || !(heart->GetHeart() > 0.0f)) return false;
    // The tunnel interface is required: an object without IEnemyInTunnel counts as not alive, even
    // with hearts left.
    IEnemyInTunnel* tunnel = obj->GetComponent<IEnemyInTunnel>();
    if (!tunnel || tunnel->GetIsInTunnel()) return false;
    // The answers above may have destroyed the object.
    return objCheck && obj->ActiveInHierarchy();
  } catch (...) {
    return false;
  }
}

// IsObjLife runs first, which makes the dereference of objCheck below valid; the center only has
// to exist. At a distance of exactly 5 with ranger 5 the answer is false.
bool Static_Function::IsObjInRanger(const ObjRef& objCheck, const ObjRef& objCenter, float ranger) {
  if (!IsObjLife(objCheck) || !objCenter) return false;
  engine::Vector2 a(objCheck->transform->Position());
  engine::Vector2 b(objCenter->transform->Position());
  return engine::Vector2::Distance(a, b) < ranger;
}

std::vector<engine::Collider2D*> Static_Function::CheckLisColli(Vector3 posCenter,
                                                                const std::vector<engine::Collider2D*>& lisColli2D) {
  engine::LayerMask throughAll{GetMask(TypeLayer::CanGunThroughAllWall)};
  // Inside the zone the list goes back as it came, so it may still hold null or destroyed
  // colliders; the loop below drops those.
  if (engine::Physics2D::OverlapPoint(engine::Vector2(posCenter), throughAll)) return lisColli2D;
  std::vector<engine::Collider2D*> inSight;
  inSight.reserve(lisColli2D.size());
  for (engine::Collider2D* c : lisColli2D) {
    // A destroyed collider (or one on a destroyed object) counts as a missing target.
    engine::Handle<Transform> tra = (c && c->IsAlive()) ? c->transform : nullptr;
    if (!WallBetween(posCenter, tra)) inSight.push_back(c);
  }
  return inSight;
}

bool Static_Function::WallBetween(Vector3 /*pCenter*/, const engine::Handle<Transform>& traTarget) {
  return !traTarget;
}

void Static_Function::ScaleObjFlowTarget(Transform* objToScale, float highObj, Transform* objTarget) {
  if (!objToScale || !objToScale->IsAlive() || !objTarget || !objTarget->IsAlive()) {
    engine::Log::Debug("Static_Function.ScaleObjFlowTarget: missing beam or target, nothing stretched");
    return;
  }
  Vector3 posTarget = objTarget->Position();
  // The target may name its own aim point, and it is told which beam is asking; without IGetPos
  // the beam reaches for the transform's position.
  if (IGetPos* getPos = objTarget->gameObject->GetComponent<IGetPos>()) {
    posTarget = getPos->GetPos(TypeGetPos::posCurrent, objToScale->gameObject);
  }
  ScaleObjFlowTarget(objToScale, highObj, posTarget);
}

void Static_Function::ScaleObjFlowTarget(Transform* objToScale, float highObj, Vector3 posTarget) {
  if (!objToScale || !objToScale->IsAlive()) {
    engine::Log::Debug("Static_Function.ScaleObjFlowTarget: missing beam, nothing stretched");
    return;
  }
  float h = highObj;
  const Transform* ancestor = objToScale->Parent();
  // The beam's world height is its sprite height times the y scales above it, so those are folded
  // in for up to four ancestors. Its own scale stays out because it is about to be replaced. With
  // highObj 2 and one parent scaled 0.5, h is 1, and a target 6 away gives a y scale of 6.
  for (int i = 0; i < 4 && ancestor; ++i, ancestor = ancestor->Parent()) h *= ancestor->LocalScale().y;
  // A zero (or broken) height would give an infinite or NaN scale that colliders and
  // drawing cannot use; the beam keeps its last length instead.
  if (h == 0.0f || !std::isfinite(h)) {
    engine::Log::Warning("Static_Function.ScaleObjFlowTarget: height or ancestor y scale is 0, scale kept");
    return;
  }
  float d = engine::Vector2::Distance(engine::Vector2(objToScale->Position()), engine::Vector2(posTarget));
  Vector3 scale = objToScale->LocalScale();
  // Only y changes: width and rotation stay as they are, so the beam must already point at the
  // target. A target at the beam's own position gives a y scale of 0.
  objToScale->SetLocalScale(Vector3(scale.x, d / h, scale.z));
}

void Static_Function::SetPositionTra(Transform* tra, Transform* traTarget, bool isSetParent) {
  if (!tra || !tra->IsAlive() || !traTarget || !traTarget->IsAlive()) {
    engine::Log::Warning("Static_Function.SetPositionTra: missing transform, nothing moved");
    return;
  }
  if (!isSetParent) {
    Vector3 target = traTarget->Position();
    tra->SetPosition(Vector3(target.x, target.y, tra->Position().z));
    return;
  }
  tra->SetParent(traTarget, true);
  // The z is read after SetParent, when it is relative to the new parent; a value read earlier
  // would belong to the old one.
  tra->SetLocalPosition(Vector3(0.0f, 0.0f, tra->LocalPosition().z));
}

Static_Function::ObjRef Static_Function::GetObjInLis(std::vector<ObjRef>& lisObj) {
  size_t i = 0;
  while (i < lisObj.size() && !lisObj[i]) ++i;
  if (i == lisObj.size()) {
    lisObj.clear();
    return ObjRef();
  }
  // Copied before the erase, which removes this entry too. From [gone, gone, A, B] the index stops
  // at 2, three entries go, A is returned and [B] remains.
  ObjRef found = lisObj[i];
  lisObj.erase(lisObj.begin(), lisObj.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  return found;
}

void Static_Function::CreatObjToDestroyAndSetChild(GameObject* objSetChild) {
  if (!objSetChild || !objSetChild->IsAlive()) {
    engine::Log::Warning("Static_Function.CreatObjToDestroyAndSetChild: missing object, nothing parked");
    return;
  }
  // The handle reads empty again once the holder is destroyed, so the next call builds a new one.
  if (!objToDestroy) {
    GameObject* holder = GameObject::Create("ToDestroy");
    // With the holder off, whatever is parked under it is inactive in the hierarchy, which also
    // makes IsObjLife false for it.
    holder->SetActive(false);
    objToDestroy = holder;
  }
  objSetChild->transform->SetParent(objToDestroy->transform, true);
}

}  // namespace game
