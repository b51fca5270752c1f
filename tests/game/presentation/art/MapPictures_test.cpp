#include <cmath>
#include <string>

#include "PictureWorld.h"
#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/battlefield/map/MapTemplate.h"

using namespace engine;
using namespace game;

namespace {

class MapPicturesTest : public TestWorld {
 protected:
  // The colour of the map's road picture under a point of the map (in the map's own space), as
  // the battle lays the picture: centred on the map and shown at twice its width. False
  // outside the picture or where it is see-through.
  static bool ColourAt(const Sprite& sprite, Vector3 at, int rgb[3]) {
    const auto& tex = sprite.GetTexture();
    const float ppu = sprite.PixelsPerUnit();
    const int x = static_cast<int>(std::floor(tex->Width() / 2.0f + at.x / 2.0f * ppu));
    const int y = static_cast<int>(std::floor(tex->Height() / 2.0f - at.y * ppu));
    if (x < 0 || y < 0 || x >= tex->Width() || y >= tex->Height()) return false;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(tex->Width()) + static_cast<size_t>(x)) * 4;
    for (int k = 0; k < 3; ++k) rgb[k] = tex->Pixels()[i + static_cast<size_t>(k)];
    return tex->Pixels()[i + 3] > 200;
  }
  static bool IsWater(const int rgb[3]) { return rgb[2] > rgb[0] + 60 && rgb[2] > rgb[1] + 20; }
  static bool OnView(Vector3 at) { return std::fabs(at.x) < 9.4f && std::fabs(at.y) < 5.2f; }
};

// Boats sail on open water and land roads stay dry: the water of every shipped map's picture
// is drawn from its own boat lanes.
TEST_F(MapPicturesTest, BoatLanesRunOverWaterAndLandRoadsOverLand) {
  int boatPoints = 0;
  for (const std::string& path : ShippedMaps()) {
    SCOPED_TRACE(path);
    auto map = MapTemplate::Load(path);
    ASSERT_TRUE(map);
    auto sprite = Sprite::Load("map/" + map->nameMap);
    ASSERT_TRUE(sprite->HasPicture());
    for (const MapTemplate::Lane& lane : map->lanes) {
      const bool boat = lane.kind == TypeRoadDraw::sea || IsRoadSeaDropSoldier(lane.kind);
      if (!boat && lane.kind != TypeRoadDraw::land) continue;
      for (const MapTemplate::Point& p : lane.points) {
        if (!OnView(p.pos)) continue;
        int rgb[3];
        ASSERT_TRUE(ColourAt(*sprite, p.pos, rgb)) << p.pos.x << ", " << p.pos.y;
        EXPECT_EQ(IsWater(rgb), boat) << TypeRoadDrawName(lane.kind) << " at " << p.pos.x << ", " << p.pos.y << ": "
                                      << rgb[0] << " " << rgb[1] << " " << rgb[2];
        boatPoints += boat;
        if (lane.kind != TypeRoadDraw::sea) continue;
        // Open water on both sides of the lane, wider than any road.
        for (float dy : {-0.8f, 0.8f}) {
          const Vector3 beside{p.pos.x, p.pos.y + dy, 0};
          if (!OnView(beside) || !ColourAt(*sprite, beside, rgb)) continue;
          EXPECT_TRUE(IsWater(rgb)) << beside.x << ", " << beside.y;
        }
      }
    }
  }
  EXPECT_GT(boatPoints, 0) << "some shipped map has boats";
}

}  // namespace
