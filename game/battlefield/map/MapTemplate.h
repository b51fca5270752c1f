#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codecs/Json.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/foundation/geometry/TypeLayer.h"

namespace game {

// A map template file (the format is described in assets/README.md), checked when it is
// read, and the builder that turns it into the objects a battle map is made of.
struct MapTemplate {
  struct Point {
    engine::Vector3 pos;
    bool tunnel = false, minusHeart = false, fast = false, slow = false, drop = false, spawn = false;
  };
  struct Lane {
    TypeRoadDraw kind = TypeRoadDraw::land;
    bool onlyEnemyFromFly = false;
    TypeLevelEnemyToCheckRoadMove admits;
    bool racing = false;
    float displayAlarm = 1.8f;
    float step = 0.001f;
    std::vector<Point> points;
  };
  // A box (centre and size) or a polygon.
  struct Shape {
    bool isBox = true;
    engine::Vector2 center, size;
    std::vector<engine::Vector2> polygon;
  };
  struct Wall {
    TypeLayer layer = TypeLayer::WallNotGunThrough;
    Shape shape;
  };

  std::string nameMap;
  std::string background;
  engine::Vector3 position;
  // The corner of the view rectangle ("Pos1"), centred on the origin; the battle camera
  // never shows anything outside it. None: the battle's own default.
  std::optional<engine::Vector2> pos1;
  int numberPathEachRoad = 20;
  float withOfLane = 0.44f;
  std::vector<Lane> lanes;
  float disCheck = 0.5f;
  std::vector<engine::Vector2> spotsNormal;
  std::vector<engine::Vector2> spotsVeryHard;
  std::vector<Shape> putCannon;
  std::vector<Wall> walls;
  std::vector<std::vector<engine::Vector2>> terrainMasks;
  // Where the hero enters ("PosAppear") and first flies to ("PosToMove"); both or none.
  std::optional<engine::Vector2> posAppearHero;
  std::optional<engine::Vector2> posToMoveHero;

  // The template in a JSON value; none, with the fault in *fault, when it is refused.
  static std::optional<MapTemplate> FromJson(const engine::JsonValue& json, std::string* fault);
  // The template at a resource path; none when missing or refused (one log line).
  static std::shared_ptr<const MapTemplate> Load(const std::string& path);
  // Builds the map's objects under root.
  static void Build(const MapTemplate& map, engine::GameObject& root);
  // Registers a template for every "Map" + number file of a folder ("map/MapNormal") whose
  // file is accepted; returns how many.
  static int RegisterFolder(const std::string& folder);

  // The name of the marker a built map carries at its view corner.
  static constexpr const char* kViewCornerName = "Pos1";

  // The most walk points all lanes of a map may make (about 16 bytes each).
  static constexpr double kMaxWalkPoints = 8.0e6;
};

}  // namespace game
