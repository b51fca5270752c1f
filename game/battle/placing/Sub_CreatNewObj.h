#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The battle's placing access point.
class Sub_CreatNewObj {
 public:
  // True while a battle-bar object is dragged to be placed.
  static bool isPuttingObj;

  // A sold or destroyed tower, and an item that has finished, back to their pools.
  static void AddCannonToLisOff(engine::GameObject* obj);
  static void AddItemToLisOff(engine::GameObject* obj);
};

}  // namespace game
