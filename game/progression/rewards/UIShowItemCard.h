#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace game {

// A row of reward item cards centred between two anchors, the first card in the middle
// and the next ones alternately left and right.
class UIShowItemCard : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> traPosLeft;
  engine::Handle<engine::Transform> traPosRight;
  // The largest half step between card centres.
  float sizeObjGift = 1.0f;
  // The card template: a sprite with a text label as its first child.
  std::string objTemplate;
  // Item id k shows entry k - 1.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprItem;
  std::vector<engine::Handle<engine::GameObject>> lisObjDisplay;

  void AddToLisItemDisplay(int idItem, int number);
  void ResetLisDisplay();
  void Layout();
};

}  // namespace game
