/*
 * Turns the lanes drawn on a map into lists of roads and answers queries by kind, road index and
 * lane. Build works in a fixed sequence: lanes are grouped and cloned before they are sampled, and
 * the spawn markers and normal land roads are gathered from sampled lanes. A path query goes from
 * Registry through GetLisRoad to a lane, and MakePath turns that lane into a record. A road index
 * is a position in its kind's list, so the lists must keep their order once built.
 */
#include "game/battlefield/roads/RoundController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Transform;

Handle<RoundController> RoundController::instan;
// These are static and outlive a single registry, so Build clears them before it looks for the new
// map's parents.
Handle<GameObject> RoundController::objParentLand;
Handle<GameObject> RoundController::objParentSea;
Handle<GameObject> RoundController::objParentSky;
Handle<GameObject> RoundController::objParentFlyDropSoldier;
std::array<Handle<GameObject>, 5> RoundController::objParentLandDropSoldier;

namespace {

// The grouped kinds in building order.
constexpr TypeRoadDraw kGroupedKinds[] = {TypeRoadDraw::land,
                                          TypeRoadDraw::sea,
                                          TypeRoadDraw::sky,
                                          TypeRoadDraw::landDropSoldier1,
                                          TypeRoadDraw::landDropSoldier2,
                                          TypeRoadDraw::landDropSoldier3,
                                          TypeRoadDraw::landDropSoldier4,
                                          TypeRoadDraw::landDropSoldier5,
                                          TypeRoadDraw::flyDropSoldier};

// The kinds in the order their spawn markers are collected.
constexpr TypeRoadDraw kMarkerKinds[] = {TypeRoadDraw::flyDropSoldier,   TypeRoadDraw::land,
                                         TypeRoadDraw::landDropSoldier1, TypeRoadDraw::landDropSoldier2,
                                         TypeRoadDraw::landDropSoldier3, TypeRoadDraw::landDropSoldier4,
                                         TypeRoadDraw::landDropSoldier5, TypeRoadDraw::sea,
                                         TypeRoadDraw::seaDropSoldier1,  TypeRoadDraw::seaDropSoldier2,
                                         TypeRoadDraw::seaDropSoldier3,  TypeRoadDraw::seaDropSoldier4,
                                         TypeRoadDraw::seaDropSoldier5,  TypeRoadDraw::sky};

// PosArray(true) is evaluated first and collects the flagged points, which the walk then turns
// into indices.
void SampleLane(DrawPath& lane) { lane.DrawPathHelper(lane.PosArray(true), true); }

// The static queries come through here, so a missing registry is logged and reaches them as null.
RoundController* Registry() {
  RoundController* r = RoundController::instan.Get();
  if (!r) RoundController::DebugLog();
  return r;
}

}  // namespace

std::string RoundController::GroupParentName(TypeRoadDraw kind) {
  switch (kind) {
    case TypeRoadDraw::land:
      return "ParentRoadLand";
    case TypeRoadDraw::sea:
      return "ParentRoadSea";
    case TypeRoadDraw::sky:
      return "ParentRoadSky";
    case TypeRoadDraw::flyDropSoldier:
      return "ParentRoadFlyDropSoldier";
    case TypeRoadDraw::landDropSoldier1:
    case TypeRoadDraw::landDropSoldier2:
    case TypeRoadDraw::landDropSoldier3:
    case TypeRoadDraw::landDropSoldier4:
    case TypeRoadDraw::landDropSoldier5:
      // The land drop kinds are the odd values 5 to 13, so 5 gives (5 - 3) / 2 = 1 and 13 gives 5,
      // the number at the end of the name.
      return "ParentRoadLandDropSoldier" + std::to_string((static_cast<int>(kind) - 3) / 2);
    default:
      return "";
  }
}

// Returns the address of the slot so that Build can both clear and fill it. It is null for kinds
// without a group parent; callers dereference it unchecked and so must stay within kGroupedKinds.
Handle<GameObject>* RoundController::ParentSlot(TypeRoadDraw kind) {
  switch (kind) {
    case TypeRoadDraw::land:
      return &objParentLand;
    case TypeRoadDraw::sea:
      return &objParentSea;
    case TypeRoadDraw::sky:
      return &objParentSky;
    case TypeRoadDraw::flyDropSoldier:
      return &objParentFlyDropSoldier;
    case TypeRoadDraw::landDropSoldier1:
    case TypeRoadDraw::landDropSoldier2:
    case TypeRoadDraw::landDropSoldier3:
    case TypeRoadDraw::landDropSoldier4:
    case TypeRoadDraw::landDropSoldier5:
      // Zero-based, unlike the name suffix: kind 5 gives slot 0 and kind 13 gives slot 4.
      return &objParentLandDropSoldier[static_cast<size_t>((static_cast<int>(kind) - 5) / 2)];
    default:
      return nullptr;
  }
}

void RoundController::DebugLog() { MyDebug::Log("Chua Add RoundController"); }

void RoundController::Awake() {
  // The first live registry keeps its place; a later one returns before building and its object is
  // not switched off here.
  if (RoundController* other = instan.Get(); other && other != this) return;
  instan = this;
  // On "ChooseMap" the registry is still published, but its lists stay empty and path queries
  // return null.
  if (engine::Engine::ActiveSceneName() != "ChooseMap") Build();
  gameObject->SetActive(false);
}

void RoundController::Build() {
  // The negated comparison also catches NaN, which would pass a plain "less than" test and spread
  // into the clone positions.
  if (!(withOfLane >= 0.02f)) withOfLane = 0.02f;
  for (TypeRoadDraw kind : kGroupedKinds) ParentSlot(kind)->Reset();
  if (isSortObjRoad) {
    // The template is already grouped here, so parents are found by exact name. A kind whose
    // parent is absent keeps an empty slot and ends up with no roads.
    for (Transform* child : transform->Children()) {
      for (TypeRoadDraw kind : kGroupedKinds)
        if (child->gameObject->Name() == GroupParentName(kind)) *ParentSlot(kind) = child->gameObject;
    }
  } else {
    MyDebug::Log("Hãy tích chọn isSort = true ở Rounds_Controller để tối ưu hơn chút khi play");
    GroupLanes();
  }

  for (TypeRoadDraw kind : kGroupedKinds) BuildGroupedKind(kind, ParentSlot(kind)->Get());

  // Boat lanes stay directly under the controller and get no clones, so each forms a road of one
  // lane. The loop runs over a copy of the child list, because sampling may detach objects from
  // the hierarchy.
  for (Transform* child : std::vector<Transform*>(transform->Children())) {
    DrawPath* lane = child->gameObject->GetComponent<DrawPath>();
    if (!lane || !IsRoadSeaDropSoldier(lane->typeRoadDraw)) continue;
    Road road;
    SampleLane(*lane);
    road.lisDrawPathChil->emplace_back(lane);
    GetLisRoad(lane->typeRoadDraw).push_back(std::move(road));
  }

  for (TypeRoadDraw kind : kMarkerKinds) {
    for (Road& road : GetLisRoad(kind)) {
      // Lane 0 alone is read: the clones are copies of the same control points, and counting their
      // markers too would list one authored spawn point many times.
      DrawPath* lane0 = road.lisDrawPathChil->empty() ? nullptr : road.lisDrawPathChil->front().Get();
      if (!lane0) continue;
      for (const auto& marker : *lane0->lisPosAppearEnemyInMapScript) {
        lisAllPosAppearEnemyInMapScript->push_back(marker);
        if (IsRoadLandFamily(kind))
          lisPosAppearEnemyInMapScriptLand->push_back(marker);
        else if (IsRoadSeaFamily(kind))
          lisPosAppearEnemyInMapScriptSea->push_back(marker);
        else
          lisPosAppearEnemyInMapScriptSky->push_back(marker);
      }
    }
  }

  // The entry keeps the index from lisRoadLand, not its own position. If road 1 of three is for
  // flyers only, the entries carry 0 and 2, and those numbers still work with the other queries.
  for (size_t i = 0; i < lisRoadLand.size(); ++i) {
    DrawPath* lane0 = lisRoadLand[i].lisDrawPathChil->empty() ? nullptr : lisRoadLand[i].lisDrawPathChil->front().Get();
    if (lane0 && !lane0->isOnlyEnemyFromFly)
      lisRoadLandNormal.emplace_back(static_cast<int>(i), lisRoadLand[i].lisDrawPathChil);
  }
}

void RoundController::GroupLanes() {
  // This copy stays complete while lanes are moved out from under the controller, so later kinds
  // still find theirs.
  std::vector<Transform*> children = transform->Children();
  for (TypeRoadDraw kind : kGroupedKinds) {
    std::vector<Transform*> group;
    for (Transform* child : children) {
      DrawPath* lane = child->gameObject->GetComponent<DrawPath>();
      if (lane && lane->typeRoadDraw == kind) group.push_back(child);
    }
    // No parent is made for an unused kind; its slot stays empty and BuildGroupedKind leaves that
    // kind without roads.
    if (group.empty()) continue;
    GameObject* parent = GameObject::Create(GroupParentName(kind));
    parent->transform->SetParent(transform, false);
    parent->transform->SetLocalPosition(engine::Vector3::Zero());
    // The lanes keep their world position, so grouping does not move what was drawn.
    for (Transform* lane : group) lane->SetParent(parent->transform, true);
    *ParentSlot(kind) = parent;
  }
}

// Adds one jittered copy of the drawn lane to its road. It has to run before the prototype is
// sampled, while its lists are still unfilled and its drop triggers still attached.
void RoundController::MakeClone(DrawPath& prototype, Transform* roadObject) {
  GameObject* copy = engine::Engine::Clone(prototype.gameObject, roadObject);
  if (!copy) return;
  copy->transform->SetPosition(prototype.transform->Position());
  copy->transform->SetRotation(transform->Rotation());
  DrawPath* lane = copy->GetComponent<DrawPath>();
  if (!lane) return;
  // The clone's holder is its own child at the place the prototype's holder has.
  lane->tranPosInRoundParent.Reset();
  // The holder is matched by sibling index, which works only if it is a direct child of the
  // prototype. Otherwise the clone is left without a holder and is not jittered.
  if (Transform* holder = prototype.tranPosInRoundParent.Get(); holder && holder->Parent() == prototype.transform)
    lane->tranPosInRoundParent = copy->transform->GetChild(holder->GetSiblingIndex());
  Transform* points = lane->tranPosInRoundParent.Get();
  if (!points) return;
  float n = static_cast<float>(numberPathEachRoad);
  float w = withOfLane;
  // Point 0 is not shifted, so the clones begin where the drawn lane does and spread out from the
  // next point on.
  for (int i = 1; i < points->ChildCount(); ++i) {
    Transform* point = points->GetChild(i);
    float rx = engine::Random::Range(-w * n, w * n);
    float ry = engine::Random::Range(-w * n, w * n);
    engine::Vector3 p = point->Position();
    // Dividing by n cancels the factor in the range, so the shift is at most w on either axis:
    // with w = 0.44 and n = 20 a draw within 8.8 becomes a shift within 0.44. n is at least 1,
    // since the calling loop does not run otherwise. z is kept.
    point->SetPosition({p.x + rx / n, p.y + ry / n, p.z});
  }
}

// Wraps each drawn lane in a road object, clones it there, then samples the results. The order of
// the lanes under the parent becomes the road index.
void RoundController::BuildGroupedKind(TypeRoadDraw kind, GameObject* parent) {
  std::vector<Road>& roads = GetLisRoad(kind);
  roads.clear();
  if (!parent || parent->transform->ChildCount() == 0) return;
  // Taken before any road object is added, so the loop below wraps the drawn lanes and not the new
  // wrappers.
  std::vector<Transform*> prototypes = parent->transform->Children();
  std::vector<Transform*> roadObjects;
  for (size_t i = 0; i < prototypes.size(); ++i) {
    GameObject* roadObject = GameObject::Create("Road" + std::to_string(i));
    roadObject->transform->SetParent(parent->transform, false);
    prototypes[i]->SetParent(roadObject->transform, true);
    // The drawn lane has to be child 0: the clone loop fetches it by that index, and the road's
    // lane 0 decides admission and supplies the spawn markers.
    prototypes[i]->SetSiblingIndex(0);
    roadObjects.push_back(roadObject->transform);
  }
  for (Transform* roadObject : roadObjects) {
    DrawPath* prototype = roadObject->GetChild(0)->gameObject->GetComponent<DrawPath>();
    if (!prototype) continue;
    // The count excludes the drawn lane, so 20 gives a road of 21 lanes.
    for (int c = 0; c < numberPathEachRoad; ++c) MakeClone(*prototype, roadObject);
  }
  // Sibling order is made to match the road index before sampling starts.
  for (size_t i = 0; i < roadObjects.size(); ++i) roadObjects[i]->SetSiblingIndex(static_cast<int>(i));
  for (Transform* roadObject : roadObjects) {
    Road road;
    for (Transform* child : roadObject->Children()) {
      DrawPath* lane = child->gameObject->GetComponent<DrawPath>();
      if (!lane) continue;
      SampleLane(*lane);
      road.lisDrawPathChil->emplace_back(lane);
    }
    // A road is added even when no lane was found in it, so the indices of the roads after it do
    // not shift. Readers therefore check for an empty lane list.
    roads.push_back(std::move(road));
  }
}

std::vector<Road>& RoundController::GetLisRoad(TypeRoadDraw kind) {
  int v = static_cast<int>(kind);
  switch (kind) {
    case TypeRoadDraw::land:
      return lisRoadLand;
    case TypeRoadDraw::sea:
      return lisRoadSea;
    case TypeRoadDraw::sky:
      return lisRoadSky;
    case TypeRoadDraw::flyDropSoldier:
      return lisRoadFlyDropSoldier;
    default:
      break;
  }
  // Even values are sea drop kinds and odd ones land drop kinds, paired by number: 4 and 5 both
  // give pair 0, 12 and 13 both give pair 4. A value outside the known kinds is logged and
  // answered with the land roads.
  if (v >= 4 && v <= 13) {
    size_t pair = static_cast<size_t>((v - 4) / 2);
    return v % 2 == 0 ? lisRoadSeaDropSoldier[pair] : lisRoadLandDropSoldier[pair];
  }
  MyDebug::Log("_type truyen vao ham GetLisRoad co van de _type: " + std::to_string(v));
  return lisRoadLand;
}

// An index out of range is clamped: with three roads, 7 is logged and becomes 2, while -1 becomes
// 0 silently. The returned list is the road's own, so a change to it changes the road.
std::shared_ptr<LisDrawPath> RoundController::GetLisDrawPath(TypeRoadDraw kind, int indexRoad) {
  std::vector<Road>& roads = GetLisRoad(kind);
  if (roads.empty()) return nullptr;
  int last = static_cast<int>(roads.size()) - 1;
  if (indexRoad > last) {
    engine::Log::Error("GetLisDrawPath out index");
    indexRoad = last;
  }
  if (indexRoad < 0) indexRoad = 0;
  return roads[static_cast<size_t>(indexRoad)].lisDrawPathChil;
}

DrawPath* RoundController::GetDrawPathNotRandomInRoadIndex(TypeRoadDraw kind, int indexRoad, int lane) {
  std::shared_ptr<LisDrawPath> lanes = GetLisDrawPath(kind, indexRoad);
  if (!lanes || lanes->empty()) return nullptr;
  int count = static_cast<int>(lanes->size());
  // -1 asks for a random lane; other values are clamped, so -5 gives lane 0 and 50 of 21 lanes
  // gives lane 20. The random upper bound must be exclusive, or the index would run past the list.
  lane = lane == -1 ? engine::Random::Range(0, count) : std::clamp(lane, 0, count - 1);
  return (*lanes)[static_cast<size_t>(lane)].Get();
}

DrawPath* RoundController::GetDrawPathRandomInRoadIndex(TypeRoadDraw kind, int indexRoad) {
  return GetDrawPathNotRandomInRoadIndex(kind, indexRoad, -1);
}

std::shared_ptr<IntityPath> RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw kind, int indexRoad, int lane) {
  RoundController* r = Registry();
  if (!r) return nullptr;
  DrawPath* path = r->GetDrawPathNotRandomInRoadIndex(kind, indexRoad, lane);
  // MakePath is given the index as it was asked for, not the clamped one.
  return path ? path->MakePath(kind, indexRoad) : nullptr;
}

std::shared_ptr<IntityPath> RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw kind) {
  // For a kind without roads the drawn index does not matter, because the lookup then finds an
  // empty list and the result is null.
  return GetIntityPathOnRoadIndex(kind, engine::Random::Range(0, GetIndexMaxOnRoadType(kind)), -1);
}

// Unlike the general query this one does not clamp: an index that is not a normal land road, such
// as one for flyers only, gives null. -1 draws among the normal roads.
std::shared_ptr<IntityPath> RoundController::GetIntityPathRoadLandNormal(int indexRoad) {
  RoundController* r = Registry();
  if (!r || r->lisRoadLandNormal.empty()) return nullptr;
  const RoadLandNormal* entry = nullptr;
  if (indexRoad == -1) {
    entry = &r->lisRoadLandNormal[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(r->lisRoadLandNormal.size())))];
  } else {
    for (const RoadLandNormal& e : r->lisRoadLandNormal)
      if (e.roadIndex == indexRoad) {
        entry = &e;
        break;
      }
  }
  if (!entry || !entry->lisDrawPathChil || entry->lisDrawPathChil->empty()) return nullptr;
  const LisDrawPath& lanes = *entry->lisDrawPathChil;
  DrawPath* lane = lanes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))].Get();
  return lane ? lane->MakePath(TypeRoadDraw::land, entry->roadIndex) : nullptr;
}

std::shared_ptr<IntityPath> RoundController::GetIntityPathOther(const IntityPath& path) {
  // The lane is drawn afresh from the same road, so it can turn out to be the one the caller
  // already has.
  return GetIntityPathOnRoadIndex(path.typeRoadDraw, path.indexRoad, -1);
}

// This is the number of roads, one above the highest valid index, and 0 without a registry.
int RoundController::GetIndexMaxOnRoadType(TypeRoadDraw kind) {
  RoundController* r = Registry();
  return r ? static_cast<int>(r->GetLisRoad(kind).size()) : 0;
}

std::vector<int> RoundController::RoadsAdmitting(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level) {
  std::vector<int> out;
  std::vector<Road>& roads = GetLisRoad(kind);
  for (size_t i = 0; i < roads.size(); ++i) {
    // Lane 0 speaks for the whole road, and a road without lanes admits nobody. If both level
    // flags are set the boss flag decides, though the callers here handle that case themselves.
    DrawPath* lane0 = roads[i].lisDrawPathChil->empty() ? nullptr : roads[i].lisDrawPathChil->front().Get();
    if (!lane0) continue;
    bool admits = level.isEnemyBoss ? lane0->typeEnemyCanMoveInThisRoad.isEnemyBoss
                                    : lane0->typeEnemyCanMoveInThisRoad.isEnemyNormal;
    if (admits) out.push_back(static_cast<int>(i));
  }
  return out;
}

int RoundController::GetIndexRoadRandom(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level) {
  RoundController* r = Registry();
  if (!r) return 0;
  // A level with both flags skips the admission check and draws from all roads of the kind.
  if (level.isEnemyNormal && level.isEnemyBoss)
    return engine::Random::Range(0, static_cast<int>(r->GetLisRoad(kind).size()));
  // A level with neither flag gets an empty list and so ends at -1, like a level that no road
  // admits.
  std::vector<int> roads =
      (level.isEnemyNormal || level.isEnemyBoss) ? r->RoadsAdmitting(kind, level) : std::vector<int>{};
  if (roads.empty()) {
    MyDebug::Log("GetIndexRoadRandom: no road of kind " + std::to_string(static_cast<int>(kind)) +
                 " admits the enemy level");
    return -1;
  }
  return engine::Random::Pick(roads);
}

int RoundController::GetIndexRoadMax(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level) {
  RoundController* r = Registry();
  if (!r) return 0;
  if (level.isEnemyNormal && level.isEnemyBoss) return static_cast<int>(r->GetLisRoad(kind).size());
  if (!level.isEnemyNormal && !level.isEnemyBoss) return 0;
  // A count of admitting roads, not a road index: if roads 0 and 3 admit the level, the result is
  // 2.
  return static_cast<int>(r->RoadsAdmitting(kind, level).size());
}

// Hands out the registry's own list, so callers share it and should not alter it. An empty choice
// is logged and returned as null, never as an empty list.
std::shared_ptr<std::vector<Handle<PosAppearEnemyInMap>>> RoundController::GetLisPosAppearEnemyInMap(
    TypeGetPointToAppearEnemy type) {
  if (lisAllPosAppearEnemyInMapScript->empty()) {
    MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy random -> XEM LẠI BƯỚC TẠO MAP");
    return nullptr;
  }
  switch (type) {
    case TypeGetPointToAppearEnemy::pointInAllRoad:
      return lisAllPosAppearEnemyInMapScript;
    case TypeGetPointToAppearEnemy::pointInRoadLand:
      if (!lisPosAppearEnemyInMapScriptLand->empty()) return lisPosAppearEnemyInMapScriptLand;
      MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường đất liền -> XEM LẠI BƯỚC TẠO MAP");
      return nullptr;
    case TypeGetPointToAppearEnemy::pointInRoadSea:
      if (!lisPosAppearEnemyInMapScriptSea->empty()) return lisPosAppearEnemyInMapScriptSea;
      MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường biển -> XEM LẠI BƯỚC TẠO MAP");
      return nullptr;
    // Besides the sky type, any value not named above ends here.
    default:
      if (!lisPosAppearEnemyInMapScriptSky->empty()) return lisPosAppearEnemyInMapScriptSky;
      MyDebug::Log("Bản đồ này chưa được đính điểm xuất hiện enemy đường hàng không -> XEM LẠI BƯỚC TẠO MAP");
      return nullptr;
  }
}

Handle<PosAppearEnemyInMap> RoundController::GetPosAppearEnemyRandomInMap(TypeGetPointToAppearEnemy type) {
  auto lis = GetLisPosAppearEnemyInMap(type);
  if (!lis || lis->empty()) return nullptr;
  return engine::Random::Pick(*lis);
}

Handle<PosAppearEnemyInMap> RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy type) {
  RoundController* r = Registry();
  return r ? r->GetPosAppearEnemyRandomInMap(type) : nullptr;
}

std::shared_ptr<std::vector<Handle<PosAppearEnemyInMap>>> RoundController::GetLisPosAppearEnemyInMapStatic(
    TypeGetPointToAppearEnemy type) {
  RoundController* r = Registry();
  return r ? r->GetLisPosAppearEnemyInMap(type) : nullptr;
}

// Lanes whose handle no longer resolves are skipped. lisRoadLandNormal is left out because it
// shares the lane lists of lisRoadLand and would count them twice.
size_t RoundController::MemoryOfLanes() const {
  size_t bytes = 0;
  auto add = [&bytes](const std::vector<Road>& roads) {
    for (const Road& road : roads)
      for (const auto& lane : *road.lisDrawPathChil)
        if (DrawPath* p = lane.Get()) bytes += p->MemoryOfLists();
  };
  for (const auto* roads : {&lisRoadLand, &lisRoadSea, &lisRoadSky, &lisRoadFlyDropSoldier}) add(*roads);
  for (const auto& roads : lisRoadSeaDropSoldier) add(roads);
  for (const auto& roads : lisRoadLandDropSoldier) add(roads);
  return bytes;
}

}  // namespace game
