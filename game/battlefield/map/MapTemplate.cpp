/*
 * Turns a map's JSON into a checked MapTemplate and then into the objects of a battle map.
 * RegisterFolder loads the map files of a folder and registers a builder for those accepted; Load
 * reads one file through FromJson, and Build later makes the object tree from the result. During
 * parsing a single Reader holds the first fault, and FromJson tests it before the steps that rely
 * on earlier ones. Build does not check values again, so a new limit on the data belongs in the
 * parsing half.
 */
#include "game/battlefield/map/MapTemplate.h"

#include <cmath>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battlefield/map/MapCheckScene.h"
#include "game/battlefield/masks/MaskOnePlane.h"
#include "game/battlefield/roads/DrawPath.h"
#include "game/battlefield/roads/PosAppearEnemyInMap.h"
#include "game/battlefield/roads/PosCheckFlyToDropSoldier.h"
#include "game/battlefield/roads/PosSpecial.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/battlefield/spots/LisPosToCheckCanPut.h"
#include "game/battlefield/walls/WallNotGunOver.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/entry/PosFirstAppearHero.h"
#include "game/presentation/buttons/ChangeSpriteMap.h"

namespace game {

using engine::GameObject;
using engine::JsonValue;
using engine::Vector2;
using engine::Vector3;

namespace {

// Coordinates farther out than this are a typing slip, not a map.
constexpr double kMaxCoordinate = 1000.0;

// Reading stops at the first fault, which names where it is.
struct Reader {
  std::string fault;

  // Returns false so that a check can end with return Fail(...). A later fault does not replace
  // the first, which lets FromJson run a few more checks after a fault without losing the message.
  bool Fail(const std::string& why) {
    if (fault.empty()) fault = why;
    return false;
  }

  // Both bounds are inclusive. out is written only on success, so a refused value leaves what the
  // caller had there.
  bool Number(const JsonValue& v, double lo, double hi, double& out, const std::string& what) {
    if (!v.is_number()) return Fail(what + " is not a number");
    double d = v.get<double>();
    // NaN compares false with both bounds, so the isfinite test is what stops it.
    if (!std::isfinite(d) || d < lo || d > hi)
      return Fail(what + " must lie from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = d;
    return true;
  }

  // An optional member: absent keeps the default.
  bool Float(const JsonValue& o, const char* name, double lo, double hi, float& out, const std::string& where) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    // The value is checked as a double and narrowed to float only once it has passed the range.
    double d = 0;
    if (!Number(*it, lo, hi, d, where + name)) return false;
    out = static_cast<float>(d);
    return true;
  }

  bool Bool(const JsonValue& o, const char* name, bool& out, const std::string& where) {
    auto it = o.find(name);
    if (it == o.end()) return true;
    if (!it->is_boolean()) return Fail(where + name + " is not true or false");
    out = it->get<bool>();
    return true;
  }

  bool Point(const JsonValue& v, Vector3& out, const std::string& what) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return Fail(what + " is not [x, y] or [x, y, z]");
    // z stays 0 when only two numbers are given: [3, 4] becomes (3, 4, 0).
    double c[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i)
      if (!Number(v[i], -kMaxCoordinate, kMaxCoordinate, c[i], what)) return false;
    out = Vector3{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    return true;
  }

  bool Point2(const JsonValue& v, Vector2& out, const std::string& what) {
    // A third number is allowed and checked like the others, then dropped.
    Vector3 p;
    if (!Point(v, p, what)) return false;
    out = Vector2{p.x, p.y};
    return true;
  }

  // Appends to out rather than replacing it, so callers pass an empty vector. A least of 0 lets an
  // empty list through. On a fault out keeps the points read so far, and FromJson then returns no
  // template at all.
  bool Points2(const JsonValue& v, std::vector<Vector2>& out, size_t least, const std::string& what) {
    if (!v.is_array() || v.size() < least) return Fail(what + " needs at least " + std::to_string(least) + " points");
    for (size_t i = 0; i < v.size(); ++i)
      if (!Point2(v[i], out.emplace_back(), what + " point " + std::to_string(i))) return false;
    return true;
  }

  bool Shape(const JsonValue& v, MapTemplate::Shape& out, const std::string& what) {
    if (!v.is_object()) return Fail(what + " is not an object");
    // When both members are present the box wins and the polygon is not read.
    if (auto box = v.find("box"); box != v.end()) {
      if (!box->is_array() || box->size() != 4) return Fail(what + " box is not [x, y, width, height]");
      double c[4];
      // The first two numbers are the centre and may be negative. Width and height start at 0.001,
      // so a box cannot be flat or inside out.
      for (size_t i = 0; i < 4; ++i)
        if (!Number((*box)[i], i < 2 ? -kMaxCoordinate : 0.001, kMaxCoordinate, c[i], what + " box")) return false;
      out.isBox = true;
      out.center = {static_cast<float>(c[0]), static_cast<float>(c[1])};
      out.size = {static_cast<float>(c[2]), static_cast<float>(c[3])};
      return true;
    }
    if (auto poly = v.find("polygon"); poly != v.end()) {
      out.isBox = false;
      return Points2(*poly, out.polygon, 3, what + " polygon");
    }
    return Fail(what + " has neither box nor polygon");
  }

  // where must end with a space, since it is put straight in front of the messages and its last
  // character is cut off below. lane is filled as the reading goes on, so after a fault it is only
  // partly set.
  bool Lane(const JsonValue& v, MapTemplate::Lane& lane, const std::string& where) {
    if (!v.is_object()) return Fail(where + "is not an object");
    auto kind = v.find("kind");
    if (kind == v.end() || !kind->is_string()) return Fail(where + "has no kind");
    std::optional<TypeRoadDraw> k = TypeRoadDrawFromName(kind->get<std::string>());
    if (!k) return Fail(where + "has the unknown kind \"" + kind->get<std::string>() + "\"");
    lane.kind = *k;
    // Adds the kind to the prefix once it is known: "lane 2 " becomes "lane 2 (kind) ", with the
    // space restored for the messages that follow.
    std::string at = where.substr(0, where.size() - 1) + " (" + TypeRoadDrawName(lane.kind) + ") ";
    if (!Bool(v, "onlyEnemyFromFly", lane.onlyEnemyFromFly, at) || !Bool(v, "racing", lane.racing, at) ||
        !Float(v, "displayAlarm", 0.0, 1000.0, lane.displayAlarm, at) ||
        !Float(v, "step", DrawPath::kMinStep, 10.0, lane.step, at))
      return false;
    // Without admits the lane keeps the defaults of its type, and the same holds for either member
    // left out.
    if (auto admits = v.find("admits"); admits != v.end()) {
      if (!admits->is_object()) return Fail(at + "admits is not an object");
      if (!Bool(*admits, "normal", lane.admits.isEnemyNormal, at + "admits ") ||
          !Bool(*admits, "boss", lane.admits.isEnemyBoss, at + "admits "))
        return false;
    }
    auto points = v.find("points");
    if (points == v.end() || !points->is_array() || points->size() < 2)
      return Fail(at + "has fewer than two control points");
    // Counts the four flags that must come in pairs, in the same order as zoneNames below. spawn
    // and drop follow no pairing rule and are not counted.
    int zones[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < points->size(); ++i) {
      const JsonValue& p = (*points)[i];
      MapTemplate::Point& point = lane.points.emplace_back();
      std::string what = at + "point " + std::to_string(i);
      // A bare array is a point without flags; the object form is needed only to carry some.
      if (p.is_array()) {
        if (!Point(p, point.pos, what)) return false;
        continue;
      }
      if (!p.is_object() || !p.contains("pos")) return Fail(what + " is neither [x, y] nor {pos, flags}");
      if (!Point(p["pos"], point.pos, what)) return false;
      auto flags = p.find("flags");
      if (flags == p.end()) continue;
      if (!flags->is_array()) return Fail(what + " flags is not a list");
      // The walk starts on the first point and never tests it, so a flag there would
      // hold back every later point of its kind.
      if (i == 0 && !flags->empty()) return Fail(what + " is the first point and cannot carry flags");
      for (const JsonValue& f : *flags) {
        // A flag that is not a string becomes "" and so ends in the unknown-flag branch, where
        // dump can print it whatever its JSON type.
        std::string flag = f.is_string() ? f.get<std::string>() : "";
        if (flag == "tunnel") {
          point.tunnel = true;
          ++zones[0];
        } else if (flag == "minusHeart") {
          point.minusHeart = true;
          ++zones[1];
        } else if (flag == "fast") {
          point.fast = true;
          ++zones[2];
        } else if (flag == "slow") {
          point.slow = true;
          ++zones[3];
        } else if (flag == "drop") {
          if (lane.kind == TypeRoadDraw::sky || lane.kind == TypeRoadDraw::flyDropSoldier)
            return Fail(what + " is a drop point on a flying road");
          point.drop = true;
        } else if (flag == "spawn") {
          point.spawn = true;
        } else {
          return Fail(what + " has the unknown flag " + f.dump());
        }
      }
    }
    // A zone needs a point to open it and one to close it, so two tunnel points pass and three are
    // refused. An odd count would leave the last zone open to the end of the road.
    const char* zoneNames[4] = {"tunnel", "minusHeart", "fast", "slow"};
    for (int z = 0; z < 4; ++z)
      if (zones[z] % 2 != 0)
        return Fail(at + "has an odd count (" + std::to_string(zones[z]) + ") of " + zoneNames[z] + " points");
    return true;
  }
};

// Sums the straight distances between neighbouring control points in x and y; z is ignored. Points
// (0, 0), (3, 4) and (3, 10) give 5 + 6 = 11. FromJson uses it to estimate the cost of a lane
// before anything is built.
double LaneLength(const MapTemplate::Lane& lane) {
  double length = 0;
  for (size_t i = 1; i < lane.points.size(); ++i)
    length +=
        std::hypot(lane.points[i].pos.x - lane.points[i - 1].pos.x, lane.points[i].pos.y - lane.points[i - 1].pos.y);
  return length;
}

// Joins one part per flag in a fixed order: tunnel with slow gives "TUNNEL_SLOW", fast with spawn
// gives "_FAST_APPEARENEMY". The leading underscore stays when there is no tunnel.
std::string PointName(const MapTemplate::Point& p) {
  std::string name = p.tunnel ? "TUNNEL" : "";
  if (p.fast) name += "_FAST";
  if (p.slow) name += "_SLOW";
  if (p.minusHeart) name += "_-HEART";
  if (p.spawn) name += "_APPEARENEMY";
  if (p.drop) name += "_DROP";
  return name.empty() ? "point" : name;
}

// The new object is already under its parent when it is returned, so the callers give it positions
// local to that parent.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* o = GameObject::Create(name);
  o->transform->SetParent(parent->transform, false);
  return o;
}

// A box moves the object to the box centre and gives the collider only a size. A polygon leaves
// the object where it is and passes the points as they were read, so the object's own position
// says nothing about where a polygon lies.
void AddShape(GameObject* o, const MapTemplate::Shape& shape) {
  if (shape.isBox) {
    o->transform->SetLocalPosition({shape.center.x, shape.center.y, 0});
    o->AddComponent<engine::BoxCollider2D>()->SetSize(shape.size);
  } else {
    o->AddComponent<engine::PolygonCollider2D>()->SetPoints(shape.polygon);
  }
}

// Copies one lane into a DrawPath and makes one child of PosInRound per control point, in file
// order, which is the order of the road. index serves only to name the object.
void BuildLane(const MapTemplate::Lane& data, GameObject* parent, int index) {
  GameObject* laneObj = Child(parent, "Lane" + std::to_string(index));
  DrawPath* lane = laneObj->AddComponent<DrawPath>();
  lane->typeRoadDraw = data.kind;
  lane->isOnlyEnemyFromFly = data.onlyEnemyFromFly;
  lane->typeEnemyCanMoveInThisRoad = data.admits;
  lane->isMoveRacing = data.racing;
  lane->displayAlarm = data.displayAlarm;
  lane->smootPoitMove = data.step;
  GameObject* holder = Child(laneObj, "PosInRound");
  lane->tranPosInRoundParent = holder->transform;
  for (const MapTemplate::Point& p : data.points) {
    GameObject* pointObj = Child(holder, PointName(p));
    pointObj->transform->SetLocalPosition(p.pos);
    // Plain points get a PosSpecial too, with its flags false, so it can be read on any point of
    // the lane.
    PosSpecial* flags = pointObj->AddComponent<PosSpecial>();
    flags->isPosTunnel = p.tunnel;
    flags->isMinusHeart = p.minusHeart;
    flags->isMoveFast = p.fast;
    flags->isMoveSlow = p.slow;
    // Fast wins when a point carries both flags, although isMoveSlow is still set on it.
    flags->typePointMove = p.fast ? TypeMove::MoveFast : (p.slow ? TypeMove::MoveSlow : TypeMove::MoveNormal);
    flags->isFlyDropEnemy = p.drop;
    flags->isPosAppearEnemy = p.spawn;
    // The spawn and drop markers are children of the point without a position of their own, and
    // they take the kind of the lane they belong to.
    if (p.spawn)
      Child(pointObj, "PointAppearEnemyInMap")->AddComponent<PosAppearEnemyInMap>()->typeRoadDraw = data.kind;
    if (p.drop) Child(pointObj, "PointDropSolider")->AddComponent<PosCheckFlyToDropSoldier>()->typeRoadDraw = data.kind;
  }
}

// Makes the working build spots of one set. lisLand follows the file order, so entry i is the
// object named "Land" plus i; an empty list gives a set without spots.
LandToPutCannon* BuildSpotSet(GameObject* parent, const std::string& name, const std::vector<Vector2>& spots,
                              float disCheck) {
  GameObject* setObj = Child(parent, name);
  LandToPutCannon* set = setObj->AddComponent<LandToPutCannon>();
  set->disCheck = disCheck;
  for (size_t i = 0; i < spots.size(); ++i) {
    GameObject* spot = Child(setObj, "Land" + std::to_string(i));
    spot->transform->SetLocalPosition({spots[i].x, spots[i].y, 0});
    spot->AddComponent<LandID>();
    spot->AddComponent<engine::SpriteRenderer>()->SetSprite("map/Land");
    set->lisLand.emplace_back(spot);
  }
  return set;
}

// Makes pictures only: these marks have no LandID and belong to no LandToPutCannon. They let the
// preview show the spots apart from the working ones made by BuildSpotSet from the same list.
GameObject* BuildSpotArt(GameObject* parent, const std::string& name, const std::vector<Vector2>& spots) {
  GameObject* art = Child(parent, name);
  for (size_t i = 0; i < spots.size(); ++i) {
    GameObject* mark = Child(art, "LandArt" + std::to_string(i));
    mark->transform->SetLocalPosition({spots[i].x, spots[i].y, 0});
    mark->AddComponent<engine::SpriteRenderer>()->SetSprite("map/Land");
  }
  return art;
}

}  // namespace

// Reads the members in a fixed order and stops at the first fault. Optional members keep the
// defaults of MapTemplate when they are absent; nameMap, roads with at least one lane, and spots
// with both lists are required.
std::optional<MapTemplate> MapTemplate::FromJson(const JsonValue& json, std::string* fault) {
  Reader r;
  MapTemplate map;
  // The shared exit: a copy of the map when no fault was noted, otherwise nothing. fault may be
  // null when the caller does not want the reason.
  auto done = [&]() -> std::optional<MapTemplate> {
    if (r.fault.empty()) return map;
    if (fault) *fault = r.fault;
    return std::nullopt;
  };
  if (!json.is_object()) {
    r.Fail("the file is not a JSON object");
    return done();
  }
  auto nameMap = json.find("nameMap");
  if (nameMap == json.end() || !nameMap->is_string() || nameMap->get<std::string>().empty()) {
    r.Fail("no nameMap");
    return done();
  }
  map.nameMap = nameMap->get<std::string>();
  if (auto bg = json.find("background"); bg != json.end()) {
    if (!bg->is_string())
      r.Fail("background is not a text");
    else
      map.background = bg->get<std::string>();
  }
  if (auto pos = json.find("position"); pos != json.end()) r.Point(*pos, map.position, "position");
  if (auto corner = json.find("Pos1"); r.fault.empty() && corner != json.end()) {
    Vector2 c;
    if (r.Point2(*corner, c, "Pos1")) {
      // The rectangle is centred on the origin, so the corner holds half its width and height: (8,
      // 4.5) stands for a view of 16 by 9. Zero or a negative value would leave no area.
      if (c.x <= 0.0f || c.y <= 0.0f)
        r.Fail("Pos1 must lie above and right of the origin");
      else
        map.pos1 = c;
    }
  }

  if (auto appear = json.find("PosAppear"); r.fault.empty() && appear != json.end()) {
    auto to = json.find("PosToMove");
    Vector2 a, t;
    // The entry point and the first target are stored together, so Build finds either both or
    // neither.
    if (to == json.end())
      r.Fail("PosAppear needs PosToMove");
    else if (r.Point2(*appear, a, "PosAppear") && r.Point2(*to, t, "PosToMove")) {
      map.posAppearHero = a;
      map.posToMoveHero = t;
    }
  } else if (r.fault.empty() && json.find("PosToMove") != json.end()) {
    r.Fail("PosToMove needs PosAppear");
  }

  auto roads = json.find("roads");
  if (r.fault.empty() && (roads == json.end() || !roads->is_object())) r.Fail("no roads");
  if (r.fault.empty()) {
    // Read as a float so that the common range check applies, then tested for a fraction: 12 is
    // taken and 12.5 refused. Whole numbers from 0 to 50 are exact in a float, so the cast back
    // loses nothing.
    float n = static_cast<float>(map.numberPathEachRoad);
    if (r.Float(*roads, "numberPathEachRoad", 0, 50, n, "roads ")) {
      if (n != std::floor(n)) r.Fail("roads numberPathEachRoad is not a whole number");
      map.numberPathEachRoad = static_cast<int>(n);
    }
    r.Float(*roads, "withOfLane", 0.0, 5.0, map.withOfLane, "roads ");
    auto lanes = roads->find("lanes");
    // lanes may be the end iterator here. The loop below tests the fault before it calls
    // lanes->size(), so that iterator is not followed after a failure; keep that order.
    if (r.fault.empty() && (lanes == roads->end() || !lanes->is_array() || lanes->empty())) r.Fail("no lanes");
    for (size_t i = 0; r.fault.empty() && i < lanes->size(); ++i)
      r.Lane((*lanes)[i], map.lanes.emplace_back(), "lane " + std::to_string(i) + " ");
  }
  if (r.fault.empty()) {
    // Estimates the walk points before any road is built, so that an oversized map is refused
    // rather than run out of memory.
    double points = 0;
    for (const Lane& lane : map.lanes) {
      // A boat road has a single path; other kinds have the main one plus numberPathEachRoad more.
      // A lane 10 long with 2 points, step 0.001, withOfLane 0.44 and 20 extra paths gives (10 + 2
      // * 0.44 * 2) / 0.001 = 11760 per path, times 21 = 246960. A racing lane counts 20 per
      // control point instead of its length.
      int copies = IsRoadSeaDropSoldier(lane.kind) ? 1 : 1 + map.numberPathEachRoad;
      double perLane =
          lane.racing ? (20.0 * static_cast<double>(lane.points.size())) / lane.step
                      : (LaneLength(lane) + 2.0 * map.withOfLane * static_cast<double>(lane.points.size())) / lane.step;
      points += perLane * copies;
    }
    // The limit holds for all lanes together. The message spells the number out as text, so it has
    // to change along with kMaxWalkPoints.
    if (points > kMaxWalkPoints)
      r.Fail("the roads would make about " + std::to_string(static_cast<long>(points)) +
             " walk points, more than the limit of 8000000");
  }

  auto spots = json.find("spots");
  if (r.fault.empty() && (spots == json.end() || !spots->is_object())) r.Fail("no spots");
  if (r.fault.empty()) {
    r.Float(*spots, "disCheck", 0.01, 10.0, map.disCheck, "spots ");
    // Both lists must be present, but either may be empty because the least count is 0. The fault
    // is tested again before *it, since a missing list leaves it at the end.
    for (auto [name, out] : {std::pair{"normal", &map.spotsNormal}, std::pair{"veryHard", &map.spotsVeryHard}}) {
      auto it = spots->find(name);
      if (r.fault.empty() && it == spots->end()) r.Fail(std::string("spots has no ") + name + " list");
      if (r.fault.empty()) r.Points2(*it, *out, 0, std::string("spots ") + name);
    }
  }
  if (auto ground = json.find("putCannon"); r.fault.empty() && ground != json.end()) {
    if (!ground->is_array()) r.Fail("putCannon is not a list");
    for (size_t i = 0; r.fault.empty() && i < ground->size(); ++i)
      r.Shape((*ground)[i], map.putCannon.emplace_back(), "putCannon " + std::to_string(i));
  }
  if (auto walls = json.find("walls"); r.fault.empty() && walls != json.end()) {
    if (!walls->is_array()) r.Fail("walls is not a list");
    for (size_t i = 0; r.fault.empty() && i < walls->size(); ++i) {
      const JsonValue& w = (*walls)[i];
      std::string what = "wall " + std::to_string(i);
      Wall& wall = map.walls.emplace_back();
      // A wall that is not an object, or whose layer is missing or not a string, yields "" here
      // and is refused by the last branch below. Only the five layers named there are taken.
      std::string layer =
          w.is_object() && w.contains("layer") && w["layer"].is_string() ? w["layer"].get<std::string>() : "";
      if (layer == "WallNotGunThrough")
        wall.layer = TypeLayer::WallNotGunThrough;
      else if (layer == "CanGunThroughAllWall")
        wall.layer = TypeLayer::CanGunThroughAllWall;
      else if (layer == "WallEnemy")
        wall.layer = TypeLayer::WallEnemy;
      else if (layer == "CheckLockCannon")
        wall.layer = TypeLayer::CheckLockCannon;
      else if (layer == "DirectionEnemy")
        wall.layer = TypeLayer::DirectionEnemy;
      else
        r.Fail(what + " has no blocking layer");
      // The shape members sit beside layer in the same object, so the wall itself is passed on.
      if (r.fault.empty()) r.Shape(w, wall.shape, what);
    }
  }
  if (auto masks = json.find("terrainMasks"); r.fault.empty() && masks != json.end()) {
    if (!masks->is_array()) r.Fail("terrainMasks is not a list");
    for (size_t i = 0; r.fault.empty() && i < masks->size(); ++i) {
      const JsonValue& m = (*masks)[i];
      // The test for outline comes first because m is const, so the lookup below cannot create a
      // missing member.
      if (!m.is_object() || !m.contains("outline")) {
        r.Fail("terrain mask " + std::to_string(i) + " has no outline");
        break;
      }
      r.Points2(m["outline"], map.terrainMasks.emplace_back(), 3, "terrain mask " + std::to_string(i));
    }
  }
  return done();
}

// Null covers both a missing file and a refused one. The result is const and shared, so several
// builds can read the same template.
std::shared_ptr<const MapTemplate> MapTemplate::Load(const std::string& path) {
  std::optional<JsonValue> json = engine::Assets::LoadJson(path);
  if (!json) return nullptr;  // the asset loader has said why
  std::string fault;
  std::optional<MapTemplate> map = FromJson(*json, &fault);
  if (!map) {
    engine::Log::Warning("Map template \"" + path + "\" refused: " + fault);
    return nullptr;
  }
  return std::make_shared<const MapTemplate>(std::move(*map));
}

// Fills root with three main branches: the map content, the spot pictures and the working spots,
// plus the optional hero and view corner markers. The MapCheckScene is added first and receives
// its references as the parts are made. "Map" must stay the first child of root and
// "RoundController" the first child of "Map", so add new objects after them.
void MapTemplate::Build(const MapTemplate& map, GameObject& root) {
  root.transform->SetLocalPosition(map.position);
  MapCheckScene* check = root.AddComponent<MapCheckScene>();

  // The registry sits on the first child of the root's first child.
  GameObject* content = Child(&root, "Map");
  GameObject* roadsObj = Child(content, "RoundController");
  RoundController* roads = roadsObj->AddComponent<RoundController>();
  roads->numberPathEachRoad = map.numberPathEachRoad;
  roads->withOfLane = map.withOfLane;
  roads->isSortObjRoad = true;
  check->roundControScript = roads;
  // Boat roads are direct children of the registry; the grouped kinds get their parents.
  int index = 0;
  // index runs on through both passes, so lane names are unique but do not follow the file: land,
  // boat, land becomes Lane1, Lane0, Lane2.
  for (const Lane& lane : map.lanes)
    if (IsRoadSeaDropSoldier(lane.kind)) BuildLane(lane, roadsObj, index++);
  // Goes through the kinds by number and makes a group only when a lane of that kind exists. Lanes
  // of one kind keep their file order. A kind numbered above 13 would not be built, so the bound
  // must grow with TypeRoadDraw.
  for (int v = 0; v <= 13; ++v) {
    auto kind = static_cast<TypeRoadDraw>(v);
    if (IsRoadSeaDropSoldier(kind)) continue;
    GameObject* group = nullptr;
    for (const Lane& lane : map.lanes) {
      if (lane.kind != kind) continue;
      if (!group) group = Child(roadsObj, RoundController::GroupParentName(kind));
      BuildLane(lane, group, index++);
    }
  }

  // MapCheckScene finds this object by the name "Picture_Map" and sets its sprite from nameMap in
  // Start, so no sprite is set here. A rename on one side alone would leave the map without its
  // picture.
  GameObject* picture = Child(content, "Picture_Map");
  picture->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(-20);
  picture->AddComponent<ChangeSpriteMap>()->nameMap = map.nameMap;
  check->arrSr.emplace_back(picture->GetComponent<engine::SpriteRenderer>());
  if (!map.background.empty()) {
    GameObject* bg = Child(content, "Background");
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite("map/" + map.background);
    // The lower order keeps the background behind the picture at -20. Being in arrSr, both go to
    // order 0 in the campaign preview.
    sr->SetSortingOrder(-30);
    check->arrSr.emplace_back(sr);
  }

  GameObject* ground = Child(content, "PutCannon");
  // Each ground shape gets its own object, because AddShape moves the object to the centre of a
  // box.
  for (size_t i = 0; i < map.putCannon.size(); ++i) {
    GameObject* g = Child(ground, "Ground" + std::to_string(i));
    g->SetLayer(Static_Function::GetNameToLayer(TypeLayer::PutCannon));
    AddShape(g, map.putCannon[i]);
  }
  GameObject* walls = Child(content, "Walls");
  for (size_t i = 0; i < map.walls.size(); ++i) {
    GameObject* w = Child(walls, "Wall" + std::to_string(i));
    w->SetLayer(Static_Function::GetNameToLayer(map.walls[i].layer));
    AddShape(w, map.walls[i].shape);
    // Tower fire calls OnWall on whatever it hits on this layer; the picture flashes.
    if (map.walls[i].layer == TypeLayer::WallNotGunThrough) {
      auto* sr = w->AddComponent<engine::SpriteRenderer>();
      sr->SetSprite("map/Wall");
      // The wall picture stretches over the whole box rather than one unit at its centre.
      if (map.walls[i].shape.isBox) {
        sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sr->SetSize(map.walls[i].shape.size);
      }
      w->AddComponent<WallNotGunOver>()->srWall = sr;
    }
  }
  GameObject* masks = Child(content, "TerrainMasks");
  for (size_t i = 0; i < map.terrainMasks.size(); ++i) {
    // The outline is drawn as a patch; its collider is off, so it blocks no query.
    GameObject* patch = Child(masks, "Terrain" + std::to_string(i));
    auto* outline = patch->AddComponent<engine::PolygonCollider2D>();
    outline->SetPoints(map.terrainMasks[i]);
    outline->SetEnabled(false);
    patch->AddComponent<MaskTerrain::MaskOnePlane>()->polyThis = outline;
  }

  GameObject* landArt = Child(&root, "LandArt");
  // Slot 0 takes the normal list and slot 1 the veryHard list, although the second object is named
  // "LandArtNormal". Both start hidden, and OnLandInSceneChooseMap turns one of them on.
  check->arrObjLand[0] = BuildSpotArt(landArt, "LandArtAll", map.spotsNormal);
  check->arrObjLand[1] = BuildSpotArt(landArt, "LandArtNormal", map.spotsVeryHard);
  check->arrObjLand[0]->SetActive(false);
  check->arrObjLand[1]->SetActive(false);

  GameObject* spotsObj = Child(&root, "LandPutCannon");
  Control_LandPutCannon* spots = spotsObj->AddComponent<Control_LandPutCannon>();
  // The pairing matches the pictures above: landAll holds the normal list and landNormal the
  // veryHard one. Both sets share the same disCheck.
  spots->landAll = BuildSpotSet(spotsObj, "LandAll", map.spotsNormal, map.disCheck);
  spots->landNormal = BuildSpotSet(spotsObj, "LandNormal", map.spotsVeryHard, map.disCheck);

  if (map.posAppearHero && map.posToMoveHero) {
    GameObject* hero = Child(&root, "PosFirstAppearHero");
    Child(hero, "PosAppear")->transform->SetLocalPosition({map.posAppearHero->x, map.posAppearHero->y, 0.0f});
    Child(hero, "PosToMove")->transform->SetLocalPosition({map.posToMoveHero->x, map.posToMoveHero->y, 0.0f});
    // Added last, so the two marker children already exist when the component joins the object.
    hero->AddComponent<PosFirstAppearHero>();
  }

  // The view rectangle's corner, read by the battle camera's bounds.
  if (map.pos1) Child(&root, kViewCornerName)->transform->SetLocalPosition({map.pos1->x, map.pos1->y, 0.0f});
}

// Counts only the files that were accepted and registered. A refused file is skipped, and the rest
// of the folder is still read.
int MapTemplate::RegisterFolder(const std::string& folder) {
  int count = 0;
  for (const std::string& file : engine::Assets::ListFolder(folder, engine::AssetType::Json)) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept. The test below takes Map7
    // and Map123456 but not Map, Map07 or Map1234567, which is longer than 9 characters.
    std::string name = file.substr(file.find_last_of('/') + 1);
    // Only "Map" followed by a map number names a map.
    if (name.size() <= 3 || name.compare(0, 3, "Map") != 0 ||
        name.find_first_not_of("0123456789", 3) != std::string::npos || name[3] == '0' || name.size() > 9)
      continue;
    // Files are read and checked at registration, so a faulty one is reported here and not when a
    // battle asks for its map.
    std::shared_ptr<const MapTemplate> map = Load(folder + "/" + name);
    if (!map) continue;
    // The builder holds its own shared pointer and a copy of the name, so both outlive this loop.
    // Each use builds new objects from the same parsed data without reading the file again.
    engine::Engine::RegisterTemplate(folder + "/" + name, [map, name](GameObject& root) {
      root.SetName(name);
      Build(*map, root);
    });
    ++count;
  }
  return count;
}

}  // namespace game
