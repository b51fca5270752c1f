#pragma once

#include <optional>

#include "game/battlefield/spots/ObjCanPut.h"

namespace engine {
class GameObject;
}

namespace game {

class LandToPutCannon;

// The battle's placing access point.
class Sub_CreatNewObj {
 public:
  // True while a battle-bar object is being placed (the placing component keeps it).
  static bool isPuttingObj;

  // Placing mode: unless the battle is paused the time scale becomes 0.2 when on and the
  // chosen battle speed when off; a tower chosen on the map hides its circle when on and
  // is chosen again when off. Then the build spots are shown or hidden.
  static void OnOffLandStatic(bool isOn);
  // Shows or hides the build spots without touching the time scale.
  static void OnOffSprLand(bool isOn);
  static LandToPutCannon* GetLandUse();
  static std::optional<ObjCanPut> GetObjCanPutCannonStatic(engine::GameObject* objCheck);

  // A sold or destroyed tower, and an item that has finished, back to their pools.
  static void AddCannonToLisOff(engine::GameObject* obj);
  static void AddItemToLisOff(engine::GameObject* obj);

  static constexpr float kTimeScalePlacing = 0.2f;
  // At or below this the battle counts as paused.
  static constexpr float kTimeScalePaused = 0.01f;
};

}  // namespace game
