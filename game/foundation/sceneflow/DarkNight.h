#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

// The full-screen fade overlay of a scene that can reload itself without the door: it
// fades to dark, the scene reloads, and the reloaded scene starts dark and clears.
class DarkNight : public engine::Behaviour {
 public:
  using CallBack = OwnedCall<>;

  // Alpha change per frame.
  float speedDark = 0.05f;
  float speedNight = 0.05f;
  engine::Handle<engine::SpriteRenderer> sr;
  static engine::Handle<DarkNight> instan;
  // Blocks taps while the overlay is nearly opaque.
  engine::Handle<engine::BoxCollider2D> boxThis;
  // Set by the fade before a reload: the next overlay skips the door and starts dark.
  static bool isOffDoorLoad;
  engine::RoutineHandle runColor;

  // Above this alpha the overlay takes the taps.
  static constexpr float kAlphaBlock = 0.68f;
  static constexpr float kTimeNight = 0.6f;

  void Awake() override;
  void Start() override;

  void LoadSceneCurrent();
  void Dark(bool isOffDoorLoadNext, CallBack callBack);
  void Night();
  void RunColor(float anfaTarget, float speed, CallBack callBack);
  float Alpha() const;

 private:
  engine::Routine Fade(float anfaTarget, float speed, CallBack callBack);
  void SetAlpha(float alpha);
};

}  // namespace game
