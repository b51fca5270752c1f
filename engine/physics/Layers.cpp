/*
 * Translates between layer names and numbers by scanning one small constant table, whose rows must
 * agree with PhysicsLayer; GetMask builds its bits through NameToLayer.
 */
#include "engine/physics/Layers.h"

namespace engine {
namespace {
struct Named {
  const char* name;
  int layer;
};
constexpr Named kLayers[] = {
    {"Default", 0},
    {"Enemy", 8},
    {"PutCannon", 9},
    {"Cannon", 10},
    {"BulletCannon", 11},
    {"WallNotGunThrough", 12},
    {"CanGunThroughAllWall", 13},
    {"WallEnemy", 14},
    {"CheckLockCannon", 15},
    {"DirectionEnemy", 16},
};
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  for (const auto& l : kLayers) {
    if (name == l.name) return l.layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& l : kLayers) {
    if (layer == l.layer) return l.name;
  }
  return "";
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
  LayerMask m;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    // Skipping -1 matters because a shift by a negative count is undefined; "Enemy" (8) sets bit
    // 8, adding 256.
    if (l >= 0) m.value |= 1 << l;
  }
  return m;
}

}  // namespace engine
