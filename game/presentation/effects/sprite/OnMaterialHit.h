#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Flashes a unit in its hit material for two frames when it is hit.
class OnMaterialHit : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> lisSrChangeMaterial;
  std::shared_ptr<engine::Material> materialDefault;
  std::shared_ptr<engine::Material> materialHit;

  // Ignored while the hit material is on.
  void OnMaterial();
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  void SetMateDefault();
};

}  // namespace game
