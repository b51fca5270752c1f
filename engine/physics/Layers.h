#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// The named physics layers. Layer 0 is "Default"; the game's nine layers follow in a
// fixed order, so a layer number is the same on every run.
enum class PhysicsLayer : int {
  Default = 0,
  Enemy = 8,
  PutCannon = 9,
  Cannon = 10,
  BulletCannon = 11,
  WallNotGunThrough = 12,
  CanGunThroughAllWall = 13,
  WallEnemy = 14,
  CheckLockCannon = 15,
  DirectionEnemy = 16,
};

// A set of layers as a bit mask (bit n = layer n).
struct LayerMask {
  int value = 0;

  // The layer number for a name, or -1 for a name that is not a layer.
  static int NameToLayer(const std::string& name);
  // The name of a layer number, or "" when it has none.
  static std::string LayerToName(int layer);
  // A mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string> names);
  static LayerMask Of(int layer) { return LayerMask{layer >= 0 && layer < 32 ? 1 << layer : 0}; }
  static constexpr LayerMask All() { return LayerMask{-1}; }
  // Every layer but the ones a physics query ignores by default (none here).
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask{-1}; }

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  LayerMask operator|(LayerMask o) const { return {value | o.value}; }
};

}  // namespace engine
