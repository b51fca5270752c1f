/*
 * Puts a dropped tower or item into play. CreatObjPrefabInThisPos chooses the place and the pool
 * family, and CreatPrefabItem works in a fixed order: take the price, reuse a pooled object or
 * build one from the template, tie it to its build spot, call Appear and register it with
 * Sub_SaveScene. A null result means nothing was placed, and a price already taken is given back.
 * CreatObjItem gives item ids their own start points and touches the stock only after an object
 * came back.
 */
#include "game/battle/placing/CreatObjBase.h"

#include "engine/core/Engine.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/relocation/SetPosFixCannon.h"

namespace game {

int CreatObjBase::BuildPrice(int kind) {
  const std::unique_ptr<Data_Cannon_Parent> data = Sub_DataCannon::GetDataCannon(kind);
  // A kind without data, or a record without prices, costs 0. CreatPrefabItem still asks for the
  // payment of 0 and needs a yes to go on.
  if (!data) return 0;
  const IntityCannon cannon = data->GetIntityCannon(-1);
  return cannon.moneyUpNormal.empty() ? 0 : cannon.moneyUpNormal.front();
}

engine::GameObject* CreatObjBase::CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, engine::Transform* parent) {
  return CreatPrefabItem(transform->Position(), TypeObjCreat::cannon, typeToSetData, parent);
}

engine::GameObject* CreatObjBase::CreatCannonTutorial(engine::Vector3 pos) {
  return CreatPrefabItem(pos, TypeObjCreat::cannon, TypeObjToSetData::cannon, nullptr);
}

engine::GameObject* CreatObjBase::CreatPrefabItem(engine::Vector3 pos, TypeObjCreat typeObjCreat,
                                                  TypeObjToSetData typeToSetData, engine::Transform* parent,
                                                  const engine::Vector3* appearAt) {
  const int index = indexPrefab;
  int pricePaid = 0;
  if (typeToSetData == TypeObjToSetData::cannon && index != -1) {
    bool paid = false;
    const int price = BuildPrice(index);
    // The answer is read on the next line, so the callback has to run before this call returns. If
    // it does not, paid stays false and nothing is placed.
    Sub_GamePlay::AddMoneyControlStatic(-price, [&paid](bool ok) { paid = ok; });
    if (!paid) return nullptr;
    pricePaid = price;
  }
  // Nothing placed after all: the price goes back.
  auto refund = [pricePaid] {
    // The amount is copied when the lambda is made, so the lambda must stay below the payment.
    // After a price of 50 it gives 50 back; when nothing was charged it does nothing.
    if (pricePaid != 0) Sub_GamePlay::AddMoneyControlStatic(pricePaid, nullptr);
  };
  engine::GameObject* obj = nullptr;
  // Index -1 skips both pools. That, a missing manager and an empty pool all leave obj null and
  // lead to the template.
  if (index != -1) {
    if (typeObjCreat == TypeObjCreat::cannon) {
      if (ObjCannonManager* m = ObjCannonManager::instan.Get()) obj = m->GetObjCannonOff(index);
    } else if (ObjItemManager* m = ObjItemManager::instan.Get()) {
      obj = m->GetItemOff(index);
    }
  }
  const engine::Vector3 at{pos.x, pos.y, 5.0f};
  if (obj) {
    // A pooled item starts again where this use starts, not where its last use ended.
    if (typeObjCreat == TypeObjCreat::item) obj->transform->SetPosition(at);
    obj->SetActive(true);
  } else if (objPrefab.empty()) {
    MyDebug::Log("CreatObjBase " + Name() + ": no template to place");
    refund();
    return nullptr;
  } else {
    obj = engine::Engine::Instantiate(objPrefab, at, engine::Quaternion::Identity());
    if (!obj) {
      MyDebug::Log("CreatObjBase " + Name() + ": template " + objPrefab + " missing");
      refund();
      return nullptr;
    }
  }
  // A tower on a build spot hangs its anchor under the spot, and follows it from then on.
  if (parent) {
    if (SetPosFixCannon* anchor = obj->GetComponent<SetPosFixCannon>()) anchor->SetParentPosFixThis(parent, at);
  }
  // A plane has two places: it is put at its start point, while Appear receives the point where it
  // was dropped.
  if (IAppear* appear = obj->GetComponent<IAppear>()) appear->Appear(appearAt ? *appearAt : at);
  // Index 106 is registered with the towers even when it was placed as an item, without a price.
  if (index == 106 || typeToSetData == TypeObjToSetData::cannon)
    Sub_SaveScene::AddCannon(obj);
  else
    Sub_SaveScene::AddItem(obj);
  return obj;
}

engine::Vector3 CreatObjItem::PlaneStart(engine::Vector3 drop) {
  const engine::Vector2 d{drop.x, drop.y};
  const float m = d.Magnitude();
  if (m == 0.0f) return {0.0f, 0.0f, 0.0f};
  // The direction is reversed and stretched to 12: a drop at (3, 4) has length 5 and starts at
  // (-7.2, -9.6). A drop on the origin has no direction and starts there.
  return {-d.x / m * 12.0f, -d.y / m * 12.0f, 0.0f};
}

engine::GameObject* CreatObjItem::CreatObjPrefabInThisPos(TypeObjToSetData /*typeToSetData*/,
                                                          engine::Transform* parent) {
  const engine::Vector3 drop = transform->Position();
  engine::GameObject* obj = nullptr;
  switch (indexItem) {
    case 1:
    case 2:
    case 111:
      obj = CreatPrefabItem(drop, TypeObjCreat::item, TypeObjToSetData::item, nullptr);
      break;
    case 3:
    case 5:
      // The start is fixed at the left, wherever the ghost was dropped.
      obj = CreatPrefabItem({-12.0f, 0.0f, 0.0f}, TypeObjCreat::item, TypeObjToSetData::item, nullptr);
      break;
    case 6:
    case 7:
    case 8:
      // Searches the tower pools but is set up as an item, so no build price is charged; the
      // parent still ties it to a spot.
      obj = CreatPrefabItem(drop, TypeObjCreat::cannon, TypeObjToSetData::item, parent);
      break;
    case 4:
    case 112: {
      const BtnItemFlyFree* button = BtnItemFlyFree::instan.Get();
      // A drop within 0.5 of the free-item button, the limit included, places nothing, so obj
      // stays null and no stock is taken.
      const bool onButton =
          button && engine::Vector2::Distance(
                        {drop.x, drop.y}, {button->transform->Position().x, button->transform->Position().y}) <= 0.5f;
      if (!onButton)
        obj = CreatPrefabItem(PlaneStart(drop), TypeObjCreat::item, TypeObjToSetData::item, nullptr, &drop);
      break;
    }
    default:
      break;
  }
  // Only an item that came into play takes its unit of stock; the free items take none,
  // their buttons decide when they can be used.
  if (obj && !Data_Item::IsItemFree(indexItem)) Data_Item::AddItem(indexItem, -1);
  return obj;
}

}  // namespace game
