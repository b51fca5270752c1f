#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The hero's move button on the battle bar.
class ChooseHero : public engine::Behaviour {
 public:
  static engine::Handle<ChooseHero> instan;

  void Awake() override;
  void OnDestroy() override;
  // Starts a placing choice with the button, or with this object when none is given.
  void ChooseHeroMove(engine::GameObject* button);
};

// The pointer bar shown while a hero move is dragged: drawn from the finger toward the
// hero. It switches itself off when it is created.
class HeroCheckPosMouse : public engine::Behaviour {
 public:
  static engine::Handle<HeroCheckPosMouse> instan;
  // The bar; its renderer is the sprite the placing colours.
  engine::Handle<engine::Transform> traScale;
  engine::Handle<engine::SpriteRenderer> srBar;

  void Awake() override;
  void OnDestroy() override;
  // A drag taken far from the hero asks the selected-hero board to close.
  void Update() override;
  // With -1 the bar is redrawn once and shown; any other value does nothing.
  void SetSprite(int indexSetCanMove);
  // The point is more than 0.5 from the hero (2D): a move target.
  bool IsPosCanMove(engine::Vector3 point) const;

  static constexpr float kDistanceCanMove = 0.5f;
  static constexpr float kDistanceCloseBoard = 0.86f;
};

}  // namespace game
