#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// The game's dice: one seedable source, replaceable in tests.
class Random {
 public:
  static void Seed(uint32_t seed);
  // An int in [a, b); a when b <= a.
  static int Range(int a, int b);
  // A float in [a, b] with both ends included; the bounds may come in either order.
  static float Range(float a, float b);
  // A float in [0, 1].
  static float Value();
  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
  }
  static std::mt19937& Generator();
};

}  // namespace engine
