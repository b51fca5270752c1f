#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The battle hero's facade. Its presence marks the hero's collider, which build spots let
// pass where a tower's blocks. Only the live flags others read are here so far.
class Sub_Hero : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Hero> instan;
  // True while a skill that is dropped on the map is aiming; the battle camera then drifts.
  static bool isActionSkillHero;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
