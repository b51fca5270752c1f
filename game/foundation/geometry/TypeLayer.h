#pragma once

namespace game {

// The physics layers the battle queries; each value stands for the layer of the same name.
enum class TypeLayer : int {
  Enemy = 0,
  PutCannon = 1,
  Cannon = 2,
  BulletCannon = 3,
  WallNotGunThrough = 4,
  CanGunThroughAllWall = 5,
  WallEnemy = 6,
  CheckLockCannon = 7,
  DirectionEnemy = 8,
};

// The layer name of a value ("" for a value outside the enumeration).
const char* TypeLayerName(TypeLayer tLayer);

}  // namespace game
