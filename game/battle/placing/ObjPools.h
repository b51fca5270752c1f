#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

using PoolList = std::vector<engine::Handle<engine::GameObject>>;

// The data index of a placed object, -1 when it has none.
int DataIndexOf(engine::GameObject* obj);

// Switched-off towers by kind: 1 to 8 and 106 (the tower of item 6). Kinds 9 and 10 are
// always made new.
class ObjCannonManager : public engine::Behaviour {
 public:
  static engine::Handle<ObjCannonManager> instan;
  std::map<int, PoolList> lisObjOffCannon;

  void Awake() override;
  void OnDestroy() override;

  static bool HasPool(int kind) { return (kind >= 1 && kind <= 8) || kind == 106; }
  // A switched-off tower of the kind, or null: entries switched on again are dropped first.
  engine::GameObject* GetObjCannonOff(int kind);
  // Back to the list of its data index; any other index is ignored.
  void AddObjCannonOff(engine::GameObject* obj);
};

// Switched-off items by id: 1 to 5, 111 and 112.
class ObjItemManager : public engine::Behaviour {
 public:
  static engine::Handle<ObjItemManager> instan;
  std::map<int, PoolList> lisObjOffItem;

  void Awake() override;
  void OnDestroy() override;

  static bool HasPool(int id) { return (id >= 1 && id <= 5) || id == 111 || id == 112; }
  engine::GameObject* GetItemOff(int id);
  void AddItemToLisOff(engine::GameObject* obj);
};

}  // namespace game
