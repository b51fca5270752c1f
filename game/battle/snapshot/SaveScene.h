#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The keeper of the battle snapshot. Only the registry of placed towers and items is here
// so far; the snapshot per wave builds on it.
class SaveScene : public engine::Behaviour {
 public:
  static engine::Handle<SaveScene> instan;
  std::vector<engine::Handle<engine::GameObject>> lisObjCannon;
  std::vector<engine::Handle<engine::GameObject>> lisObjItem;

  void Awake() override;
  void OnDestroy() override;

  // An object already listed is not listed again.
  void AddCannon(engine::GameObject* obj);
  void AddItem(engine::GameObject* obj);
};

// The snapshot's access point; nothing happens in a scene without a keeper.
class Sub_SaveScene {
 public:
  static void AddCannon(engine::GameObject* obj);
  static void AddItem(engine::GameObject* obj);
};

}  // namespace game
