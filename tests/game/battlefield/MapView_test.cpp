/*
 * Follows the optional Pos1 corner of a map template along its whole path: read from JSON, carried
 * as a marker child by the placed map, present in the listed map files, and used as the rectangle
 * of the battle camera. The reading and placing tests build small maps in memory, while the others
 * load maps by path or by a scene. The scene test needs the screen size, the scene registry and
 * the map choice in place before it loads.
 */
#include <cmath>

#include "BattlefieldWorld.h"
#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/scenes/Scenes.h"

using game::MapTemplate;

namespace {

class MapViewTest : public BattlefieldWorld {};

constexpr const char* kRoadsAndSpots =
    R"("roads": {"lanes": [{"kind": "land", "points": [[-2, 0], [2, 0]]}]}, "spots": {"normal": [], "veryHard": []})";

// The member is pasted in front of the roads, so it must bring its own trailing comma. An empty
// string still gives valid JSON, a map without the member.
std::string MapWith(const std::string& member) {
  return std::string(R"({"nameMap": "M", )") + member + kRoadsAndSpots + "}";
}

TEST_F(MapViewTest, TheViewCornerIsReadAndBadOnesAreRefused) {
  std::string fault;
  auto map = MapTemplate::FromJson(*engine::Json::Parse(MapWith(R"("Pos1": [12, 6.5], )")), &fault);
  ASSERT_TRUE(map) << fault;
  ASSERT_TRUE(map->pos1);
  EXPECT_FLOAT_EQ(map->pos1->x, 12.0f);
  EXPECT_FLOAT_EQ(map->pos1->y, 6.5f);
  auto without = MapTemplate::FromJson(*engine::Json::Parse(MapWith("")), &fault);
  ASSERT_TRUE(without);
  EXPECT_FALSE(without->pos1);

  // One broken rule each: a zero x, a negative y, a missing second number, a value that is no
  // array. The refusal must name the member, so a fault about something else does not pass.
  for (const char* bad : {R"("Pos1": [0, 5], )", R"("Pos1": [4, -1], )", R"("Pos1": [4], )", R"("Pos1": "wide", )"})
    EXPECT_NE(Refusal(MapWith(bad)).find("Pos1"), std::string::npos) << bad;
}

TEST_F(MapViewTest, AMapBuiltWithACornerCarriesItsMarker) {
  engine::GameObject* root = PlaceMap(MapWith(R"("Pos1": [7, 4], )"));
  ASSERT_NE(root, nullptr);
  const engine::GameObject* marker = nullptr;
  for (engine::Transform* child : root->transform->Children())
    if (child->gameObject->Name() == MapTemplate::kViewCornerName) marker = child->gameObject;
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(marker->transform->LocalPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(marker->transform->LocalPosition().y, 4.0f);
  // The road registry stays where the battle looks for it.
  EXPECT_EQ(root->transform->GetChild(0)->gameObject->Name(), "Map");
}

TEST_F(MapViewTest, EveryShippedMapNamesItsView) {
  for (const char* path : {"map/MapNormal/Map1", "map/MapNormal/Map2", "map/MapNormal/Map3", "map/MapNormal/Map4",
                           "map/MapNormal/Map5", "map/MapNormalBranch/Map1"}) {
    auto map = MapTemplate::Load(path);
    ASSERT_TRUE(map) << path;
    ASSERT_TRUE(map->pos1) << path;
    EXPECT_GT(map->pos1->x, 0.0f) << path;
  }
}

// Ground patches are the land strip of a shore; on an all-grass map one would only show
// as a bare box of placeholder ground.
TEST_F(MapViewTest, GrassMapsDrawNoGroundPatch) {
  for (const char* path : {"map/MapNormal/Map1", "map/MapNormal/Map2", "map/MapNormalBranch/Map1"}) {
    auto map = MapTemplate::Load(path);
    ASSERT_TRUE(map) << path;
    // Maps with another background may have patches and are passed over.
    if (map->background != "BgGrass") continue;
    EXPECT_TRUE(map->terrainMasks.empty()) << path;
  }
}

// The battle camera's rectangle is the placed map's: 19.2 by 10.8 on a 16:9 screen fits
// a widest view of 5.4.
TEST_F(MapViewTest, TheBattleCameraKeepsInsideTheMapsView) {
  engine::Screen::SetSize(1920, 1080);
  game::RegisterScenes();
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Sub_DataMapPlay::SetDataMapPlay(2);
  World().LoadSceneImmediately("PlayGame");
  const game::ZoomCamera* zoom = game::ZoomCamera::instan.Get();
  ASSERT_NE(zoom, nullptr);
  EXPECT_FLOAT_EQ(zoom->pos1.x, 9.6f);
  EXPECT_FLOAT_EQ(zoom->pos1.y, 5.4f);
  // The width allows 9.6 / (16 / 9) = 5.4 and the height allows 5.4, so neither side is the
  // tighter one on this screen.
  EXPECT_NEAR(zoom->GetOrthographicSizeMax(), 5.4f, 1e-4f);
  // The size is static and would carry over into later tests.
  engine::Screen::Reset();
}

}  // namespace
