#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// The map information board of the campaign screen. Only the map preview is here so far:
// the board shows the template of the chosen map under tra_PosMapAppear.
class ShowInfoMap : public engine::Behaviour {
 public:
  static engine::Handle<ShowInfoMap> instan;

  engine::Handle<engine::Transform> tra_PosMapAppear;

  void Awake() override;
  static void ShowInforMapStatic(int map);
  // Replaces the previous preview with the campaign template of map n in preview form.
  void ShowInforMap(int n);
};

}  // namespace game
