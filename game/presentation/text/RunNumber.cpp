#include "game/presentation/text/RunNumber.h"

#include <algorithm>
#include <string>

namespace game {

void RunNumber::Awake() {
  if (!tex) tex = GetComponent<TextInObj>();
}

void RunNumber::Run(int current, int max, std::function<void()> callback) {
  if (current < max && max > 0) StartRoutine(Counting(current, max, std::move(callback)));
}

void RunNumber::Show(long long value) {
  if (TextInObj* label = tex.Get()) label->SetTex(std::to_string(value));
}

engine::Routine RunNumber::Counting(int current, int max, std::function<void()> callback) {
  // In 64 bits, so a span across the whole int range cannot overflow; fewer than one step
  // counts as one.
  const long long span = static_cast<long long>(max) - current;
  const long long step = std::max(1LL, span / std::max(1, stepRun));
  for (long long v = current; v < max; v = std::min(v + step, static_cast<long long>(max))) {
    Show(v);
    co_await engine::WaitForSeconds(0.001f);
  }
  Show(max);
  if (callback) callback();
}

}  // namespace game
