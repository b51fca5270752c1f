#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The item-reward pop-up: an item's picture with "+" and the count, shown at a point for a
// moment.
class Sub_ShowRewarItem : public engine::Behaviour {
 public:
  static engine::Handle<Sub_ShowRewarItem> instan;

  engine::Handle<engine::GameObject> traShowItem;
  engine::Handle<engine::SpriteRenderer> srItem;
  engine::Handle<TextInObj> texNumberItem;
  // Item id i at i - 1.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprItem;
  // How long the pop-up stays, in seconds of game time.
  float timeShow = 1.5f;

  void Awake() override;
  void OnDestroy() override;

  void ShowItem(int indexItem, int number, const engine::Transform* position);
  void ShowItem(const std::shared_ptr<const engine::Sprite>& picture, int number, const engine::Transform* position);
  static void ShowItemStatic(int indexItem, int number, const engine::Transform* position);

 private:
  void Hide();
};

}  // namespace game
