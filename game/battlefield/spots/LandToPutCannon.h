#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/battlefield/spots/ObjCanPut.h"

namespace game {

// One set of build spots. A spot's number is its index in lisLand.
class LandToPutCannon : public engine::Behaviour {
 public:
  float disCheck = 0.5f;
  std::vector<engine::Handle<engine::GameObject>> lisLand;
  std::vector<engine::Handle<engine::Transform>> lisTraPosCheck;
  engine::Handle<engine::GameObject> objCheckOld;
  float rangerCheckPutCannon = 0.01f;

  void Start() override;
  void OnOffThis(bool isOn);
  // A spot to snap to, or the placeable ground under obj, or none.
  std::optional<ObjCanPut> GetObjCanPutCannon(engine::GameObject* obj);
  // The spot of a number, or null outside [0, count).
  engine::GameObject* GetObjLandCanPut(int id) const;
  // The number of a spot of this set, or -1.
  int GetIDLand(const engine::GameObject* obj) const;
};

}  // namespace game
