/*
 * Answers battle queries for a placed item by its id and starts the behaviour that belongs to that
 * id. The id comes from the Item_Data_InObj on the same object, and damage, damage type and
 * terrain are looked up from it through Data_Item at each call. Appear chooses the component to
 * start by id, and GetDamage has a side effect for item 1.
 */
#include "game/heroes/Sub_Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/items/Item2.h"
#include "game/heroes/items/Item3_5.h"
#include "game/heroes/items/Item4.h"

namespace game {

void Sub_Item::Awake() {
  if (!dataItem) dataItem = GetComponent<Item_Data_InObj>();
}

Item_Data_InObj* Sub_Item::Data() {
  if (!dataItem) dataItem = GetComponent<Item_Data_InObj>();
  return dataItem.Get();
}

int Sub_Item::GetIndexToGetData() {
  // The handle is tried first and the lookup repeated only while it is empty, so the id can be
  // read before Awake. Without the component the id is 0, which starts no item in Appear.
  const Item_Data_InObj* data = dataItem.Get();
  if (!data) data = Data();
  return data ? data->indexToGetData : 0;
}

float Sub_Item::GetDamage(engine::GameObject* objOffAppterGetDamage) {
  const int id = GetIndexToGetData();
  // Each mine of item 1 hurts once: the touched mine goes off at its first read.
  if (id == 1 && objOffAppterGetDamage && objOffAppterGetDamage != gameObject) objOffAppterGetDamage->SetActive(false);
  return Data_Item::GetDamage(id);
}

TypeDamageAttack Sub_Item::GetTypeDamageAttack() { return Data_Item::GetTypeDamageAttack(GetIndexToGetData()); }

TypeTerrain Sub_Item::GetTypeTerrain() { return Data_Item::GetTypeTerrain(GetIndexToGetData()); }

void Sub_Item::Appear(engine::Vector3 posAppear) {
  switch (GetIndexToGetData()) {
    case 1:
      // Switches on every child, so a child mine that GetDamage switched off is ready again.
      for (int i = 0; i < transform->ChildCount(); ++i) transform->GetChild(i)->gameObject->SetActive(true);
      break;
    case 2:
      if (Item2* item = GetComponent<Item2>()) item->Appear(posAppear);
      break;
    case 3:
    case 5:
      if (Item3_5* item = GetComponent<Item3_5>()) item->Appear();
      break;
    case 4:
    case 112:
      if (Item4* item = GetComponent<Item4>()) item->Appear(posAppear);
      break;
    case 111:
      transform->SetPosition(posAppear);
      break;
    default:
      break;
  }
  // Reached for every id, including one that matches no case.
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
}

void Sub_Item::AddItem(int indexItem, int aItem) { Data_Item::AddItem(indexItem, aItem); }

}  // namespace game
