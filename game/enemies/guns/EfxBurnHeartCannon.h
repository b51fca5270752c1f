#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace game {

class FadingSpr;

// The fire an enemy bullet leaves on a tower: burns the nearest tower under it every frame
// until the effect fades, never the hero nor a tower at 1 health or less.
class EfxBurnHeartCannon : public engine::Behaviour {
 public:
  engine::Handle<FadingSpr> fadingScript;
  // Seconds of game time before the fade starts.
  float timeOff = 1.5f;
  float damage = 2;
  float disCheck = 0.8f;
  engine::Handle<engine::Transform> traPosCheckCannon;
  engine::Handle<engine::Collider2D> colliCannon;

  void Start() override;
  void Update() override;
  void DelayOff();

 private:
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
