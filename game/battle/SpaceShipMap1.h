#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"

namespace game {

// The spaceship of campaign map 1: it lands when the battle camera's opening glide ends
// and takes off at the victory, by the events of its animation.
class SpaceShipMap1 : public engine::Behaviour {
 public:
  static engine::Handle<SpaceShipMap1> instan;

  std::vector<engine::AudioClipPtr> arrClipAppear;
  std::vector<engine::AudioClipPtr> arrClipEnd;
  engine::Handle<engine::Animator> aniThis;
  std::function<void()> CallBackEndShip;
  bool isMoveEnd = false;
  int indexVibrate = 1;
  bool isOnThis = false;

  static constexpr const char* kFlagLost = "isLost";

  // Registers the four animation events.
  static void RegisterEvents();
  // The ship's placeholder animation: landing (a shake, then "FinishAppearShip"), waiting,
  // and on "isLost" the take-off (a sound, a shake, then "EndAniShip").
  static std::shared_ptr<engine::AnimatorController> MakeController();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Once per battle: 1 s later the ship shows itself and the wave is announced again.
  void SetOnThis();
  // Stores the callback (a later call replaces it); the first call starts the take-off.
  void MoveEndShip(std::function<void()> callBack);

  void FinishAppearShip();
  void VibrateCamera1();
  void OnShoundEndShip();
  void EndAniShip();
};

}  // namespace game
