/*
 * Builds single lanes in code, samples them, and checks what a walker later reads from a lane:
 * positions, headings, zone indices and the alarm index. The tests share one order: control points
 * and their flags are set first, then DrawPathNew turns them into a curve and the curve into a
 * walk of 0.001 steps. The position and heading lists run in parallel, so an index found for a
 * zone, a spawn point or a drop point is valid in both. The last test leaves lanes aside and moves
 * a flyer past a drop trigger frame by frame.
 */
#include "game/battlefield/roads/DrawPath.h"

#include <cmath>

#include "BattlefieldWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/interfaces/IFlyDropSoldier.h"
#include "game/battlefield/roads/PosAppearEnemyInMap.h"
#include "game/battlefield/roads/PosCheckFlyToDropSoldier.h"
#include "game/battlefield/roads/PosSpecial.h"
#include "game/foundation/geometry/Static_Function.h"

using engine::GameObject;
using engine::Vector3;
using game::DrawPath;
using game::PosSpecial;

namespace {

class DrawPathTest : public BattlefieldWorld {
 protected:
  // A lane object with its holder and control points, the way a template carries it.
  DrawPath* MakeLane(const std::vector<Vector3>& points) {
    // The lane needs a road above it because the marker test reaches the road through the lane's
    // parent.
    GameObject* road = GameObject::Create("Road0");
    GameObject* laneObj = GameObject::Create("Lane");
    laneObj->transform->SetParent(road->transform, false);
    DrawPath* lane = laneObj->AddComponent<DrawPath>();
    GameObject* holder = GameObject::Create("PosInRound");
    holder->transform->SetParent(laneObj->transform, false);
    lane->tranPosInRoundParent = holder->transform;
    for (const Vector3& p : points) {
      GameObject* point = GameObject::Create("point");
      point->transform->SetParent(holder->transform, false);
      // The point is given its world position after it has a parent, so the coordinates in a test
      // are the ones the lane is sampled from.
      point->transform->SetPosition(p);
      point->AddComponent<PosSpecial>();
    }
    return lane;
  }
  // Flags must be set through this before DrawPathNew, which reads them while it samples; child
  // order under the holder is the order of the control points.
  PosSpecial* Point(DrawPath* lane, int i) {
    return lane->tranPosInRoundParent->GetChild(i)->gameObject->GetComponent<PosSpecial>();
  }
};

// Leaves z out, so steps and reaches are measured in the plane of the map.
float Dist(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Two control points give 41 curve points, and those are resampled to an even spacing. Over 3
// units, steps of 0.001 make 3000 moves plus the start, so about 3001 walk points; the tolerance
// of 3 allows for float rounding.
TEST_F(DrawPathTest, StraightThreeUnitLaneIsWalkedInEqualSteps) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {3, 0, 0}});
  lane->DrawPathNew();
  EXPECT_EQ(lane->lisPointMove.size(), 41u);
  const auto& walk = *lane->lisPosToMove;
  const auto& angles = *lane->lisAngleEachPosMove;
  ASSERT_EQ(walk.size(), angles.size());
  EXPECT_NEAR(static_cast<double>(walk.size()), 3001.0, 3.0);
  for (size_t i = 1; i < walk.size(); ++i) ASSERT_NEAR(Dist(walk[i - 1], walk[i]), 0.001f, 1e-4f) << i;
  EXPECT_NEAR(walk.back().x, 3.0f, 0.0011f) << "within one step of the end";
  for (float a : angles) ASSERT_NEAR(a, angles[0], 1e-3f);
}

// Headings are in degrees, counterclockwise from +x, and signed: straight down is -90, not 270,
// while straight left is +180. The first heading has to match exactly and the later ones may
// differ by rounding.
TEST_F(DrawPathTest, HeadingsAlongALane) {
  struct Case {
    Vector3 to;
    float heading;
  };
  for (const Case& c :
       {Case{{0, 2, 0}, 90.0f}, Case{{-2, 0, 0}, 180.0f}, Case{{2, 2, 0}, 45.0f}, Case{{0, -2, 0}, -90.0f}}) {
    DrawPath* lane = MakeLane({{0, 0, 0}, c.to});
    lane->DrawPathNew();
    EXPECT_EQ(lane->lisAngleEachPosMove->front(), c.heading);
    for (float a : *lane->lisAngleEachPosMove) ASSERT_NEAR(a, c.heading, 1e-3f) << c.heading;
  }
}

// The lane stands at x = 1, so rounding while interpolating x could show up as a sideways drift.
// Exact equality demands that x stays the same from sample to sample.
TEST_F(DrawPathTest, LaneAlongPlusYKeepsExactlyNinety) {
  DrawPath* lane = MakeLane({{1, 0, 0}, {1, 2, 0}});
  lane->DrawPathNew();
  for (float a : *lane->lisAngleEachPosMove) ASSERT_EQ(a, 90.0f);
}

// The curve needs one extra point beyond each end. An open lane mirrors its neighbour: (0,0) -
// (1,0) gives (-1,0) in front, and (2,1) + (1,1) gives (3,2) behind. A closed lane borrows from
// across the seam instead, the second-to-last point in front and the second point behind.
TEST_F(DrawPathTest, ControlArrayEndsForOpenAndClosedLanes) {
  std::vector<Vector3> open = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  auto c = DrawPath::PathControlPointGenerator(open);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0], Vector3(-1, 0, 0));
  EXPECT_EQ(c[4], Vector3(3, 2, 0));
  std::vector<Vector3> closed = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
  c = DrawPath::PathControlPointGenerator(closed);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0], Vector3(1, 1, 0));
  EXPECT_EQ(c[5], Vector3(1, 0, 0));
  // The curve passes through every control point.
  EXPECT_EQ(DrawPath::Interp(c, 0.0f), Vector3(0, 0, 0));
  // Four control points make three segments, so a third of the way is exactly the second point.
  EXPECT_EQ(DrawPath::Interp(c, 1.0f / 3.0f), Vector3(1, 0, 0));
  EXPECT_EQ(DrawPath::Interp(c, 1.0f), Vector3(0, 0, 0));
}

// With the ends wrapped, (0,2) comes before the start, so the curve sets off in the direction from
// there to (2,0), which is down and to the right. A mirrored open end would leave almost level.
TEST_F(DrawPathTest, ALaneEndingWhereItStartedIsWalkedAsALoop) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
  lane->DrawPathNew();
  const auto& walk = *lane->lisPosToMove;
  EXPECT_LT(Dist(walk.back(), walk.front()), 0.0011f);
  // Across the seam the curve keeps turning: it leaves heading down-right, not straight right.
  EXPECT_LT(lane->lisAngleEachPosMove->front(), -1.0f);
}

// The tunnel runs from point 1 to point 3 and the slow zone from 2 to 4. They overlap on purpose:
// each kind fills its own list, with an entry index followed by an exit index.
TEST_F(DrawPathTest, ZoneIndicesComeInPairsAtTheirPoints) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  Point(lane, 1)->isPosTunnel = true;
  Point(lane, 3)->isPosTunnel = true;
  Point(lane, 2)->isMoveSlow = true;
  Point(lane, 4)->isMoveSlow = true;
  lane->DrawPathNew();
  ASSERT_EQ(lane->lisIndexTunnel->size(), 2u);
  ASSERT_EQ(lane->lisIndexMoveSlow->size(), 2u);
  const auto& walk = *lane->lisPosToMove;
  // Each index is the first walk point within 0.1 of its control point.
  EXPECT_NEAR(walk[static_cast<size_t>((*lane->lisIndexTunnel)[0])].x, 0.9f, 0.002f);
  EXPECT_NEAR(walk[static_cast<size_t>((*lane->lisIndexTunnel)[1])].x, 2.9f, 0.002f);
  EXPECT_LT((*lane->lisIndexMoveSlow)[0], (*lane->lisIndexMoveSlow)[1]);
  EXPECT_TRUE(lane->lisIndexMinusHeart->empty());
}

// Three tunnel points cannot form entry and exit pairs, so the whole tunnel list is emptied rather
// than just its last index. Readers may then take the indices two at a time.
TEST_F(DrawPathTest, AnOddCountOfZonePointsIsClearedWithItsText) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  for (int i = 1; i <= 3; ++i) Point(lane, i)->isPosTunnel = true;
  Point(lane, 1)->isMinusHeart = true;
  Point(lane, 2)->isMinusHeart = true;
  lane->DrawPathNew();
  EXPECT_TRUE(lane->lisIndexTunnel->empty());
  EXPECT_NE(debug_.find("Xem lại phần posOnRoad vị trí check Tunnel là số lẻ"), std::string::npos);
  EXPECT_EQ(lane->lisIndexMinusHeart->size(), 2u) << "the other zones stay";
}

// On a lane of 5 units the alarm falls near x = 3.2, the last walk point still 1.8 from the end.
// The point right after it must already be closer, which pins the index from both sides.
TEST_F(DrawPathTest, AlarmIndexIsTheLastPointFarEnoughFromTheEnd) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {5, 0, 0}});
  lane->DrawPathNew();
  const auto& walk = *lane->lisPosToMove;
  ASSERT_GT(lane->indexAlarm, 0);
  EXPECT_GE(Dist(walk[static_cast<size_t>(lane->indexAlarm)], walk.back()), 1.8f);
  EXPECT_LT(Dist(walk[static_cast<size_t>(lane->indexAlarm) + 1], walk.back()), 1.8f);

  // No point of a 1 unit lane is 1.8 from its end, so the index comes to rest on the start.
  DrawPath* shortLane = MakeLane({{0, 0, 0}, {1, 0, 0}});
  shortLane->DrawPathNew();
  EXPECT_EQ(shortLane->indexAlarm, 0) << "a lane shorter than the alarm distance";
}

TEST_F(DrawPathTest, ALaneOfOneOrTwoWalkPointsHasAlarmMinusOneOrZero) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {1, 0, 0}});
  // Overwriting the curve points and calling the second stage directly skips the curve, which
  // makes these tiny walks possible. Two equal points leave one walk point, and a gap of half a
  // step still leaves two.
  lane->lisPointMove = {{0, 0, 0}, {0, 0, 0}};
  lane->SetLisPointSmootAndLisAngleOnePoint();
  EXPECT_EQ(lane->lisPosToMove->size(), 1u);
  EXPECT_EQ(lane->indexAlarm, -1);
  lane->lisPointMove = {{0, 0, 0}, {0.0005f, 0, 0}};
  lane->SetLisPointSmootAndLisAngleOnePoint();
  EXPECT_EQ(lane->lisPosToMove->size(), 2u);
  EXPECT_EQ(lane->indexAlarm, 0);
}

// A racing lane is divided by segment and not by length. Its 41 curve points make 40 segments, so
// about 40,000 walk points for 4 units, where even steps of 0.001 would give about 4001.
TEST_F(DrawPathTest, RacingLaneWalksEverySegmentInAboutAThousandSteps) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {4, 0, 0}});
  lane->isMoveRacing = true;
  lane->DrawPathNew();
  size_t segments = lane->lisPointMove.size() - 1;
  EXPECT_NEAR(static_cast<double>(lane->lisPosToMove->size()), static_cast<double>(segments) * 1000.0,
              static_cast<double>(segments) * 2.0);
}

// One control point makes no curve. The list exists but is empty, so code that indexes the walk
// must check its size, and -1 is not a usable alarm index.
TEST_F(DrawPathTest, ALaneWithFewerThanTwoPointsHasNoWalk) {
  DrawPath* lane = MakeLane({{0, 0, 0}});
  lane->DrawPathNew();
  EXPECT_TRUE(lane->lisPosToMove->empty());
  EXPECT_EQ(lane->indexAlarm, -1);
}

TEST_F(DrawPathTest, SpawnAndDropMarkersOfTheFirstLaneGetTheirIndices) {
  DrawPath* lane = MakeLane({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // The trigger is expected to report road 0 below, so the road gets sibling index 0 before
  // sampling.
  lane->transform->Parent()->SetSiblingIndex(0);
  GameObject* spawnPoint = lane->tranPosInRoundParent->GetChild(1)->gameObject;
  spawnPoint->GetComponent<PosSpecial>()->isPosAppearEnemy = true;
  GameObject* marker = GameObject::Create("PointAppearEnemyInMap");
  // The marker hangs under the flagged control point; flag and marker are both in place before the
  // lane is sampled.
  marker->transform->SetParent(spawnPoint->transform, false);
  auto* spawn = marker->AddComponent<game::PosAppearEnemyInMap>();
  GameObject* dropPoint = lane->tranPosInRoundParent->GetChild(2)->gameObject;
  dropPoint->GetComponent<PosSpecial>()->isFlyDropEnemy = true;
  GameObject* triggerObj = GameObject::Create("PointDropSolider");
  triggerObj->transform->SetParent(dropPoint->transform, false);
  auto* trigger = triggerObj->AddComponent<game::PosCheckFlyToDropSoldier>();
  lane->typeRoadDraw = game::TypeRoadDraw::landDropSoldier3;

  lane->DrawPathNew();
  EXPECT_EQ(triggerObj->transform->Parent(), nullptr) << "the trigger is detached to keep running";
  EXPECT_EQ(triggerObj->transform->Position(), Vector3(2, 0, 0));
  // Drop points are single places, so one index is a complete list here, unlike the paired zones.
  ASSERT_EQ(lane->lisIndexDropEnemy->size(), 1u);
  EXPECT_EQ(trigger->indexInLisToMove, (*lane->lisIndexDropEnemy)[0]);
  EXPECT_EQ(trigger->indexRoad, 0);
  EXPECT_EQ(trigger->typeRoadDraw, game::TypeRoadDraw::landDropSoldier3);
  EXPECT_GT(spawn->indexInLisToMove, 0);
  EXPECT_NEAR((*lane->lisPosToMove)[static_cast<size_t>(spawn->indexInLisToMove)].x, 0.9f, 0.002f);
  ASSERT_EQ(lane->lisPosAppearEnemyInMapScript->size(), 1u);
}

// A soldier carrier that counts its drops.
class Flyer : public engine::Behaviour, public game::IFlyDropSoldier {
 public:
  // Counts the total and is not reset, while the flag below it is the latch that the trigger reads
  // and clears.
  int drops = 0;
  bool dropped = false;
  int lastIndex = -1;
  void FlyDropSoldier(int indexInLisMove, int, game::TypeRoadDraw) override {
    ++drops;
    dropped = true;
    lastIndex = indexInLisMove;
  }
  bool IsDroped() override { return dropped; }
  void ResetIsDroped() override { dropped = false; }
};

// Dropping and resetting use different distances. At 0.24 the flyer drops; at 0.26 it is outside
// the drop range but not yet past 0.2625, so the latch holds and jitter at the edge cannot cause a
// second drop. Only at 0.28 is it cleared, and 0.1 then drops again.
TEST_F(DrawPathTest, AFlyerDropsOnceInsideTheTriggerAndAgainOnlyAfterLeavingIt) {
  GameObject* triggerObj = GameObject::Create("PointDropSolider");
  auto* trigger = triggerObj->AddComponent<game::PosCheckFlyToDropSoldier>();
  GameObject* flyerObj = GameObject::Create("Flyer");
  flyerObj->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::Enemy));
  flyerObj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.05f);
  auto* flyer = flyerObj->AddComponent<Flyer>();
  // Each move is followed by one frame, since the trigger checks for flyers as frames run.
  auto at = [&](float x) {
    flyerObj->transform->SetPosition({x, 0, 0});
    Frame();
  };
  at(0.27f);
  EXPECT_EQ(flyer->drops, 0) << "inert before sampling";
  // Arms the trigger; the index given here is the one handed to the flyer when it drops.
  trigger->SetUp(120, 1, game::TypeRoadDraw::land);
  at(0.27f);
  EXPECT_EQ(flyer->drops, 0) << "between the bounds nothing happens";
  at(0.24f);
  EXPECT_EQ(flyer->drops, 1);
  EXPECT_EQ(flyer->lastIndex, 120);
  at(0.0f);
  at(0.26f);
  EXPECT_EQ(flyer->drops, 1) << "no second drop before leaving";
  at(0.28f);
  EXPECT_FALSE(flyer->dropped) << "farther than 0.2625 resets it";
  at(0.1f);
  EXPECT_EQ(flyer->drops, 2);
}

}  // namespace
