#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/presentation/effects/reward/TypeEfxZulonExp.h"

namespace game {

// The reward screen's icons and counters, for bursts of currency or experience icons.
// Decoration only: the callers change the balances themselves.
class Sub_EfxZulonExp : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::Sprite> sprZulon;
  std::shared_ptr<const engine::Sprite> sprExp;
  engine::Handle<engine::Transform> traPosZulon;
  engine::Handle<engine::Transform> traPosExp;

  // Copied from the latest one created.
  static std::shared_ptr<const engine::Sprite> sprZulonStatic;
  static std::shared_ptr<const engine::Sprite> sprExpStatic;
  static engine::Handle<engine::Transform> traPosZulonStatic;
  static engine::Handle<engine::Transform> traPosExpStatic;

  // To the kind's counter when end is null.
  static void CallEffectStatic(TypeEfxZulonExp kind, engine::Transform* start, engine::Transform* end = nullptr);

  void Awake() override;
};

}  // namespace game
