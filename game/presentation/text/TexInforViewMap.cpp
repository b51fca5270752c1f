/*
 * Types a random entry of Tex::lisT at each ShowTex call, replacing a tip that an earlier call is
 * still typing.
 */
#include "game/presentation/text/TexInforViewMap.h"

#include "engine/core/Random.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<TexInforViewMap> TexInforViewMap::instan;

void TexInforViewMap::Awake() {
  // A later copy leaves the handle alone while the first is alive.
  if (!instan) instan = this;
}

void TexInforViewMap::ShowTex() {
  RunTex* run = runTex.Get();
  if (!run) return;
  const int index = engine::Random::Range(0, static_cast<int>(Tex::lisT().size()));
  run->RunNewText(Tex::lisT()[static_cast<size_t>(index)], false, nullptr);
}

}  // namespace game
