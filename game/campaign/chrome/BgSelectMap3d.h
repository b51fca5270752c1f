#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The map screen's far background: tinted by the difficulty, its pattern drifting at a
// tenth of the dragged map's movement.
class BgSelectMap3d : public engine::Behaviour {
 public:
  float speed = 0.1f;
  float XDedault = 0.1f;
  engine::Handle<engine::SpriteRenderer> renderThis;
  engine::Handle<engine::Transform> traBG;
  std::vector<engine::Color> arrColor;
  engine::Vector3 posBGDefault;

  void Start() override;
  void Update() override;
  // Where the followed object stands as the drift's origin; taken at start unless set.
  void TakeDefault();

 private:
  bool tookDefault_ = false;
};

// Stands in front of the current difficulty's button.
class SetPosBtnNormalHardVeryHard : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::Transform>> arrTraLevelBtn;

  void Start() override;
};

}  // namespace game
