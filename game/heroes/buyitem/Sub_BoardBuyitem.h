#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/heroes/Data_Item.h"

namespace game {

// The battle's item slots as the in-battle buy board knows them, in registration order.
class DataItemChoosedPlayInObj {
 public:
  static std::vector<int> lisIndexItemPlay;
  static std::vector<std::shared_ptr<const engine::Sprite>> lisSprItemPlay;
  static std::vector<engine::Handle<engine::Transform>> lisTranItem;
  static std::vector<std::function<void()>> lisActionDisplayNumberItem;
  static void Clear();
  static IntityItem GetIntityItem(int indexItem) { return Data_Item::GetIntityItem(indexItem); }
  // The records of the registered ids, in slot order.
  static std::vector<IntityItem> GetLisIntityItemPlay();
};

// The in-battle purchase board's access point; creating it clears the slot registry, so
// each battle scene fills it afresh from its slots.
class Sub_BoardBuyitem : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardBuyitem> instan;

  void Awake() override;
  void OnDestroy() override;

  void AddInfoItemChoosed(int indexItem, std::shared_ptr<const engine::Sprite> spr, engine::Transform* traSlot,
                          std::function<void()> actionDisplayNumberItem);
  // Opened by the item shortage route; nothing opens while the board is not built.
  void OnBoardBuyItem();
  // The board's close button and the back key.
  void OffBoard();
};

}  // namespace game
