#pragma once

#include <functional>
#include <random>

namespace game {

// The HUD's draws (praise words, the shop badge) come from dice of their own, so what the
// HUD shows never shifts the battle's seeded dice. An int in [lo, hi), lo when hi <= lo;
// a set hook (tests) answers instead.
inline int HudDice(const std::function<int(int, int)>& hook, int lo, int hi) {
  if (hook) return hook(lo, hi);
  if (hi <= lo) return lo;
  static std::mt19937 own(31);
  return std::uniform_int_distribution<int>(lo, hi - 1)(own);
}

}  // namespace game
