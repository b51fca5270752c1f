#pragma once

#include <functional>
#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The closed gift box of the victory board: shown only when a rewarded video is ready as
// the board appears; a watched video opens it, and its Zulon and Exp are granted when the
// opening animation ends.
class GiftVideoWin : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texZulon;
  engine::Handle<TextInObj> texExp;
  engine::Handle<engine::BoxCollider2D> boxThis;
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::Handle<engine::SpriteRenderer> srAniGift;
  // The opening animation's object.
  engine::Handle<engine::GameObject> animator;
  // The tag that tells a video opens the box; it goes with the closed box.
  engine::Handle<engine::GameObject> objHint;
  int zulon = 0;
  int exp = 0;
  bool isOpened = false;

  void Start() override;
  void ShowVideo();
  void WhenVideoFinish(bool watched);
  void WhenFinishAnimation();

  // The draws: a whole number in [lo, hi); the engine's random source while unset.
  static std::function<int(int, int)> dice;
  // The amounts: Zulon 5 x 6..15, Exp 5 x 10..18, both ends included.
  static int DrawZulon();
  static int DrawExp();
};

// On the opening animation: its sound at the start, the grant at the end.
class ActionFromAnimation : public engine::Behaviour {
 public:
  engine::Handle<GiftVideoWin> giftVideoWin;
  engine::AudioClipPtr aClip;

  void Awake() override;
  void WhenAppear();
  void WhenFinishAnimation();

  static constexpr float kTimeOpen = 0.9f;
  static std::shared_ptr<engine::AnimatorController> MakeController();
};

}  // namespace game
