/*
 * Turns a lane's control points into a dense list of positions and headings that can be followed
 * entry by entry. DrawPathNew runs the chain: PosArray reads the points and picks out the special
 * ones, DrawPathHelper lays a smooth curve through them, and SetLisPointSmootAndLisAngleOnePoint
 * cuts that curve into small steps. While stepping, it notes the walk index at which each special
 * point is reached and passes it to drop triggers and spawn markers. MakePath bundles the results,
 * so it belongs after DrawPathNew. Positions and headings are parallel lists: whatever pushes to
 * one must push to the other.
 */
#include "game/battlefield/roads/DrawPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/PosAppearEnemyInMap.h"
#include "game/battlefield/roads/PosCheckFlyToDropSoldier.h"
#include "game/battlefield/roads/PosSpecial.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

using engine::Vector3;

namespace {

// Degrees from the positive x axis, counterclockwise: (1, 1) gives 45 and (0, -1) gives -90. The
// work is done in double and rounded to float at the end, so straight directions come out as the
// exact values IsAxisHeading compares with.
float Heading(float dx, float dy) {
  return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) *
                            (180.0 / 3.14159265358979323846));
}

bool IsAxisHeading(float h) { return h == 0.0f || h == 90.0f || h == -90.0f || h == 180.0f; }

float Distance2D(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// These points count in pairs, so an odd list is emptied as a whole: three tunnel points leave
// none, and the walk then records no tunnel index at all.
void KeepEven(std::vector<Vector3>& lis, const char* kind) {
  if (lis.size() % 2 == 0) return;
  lis.clear();
  MyDebug::Log(std::string("Xem lại phần posOnRoad vị trí check ") + kind + " là số lẻ");
}

// One kind of special control point and how far the walk has matched its list.
struct SpecialTest {
  const std::vector<Vector3>* points;
  // Null for a kind whose matches are reported only to its markers.
  std::vector<int>* indices;
  size_t matched = 0;
};

}  // namespace

// Copies the settings only. The walk and index lists are rebuilt in place through their pointers,
// so sharing them would let a rebuild of one lane wipe the walk of the other; a copy starts with
// default ones and needs its own DrawPathNew.
DrawPath::DrawPath(const DrawPath& other)
    : engine::Behaviour(other),
      isMoveRacing(other.isMoveRacing),
      typeRoadDraw(other.typeRoadDraw),
      isOnlyEnemyFromFly(other.isOnlyEnemyFromFly),
      typeEnemyCanMoveInThisRoad(other.typeEnemyCanMoveInThisRoad),
      tranPosInRoundParent(other.tranPosInRoundParent),
      displayAlarm(other.displayAlarm),
      smootPoitMove(other.smootPoitMove) {}

std::vector<Vector3> DrawPath::PosArray(bool isPlayGame) {
  std::vector<Vector3> result;
  engine::Transform* holder = tranPosInRoundParent.Get();
  // The special positions are collected afresh on each play build; without isPlayGame they are
  // left untouched and only the control points are returned.
  if (isPlayGame) {
    lisPosFlyDropSoldier.clear();
    lisPosTunnel.clear();
    lisPosMinusHeart.clear();
    lisPosMoveFast.clear();
    lisPosMoveSlow.clear();
    lisPosPointAppearEnemy.clear();
  }
  if (!holder) return result;
  // Only the first lane under its parent claims drop and spawn points. On the other lanes such a
  // point is a plain control point.
  bool isFirstLane = transform->GetSiblingIndex() == 0;
  // Detaching a trigger changes the holder's children, so walk a copy of the list.
  std::vector<engine::Transform*> points = holder->Children();
  result.reserve(points.size());
  for (engine::Transform* point : points) {
    Vector3 p = point->Position();
    PosSpecial* flags = point->gameObject->GetComponent<PosSpecial>();
    if (isPlayGame && flags) {
      if (flags->isPosTunnel) lisPosTunnel.push_back(p);
      if (flags->isMinusHeart) lisPosMinusHeart.push_back(p);
      if (flags->isMoveFast) lisPosMoveFast.push_back(p);
      if (flags->isMoveSlow) lisPosMoveSlow.push_back(p);
      if (isFirstLane && flags->isFlyDropEnemy) {
        PosCheckFlyToDropSoldier* trigger = nullptr;
        for (engine::Transform* c : point->Children())
          if ((trigger = c->gameObject->GetComponent<PosCheckFlyToDropSoldier>())) break;
        if (trigger) {
          lisPosFlyDropSoldier.push_back(p);
          lisPosCheckFlyToDropSoldierScript.emplace_back(trigger);
          trigger->transform->SetParent(nullptr, true);
        } else {
          // Positions and triggers pair up by order, so a point without its trigger is left out.
          MyDebug::Log("Drop point without its trigger on " + gameObject->Name() + ": left out");
        }
      }
      if (isFirstLane && flags->isPosAppearEnemy) {
        PosAppearEnemyInMap* marker = nullptr;
        for (engine::Transform* c : point->Children())
          if ((marker = c->gameObject->GetComponent<PosAppearEnemyInMap>())) break;
        if (marker) {
          lisPosPointAppearEnemy.push_back(p);
          lisPosAppearEnemyInMapScript->emplace_back(marker);
        } else {
          MyDebug::Log("Spawn point without its marker on " + gameObject->Name() + ": left out");
        }
      }
    }
    // Special points stay part of the lane, so the curve runs through them as well.
    result.push_back(p);
  }
  if (isPlayGame) {
    KeepEven(lisPosTunnel, "Tunnel");
    KeepEven(lisPosMinusHeart, "MinusHeart");
    KeepEven(lisPosMoveFast, "MoveFast");
    KeepEven(lisPosMoveSlow, "MoveSlow");
  }
  return result;
}

// Adds one extra point at each end, because Interp needs a neighbour on both sides of every span.
// The ends are mirrored outward: x values 0, 1, 3 become -1, 0, 1, 3, 5.
std::vector<Vector3> DrawPath::PathControlPointGenerator(const std::vector<Vector3>& path) {
  size_t n = path.size();
  if (n < 2) return path;
  std::vector<Vector3> c(n + 2);
  std::copy(path.begin(), path.end(), c.begin() + 1);
  c[0] = path[0] + (path[0] - path[1]);
  c[n + 1] = path[n - 1] + (path[n - 1] - path[n - 2]);
  // A closed lane takes its neighbours from the other end so that the curve passes the joint
  // smoothly: A, B, C, A becomes C, A, B, C, A, B.
  if (c[1] == c[n]) {
    c[0] = path[n - 2];
    c[n + 1] = path[1];
  }
  return c;
}

// A Catmull-Rom curve over all spans, with t from 0 to 1; it passes through every point except the
// two added ends. With 5 points there are 2 spans, so t = 0.75 gives ts = 1.5, span k = 1 and u =
// 0.5, between pts[2] and pts[3].
Vector3 DrawPath::Interp(const std::vector<Vector3>& pts, float t) {
  if (pts.size() < 4) return pts.empty() ? Vector3{} : pts[pts.size() / 2];
  int s = static_cast<int>(pts.size()) - 3;
  float ts = t * static_cast<float>(s);
  // At t = 1 the floor equals s, one past the last span. The clamp keeps k at s - 1, and u becomes
  // 1, which is exactly the last real point.
  int k = std::clamp(static_cast<int>(std::floor(ts)), 0, s - 1);
  float u = ts - static_cast<float>(k);
  const Vector3& a = pts[static_cast<size_t>(k)];
  const Vector3& b = pts[static_cast<size_t>(k) + 1];
  const Vector3& c = pts[static_cast<size_t>(k) + 2];
  const Vector3& d = pts[static_cast<size_t>(k) + 3];
  return 0.5f * ((-1.0f * a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                 (-1.0f * a + c) * u + 2.0f * b);
}

void DrawPath::DrawPathHelper(const std::vector<Vector3>& path, bool isPlayGame) {
  lisPointMove.clear();
  if (path.size() < 2) {
    MyDebug::Log("Lane " + gameObject->Name() + " has fewer than two control points: no walk");
    lisPosToMove->clear();
    lisAngleEachPosMove->clear();
    indexAlarm = -1;
    return;
  }
  std::vector<Vector3> c = PathControlPointGenerator(path);
  int n = static_cast<int>(path.size());
  // Three control points give 60 samples after the first, 30 for each of the two spans. Samples
  // are even in t and not in distance, which is why the walk is stepped again afterwards.
  int samples = 20 * n;
  lisPointMove.reserve(static_cast<size_t>(samples) + 1);
  lisPointMove.push_back(Interp(c, 0.0f));
  for (int i = 1; i <= samples; ++i)
    lisPointMove.push_back(Interp(c, static_cast<float>(i) / static_cast<float>(samples)));
  if (isPlayGame) SetLisPointSmootAndLisAngleOnePoint();
}

void DrawPath::SetLisPointSmootAndLisAngleOnePoint() {
  // The lists are emptied and refilled in place, so whoever holds the same pointers sees the new
  // walk.
  std::vector<Vector3>& walk = *lisPosToMove;
  std::vector<float>& angles = *lisAngleEachPosMove;
  walk.clear();
  angles.clear();
  lisIndexTunnel->clear();
  lisIndexMinusHeart->clear();
  lisIndexMoveFast->clear();
  lisIndexMoveSlow->clear();
  lisIndexDropEnemy->clear();
  indexAlarm = -1;
  if (lisPointMove.size() < 2) return;

  float baseStep = smootPoitMove;
  // Written as a negation so that NaN fails too. A step of 0 would never get closer to the sample,
  // and the stepping loop below would append points without end.
  if (!(baseStep >= kMinStep) || !std::isfinite(baseStep)) {
    MyDebug::Log("Lane " + gameObject->Name() + ": walk step " + std::to_string(smootPoitMove) + " raised to " +
                 std::to_string(kMinStep));
    baseStep = kMinStep;
  }

  // Reserve once: growing a list of tens of thousands of points would copy it many times.
  double length = 0.0;
  for (size_t j = 1; j < lisPointMove.size(); ++j) length += Distance2D(lisPointMove[j - 1], lisPointMove[j]);
  size_t segments = lisPointMove.size() - 1;
  // In racing mode the step is a fraction of each segment, so the count depends on the number of
  // segments and not on length. Otherwise a length of 10 with step 0.5 over 60 segments reserves
  // 20 + 122 = 142 entries. The cap limits only this reservation, not the walk.
  double estimate = isMoveRacing ? static_cast<double>(segments) / static_cast<double>(baseStep)
                                 : length / static_cast<double>(baseStep);
  walk.reserve(static_cast<size_t>(std::min(estimate, 5.0e7)) + 2 * segments + 2);
  angles.reserve(walk.capacity());

  Vector3 cur = lisPointMove[0];
  // The first heading has no predecessor and is taken as it is, even when it lies along an axis.
  float previous = Heading(lisPointMove[1].x - cur.x, lisPointMove[1].y - cur.y);
  walk.push_back(cur);
  angles.push_back(previous);

  // The order matters: testSpecial knows the drop points as kind 4 and the spawn points as kind 5.
  SpecialTest tests[] = {{&lisPosTunnel, lisIndexTunnel.get()},
                         {&lisPosMinusHeart, lisIndexMinusHeart.get()},
                         {&lisPosMoveFast, lisIndexMoveFast.get()},
                         {&lisPosMoveSlow, lisIndexMoveSlow.get()},
                         {&lisPosFlyDropSoldier, lisIndexDropEnemy.get()},
                         {&lisPosPointAppearEnemy, nullptr}};
  bool anySpecial = false;
  for (const SpecialTest& t : tests) anySpecial = anySpecial || !t.points->empty();
  engine::Transform* road = transform->Parent();
  int indexRoad = road ? road->GetSiblingIndex() : transform->GetSiblingIndex();

  // Has to run after the push, since it takes the last walk index as the place of p. Each kind is
  // matched strictly in list order, at most one point per call, so a point the walk never comes
  // near holds back the later ones of its kind. The starting point of the walk is not tested.
  auto testSpecial = [&](const Vector3& p) {
    int index = static_cast<int>(walk.size()) - 1;
    for (size_t kind = 0; kind < 6; ++kind) {
      SpecialTest& t = tests[kind];
      if (t.matched >= t.points->size()) continue;
      if (Distance2D((*t.points)[t.matched], p) >= kDistanceSpecialPoint) continue;
      if (t.indices) t.indices->push_back(index);
      if (kind == 4 && t.matched < lisPosCheckFlyToDropSoldierScript.size()) {
        if (PosCheckFlyToDropSoldier* trigger = lisPosCheckFlyToDropSoldierScript[t.matched].Get())
          trigger->SetUp(index, indexRoad, typeRoadDraw);
      }
      if (kind == 5 && t.matched < lisPosAppearEnemyInMapScript->size()) {
        if (PosAppearEnemyInMap* marker = (*lisPosAppearEnemyInMapScript)[t.matched].Get())
          marker->SetUp(index, indexRoad, typeRoadDraw);
      }
      ++t.matched;
    }
  };

  for (size_t j = 1; j < lisPointMove.size(); ++j) {
    const Vector3 target = lisPointMove[j];
    // In racing mode a segment takes about 1 / baseStep steps whatever its length: with 0.01, a
    // segment of 2 units moves 0.02 a step and one of 5 units moves 0.05, so long segments are
    // crossed faster.
    float step = isMoveRacing ? Distance2D(lisPointMove[j - 1], target) * baseStep : baseStep;
    double dx = static_cast<double>(target.x) - cur.x;
    double dy = static_cast<double>(target.y) - cur.y;
    double span = std::sqrt(dx * dx + dy * dy);
    if (span == 0.0 && cur.z == target.z) continue;  // already there
    if (span <= step) {
      // Landing on the sample: there is no heading from a point to itself.
      cur = target;
      walk.push_back(cur);
      angles.push_back(previous);
      if (anySpecial) testSpecial(cur);
      lisPointMove[j] = cur;
      continue;
    }
    // Every step toward the sample lies on one straight line, so the heading is the same
    // for all of them.
    float heading = Heading(static_cast<float>(dx), static_cast<float>(dy));
    // An exact axis direction is replaced by the heading before it, so a lane that runs straight
    // right from its start keeps its first heading of 0.
    if (IsAxisHeading(heading)) heading = previous;
    double ux = dx / span;
    double uy = dy / span;
    double sx = cur.x;
    double sy = cur.y;
    for (long k = 1;; ++k) {
      // Each position is computed from the segment's start and not from the previous step, so
      // rounding errors do not add up over a long segment.
      double along = static_cast<double>(k) * step;
      if (span - (along - step) <= step) {
        // The last step lands exactly on the sample.
        cur = target;
        walk.push_back(cur);
        angles.push_back(previous);
        if (anySpecial) testSpecial(cur);
        break;
      }
      cur = Vector3{static_cast<float>(sx + ux * along), static_cast<float>(sy + uy * along), target.z};
      walk.push_back(cur);
      angles.push_back(heading);
      previous = heading;
      if (anySpecial) testSpecial(cur);
      // A remainder shorter than a step is left for the next segment, which keeps the steps even.
      // With step 1, a span of 2.5 gives points at 1 and 2 and stops 0.5 short, while a span of 3
      // lands on the sample.
      if (span - along < step) break;
    }
    // The sample moves to where the walk really stopped, so the next racing step is measured from
    // there.
    lisPointMove[j] = cur;
  }

  // Searches backward for the last point at least displayAlarm from the end, in a straight line
  // and not along the lane. Points at x = 0 to 5 with displayAlarm 2 start at index 4 and stop at
  // 3. If no point is far enough the result is 0, and a walk of one point gives -1.
  indexAlarm = static_cast<int>(walk.size()) - 2;
  const Vector3& last = walk.back();
  while (indexAlarm >= 1) {
    if (Distance2D(walk[static_cast<size_t>(indexAlarm)], last) >= displayAlarm) break;
    --indexAlarm;
  }
}

void DrawPath::DrawPathNew() { DrawPathHelper(PosArray(true), true); }

// The road kind and index come from the caller and not from this lane's own typeRoadDraw.
std::shared_ptr<IntityPath> DrawPath::MakePath(TypeRoadDraw asked, int indexRoad) const {
  return std::make_shared<IntityPath>(indexAlarm, lisPosToMove, lisAngleEachPosMove, lisIndexTunnel, lisIndexDropEnemy,
                                      lisIndexMinusHeart, lisIndexMoveFast, lisIndexMoveSlow,
                                      lisPosAppearEnemyInMapScript, indexRoad, asked, typeEnemyCanMoveInThisRoad,
                                      isOnlyEnemyFromFly);
}

// Counts capacity and not size, because the walk reserves ahead of its need. The special positions
// and the handles to triggers and markers are not included.
size_t DrawPath::MemoryOfLists() const {
  size_t bytes = lisPosToMove->capacity() * sizeof(Vector3) + lisAngleEachPosMove->capacity() * sizeof(float);
  for (const auto& lis : {lisIndexTunnel, lisIndexMinusHeart, lisIndexMoveFast, lisIndexMoveSlow, lisIndexDropEnemy})
    bytes += lis->capacity() * sizeof(int);
  bytes += lisPointMove.capacity() * sizeof(Vector3);
  return bytes;
}

}  // namespace game
