#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RoundController;

// The root of every map template: its art, its road registry and its build-spot art.
class MapCheckScene : public engine::Behaviour {
 public:
  engine::Handle<RoundController> roundControScript;
  // Hidden in the campaign screen's preview (may be unset).
  engine::Handle<engine::GameObject> objOffSceneChooseMap;
  // Art that the preview flattens.
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSr;
  // Build-spot art: 0 for difficulties 1 and 2, 1 for difficulty 3.
  std::array<engine::Handle<engine::GameObject>, 2> arrObjLand;

  void Start() override;
  // Puts a template just placed on the campaign screen into preview form.
  void OnLandInSceneChooseMap();
};

}  // namespace game
