#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Counts a number label up to a value in about `stepRun` steps, one a frame, then calls back.
class RunNumber : public engine::Behaviour {
 public:
  int stepRun = 20;
  engine::Handle<TextInObj> tex;

  void Awake() override;
  // Counts from current to max when current < max and max > 0; otherwise does nothing.
  void Run(int current, int max, std::function<void()> callback);

 private:
  engine::Routine Counting(int current, int max, std::function<void()> callback);
  void Show(long long value);
};

}  // namespace game
