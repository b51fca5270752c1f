#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game::GameArt {

// The battle alarm's glow: on each showing it swells and fades once over `seconds` of game
// time and then hides its object. The alarm shows it again at every step an enemy stands past
// its lane's alarm point, so the glow pulses while the danger lasts and goes once it is over.
class AlarmFlash : public engine::Behaviour {
 public:
  float seconds = 1.2f;
  engine::Handle<engine::SpriteRenderer> glow;

  void OnEnable() override;
  void Update() override;

 private:
  void Show();
  float shownFor_ = 0.0f;
  float fullAlpha_ = -1.0f;
};

}  // namespace game::GameArt
