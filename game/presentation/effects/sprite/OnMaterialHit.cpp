/*
 * Puts the hit material on the listed renderers and schedules the return to materialDefault after
 * twice the current frame's duration. The first renderer stands for the whole list when a repeated
 * hit is checked, so that hit does not schedule another return.
 */
#include "game/presentation/effects/sprite/OnMaterialHit.h"

#include "engine/core/Time.h"

namespace game {

void OnMaterialHit::OnMaterial() {
  if (lisSrChangeMaterial.empty()) return;
  engine::SpriteRenderer* first = lisSrChangeMaterial.front().Get();
  if (first && first->SharedMaterial() == materialHit) return;
  SetMaterial(materialHit);
  Invoke("SetMateDefault", 2.0f * engine::Time::DeltaTime(), [this] { SetMateDefault(); });
}

void OnMaterialHit::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  // A renderer never goes without a material.
  if (!material) return;
  for (const auto& h : lisSrChangeMaterial) {
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetSharedMaterial(material);
  }
}

void OnMaterialHit::SetMateDefault() { SetMaterial(materialDefault); }

}  // namespace game
