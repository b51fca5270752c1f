#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// A dice hook that answers the given rolls in turn, then the lowest value asked for.
inline std::function<int(int, int)> ScriptedDice(std::vector<int> rolls) {
  auto queue = std::make_shared<std::deque<int>>(rolls.begin(), rolls.end());
  return [queue](int lo, int) {
    if (queue->empty()) return lo;
    const int v = queue->front();
    queue->pop_front();
    return v;
  };
}
