/*
 * Picks a random entry of Tex::lisT at start and hands it to RunTex without a callback; an unset
 * texRun skips it.
 */
#include "game/presentation/text/TexDefeat.h"

#include "engine/core/Random.h"
#include "game/presentation/text/Tex.h"

namespace game {

void TexDefeat::Start() {
  RunTex* run = texRun.Get();
  if (!run) return;
  const int index = engine::Random::Range(0, static_cast<int>(Tex::lisT().size()));
  run->RunNewText(Tex::lisT()[static_cast<size_t>(index)], true, nullptr);
}

}  // namespace game
