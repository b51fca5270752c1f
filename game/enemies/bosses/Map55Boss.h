#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The settings of a boss planned for map 55; nothing in the battle reads them yet.
namespace game {

class CreatEBoss1130AtMap55 : public engine::Behaviour {
 public:
  int waveAppear = 0;
  int waveEBoss1130AttackRocket = 0;
  int waveEBoss1130AttackLazer = 0;
  // The boss's template path.
  std::string objPreEBoss1130;

  void WhenNewWave() {}
};

class EBoss1130_Control : public engine::Behaviour {};

namespace Enemy {

class PosStopEBoss1130 : public engine::Behaviour {
 public:
  void FixedUpdate() override {}
  engine::GameObject* FindBoss1130() { return nullptr; }
};

}  // namespace Enemy

}  // namespace game
