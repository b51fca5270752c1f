#include "engine/core/Random.h"

#include <chrono>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(Generator());
}

float Random::Range(float a, float b) {
  if (a > b) std::swap(a, b);
  // Both ends are reachable: scale a 24-bit integer draw onto [a, b].
  uint32_t bits = Generator()() >> 8;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
