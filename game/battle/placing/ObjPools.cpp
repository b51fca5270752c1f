/*
 * Holds used towers and items in lists by kind or id, so that CreatObjBase can reuse one before it
 * builds another. An object is filed under the index it reports itself, and taking it removes its
 * entry, so it must be added again after its next use.
 */
#include "game/battle/placing/ObjPools.h"

#include <algorithm>

#include "game/battle/interfaces/IGetIndexToGetData.h"

namespace game {

int DataIndexOf(engine::GameObject* obj) {
  if (!obj) return -1;
  IGetIndexToGetData* data = obj->GetComponent<IGetIndexToGetData>();
  return data ? data->GetIndexToGetData() : -1;
}

namespace {
// Takes from the front; every entry taken leaves the list, the first that still exists is
// the answer.
engine::GameObject* TakeFront(PoolList& list) {
  while (!list.empty()) {
    engine::GameObject* obj = list.front().Get();
    list.erase(list.begin());
    if (obj) return obj;
  }
  return nullptr;
}
}  // namespace

engine::Handle<ObjCannonManager> ObjCannonManager::instan;

void ObjCannonManager::Awake() {
  // The first manager to wake stays the shared one. A later one leaves it in place, and destroying
  // that later one does not reset it.
  if (!instan) instan = this;
}

void ObjCannonManager::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

engine::GameObject* ObjCannonManager::GetObjCannonOff(int kind) {
  if (!HasPool(kind)) return nullptr;
  PoolList& list = lisObjOffCannon[kind];
  // Drops towers switched on since they were listed, so one that is in play is not handed out a
  // second time.
  std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) { return !h || h->ActiveSelf(); });
  return TakeFront(list);
}

void ObjCannonManager::AddObjCannonOff(engine::GameObject* obj) {
  const int kind = DataIndexOf(obj);
  if (HasPool(kind)) lisObjOffCannon[kind].emplace_back(obj);
}

engine::Handle<ObjItemManager> ObjItemManager::instan;

void ObjItemManager::Awake() {
  if (!instan) instan = this;
}

void ObjItemManager::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

engine::GameObject* ObjItemManager::GetItemOff(int id) {
  if (!HasPool(id)) return nullptr;
  return TakeFront(lisObjOffItem[id]);
}

void ObjItemManager::AddItemToLisOff(engine::GameObject* obj) {
  const int id = DataIndexOf(obj);
  if (HasPool(id)) lisObjOffItem[id].emplace_back(obj);
}

}  // namespace game
