/*
 * Sends a burst of currency or experience icons through BonusEffect, using icons and counters that
 * Awake copies into statics so callers need no instance.
 */
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"

#include "game/presentation/effects/reward/BonusEffect.h"

namespace game {

std::shared_ptr<const engine::Sprite> Sub_EfxZulonExp::sprZulonStatic;
std::shared_ptr<const engine::Sprite> Sub_EfxZulonExp::sprExpStatic;
engine::Handle<engine::Transform> Sub_EfxZulonExp::traPosZulonStatic;
engine::Handle<engine::Transform> Sub_EfxZulonExp::traPosExpStatic;

void Sub_EfxZulonExp::Awake() {
  sprZulonStatic = sprZulon;
  sprExpStatic = sprExp;
  traPosZulonStatic = traPosZulon;
  traPosExpStatic = traPosExp;
}

void Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp kind, engine::Transform* start, engine::Transform* end) {
  const bool exp = kind == TypeEfxZulonExp::Exp;
  const auto& icon = exp ? sprExpStatic : sprZulonStatic;
  // If the counter is gone too, end stays null and the burst is refused with a warning.
  if (!end) end = exp ? traPosExpStatic.Get() : traPosZulonStatic.Get();
  // The empty callback replaces one left by an earlier burst.
  BonusEffect::ShowStatic(start, end, icon, [] {});
}

}  // namespace game
