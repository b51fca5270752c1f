/*
 * Checks the lines and gliding arrows that show which way enemies move along the roads. The
 * builder thins each road's dense point list into samples, draws one line through them and stands
 * an arrow on every second sample; the arrows then move from sample to sample and begin again
 * after the last. All of this is built in the builder's first frame, so a map must be placed
 * before that frame runs. The tests reach the results through the parent object, which does not
 * exist until then.
 */
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BattlefieldWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/battlefield/roads/RoundController.h"

using engine::GameObject;
using engine::Vector3;
using game::RoundController;
using game::TypeRoadDraw;
using game::DirectionEnemyMove::DirectionMove;
using game::DirectionEnemyMove::DispayDirectionEnemyMove;

namespace {

// A straight land road 6 units long and a sky road 2 units long; no sea road.
constexpr const char* kRoads = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-3, 0], [0, 0], [3, 0]]},
    {"kind": "sky", "points": [[-1, 3], [1, 3]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

class RoadArrowsTest : public BattlefieldWorld {
 protected:
  void SetUp() override {
    BattlefieldWorld::SetUp();
    game::DirectionEnemyMove::RegisterRoadArrowTemplates();
  }

  // The builder comes back before its first frame, so a test can still set its fields or call it
  // early.
  DispayDirectionEnemyMove* Builder() {
    return GameObject::Create("DisplayDirection")->AddComponent<DispayDirectionEnemyMove>();
  }
  static std::vector<DirectionMove*> Arrows(const DispayDirectionEnemyMove* builder) {
    return builder->objParent->GetComponentsInChildren<DirectionMove>(true);
  }
  static std::vector<engine::LineRenderer*> Lines(const DispayDirectionEnemyMove* builder) {
    return builder->objParent->GetComponentsInChildren<engine::LineRenderer>(true);
  }
};

// Each point's x is its own index, so a sampled point tells which index it was taken from.
std::vector<Vector3> Numbered(int n) {
  std::vector<Vector3> points;
  for (int i = 0; i < n; ++i) points.push_back({static_cast<float>(i), 0.0f, 0.0f});
  return points;
}

}  // namespace

TEST(RoadArrowSampling, EveryStepAfterTheFirstPoint) {
  const std::vector<float> angles = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  // Step 3 over ten points takes the indices 3, 6 and 9, and the angles are taken at the same
  // places. Index 0 is never sampled.
  auto three = DispayDirectionEnemyMove::SampleLane(Numbered(10), angles, 3);
  ASSERT_EQ(three.points->size(), 3u);
  EXPECT_EQ((*three.points)[0], Vector3(3, 0, 0));
  EXPECT_EQ((*three.points)[2], Vector3(9, 0, 0));
  EXPECT_EQ(*three.angles, (std::vector<float>{30, 60, 90}));
  struct Case {
    int points, step;
    size_t sampled;
  } cases[] = {{3, 3, 0}, {4, 3, 1}, {0, 3, 0}, {10, 0, 9}, {3001, 250, 12}, {3000, 250, 11}};
  // The count is (points - 1) / step in whole numbers: 3001 points give 3000 / 250 = 12, but 3000
  // give 2999 / 250 = 11. No points give 0, and a step of 0 acts like 1. The angle list is empty
  // here, so sampling must cope with having fewer angles than points.
  for (const Case& c : cases)
    EXPECT_EQ(DispayDirectionEnemyMove::SampleLane(Numbered(c.points), {}, c.step).points->size(), c.sampled)
        << c.points << " points, step " << c.step;
}

TEST_F(RoadArrowsTest, SwitchingBeforeTheBuilderStartedDoesNothing) {
  DispayDirectionEnemyMove* builder = Builder();
  // There is no parent object to switch yet, so the call must return without creating one.
  builder->OnOffDirectEnemyMove(false);
  EXPECT_FALSE(builder->objParent);
}

TEST_F(RoadArrowsTest, BuildsOneLineAndSharedArrowsPerRoad) {
  PlaceMap(kRoads);
  DispayDirectionEnemyMove* builder = Builder();
  Frames(1);
  ASSERT_TRUE(builder->objParent);
  EXPECT_EQ(builder->objParent->Name(), "ParentDirectionPrefabs");
  // A road's 6 units at 0.001 give about 6001 points; samples every 250 points are 0.25
  // apart, and arrows stand on every second one.
  const auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 0, 0);
  // One is taken off because the first point is not sampled: 6000 / 250 = 24.
  const size_t samples = (lane->lisPosToMove->size() - 1) / 250;
  EXPECT_EQ(samples, 24u);
  const auto lines = Lines(builder);
  ASSERT_EQ(lines.size(), 2u) << "no line for the kinds without roads";
  EXPECT_EQ(lines[0]->Positions().size(), samples) << "land roads come before sky roads";
  const auto sky = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sky, 0, 0);
  const size_t skySamples = (sky->lisPosToMove->size() - 1) / 250;
  EXPECT_EQ(lines[1]->Positions().size(), skySamples);
  EXPECT_EQ(lines[0]->StartColor().r, builder->corLand.r);
  EXPECT_EQ(lines[1]->EndColor().b, builder->corSky.b);

  const auto arrows = Arrows(builder);
  // Arrows stand on the indices 0, 2, 4 and so on, so an odd number of samples rounds up. The 24
  // land samples carry 12 arrows; 8 sky samples would carry 4.
  ASSERT_EQ(arrows.size(), samples / 2 + (skySamples + 1) / 2);
  // Collects the addresses of the lists, not their contents, so a copy made for each arrow would
  // show up as an extra entry.
  std::set<const void*> lists;
  for (const DirectionMove* a : arrows) lists.insert(a->lisPos.get());
  EXPECT_EQ(lists.size(), 2u) << "the arrows of a road share one point list";
  const DirectionMove* first = arrows[0];
  const DirectionMove* second = arrows[1];
  EXPECT_EQ(first->indexAppear, 0);
  EXPECT_EQ(second->indexAppear, 2);
  // Two samples of 0.25 lie between neighbouring arrows.
  EXPECT_NEAR((*second->lisPos)[2].x - (*first->lisPos)[0].x, 0.5f, 0.01f);
}

TEST_F(RoadArrowsTest, ArrowsGlideTowardTheEndStillWhilePausedAndStartAgain) {
  PlaceMap(kRoads);
  DispayDirectionEnemyMove* builder = Builder();
  Frames(1);
  const auto arrows = Arrows(builder);
  DirectionMove* arrow = arrows[0];
  const float x0 = arrow->transform->Position().x;
  Frames(10);
  const float x1 = arrow->transform->Position().x;
  EXPECT_GT(x1, x0);
  // Frames go on at time scale 0, so the arrow stands still only if its steps depend on scaled
  // time.
  engine::Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(arrow->transform->Position().x, x1);
  engine::Time::SetTimeScale(1.0f);
  // The last arrow of the land road starts near the road's end and comes back to the
  // first sample once it arrives.
  DirectionMove* last = arrows[11];
  // Twelve arrows on even indices end at 22, one sample before the last, which is 23.
  ASSERT_EQ(last->indexAppear, 22);
  const float lastSample = last->lisPos->back().x;
  bool wrapped = false;
  // The frame count is only an upper limit. The arrow starts about 0.25 short of the last sample,
  // so being more than 1 unit behind it can only mean that it went back to the start.
  for (int f = 0; f < 49 * 20 && !wrapped; ++f) {
    Frame();
    wrapped = last->transform->Position().x < lastSample - 1.0f;
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(RoadArrowsTest, SwitchingHidesEverythingAndArrowsGlideOnWhenShown) {
  PlaceMap(kRoads);
  DispayDirectionEnemyMove* builder = Builder();
  Frames(1);
  DirectionMove* arrow = Arrows(builder)[0];
  builder->OnOffDirectEnemyMove(false);
  EXPECT_FALSE(builder->objParent->ActiveSelf());
  // Only the parent is switched; the arrows become inactive through it.
  EXPECT_FALSE(arrow->gameObject->ActiveInHierarchy());
  const float x = arrow->transform->Position().x;
  Frames(5);
  builder->OnOffDirectEnemyMove(true);
  Frames(5);
  // The arrow has moved, but by less than one sample spacing, so it went on from where it stood
  // instead of starting again.
  EXPECT_GT(arrow->transform->Position().x, x);
  EXPECT_LT(arrow->transform->Position().x, x + 0.25f);
}

TEST_F(RoadArrowsTest, NoRoadsBuildNothing) {
  DispayDirectionEnemyMove* builder = Builder();
  Frames(1);
  // The parent is made even without roads, so the builder still has something to switch.
  ASSERT_TRUE(builder->objParent);
  EXPECT_TRUE(Arrows(builder).empty());
  EXPECT_TRUE(Lines(builder).empty());
}

TEST_F(RoadArrowsTest, AnArrowOnTheLastSampleStartsFromTheFirst) {
  auto points = std::make_shared<const std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  auto* arrow = GameObject::Create("Arrow")->AddComponent<DirectionMove>();
  // Index 2 is the last of the three points and has no next one to head for, so the arrow has to
  // begin at index 0. No angles are passed, so the heading must come from the points.
  arrow->DirecMove(points, nullptr, 2);
  EXPECT_EQ(arrow->transform->Position(), Vector3(0.002f, 0, 0)) << "placed on the first point, one step taken";
  // Heading toward +x plus a quarter turn: a right-pointing arrow faces along the road.
  EXPECT_NEAR(arrow->transform->EulerAngles().z, 0.0f, 1e-3);
  auto* single = GameObject::Create("Single")->AddComponent<DirectionMove>();
  single->DirecMove(std::make_shared<const std::vector<Vector3>>(std::vector<Vector3>{{4, 5, 0}}), nullptr, 0);
  // A single point has no next sample at all, so the arrow must stay where it was placed.
  Frames(3);
  EXPECT_EQ(single->transform->Position(), Vector3(4, 5, 0));
}

TEST_F(RoadArrowsTest, LinesAreCopiesOfTheLineTemplate) {
  PlaceMap(kRoads);
  GameObject* prototype = GameObject::Create("LineTemplate");
  // The width of 0.3 marks the template, so that its copies can be recognised.
  prototype->AddComponent<engine::LineRenderer>()->SetWidth(0.3f);
  prototype->SetActive(false);
  DispayDirectionEnemyMove* builder = Builder();
  // Set before the first frame, since the lines are copied then.
  builder->line = prototype->GetComponent<engine::LineRenderer>();
  Frames(1);
  const auto lines = Lines(builder);
  ASSERT_EQ(lines.size(), 2u);
  for (const engine::LineRenderer* l : lines) {
    EXPECT_FLOAT_EQ(l->StartWidth(), 0.3f);
    // The template is inactive, so each copy has to be switched on for its line to show.
    EXPECT_TRUE(l->gameObject->ActiveInHierarchy());
  }
  // The road's points go into the copies only, and the template stays empty.
  EXPECT_TRUE(prototype->GetComponent<engine::LineRenderer>()->Positions().empty());
}
