#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Item_Data_InObj.h"

namespace game {

// The facade of a placed battle item: the battle and the enemies reach the item through
// it. Its presence also marks a slow as an item's slow.
class Sub_Item : public engine::Behaviour, public IGetIndexToGetData, public IGetDamage, public IAppear {
 public:
  engine::Handle<Item_Data_InObj> dataItem;
  // One of them plays when the item comes into play.
  Sub_Sound::Clips arrClipAppear;

  void Awake() override;

  int GetIndexToGetData() override;
  // The table damage; a mine of item 1 is switched off at this first read.
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  // The item comes into play; the point is the drop point.
  void Appear(engine::Vector3 posAppear) override;

  // Adds to the stored stock of a battle item.
  static void AddItem(int indexItem, int aItem);

 private:
  Item_Data_InObj* Data();
};

}  // namespace game
