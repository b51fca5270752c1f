/*
 * Shifts the texture offset each update; the renderer handle is checked again every time, so one
 * assigned later starts scrolling, and warned_ limits the warning to one.
 */
#include "game/presentation/motion/RunBg.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace game {

void RunBg::Update() {
  engine::SpriteRenderer* r = renderThis.Get();
  if (!r) {
    if (!warned_) {
      warned_ = true;
      engine::Log::Warning("RunBg " + Name() + ": no renderer to scroll");
    }
    return;
  }
  engine::Material& m = r->GetMaterial();
  m.SetMainTextureOffset(m.MainTextureOffset() + direcRun * speedRun);
}

}  // namespace game
