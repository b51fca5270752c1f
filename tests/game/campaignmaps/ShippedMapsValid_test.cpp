/*
 * Loads the map templates found in two asset folders and measures their geometry, so that a bad
 * map file fails here and not in a battle. Each road's points go through the DrawPath curve
 * functions to become a dense list of samples, and the later checks compare those samples with the
 * view's borders and with the build spots. The log is listened to only while a template loads. A
 * trace with the file name marks which map a failure belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/DrawPath.h"

namespace {

using engine::Vector2;
using game::MapTemplate;
using game::TypeRoadDraw;

// Roads enter and leave a little past the view's sides; everything else stays inside it.
constexpr float kViewX = 9.6f, kViewY = 5.4f, kEntry = 1.5f;
// A build spot keeps off every painted land and sea road; some spot stands within a tower's
// reach of every road.
constexpr float kOffRoad = 0.6f, kReach = 3.0f;

std::vector<Vector2> Curve(const MapTemplate::Lane& lane) {
  std::vector<engine::Vector3> points;
  for (const auto& p : lane.points) points.push_back(p.pos);
  const auto control = game::DrawPath::PathControlPointGenerator(points);
  // Sampling grows with the lane: 5 points give 200 steps and, as both ends are included, 201
  // samples. Distance looks at samples and not at the stretches between them, so fewer steps would
  // make its answers coarser.
  const int samples = 40 * static_cast<int>(points.size());
  std::vector<Vector2> out;
  for (int i = 0; i <= samples; ++i) {
    const engine::Vector3 q = game::DrawPath::Interp(control, static_cast<float>(i) / static_cast<float>(samples));
    out.push_back({q.x, q.y});
  }
  return out;
}

float Distance(const std::vector<Vector2>& curve, Vector2 p) {
  // An empty curve leaves the largest float, which reads as out of reach.
  float best = std::numeric_limits<float>::max();
  for (const Vector2& q : curve) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
  return best;
}

std::vector<std::string> EveryMap() {
  std::vector<std::string> paths;
  for (const char* folder : {"map/MapNormal", "map/MapNormalBranch"})
    for (const std::string& path : engine::Assets::ListFolder(folder, engine::AssetType::Json)) paths.push_back(path);
  return paths;
}

class ShippedMapsValidTest : public TestWorld {};

// Every shipped map template: accepted without a log line, its roads and spots inside the
// view, the spots off the roads and every road within reach of some spot.
TEST_F(ShippedMapsValidTest, EveryMapIsSoundAndPlayable) {
  const std::vector<std::string> maps = EveryMap();
  // Without this floor, an empty folder listing would let the loop below pass with nothing
  // checked.
  ASSERT_GE(maps.size(), 6u);
  for (const std::string& file : maps) {
    SCOPED_TRACE(file);
    std::vector<std::string> lines;
    const int listener = engine::Log::AddListener(
        [&lines](const std::string& message, const std::string&, engine::LogKind) { lines.push_back(message); });
    // Load takes the path without its extension: "Map4.json" loses 5 characters and becomes
    // "Map4".
    const std::string path = file.substr(0, file.size() - (file.ends_with(".json") ? 5 : 0));
    auto map = MapTemplate::Load(path);
    // The listener writes into this pass's local vector, so it has to go before the assertion
    // below can leave the test.
    engine::Log::RemoveListener(listener);
    ASSERT_TRUE(map);
    // The streamed part runs only on failure, when there is a first line to read.
    EXPECT_TRUE(lines.empty()) << lines.front();
    std::vector<std::vector<Vector2>> ground;
    for (const auto& lane : map->lanes) {
      const std::vector<Vector2> curve = Curve(lane);
      bool seen = false;
      for (const Vector2& p : curve) {
        EXPECT_LE(std::fabs(p.x), kViewX + kEntry) << "a road leaves the view at " << p.x << ", " << p.y;
        EXPECT_LE(std::fabs(p.y), kViewY + kEntry) << "a road leaves the view at " << p.x << ", " << p.y;
        seen = seen || (std::fabs(p.x) < kViewX && std::fabs(p.y) < kViewY);
      }
      EXPECT_TRUE(seen) << game::TypeRoadDrawName(lane.kind) << " road never crosses the view";
      // Roads of other kinds are not kept, so a spot may lie under them.
      if (lane.kind == TypeRoadDraw::land || lane.kind == TypeRoadDraw::sea) ground.push_back(curve);
      float nearest = std::numeric_limits<float>::max();
      // Both spot sets are pooled: a road near a very hard spot alone still passes.
      for (const auto& spots : {map->spotsNormal, map->spotsVeryHard})
        for (const Vector2& s : spots) nearest = std::min(nearest, Distance(curve, s));
      EXPECT_LE(nearest, kReach) << game::TypeRoadDrawName(lane.kind) << " road is out of every spot's reach";
    }
    EXPECT_FALSE(map->spotsNormal.empty());
    EXPECT_FALSE(map->spotsVeryHard.empty());
    for (const auto& spots : {map->spotsNormal, map->spotsVeryHard})
      for (const Vector2& s : spots) {
        EXPECT_TRUE(std::fabs(s.x) < kViewX && std::fabs(s.y) < kViewY) << "spot " << s.x << ", " << s.y;
        for (const auto& road : ground)
          EXPECT_GE(Distance(road, s), kOffRoad) << "spot " << s.x << ", " << s.y << " is on a road";
      }
  }
}

}  // namespace
