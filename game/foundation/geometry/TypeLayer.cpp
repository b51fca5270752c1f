/*
 * Maps each TypeLayer value to the name under which the engine knows the layer, so the strings
 * must match the engine's layer table exactly.
 */
#include "game/foundation/geometry/TypeLayer.h"

namespace game {

const char* TypeLayerName(TypeLayer tLayer) {
  switch (tLayer) {
    case TypeLayer::Enemy:
      return "Enemy";
    case TypeLayer::PutCannon:
      return "PutCannon";
    case TypeLayer::Cannon:
      return "Cannon";
    case TypeLayer::BulletCannon:
      return "BulletCannon";
    case TypeLayer::WallNotGunThrough:
      return "WallNotGunThrough";
    case TypeLayer::CanGunThroughAllWall:
      return "CanGunThroughAllWall";
    case TypeLayer::WallEnemy:
      return "WallEnemy";
    case TypeLayer::CheckLockCannon:
      return "CheckLockCannon";
    case TypeLayer::DirectionEnemy:
      return "DirectionEnemy";
  }
  // Reached only by a value cast from outside the enumeration; callers get an empty string, not
  // null.
  return "";
}

}  // namespace game
