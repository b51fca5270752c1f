#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/roads/DrawPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/campaign/layout/MapLayout.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/geometry/TypeLayer.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

using engine::GameObject;
using engine::Vector2;

struct Rect {
  std::string name;
  Vector2 min, max;
};

float Distance(Vector2 p, const Rect& r) {
  const float dx = std::max({r.min.x - p.x, 0.0f, p.x - r.max.x});
  const float dy = std::max({r.min.y - p.y, 0.0f, p.y - r.max.y});
  return std::sqrt(dx * dx + dy * dy);
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The drawn bounds of what an object and everything under it showed in the last frame.
bool BoundsOf(const GameObject& obj, Rect& out) {
  bool any = false;
  for (engine::Renderer* r : obj.GetComponentsInChildren<engine::Renderer>()) {
    Vector2 lo, hi;
    if (!r->IsVisible() || !r->Bounds(lo, hi)) continue;
    if (!any) {
      out.min = lo;
      out.max = hi;
    } else {
      out.min = {std::min(out.min.x, lo.x), std::min(out.min.y, lo.y)};
      out.max = {std::max(out.max.x, hi.x), std::max(out.max.y, hi.y)};
    }
    any = true;
  }
  return any;
}

// The boxes of an object not shown yet: each sprite's place and size.
bool BoxesOf(const GameObject& obj, Rect& out) {
  bool any = false;
  for (engine::SpriteRenderer* r : obj.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    const engine::Vector3 p = r->transform->Position();
    const engine::Vector3 s = r->transform->LossyScale();
    const Vector2 lo{p.x - s.x * 0.5f, p.y - s.y * 0.5f}, hi{p.x + s.x * 0.5f, p.y + s.y * 0.5f};
    if (!any) {
      out.min = lo;
      out.max = hi;
    } else {
      out.min = {std::min(out.min.x, lo.x), std::min(out.min.y, lo.y)};
      out.max = {std::max(out.max.x, hi.x), std::max(out.max.y, hi.y)};
    }
    any = true;
  }
  return any;
}

// The lane's drawn curve, as the map's picture paints it.
std::vector<Vector2> Sampled(const game::MapTemplate::Lane& lane) {
  std::vector<engine::Vector3> points;
  for (const auto& p : lane.points) points.push_back(p.pos);
  std::vector<Vector2> out;
  if (points.size() < 2) return out;
  const auto control = game::DrawPath::PathControlPointGenerator(points);
  const int samples = 40 * static_cast<int>(points.size());
  for (int i = 0; i <= samples; ++i) {
    const engine::Vector3 q = game::DrawPath::Interp(control, static_cast<float>(i) / static_cast<float>(samples));
    out.push_back({q.x, q.y});
  }
  return out;
}

// The view of a battle on a 16:9 screen before any zoom: the map's rectangle.
bool InView(Vector2 p) { return std::fabs(p.x) <= 9.6f && std::fabs(p.y) <= 5.4f; }

struct Shipped {
  int map;
  bool branch;
};

class HudClearanceTest : public BattleWorld, public ::testing::WithParamInterface<Shipped> {
 protected:
  // The HUD as the battle scene builds it: the top buttons and the name line, the HUD row,
  // the enemy strip at its widest for this map, the battle bar with the free items and
  // the hero's buttons. The wave banner and the praise bubble come and go over the field
  // between waves and are left out.
  // A battle with every slot of the bar filled, as the loadout board stores it.
  static game::BattleDriver::BattleSetup FullBar(const Shipped& s) {
    for (int i = 0; i < 5; ++i)
      engine::Settings::SetInt(game::SeleceObjBeginGame::ObjButtonOnToPlayCannon::kKeyCannon + std::to_string(i),
                               i + 1);
    game::BattleDriver::BattleSetup setup = Setup(s.map, 1, 5);
    setup.mapBranch = s.branch;
    // The side map's name on the line at the top, as its button on the map screen leaves it.
    if (s.branch)
      for (const auto& side : game::MapLayout::Load().sideMaps)
        if (side.map == s.map) game::Data_MapExpStar::nameMapBranch = side.name;
    for (int kind = 1; kind <= 5; ++kind) setup.towerLevels[kind] = 0;
    setup.itemSlots = {1, 2, 3};
    return setup;
  }

  GameObject* Root(const std::string& name) {
    for (GameObject* root : World().Roots())
      if (root->Name() == name) return root;
    return nullptr;
  }

  std::vector<Rect> Hud() {
    std::vector<Rect> rects;
    for (const char* name : {"Btn_Pause", "Btn_X2Speed", "BtnSetting", "BtnShopWhenPlay", "MapName", "BtnItemBoomFree",
                             "BtnItemFlyFree", "BtnHeroMove", "BtnHeroSkill1Tap", "BtnHeroSkill1Drag",
                             "BtnHeroSkill2Tap", "BtnHeroSkill2Drag"}) {
      // A name may be shared with a holder of no picture (the speed button's state).
      for (GameObject* obj : World().Roots()) {
        Rect r{name, {}, {}};
        if (obj->Name() == name && obj->ActiveSelf() && BoundsOf(*obj, r)) rects.push_back(r);
      }
    }
    // The strip's detail button shows with the first wave.
    if (GameObject* info = Root("InfoAnchor")) {
      Rect r{"InfoAnchor", {}, {}};
      if (BoxesOf(*info, r)) rects.push_back(r);
    }
    // Each slot of the bar, so the gaps between the groups stay free ground.
    for (const char* bar : {"BtnOnToPlay", "BtnOnToPlayItems"})
      if (GameObject* obj = Root(bar))
        for (engine::Transform* slot : obj->transform->Children()) {
          Rect r{std::string(bar) + "/" + slot->gameObject->Name(), {}, {}};
          if (slot->gameObject->ActiveSelf() && BoundsOf(*slot->gameObject, r)) rects.push_back(r);
        }
    if (GameObject* hud = Root("DisplayInforWhenPlay"))
      for (engine::Transform* part : hud->transform->Children()) {
        const std::string name = part->gameObject->Name();
        if (name == "LastWave" || name == "PraiseBubble" || name == "FlickTexWave") continue;
        Rect r{"DisplayInforWhenPlay/" + name, {}, {}};
        if (BoundsOf(*part->gameObject, r)) rects.push_back(r);
      }
    AddStrip(rects);
    return rects;
  }

  // The strip's entries stand side by side from its first place; a wave shows its own kinds
  // and those of the wave before that are still on the field.
  void AddStrip(std::vector<Rect>& rects) {
    GameObject* obj = Root("ControlInfoEnemy");
    ASSERT_NE(obj, nullptr);
    auto* strip = obj->GetComponent<game::InfoEnemyDisplayWhenPlay::ControlInfoEnemy>();
    ASSERT_NE(strip, nullptr);
    auto data = game::Sub_DataMapPlay::GetIntityMapPlay().dataCallEnemy;
    ASSERT_TRUE(data);
    size_t widest = 0;
    for (size_t w = 0; w < data->lisWave.size(); ++w) {
      std::set<int> kinds;
      for (size_t v = w; v <= w + 1 && v < data->lisWave.size(); ++v)
        for (const auto& e : data->lisWave[v].lisParaEnemyInWave) kinds.insert(e.enemyID);
      widest = std::max(widest, kinds.size());
    }
    widest = std::min<size_t>(widest, game::InfoEnemyDisplayWhenPlay::ControlInfoEnemy::kEntriesBeforeShift);
    Rect entry{"strip", {}, {}};
    bool found = false;
    for (const auto& h : strip->lisInforLand)
      if (h.Get() && BoxesOf(*h->gameObject, entry)) {
        found = true;
        break;
      }
    ASSERT_TRUE(found);
    // The entry stands where the strip starts until it is laid out.
    const engine::Vector3 at = obj->transform->Position();
    const engine::Vector3 own = strip->lisInforLand.front()->transform->Position();
    const float dx = at.x - own.x;
    entry.name = "enemy strip of " + std::to_string(widest);
    entry.min.x += dx;
    entry.max.x += dx + strip->disX * static_cast<float>(widest - 1);
    rects.push_back(entry);
  }

  static std::string Where(Vector2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
  }
};

// The road's painted half width, and the room an enemy takes beside its own lane.
constexpr float kRoadHalf = 0.45f;
constexpr float kBodyHalf = 0.3f;
// A tower on a spot stands about a unit across.
constexpr float kSpotHalf = 0.5f;

TEST_P(HudClearanceTest, RoadsSpotsAndLanesStayClearOfTheHud) {
  const Shipped s = GetParam();
  engine::Screen::SetSize(1280, 720);
  std::string fault;
  ASSERT_TRUE(Driver().Load(FullBar(s), &fault)) << fault;
  // The bar has slid in and taken its order.
  for (int i = 0; i < 49 * 3; ++i) Driver().Step();
  const std::vector<Rect> hud = Hud();
  // A side map goes by its name alone, without the caption.
  ASSERT_GE(hud.size(), s.branch ? 24u : 25u) << "the HUD is found";

  // Every lane (land, sea, air, drop roads, each of its side-by-side copies): its walkers'
  // points keep a body's room; the drawn lanes keep the road's half width too.
  ASSERT_TRUE(game::RoundController::instan);
  int lanes = 0;
  std::set<std::string> reported;
  for (game::DrawPath* lane :
       game::RoundController::instan->gameObject->GetComponentsInChildren<game::DrawPath>(true)) {
    ++lanes;
    for (const engine::Vector3& p : *lane->lisPosToMove) {
      const Vector2 at{p.x, p.y};
      if (!InView(at)) continue;
      for (const Rect& r : hud)
        if (Distance(at, r) < kBodyHalf && reported.insert(r.name).second)
          ADD_FAILURE() << "a lane passes under " << r.name << " at " << Where(at);
    }
  }
  EXPECT_GT(lanes, 0);
  auto map = game::MapTemplate::Load(std::string(s.branch ? "map/MapNormalBranch/Map" : "map/MapNormal/Map") +
                                     std::to_string(s.map));
  ASSERT_TRUE(map);
  for (const auto& lane : map->lanes)
    for (const Vector2& at : Sampled(lane))
      if (InView(at))
        for (const Rect& r : hud)
          if (Distance(at, r) < kRoadHalf && reported.insert("road " + r.name).second)
            ADD_FAILURE() << "the road runs under " << r.name << " at " << Where(at);

  // Build spots of every difficulty and the free ground that takes towers.
  for (const auto& spots : {map->spotsNormal, map->spotsVeryHard})
    for (const Vector2& at : spots)
      for (const Rect& r : hud)
        EXPECT_GE(Distance(at, r), kSpotHalf) << "the spot at " << Where(at) << " is under " << r.name;
  for (GameObject* root : World().Roots())
    for (auto* box : root->GetComponentsInChildren<engine::Collider2D>(true)) {
      if (box->gameObject->Layer() != game::Static_Function::GetNameToLayer(game::TypeLayer::PutCannon)) continue;
      const engine::Bounds2D b = box->Bounds();
      const Rect ground{"ground", b.min, b.max};
      for (const Rect& r : hud) EXPECT_FALSE(Overlap(ground, r)) << "free ground is under " << r.name;
    }
}

// The arrows where a wave enters, with their "Tap To Enemy Appear" hint, show clear of
// the HUD.
TEST_P(HudClearanceTest, EntryArrowsAndTheirHintShowClearOfTheHud) {
  const Shipped s = GetParam();
  engine::Screen::SetSize(1280, 720);
  std::string fault;
  ASSERT_TRUE(Driver().Load(FullBar(s), &fault)) << fault;
  std::vector<Rect> hud;
  int seen = 0;
  // The first waves' arrows, each as it shows.
  for (int frame = 0; frame < 49 * 150 && seen < 40; ++frame) {
    Driver().Step();
    if (hud.empty() && frame > 49 * 3) hud = Hud();
    if (hud.empty()) continue;
    for (GameObject* root : World().Roots())
      for (auto* arrow : root->GetComponentsInChildren<game::DirectionEnemy>()) {
        Rect drawn{"arrow", {}, {}};
        if (!BoundsOf(*arrow->gameObject, drawn)) continue;
        const engine::Vector3 at = arrow->transform->Position();
        if (!InView({at.x, at.y})) continue;  // parked off the field between waves
        ++seen;
        for (const Rect& r : hud)
          EXPECT_FALSE(Overlap(drawn, r)) << "an entry arrow at " << Where(drawn.min) << " - " << Where(drawn.max)
                                          << " covers " << r.name;
      }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(seen, 0) << "an entry arrow showed";
}

// On a wide and on a 4:3 screen the HUD's pieces stand apart: the enemy strip at its widest
// for the map ends before the Zulon counter, the shop button leaves the auto-save label.
TEST_P(HudClearanceTest, TheHudPiecesStandApartOnWideAndNarrowScreens) {
  const Shipped s = GetParam();
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    engine::Screen::SetSize(w, h);
    std::string fault;
    ASSERT_TRUE(Driver().Load(FullBar(s), &fault)) << fault;
    for (int i = 0; i < 49 * 3; ++i) Driver().Step();
    const std::vector<Rect> hud = Hud();
    ASSERT_GE(hud.size(), s.branch ? 24u : 25u) << "the HUD is found";
    for (size_t i = 0; i < hud.size(); ++i)
      for (size_t j = i + 1; j < hud.size(); ++j)
        EXPECT_FALSE(Overlap(hud[i], hud[j])) << hud[i].name << " " << Where(hud[i].min) << " - " << Where(hud[i].max)
                                              << " meets " << hud[j].name << " " << Where(hud[j].min) << " - "
                                              << Where(hud[j].max);
  }
}

std::string CaseName(const ::testing::TestParamInfo<Shipped>& info) {
  return std::string(info.param.branch ? "side_map" : "map") + std::to_string(info.param.map);
}

INSTANTIATE_TEST_SUITE_P(Shipped, HudClearanceTest,
                         ::testing::Values(Shipped{1, false}, Shipped{2, false}, Shipped{3, false}, Shipped{4, false},
                                           Shipped{5, false}, Shipped{1, true}),
                         CaseName);

// The maps the map design tool writes.
INSTANTIATE_TEST_SUITE_P(
    Generated, HudClearanceTest,
    ::testing::Values(Shipped{6, false}, Shipped{7, false}, Shipped{8, false}, Shipped{9, false}, Shipped{10, false},
                      Shipped{11, false}, Shipped{12, false}, Shipped{13, false}, Shipped{14, false},
                      Shipped{15, false}, Shipped{16, false}, Shipped{17, false}, Shipped{18, false},
                      Shipped{19, false}, Shipped{20, false}, Shipped{21, false}, Shipped{22, false},
                      Shipped{23, false}, Shipped{24, false}, Shipped{25, false}, Shipped{26, false},
                      Shipped{27, false}, Shipped{28, false}, Shipped{29, false}, Shipped{30, false},
                      Shipped{31, false}, Shipped{32, false}, Shipped{33, false}, Shipped{34, false},
                      Shipped{35, false}, Shipped{36, false}, Shipped{37, false}, Shipped{38, false},
                      Shipped{39, false}, Shipped{40, false}, Shipped{41, false}, Shipped{42, false},
                      Shipped{43, false}, Shipped{44, false}, Shipped{45, false}, Shipped{46, false},
                      Shipped{47, false}, Shipped{48, false}, Shipped{49, false}, Shipped{50, false},
                      Shipped{51, false}, Shipped{52, false}, Shipped{53, false}, Shipped{54, false},
                      Shipped{55, false}, Shipped{56, false}, Shipped{57, false}, Shipped{58, false},
                      Shipped{59, false}, Shipped{60, false}, Shipped{8, true}, Shipped{14, true}, Shipped{20, true},
                      Shipped{26, true}, Shipped{38, true}, Shipped{47, true}, Shipped{57, true}),
    CaseName);

}  // namespace
