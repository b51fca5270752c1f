#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/foundation/sceneflow/DoorLoading.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

// The word the closed door shows.
enum class TypeCloseDoor { loading = 0, selectMap = 1, play = 2 };

// A chosen tower's or item's picture, carried from the pre-battle board into the battle.
struct IntitySpriteObj {
  std::shared_ptr<const engine::Sprite> spr;
  int index = 0;
};

// The scene door: one persistent door that closes over the scene, runs the caller's
// work (which loads the next scene) and opens over the new one. Without a door both
// operations run their callback at once, so scene changes still work.
class Sub_DoorLoading : public engine::Behaviour {
 public:
  using CallBack = OwnedCall<>;

  static constexpr const char* kStateClose = "Ani_LoadClose";
  static constexpr const char* kStateOpen = "Ani_LoadOpen1";
  static constexpr const char* kStateOpenStartGame = "Load_StartGame";
  static constexpr const char* kForceLoad = "ForceLoad";
  // The forced finish of a close whose animation does not report its end, game time.
  static constexpr float kTimeForceLoad = 5.0f;
  // The open delay in "PlayGame", with the loading indicator up.
  static constexpr float kDelayOpenPlayGame = 2.0f;

  engine::Handle<engine::Animator> aniDoor;
  engine::Handle<DoorLoadScene::DoorLoading> doorLoadingScript;
  engine::Handle<engine::GameObject> objRunLoading;
  static std::vector<IntitySpriteObj> lisSprCannonToPlay;
  static std::vector<IntitySpriteObj> lisSprItemToPlay;
  static engine::Handle<Sub_DoorLoading> instan;
  float timeDelayWhenStart = 1.0f;
  static constexpr const char* kOpenWhenStart = "OpenDoorWhenStart";
  engine::RoutineHandle corDelayOpen;

  static void CloseDoorStatic(TypeCloseDoor type, CallBack callBack = nullptr);
  static void OpenDoorStatic(CallBack callBack = nullptr);
  static bool IsOpenFinish();

  void Awake() override;
  void CloseDoor(TypeCloseDoor type, CallBack callBack);
  void OpenDoor(CallBack callBack);
  // Finishes the opening at once, without an animation (a reload behind the dark fade).
  void OpenFinishNow();
  // The forced finish of a close.
  void ForceLoad();

  // Statics as at program start (tests).
  static void ResetForNewRun();

 private:
  engine::Routine DelayOpen(float delay);
};

}  // namespace game
