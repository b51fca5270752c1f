#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The white (enabled) or gray (disabled) look of a button with its labels.
class CheckOnOffBtn : public engine::Behaviour {
 public:
  engine::Handle<engine::BoxCollider2D> boxBtn;
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrBtn;
  std::vector<engine::Handle<TextInObj>> arrTexNameBtn;

  void OnOffBtn(bool isOn);
  // Labels first, then renderers.
  void SetColorTextAndSr(const engine::Color& color);
};

}  // namespace game
