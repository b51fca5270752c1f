#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game {

// Colour of a tower's range circle.
enum class TypeColorRanger : int { red = 0, white = 1 };

}  // namespace game

namespace game::Cannon {

// Shows a tower's attack range as a circle, white or red.
class Cannon_Ranger_Base : public Cannon_GetDataCommond {
 public:
  // The runtime state takes the kind's range array.
  void Appear();
  // Circle on, its x and y scale the attack range of the current level.
  void OnObjRanger();
  void ColorRanger(TypeColorRanger typeColor);
  void OffObjRanger();

  // Element 0 for white, element 1 for red.
  std::vector<engine::Color> color{engine::Color(1.0f, 1.0f, 1.0f, 0.35f), engine::Color(1.0f, 0.2f, 0.2f, 0.35f)};
  engine::Handle<engine::GameObject> objRanger;
};

}  // namespace game::Cannon
