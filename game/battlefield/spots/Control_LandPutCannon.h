#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battlefield/spots/LandToPutCannon.h"

namespace game {

// The build spots of a map: the set of difficulties 1 and 2 (landAll) and the set of
// difficulty 3 (landNormal). The set of the battle is chosen once, when the map is placed.
class Control_LandPutCannon : public engine::Behaviour {
 public:
  static engine::Handle<Control_LandPutCannon> instan;

  engine::Handle<LandToPutCannon> landAll;
  engine::Handle<LandToPutCannon> landNormal;
  engine::Handle<LandToPutCannon> landUse;

  void Awake() override;
  // Shows or hides the set in use and its spots.
  void OnOffThis(bool isOn);
  std::optional<ObjCanPut> GetObjCanPutCannon(engine::GameObject* obj);
};

}  // namespace game
