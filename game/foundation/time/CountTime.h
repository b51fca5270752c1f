#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/time/IntityTime.h"

namespace game {

class TextInObj;

// A countdown label for a stored target time: shows the time left once a second of game
// time and calls back when it reaches zero. It recomputes from the target and the device
// clock each time, so it never drifts; at time scale 0 the display holds.
class CountTime : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texTime;

  // Only while the object is active: replaces the running countdown of the same kind.
  // Shows hour:minute:second.
  void StartCountTime(const std::string& id, std::function<void()> onFinish = nullptr);
  // Shows the day word, the days (a month counts as 30) and hour:minute:second.
  void StartCountTimeDay(const std::string& id, std::function<void()> onFinish = nullptr);
  void SetStrTime(const std::string& text);

  static std::string TextCountTime(const IntityTime& remain);
  static std::string TextCountTimeDay(const IntityTime& remain);

 private:
  engine::Routine RunCount(std::string id, std::function<void()> onFinish, bool withDays);
  engine::RoutineHandle countPlain_;
  engine::RoutineHandle countDay_;
};

}  // namespace game
