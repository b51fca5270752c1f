/*
 * Turns a JSON plan of campaign, side and tournament maps into the game's data files, and measures
 * wave lists by a strength figure. FromPlan reads and checks the whole plan first. Files then lays
 * out roads, spots and walls with Design, fills the waves with WavesJson, writes the scripts and
 * places the buttons. Random choices come from the seeds in the plan, so the order of the Dice
 * calls is part of the result: adding, removing or moving one changes maps that were already
 * generated.
 */
#include "game/campaign/design/MapDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/map/Data_MapPlay_Parent.h"
#include "game/battlefield/roads/DrawPath.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/foundation/store/EnemyHeartRate.h"
#include "game/towers/kinds/Data_Cannon_Parent.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game {

namespace {

using Json = engine::JsonValue;
using engine::Vector2;

// The band the roads and spots keep to, clear of the HUD's top row, the battle bar and the
// hero's buttons: roads enter and leave past the view's sides at kEdge.
constexpr float kEdge = 10.5f;
constexpr float kRoadTop = 1.6f, kRoadBottom = -2.5f;
constexpr float kSpotLeft = -8.6f, kSpotRight = 8.6f, kSpotTop = 2.0f, kSpotBottom = -2.0f;
// The hero's skill buttons take the lower right corner: past kCornerX roads keep above
// kCornerRoadY and spots above kCornerSpotY, and the boat lane ends at the shore before it.
// The boat lane runs along the lower coast, so its water reaches the view's edge.
constexpr float kCornerX = 4.5f, kCornerRoadY = 0.3f, kCornerSpotX = 5.3f, kCornerSpotY = 0.2f;
constexpr float kSeaY = -3.0f, kSeaEndX = 4.8f;
constexpr double kSeaJitter = 0.08;
// A spot keeps this far from every land and sea road's painted curve, and some road within
// kSpotReach; spots stand at least kSpotSpacing apart.
constexpr float kSpotOffRoad = 1.0f, kSpotReach = 2.0f, kSpotSpacing = 1.45f;
// Kinds this strong come one at a time, late in a map, and are not scaled by the target.
constexpr float kHeavyHp = 400000.0f;
// A plan's own minCount may lower the smallest count to 1 but is clamped to kMinCount at the top.
// The tournament lists go down to 1.
constexpr int kMinCount = 4, kMaxCount = 30;

// The plan's dice: one xorshift stream per map, so a plan entry's files depend on its own
// seed only.
class Dice {
 public:
  // Zero is a fixed point of the xorshift and would yield zeros forever, so seed 0 gets another
  // start. The four discarded draws spread the bits of small seeds before the first number is
  // used.
  explicit Dice(uint32_t seed) : s_(seed == 0 ? 0x9e3779b9u : seed) {
    for (int i = 0; i < 4; ++i) Next();
  }
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // A whole number in [0, n).
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // A number in [lo, hi] on a grid of 0.05.
  float Range(float lo, float hi) {
    // Both ends can come up: Range(-1.8, 1.8) has 72 steps and so 73 possible values. Equal ends
    // still consume one draw.
    const int steps = static_cast<int>(std::lround((hi - lo) * 20.0f));
    return lo + static_cast<float>(Below(steps + 1)) * 0.05f;
  }

 private:
  uint32_t s_;
};

// Hundredths are the finest step written for positions. Design rounds a spot before testing it, so
// its distance checks hold for the value that ends up in the file.
double Round(double v) { return std::round(v * 100.0) / 100.0; }

Json Point(Vector2 p) { return Json::array({Round(p.x), Round(p.y)}); }

// A point without flags is written as a bare position, one with flags as an object holding both.
// MainRoad sets each flag on two neighbouring points, which mark the ends of a zone.
struct LanePoint {
  Vector2 pos;
  std::vector<std::string> flags;
};
struct Lane {
  std::string kind;
  std::vector<LanePoint> points;
};

// The lane's painted curve, sampled as the battle's road drawing interpolates it.
std::vector<Vector2> Curve(const Lane& lane) {
  std::vector<engine::Vector3> points;
  for (const LanePoint& p : lane.points) points.push_back({p.pos.x, p.pos.y, 0.0f});
  const auto control = DrawPath::PathControlPointGenerator(points);
  // Forty samples per point, both ends included: a road of 7 points yields 281 samples.
  const int samples = 40 * static_cast<int>(points.size());
  std::vector<Vector2> out;
  for (int i = 0; i <= samples; ++i) {
    const engine::Vector3 q = DrawPath::Interp(control, static_cast<float>(i) / static_cast<float>(samples));
    out.push_back({q.x, q.y});
  }
  return out;
}

// The nearest sample stands in for the nearest point of the curve, so the precision depends on the
// sampling in Curve. An empty curve gives the largest float and so counts as far away.
float DistanceTo(const std::vector<Vector2>& curve, Vector2 p) {
  float best = std::numeric_limits<float>::max();
  for (const Vector2& q : curve) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
  return best;
}

bool Has(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// What Design decides and TemplateJson writes. The first lane is the main road. The order of the
// spots matters, because the won script names them by index and the very hard list is picked by
// index.
struct Geometry {
  std::vector<Lane> lanes;
  std::vector<Vector2> spots;
  std::vector<Vector2> walls;
  Vector2 appear, toMove;
};

// The first land road: from the left edge across the band to the right edge, its zones on
// consecutive pairs of its inner points.
Lane MainRoad(const MapDesign::MapPlan& plan, Dice& dice, float top, float bottom) {
  // The order is fixed here and not taken from the plan, so listing the same zones differently
  // gives the same road.
  std::vector<std::string> zones;
  for (const char* z : {"tunnel", "slow", "fast"})
    if (Has(plan.roads, z)) zones.push_back(z);
  // Zones take pairs of inner points from the left: three of them fill points 1 to 6 and need six
  // inner points, while two use points 1 to 4 of the five.
  const int inner = zones.size() >= 3 ? 6 : 5;
  Lane lane{"land", {}};
  float y = dice.Range(std::max(bottom, -2.2f), std::min(top, 1.6f));
  lane.points.push_back({{-kEdge, y}, {}});
  for (int i = 0; i < inner; ++i) {
    // Five inner points stand 3.5 apart and each moves by at most 0.5, so neighbours stay at least
    // 2.5 apart and the points keep running to the right. With six the gap is 2.8, leaving at
    // least 1.8.
    const float x = -7.0f + 14.0f * static_cast<float>(i) / static_cast<float>(inner - 1) + dice.Range(-0.5f, 0.5f);
    // The height is a walk from the previous point, held inside the band. It is drawn after x
    // because the lower limit depends on x: past 4.5 it rises to 0.3 to clear the corner.
    y = std::clamp(y + dice.Range(-1.8f, 1.8f), x > kCornerX ? std::max(bottom, kCornerRoadY) : bottom, top);
    lane.points.push_back({{x, y}, {}});
  }
  y = std::clamp(y + dice.Range(-1.0f, 1.0f), std::max(bottom, kCornerRoadY), std::min(top, 1.6f));
  lane.points.push_back({{kEdge, y}, {}});
  for (size_t z = 0; z < zones.size(); ++z) {
    lane.points[1 + 2 * z].flags.push_back(zones[z]);
    lane.points[2 + 2 * z].flags.push_back(zones[z]);
  }
  return lane;
}

Geometry Design(const MapDesign::MapPlan& plan) {
  Dice dice(plan.seed);
  Geometry g;
  const bool sea = Has(plan.roads, "sea");
  // A boat lane near y -3 raises the land roads' lower limit from -2.5 to -0.6. That leaves a
  // strip between road and water where a spot can keep its distance from both.
  const float top = kRoadTop, bottom = sea ? -0.6f : kRoadBottom;
  g.lanes.push_back(MainRoad(plan, dice, top, bottom));
  // A copy, because the lanes added below can move the vector's storage and would leave a
  // reference dangling.
  const Lane main = g.lanes.front();
  if (Has(plan.roads, "land2")) {
    // A second road from the other side of the band joins the first halfway.
    const size_t join = main.points.size() / 2;
    Lane lane{"land", {}};
    // Without a boat lane the band's middle is at -0.45. A main road entering at 0.5 lies above
    // it, so the second road enters between -2.2 and -1.8.
    const float entry = main.points.front().pos.y > (top + bottom) * 0.5f ? std::max(bottom, -2.2f) + dice.Range(0, 0.4f)
                                                                         : std::min(top, 1.6f) - dice.Range(0, 0.4f);
    lane.points.push_back({{-kEdge, entry}, {}});
    const Vector2 to = main.points[join].pos;
    lane.points.push_back({{(-kEdge + to.x) * 0.5f, (entry + to.y) * 0.5f + dice.Range(-0.4f, 0.4f)}, {}});
    // From the joining point on, both roads have the same points: with seven main points, join is
    // 3 and points 3 to 6 are copied. The zone flags are not copied and stay on the main road.
    for (size_t i = join; i < main.points.size(); ++i) lane.points.push_back({main.points[i].pos, {}});
    g.lanes.push_back(lane);
  }
  if (sea) {
    Lane lane{"sea", {}};
    lane.points.push_back({{-kEdge, kSeaY}, {}});
    lane.points.push_back({{-3.5f, kSeaY + dice.Range(0.0f, 0.1f)}, {}});
    lane.points.push_back({{1.5f, kSeaY + dice.Range(0.0f, 0.1f)}, {}});
    lane.points.push_back({{kSeaEndX, kSeaY + 0.1f}, {}});
    g.lanes.push_back(lane);
  }
  if (Has(plan.roads, "sky")) {
    Lane lane{"sky", {}};
    lane.points.push_back({{-kEdge, dice.Range(0.4f, 1.5f)}, {}});
    lane.points.push_back({{0.0f, dice.Range(-0.6f, 1.4f)}, {}});
    lane.points.push_back({{kEdge, dice.Range(0.5f, 1.5f)}, {}});
    g.lanes.push_back(lane);
  }

  // The boat lane goes into both lists: spots must stay clear of it, and it also counts as a road
  // within reach. Sky lanes are in neither, so spots and walls may stand beneath them.
  std::vector<std::vector<Vector2>> ground, water;
  for (const Lane& lane : g.lanes) {
    if (lane.kind != "sky") ground.push_back(Curve(lane));
    if (lane.kind == "sea") water.push_back(Curve(lane));
  }
  // Being clear means clear of every ground curve, while reach below needs just one of them near
  // enough.
  auto offRoad = [&](Vector2 p, float clear) {
    for (const auto& c : ground)
      if (DistanceTo(c, p) < clear) return false;
    return true;
  };
  auto reach = [&](Vector2 p) {
    for (const auto& c : ground)
      if (DistanceTo(c, p) <= kSpotReach) return true;
    return false;
  };
  // One spot per column of the band, at a free place the dice pick; on a map with a boat
  // lane every other column's spot stands within reach of the water.
  const int columns = std::max(1, plan.spots);
  // The band is 17.2 wide, so ten spots get columns of 1.72. Neighbouring columns share their
  // border, which is why the spacing to earlier spots is still tested.
  const float width = (kSpotRight - kSpotLeft) / static_cast<float>(columns);
  for (int c = 0; c < columns; ++c) {
    std::vector<Vector2> candidates;
    for (float x = kSpotLeft + width * static_cast<float>(c); x <= kSpotLeft + width * static_cast<float>(c + 1) + 1e-3f;
         x += 0.25f)
      for (float y = kSpotBottom; y <= kSpotTop + 1e-3f; y += 0.25f) candidates.push_back({x, y});
    // A Fisher-Yates shuffle on the plan's own dice; std::shuffle may order differently from one
    // standard library to another. It uses one draw per candidate after the first whichever place
    // is then taken, so the choice in one column doesn't shift the draws of the next.
    for (size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[static_cast<size_t>(dice.Below(static_cast<int>(i)))]);
    // The first candidate that passes every test is taken. If none does, the column stays empty,
    // so a map can have fewer spots than its plan asks for and later code counts g.spots instead.
    for (const Vector2& p : candidates) {
      const Vector2 at{static_cast<float>(Round(p.x)), static_cast<float>(Round(p.y))};
      bool spaced = true;
      for (const Vector2& s : g.spots) spaced = spaced && std::hypot(s.x - at.x, s.y - at.y) >= kSpotSpacing;
      const bool corner = at.x > kCornerSpotX && at.y < kCornerSpotY;
      const bool shore = water.empty() || c % 2 == 1 || DistanceTo(water.front(), at) <= kSpotReach;
      if (spaced && !corner && shore && offRoad(at, kSpotOffRoad) && reach(at)) {
        g.spots.push_back(at);
        break;
      }
    }
  }
  for (int w = 0; w < plan.walls; ++w) {
    // The limit ends the search on a crowded map, and a wall that finds no free place is left out.
    for (int tries = 0; tries < 400; ++tries) {
      // Braces evaluate from left to right, so x is drawn before y. As plain function arguments
      // the order would be up to the compiler, and with it the map.
      const Vector2 at{dice.Range(-8.0f, 8.0f), dice.Range(-1.8f, 1.8f)};
      bool free = offRoad(at, 1.1f) && !(at.x > kCornerSpotX && at.y < kCornerSpotY);
      for (const Vector2& s : g.spots) free = free && std::hypot(s.x - at.x, s.y - at.y) >= 1.1f;
      for (const Vector2& s : g.walls) free = free && std::hypot(s.x - at.x, s.y - at.y) >= 1.5f;
      if (free) {
        g.walls.push_back(at);
        break;
      }
    }
  }
  // Both positions are set off from the main road toward y 0: an entry at 1.0 gives -0.2, and a
  // middle point at -1.0 also gives -0.2.
  const Vector2 entry = main.points.front().pos;
  g.appear = {-10.2f, entry.y > 0.0f ? entry.y - 1.2f : entry.y + 1.2f};
  const Vector2 mid = main.points[main.points.size() / 2].pos;
  g.toMove = {mid.x, mid.y > 0.0f ? mid.y - 0.8f : mid.y + 0.8f};
  return g;
}

Json TemplateJson(const MapDesign::MapPlan& plan, const Geometry& g) {
  Json j = Json::object();
  j["nameMap"] = (plan.side ? "MapBranch" : "Map") + std::to_string(plan.map);
  j["background"] = plan.background;
  j["Pos1"] = Json::array({9.6, 5.4});
  Json lanes = Json::array();
  for (const Lane& lane : g.lanes) {
    Json l = Json::object();
    l["kind"] = lane.kind;
    Json points = Json::array();
    for (const LanePoint& p : lane.points) {
      if (p.flags.empty()) {
        points.push_back(Point(p.pos));
      } else {
        Json q = Json::object();
        q["pos"] = Point(p.pos);
        q["flags"] = p.flags;
        points.push_back(q);
      }
    }
    l["points"] = points;
    lanes.push_back(l);
  }
  // Along the coast the boat lanes' copies keep close to their drawn lane, above the bar.
  const bool sea = std::any_of(g.lanes.begin(), g.lanes.end(), [](const Lane& l) { return l.kind == "sea"; });
  j["roads"] = sea ? Json::object({{"withOfLane", kSeaJitter}, {"lanes", lanes}}) : Json::object({{"lanes", lanes}});
  Json normal = Json::array(), veryHard = Json::array();
  // Very hard keeps the spots with an even index: of nine spots, 0, 2, 4, 6 and 8 remain.
  for (size_t i = 0; i < g.spots.size(); ++i) {
    normal.push_back(Point(g.spots[i]));
    if (i % 2 == 0) veryHard.push_back(Point(g.spots[i]));
  }
  j["spots"] = Json::object({{"normal", normal}, {"veryHard", veryHard}});
  if (!g.walls.empty()) {
    Json walls = Json::array();
    for (const Vector2& w : g.walls)
      walls.push_back(Json::object({{"layer", "WallNotGunThrough"}, {"box", Json::array({Round(w.x), Round(w.y), 1.0, 0.5})}}));
    j["walls"] = walls;
  }
  j["PosAppear"] = Point(g.appear);
  j["PosToMove"] = Point(g.toMove);
  return j;
}

struct Kind {
  int id = 0;
  float hp = 0;
  int money = 0;
  bool land = false, sea = false, fly = false;
  bool heavy() const { return hp >= kHeavyHp; }
};

Kind KindOf(int id) {
  const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(id);
  return {id, e.hp, e.moneyWhenDie, e.typeTerrain.isLand, e.typeTerrain.isSea, e.typeTerrain.isFly};
}

// For light kinds raw is a share and not a count. WavesJson fills it for the whole map, solves one
// common scale, and only then sets count from the two.
struct Entry {
  int id = 0;
  double raw = 0;  // units before the scale; heavy kinds keep theirs
  bool heavy = false;
  int count = 0;
  double spacing = 1.0, pause = 0.0;
};

// The waves of a map: every kind of the plan that has a road, brought in one after another
// over the first two thirds of the map, the heavy kinds late; the unit counts scaled so the
// figure on normal comes near the plan's target.
Json WavesJson(const MapDesign::MapPlan& plan, int minCount) {
  // Mixing a constant into the seed gives the waves a stream apart from the one Design uses, so a
  // change to the draws of one leaves the other as it was.
  Dice dice(plan.seed ^ 0x5bd1e995u);
  const bool land = Has(plan.roads, "land"), sea = Has(plan.roads, "sea"), sky = Has(plan.roads, "sky");
  std::vector<Kind> light, heavy;
  for (int id : plan.enemies) {
    const Kind k = KindOf(id);
    // A kind without a road for its terrain is dropped, and so is one without hp, which the share
    // below would divide by.
    if (!((k.land && land) || (k.sea && sea) || (k.fly && sky)) || k.hp <= 0) continue;
    (k.heavy() ? heavy : light).push_back(k);
  }
  const int waves = std::max(1, plan.waves);
  std::vector<std::vector<Entry>> list(static_cast<size_t>(waves));
  for (int w = 0; w < waves && !light.empty(); ++w) {
    const double f = waves == 1 ? 1.0 : static_cast<double>(w) / (waves - 1);
    // With six light kinds and ten waves, wave index 0 opens one kind, index 3 opens ceil(24 /
    // 6.7) = 4 and index 5 opens all six. Later values exceed six and are clamped.
    const int open = std::clamp(static_cast<int>(std::ceil(static_cast<double>(light.size()) * (w + 1) / (waves * 0.67))),
                                1, static_cast<int>(light.size()));
    // Over ten waves the entries go up in thirds: one for indexes 0 to 3, two for 4 to 6, three
    // for 7 to 9. Capping them at the open kinds lets the search for distinct kinds below come to
    // an end.
    const int entries = std::min(open, 1 + (w * 3) / waves);
    // The newest open kind is always in the wave, and the dice fill the other places.
    std::vector<int> chosen{open - 1};
    while (static_cast<int>(chosen.size()) < entries) {
      const int k = dice.Below(open);
      if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) chosen.push_back(k);
    }
    const double budget = 1.0 + 1.5 * f;
    for (int k : chosen) {
      const Kind& kind = light[static_cast<size_t>(k)];
      // The budget grows from 1 to 2.5 over the map and is split so that each light entry of a
      // wave carries the same total hp. A single entry in the first of several waves with a kind
      // of 20000 hp gets a share of 0.5.
      Entry e{kind.id, budget / entries / (kind.hp / 10000.0), false, 0, kind.fly ? 1.2 : kind.sea ? 2.0 : 1.0, 0.0};
      list[static_cast<size_t>(w)].push_back(e);
    }
  }
  // The heavy kinds, one each, on the last waves in plan order.
  for (size_t h = 0; h < heavy.size(); ++h) {
    // With nine waves the heavy kinds take the last three: the first goes to index 8, the second
    // to 7, the third to 6, and a fourth shares index 8.
    const int w = std::max(0, waves - 1 - static_cast<int>(h % static_cast<size_t>(std::max(1, waves / 3))));
    list[static_cast<size_t>(w)].push_back({heavy[h].id, 1.0, true, 1, 2.0, 0.0});
  }
  // Solve the scale for the target on normal: hp * rate / (start money + kill money).
  const double rate = EnemyHeartRate(plan.map, 1);
  const double m0 = Data_MapNormal::MoneyBegin(plan.map, 1, 1);
  double hRaw = 0, kRaw = 0, hFix = 0, kFix = 0, rawMax = 0, rawMin = std::numeric_limits<double>::max();
  for (const auto& wave : list)
    for (const Entry& e : wave) {
      const Kind k = KindOf(e.id);
      (e.heavy ? hFix : hRaw) += e.raw * k.hp;
      (e.heavy ? kFix : kRaw) += e.raw * k.money;
      if (!e.heavy) rawMax = std::max(rawMax, e.raw), rawMin = std::min(rawMin, e.raw);
    }
  // Comes from (s * hRaw + hFix) * rate = target * (m0 + s * kRaw + kFix), solved for s. With rate
  // 1, hRaw 50000, kRaw 100, target 100, m0 400 and no heavy kinds, below is 40000 and the scale
  // is 1. If below is not positive, added units bring money as fast as strength, so the count
  // limit decides instead.
  const double below = hRaw * rate - plan.target * kRaw;
  double scale = below > 0 ? (plan.target * (m0 + kFix) - hFix * rate) / below : std::numeric_limits<double>::max();
  // Every entry sends a few units at least, and none more than kMaxCount.
  if (rawMax > 0) scale = std::max(minCount / rawMin, std::min(scale, kMaxCount / rawMax));
  Json out = Json::object();
  Json lisWave = Json::array();
  for (auto& wave : list) {
    Json entries = Json::array();
    for (size_t i = 0; i < wave.size(); ++i) {
      Entry& e = wave[i];
      // The smallest count wins over the largest when the scale can't meet both. Shares of 0.1 and
      // 2 with a minimum of 4 force a scale of 40, which would send 80 of the second kind, and
      // this clamp cuts that to 30.
      e.count = e.heavy ? 1 : std::clamp(static_cast<int>(std::lround(e.raw * scale)), 1, kMaxCount);
      // The first entry of a wave has no pause, and the later ones get 2 to 4 in steps of 0.5.
      e.pause = i == 0 ? 0.0 : 2.0 + 0.5 * dice.Below(5);
      Json q = Json::object();
      q["enemyID"] = e.id;
      q["numberEnemy"] = e.count;
      q["timeAppearEnemy"] = e.spacing;
      q["timeAppearTop"] = e.pause;
      entries.push_back(q);
    }
    lisWave.push_back(Json::object({{"lisParaEnemyInWave", entries}}));
  }
  out["lisWave"] = lisWave;
  return out;
}

// Whole values are written without a decimal point, so 5.0 becomes 5 and 2.346 becomes 2.35. The
// size limit keeps the cast to long long in range.
std::string Number(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  return Json(Round(v)).dump();
}

std::string WonScript(const MapDesign::MapPlan& plan, size_t spots) {
  std::ostringstream s;
  const std::string where = plan.side ? "Side map " + std::to_string(plan.map) : "Map " + std::to_string(plan.map);
  s << "# " << where << " on normal, as the map design tool writes it from its plan: towers of kinds";
  for (size_t i = 0; i < plan.towers.size(); ++i) s << (i ? ", " : " ") << plan.towers[i];
  s << " in turn on all " << spots << " spots at permanent level " << plan.towerLevel << ", the waves every "
    << Number(plan.pace) << " s, " << plan.upgrades << " rounds of upgrades.\n";
  // Kinds are dealt out in turn: kinds 1 and 4 on five spots give 1, 4, 1, 4, 1. The remainder
  // needs at least one kind, which ReadPlan makes sure of.
  for (size_t i = 0; i < spots; ++i) s << "at 0 build " << plan.towers[i % plan.towers.size()] << " on " << i << "\n";
  s << "at 8 wave every " << Number(plan.pace) << "\n";
  // Rounds start at 40, 70, 100 and so on, and each one names all spots.
  for (int r = 0; r < plan.upgrades; ++r)
    for (size_t i = 0; i < spots; ++i) s << "at " << 40 + 30 * r << " upgrade " << i << "\n";
  return s.str();
}

std::string LostScript(const MapDesign::MapPlan& plan) {
  const std::string where = plan.side ? "Side map " + std::to_string(plan.map) : "Map " + std::to_string(plan.map);
  return "# " + where + " with no tower: every wave called as soon as its arrows show; the hearts run out.\n" +
         "at 8 wave every 3\n";
}

std::string ButtonLine(const MapDesign::Button& b, bool side) {
  std::string s = "    { \"map\": " + std::to_string(b.map);
  if (side) s += ", \"name\": " + Json(b.name).dump();
  return s + ", \"at\": [" + Number(b.at.x) + ", " + Number(b.at.y) + "] }";
}

// Reads one entry into p and returns false with a reason in fault, which must not be null. Counts
// outside their range are clamped without a message, so 9 walls become 4, and fields left out keep
// the defaults of MapPlan. A field of the wrong type throws from get, which FromPlan catches.
bool ReadPlan(const Json& j, MapDesign::MapPlan& p, std::string* fault) {
  auto fail = [&](const std::string& why) {
    *fault = "map " + std::to_string(p.map) + ": " + why;
    return false;
  };
  if (!j.is_object() || !j.contains("map") || !j["map"].is_number_integer()) return fail("an entry needs \"map\"");
  p.map = j["map"].get<int>();
  if (p.map < 1 || p.map > 999) return fail("\"map\" is 1 to 999");
  if (!j.contains("seed") || !j["seed"].is_number_unsigned()) return fail("\"seed\" is a whole number");
  // Only the low 32 bits of the seed are kept, so seeds that differ above them give the same map.
  p.seed = static_cast<uint32_t>(j["seed"].get<uint64_t>());
  if (j.contains("name")) p.name = j["name"].get<std::string>();
  if (j.contains("background")) p.background = j["background"].get<std::string>();
  if (!j.contains("roads") || !j["roads"].is_array()) return fail("\"roads\" is a list");
  p.roads = j["roads"].get<std::vector<std::string>>();
  for (const std::string& r : p.roads)
    if (!Has({"land", "land2", "sky", "sea", "tunnel", "slow", "fast"}, r)) return fail("unknown road \"" + r + "\"");
  if (!Has(p.roads, "land")) return fail("every map has a land road");
  if (j.contains("walls")) p.walls = std::clamp(j["walls"].get<int>(), 0, 4);
  if (j.contains("spots")) p.spots = std::clamp(j["spots"].get<int>(), 3, 14);
  if (j.contains("enemies")) p.enemies = j["enemies"].get<std::vector<int>>();
  for (int id : p.enemies)
    if (!ScriptableMapMorvane3::IsEnemyIdKnown(id)) return fail("unknown enemy kind " + std::to_string(id));
  if (j.contains("waves")) p.waves = std::clamp(j["waves"].get<int>(), 1, 60);
  if (j.contains("target")) p.target = j["target"].get<double>();
  if (j.contains("minCount")) p.minCount = std::clamp(j["minCount"].get<int>(), 1, kMinCount);
  if (j.contains("pace")) p.pace = j["pace"].get<double>();
  if (j.contains("towers")) p.towers = j["towers"].get<std::vector<int>>();
  if (p.towers.empty()) return fail("\"towers\" names at least one tower kind");
  for (int t : p.towers)
    if (t < 1 || t > 10) return fail("tower kinds are 1 to 10");
  if (j.contains("towerLevel")) p.towerLevel = std::clamp(j["towerLevel"].get<int>(), 0, 4);
  if (j.contains("upgrades")) p.upgrades = std::clamp(j["upgrades"].get<int>(), 0, 8);
  return true;
}

}  // namespace

std::optional<MapDesign> MapDesign::FromPlan(const std::string& text, std::string* fault) {
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *fault = "the plan is not a JSON object";
    return std::nullopt;
  }
  MapDesign d;
  try {
    const Json& layout = j.at("layout");
    d.buttonStep_ = layout.value("buttonStep", 5.0f);
    for (const Json& b : layout.at("buttons"))
      d.fixedButtons_.push_back({b.at("map").get<int>(), {b.at("at")[0].get<float>(), b.at("at")[1].get<float>()}, ""});
    for (const Json& b : layout.at("sideMaps"))
      d.fixedSideMaps_.push_back({b.at("map").get<int>(), {b.at("at")[0].get<float>(), b.at("at")[1].get<float>()},
                                  b.at("name").get<std::string>()});
    // Plan maps carry on the numbers of the fixed buttons without a gap: after five buttons the
    // first entry must be map 6. Once the loop is done, next is one past the last campaign map,
    // and the side-map check below uses it as its limit.
    int next = static_cast<int>(d.fixedButtons_.size()) + 1;
    for (const Json& m : j.at("maps")) {
      MapPlan p;
      if (!ReadPlan(m, p, fault)) return std::nullopt;
      if (p.map != next++) {
        *fault = "map " + std::to_string(p.map) + " is out of order";
        return std::nullopt;
      }
      if (p.towerLevel > AllowedLevel(p)) {
        *fault = "map " + std::to_string(p.map) + ": its script's permanent level " + std::to_string(p.towerLevel) +
                 " is above the " + std::to_string(AllowedLevel(p)) + " the rewards before it could buy";
        return std::nullopt;
      }
      d.maps_.push_back(p);
    }
    for (const Json& m : j.value("sideMaps", Json::array())) {
      MapPlan p;
      if (!ReadPlan(m, p, fault)) return std::nullopt;
      p.side = true;
      if (p.name.empty() || p.map >= next) {
        *fault = "side map " + std::to_string(p.map) + " needs a name and a campaign map of its number";
        return std::nullopt;
      }
      // The side map plays its campaign map's waves, so it needs the roads they take.
      for (const MapPlan& m : d.maps_)
        for (const char* terrain : {"sea", "sky"})
          if (m.map == p.map && Has(m.roads, terrain) && !Has(p.roads, terrain)) {
            *fault = "side map " + std::to_string(p.map) + " needs a " + terrain + " road for its map's waves";
            return std::nullopt;
          }
      if (p.towerLevel > AllowedLevel(p)) {
        *fault = "side map " + std::to_string(p.map) + ": its script's permanent level " + std::to_string(p.towerLevel) +
                 " is above the " + std::to_string(AllowedLevel(p)) + " the rewards before it could buy";
        return std::nullopt;
      }
      d.sideMaps_.push_back(p);
    }
    const int handMade = static_cast<int>(d.fixedButtons_.size());
    for (const Json& t : j.value("tournament", Json::array())) {
      TournamentPlan p;
      p.map = t.at("map").get<int>();
      p.name = t.at("nameMap").get<std::string>();
      const auto campaign = std::find_if(d.maps_.begin(), d.maps_.end(), [&](const MapPlan& m) { return m.map == p.map; });
      if (p.name.empty() || p.map < 1 || (p.map > handMade && campaign == d.maps_.end())) {
        *fault = "tournament map " + std::to_string(p.map) + " needs a name and a campaign map of its number";
        return std::nullopt;
      }
      // New waves need the kinds and roads of a campaign plan. So a seed is refused for a map that
      // has only a fixed button and required for one that has a plan.
      if (t.contains("seed")) {
        if (campaign == d.maps_.end()) {
          *fault = "tournament map " + std::to_string(p.map) + " is hand-made and keeps its own waves";
          return std::nullopt;
        }
        p.seed = static_cast<uint32_t>(t.at("seed").get<uint64_t>());
        p.waves = std::clamp(t.value("waves", 10), 1, 60);
        p.target = t.value("target", 100.0);
      } else if (campaign != d.maps_.end()) {
        *fault = "tournament map " + std::to_string(p.map) + " needs a \"seed\" for its waves";
        return std::nullopt;
      }
      d.tournament_.push_back(p);
    }
  } catch (const std::exception& e) {
    *fault = std::string("the plan breaks its format: ") + e.what();
    return std::nullopt;
  }
  return d;
}

std::vector<MapDesign::File> MapDesign::Files() const {
  std::vector<File> files;
  // Working copies: planned buttons are appended to the fixed ones here, so calling Files again
  // starts from the same lists.
  std::vector<Button> buttons = fixedButtons_;
  std::vector<Button> sides = fixedSideMaps_;
  for (const MapPlan& p : maps_) {
    const Geometry g = Design(p);
    const std::string n = std::to_string(p.map);
    files.push_back({"assets/map/MapNormal/Map" + n + ".json", TemplateJson(p, g).dump(1) + "\n"});
    files.push_back({"assets/DataO_CallEnemy/MapNormal/Map" + n + ".json", WavesJson(p, p.minCount).dump(1) + "\n"});
    files.push_back({std::string(kScriptFolder) + "/map" + n + "_won.txt", WonScript(p, g.spots.size())});
    files.push_back({std::string(kScriptFolder) + "/map" + n + "_lost.txt", LostScript(p)});
    // A third stream of the same seed, so a button's height doesn't depend on how many draws the
    // map or its waves took.
    Dice dice(p.seed ^ 0x27d4eb2fu);
    const float x = buttons.empty() ? -3.0f : buttons.back().at.x + buttonStep_;
    // Buttons alternate around the middle line by how many are already placed: with five before it
    // a button lands between 0.4 and 1.3, and the next one between -1.3 and -0.4.
    const float y = (buttons.size() % 2 == 0 ? -1.0f : 1.0f) * dice.Range(0.4f, 1.3f);
    buttons.push_back({p.map, {x, y}, ""});
  }
  for (const MapPlan& p : sideMaps_) {
    const Geometry g = Design(p);
    const std::string n = std::to_string(p.map);
    files.push_back({"assets/map/MapNormalBranch/Map" + n + ".json", TemplateJson(p, g).dump(1) + "\n"});
    files.push_back({std::string(kScriptFolder) + "/side" + n + "_won.txt", WonScript(p, g.spots.size())});
    files.push_back({std::string(kScriptFolder) + "/side" + n + "_lost.txt", LostScript(p)});
    // Looks through fixed and planned buttons alike, so the campaign loop must have run first. The
    // side button stands 2.5 to the right on the other side: a parent at y 1.0 gives -2.4, one at
    // -0.5 gives 2.6.
    for (const Button& b : buttons)
      if (b.map == p.map) sides.push_back({p.map, {b.at.x + 2.5f, b.at.y > 0.3f ? -2.4f : 2.6f}, p.name});
  }
  float last = 0;
  for (const Button& b : buttons) last = std::max(last, b.at.x);
  // The limits follow the rightmost button: with it at x 30 the world is 49 wide, anchorLeft is
  // -34 and moveLeft is -31.
  std::string layout = "{\n  \"worldWidth\": " + Number(last + 19.0f) + ",\n  \"bounds\": { \"anchorLeft\": " +
                       Number(-(last + 4.0f)) + ", \"moveLeft\": " + Number(-(last + 1.0f)) +
                       ", \"moveRight\": 0, \"anchorRight\": 3 },\n  \"restPoint\": [-3, 0],\n  \"buttons\": [\n";
  for (size_t i = 0; i < buttons.size(); ++i) layout += ButtonLine(buttons[i], false) + (i + 1 < buttons.size() ? ",\n" : "\n");
  layout += "  ],\n  \"sideMaps\": [\n";
  // A stable sort keeps side maps of the same number in the order they were added, the fixed ones
  // first.
  std::stable_sort(sides.begin(), sides.end(), [](const Button& a, const Button& b) { return a.map < b.map; });
  for (size_t i = 0; i < sides.size(); ++i) layout += ButtonLine(sides[i], true) + (i + 1 < sides.size() ? ",\n" : "\n");
  layout += "  ]\n}\n";
  files.push_back({"assets/campaign/MapLayout.json", layout});
  if (!tournament_.empty()) {
    std::string table = "{\"maps\": [\n";
    for (size_t i = 0; i < tournament_.size(); ++i) {
      const TournamentPlan& t = tournament_[i];
      table += "  {\"map\": " + std::to_string(t.map) + ", \"nameMap\": " + Json(t.name).dump() + "}" +
               (i + 1 < tournament_.size() ? ",\n" : "\n");
      // An entry without a seed is only listed in the table and gets no wave file from here.
      if (!t.seed) continue;
      // The tournament sends its list again and again, each round stronger: the campaign
      // map's kinds and roads on a lighter list of the entry's own dice, a unit or more a kind.
      for (MapPlan p : maps_) {
        if (p.map != t.map) continue;
        // Changes a copy of the campaign plan, so the campaign's own waves keep their seed, wave
        // count and target.
        p.seed = *t.seed;
        p.waves = t.waves;
        p.target = t.target;
        files.push_back({"assets/DataO_CallEnemy/Tournament/Map" + std::to_string(t.map) + ".json", WavesJson(p, 1).dump(1) + "\n"});
      }
    }
    files.push_back({kTournamentPath, table + "]}\n"});
  }
  return files;
}

long long MapDesign::ZulonBefore(int map) {
  long long zulon = 0;
  // The map itself is not counted, so map 1 gives 0. Each earlier map counts on all three
  // difficulties.
  for (int m = 1; m < map; ++m)
    for (int d = 1; d <= 3; ++d) {
      // The victory's difficulty factor: 1 on normal, else the difficulty times 4 / 5.
      const float x = d == 1 ? 1.0f : static_cast<float>(d) * 4.0f / 5.0f;
      // Each amount is cut to a whole number by itself before it is added: a base of 3 at factor
      // 1.6 gives 4.8 and adds 4. Cutting only the sum would give a different total.
      for (int base : Data_Win5Star::ZulonOfStars(m)) zulon += static_cast<int>(x * static_cast<float>(base));
    }
  return zulon;
}

int MapDesign::LevelAffordable(const std::vector<int>& kinds, long long zulon) {
  // Every kind starts at its fresh level; the next step of all of them is bought while the
  // Zulon lasts, so the answer is the level every kind reaches.
  std::vector<int> level;
  for (int kind : kinds) level.push_back(Sub_DataCannon::GetDataCannon(kind)->DefaultLevelCannon());
  // Without kinds, min_element below would return the end of the list, which must not be read.
  if (level.empty()) return 0;
  for (;;) {
    const int low = *std::min_element(level.begin(), level.end());
    if (low >= Data_Cannon_Parent::LevelCannonMax) return low;
    long long cost = 0;
    for (size_t i = 0; i < kinds.size(); ++i)
      if (level[i] == low) {
        // Level -1 is not owned: the board's unlock price is the row past the table.
        const int row = low < 0 ? -2 : low;
        cost += Sub_DataCannon::GetDataCannon(kinds[i])->GetIntityCannon(row).moneyUpSave;
      }
    // A step is bought for all the lowest kinds or for none. With levels 0 and 1, 250 Zulon and a
    // first step of 100, both reach 1; if the next step for the two costs 200, the remaining 150
    // is not spent and the answer is 1.
    if (cost > zulon) return low;
    zulon -= cost;
    for (int& l : level)
      if (l == low) ++l;
  }
}

std::optional<MapDesign::Figure> MapDesign::FigureOf(int map, const engine::JsonValue& waves) {
  std::string fault;
  const std::optional<ScriptableMapMorvane3> list = ScriptableMapMorvane3::FromJson(waves, &fault);
  // A list that can't be read gives no figure, and Figures then leaves that map out of its result.
  if (!list) return std::nullopt;
  double hp = 0, money = 0;
  Figure f;
  f.map = map;
  for (const auto& wave : list->lisWave)
    for (const auto& e : wave.lisParaEnemyInWave) {
      const Kind k = KindOf(e.enemyID);
      hp += static_cast<double>(e.numberEnemy) * k.hp;
      money += static_cast<double>(e.numberEnemy) * k.money;
      f.units += e.numberEnemy;
    }
  // The same formula WavesJson solves for its target on normal: 50000 hp at rate 1 against 400
  // start money and 100 kill money gives 100. Rounded and clamped counts can move a generated map
  // off its target, and this shows by how much.
  for (int d = 1; d <= 3; ++d)
    f.byDifficulty[static_cast<size_t>(d - 1)] =
        hp * EnemyHeartRate(map, d) / (Data_MapNormal::MoneyBegin(map, d, 1) + money);
  return f;
}

std::vector<MapDesign::Figure> MapDesign::Figures(const std::vector<std::pair<int, std::string>>& handMade) const {
  std::vector<Figure> out;
  for (const auto& [map, text] : handMade) {
    const Json j = Json::parse(text, nullptr, false);
    if (auto f = FigureOf(map, j)) out.push_back(*f);
  }
  // Builds the waves again from the plan with the same call that Files uses, so the figures match
  // the written campaign lists. Side and tournament plans are not part of the result.
  for (const MapPlan& p : maps_)
    if (auto f = FigureOf(p.map, WavesJson(p, p.minCount))) out.push_back(*f);
  return out;
}

}  // namespace game
