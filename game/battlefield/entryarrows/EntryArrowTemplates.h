#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace game {

// The entry arrows of a battle: the holder with its boundary marker and its pool of arrows.
inline constexpr const char* kEntryArrowsTemplate = "DirectionEnemy/DirectionEnemyControl";
inline constexpr int kEntryArrowCount = 4;

// Placeholder look of a countdown ring: an annulus swept by the image's radial fill,
// rebuilt when the fill changes.
class RingPlaceholder : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::MeshFilter> filter;
  float radiusInner = 0.24f;
  float radiusOuter = 0.3f;
  // Segments of the full ring.
  int segments = 48;

  void LateUpdate() override;

 private:
  float builtFill_ = -1.0f;
};

// Registers the placeholder entry-arrow template. Registering again replaces the builder.
void RegisterEntryArrowTemplates();

}  // namespace game
