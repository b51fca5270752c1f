#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The analytics events of played maps. Only an install that decided on its first run to
// send them does ("FaceBookEvent" = 1); a restored profile never does.
class FaceBookEvent : public engine::Behaviour {
 public:
  // Decides the key when it is still open: 1 on the first run after installation, else -1.
  void Start() override;

  // 0 not decided yet, 1 this install sends map events, -1 it never does.
  static int indexLogEvent();
  static void SetIndexLogEvent(int value);

  // The map event at the end of every battle, won or lost; none on the gift map.
  static void LogEventPlayMap(int map, int typeLevel);
  // A diagnostic event under the same conditions.
  static void LogEventCheckBug(int idEnemy);

  // The event name of a difficulty and the name of its one parameter.
  static std::string NameEventPlayMap(int typeLevel);
  static std::string NameParamPlayMap();

  static constexpr const char* kKeyIndexLogEvent = "FaceBookEvent";
};

}  // namespace game
