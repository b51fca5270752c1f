#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

enum class StypeDes { Destroy = 0, SetActive = 1 };

// Ends its object a set time of game time after it becomes active: destroys it, or hides
// it for its pool, which starts the count again when it shows the object later.
class TimeDestroy : public engine::Behaviour {
 public:
  float timeDesTroy = 1.0f;
  StypeDes stypeDes = StypeDes::Destroy;
  engine::Handle<TimeDestroy> timeDestroy;

  void Start() override;
  void Update() override;

  void SetOff();
  void DestroyThis();
};

}  // namespace game
