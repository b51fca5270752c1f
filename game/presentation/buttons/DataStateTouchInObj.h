#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace game {

// The data of a button's press looks: sizes and speed of the press scale, the resting and
// pressed sprites of each touch and the marker object of each touch.
class DataStateTouchInObj : public engine::Behaviour {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // First touch kind x 10 + second touch kind; written when the button is authored.
  int typeData = 1;
  float sizeScaleClick = 0.8f;
  float sizeScaleDefault = 1.0f;
  // Scale change per frame.
  float speedClick = 0.05f;
  SpritePtr spr1_1, spr1_2;
  SpritePtr spr2_1, spr2_2;
  engine::Handle<engine::GameObject> obj1, obj2;

  // [resting, pressed] of touch 1 for index 1, of touch 2 for any other index.
  std::array<SpritePtr, 2> GetArrSpr(int index) const;
  // [white, gray] for every index.
  std::array<engine::Color, 2> GetArrColor(int index) const;
  // The marker of touch 1 for index 1, of touch 2 otherwise; null when missing.
  engine::GameObject* GetObj(int index) const;
};

}  // namespace game
