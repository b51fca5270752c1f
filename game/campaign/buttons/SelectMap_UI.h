#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace game::SeleceMap {

// On the parent of the map buttons: the locked look per difficulty, and the way every
// scroll request of a button reaches the scroller.
class SelectMap_UI : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprState;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprStar;
  // Index difficulty - 1.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprLevelMap;

  void MoveMapToPos(engine::GameObject* obj);
  void MoveMapToPos(const engine::Vector3& pos);
};

// The screen's access to the buttons' parent.
class SelectMap_Manager : public engine::Behaviour {
 public:
  static engine::Handle<SelectMap_Manager> instan;
  engine::Handle<SelectMap_UI> selectMapUIScript;

  void Awake() override;
  void OnDestroy() override;
  void MoveMapsToPos(engine::GameObject* obj);
  void MoveMapsToPos(const engine::Vector3& pos);
  // The buttons' parent, when the screen has one.
  static SelectMap_UI* UI();
};

}  // namespace game::SeleceMap
