/*
 * Closes one persistent door over a scene change and opens it again over the next scene. CloseDoor
 * hands the caller's work to the animation receiver and starts a timer, so either the animation's
 * end or ForceLoad finishes the close. OpenDoor replaces that callback and lets DelayOpen start
 * the opening after a wait. The static entry points run the callback directly when no door is
 * registered.
 */
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/text/Tex.h"

namespace game {

using DoorLoadScene::DoorLoading;

std::vector<IntitySpriteObj> Sub_DoorLoading::lisSprCannonToPlay;
std::vector<IntitySpriteObj> Sub_DoorLoading::lisSprItemToPlay;
engine::Handle<Sub_DoorLoading> Sub_DoorLoading::instan;

namespace {
constexpr const char* kRoutineDelayOpen = "DelayOpen";
}

void Sub_DoorLoading::ResetForNewRun() {
  lisSprCannonToPlay.clear();
  lisSprItemToPlay.clear();
  DoorLoading::isOpenFinish = false;
  // With the handle empty, the next door's Awake takes the role instead of treating itself as a
  // duplicate.
  instan.Reset();
}

void Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor type, CallBack callBack) {
  // A scene change never leaves the game paused or slowed.
  Sub_GamePlay::UnPauseNotId();
  engine::Time::SetTimeScale(1.0f);
  DoorLoading::isOpenFinish = false;
  if (Sub_DoorLoading* door = instan.Get()) {
    door->CloseDoor(type, std::move(callBack));
  } else {
    callBack.Invoke();
  }
}

void Sub_DoorLoading::OpenDoorStatic(CallBack callBack) {
  Sub_Sound::StopAllSoundLoopStatic();
  if (Sub_DoorLoading* door = instan.Get()) {
    door->OpenDoor(std::move(callBack));
  } else {
    callBack.Invoke();
  }
}

bool Sub_DoorLoading::IsOpenFinish() { return DoorLoading::isOpenFinish; }

void Sub_DoorLoading::Awake() {
  if (instan && instan.Get() != this) {
    // The door of the run is already there; this copy goes away on its own.
    engine::Engine::Destroy(gameObject, timeDelayWhenStart * 0.5f);
    // Leaving here keeps the copy from becoming persistent or scheduling an opening of its own.
    return;
  }
  instan = this;
  // Detached first, so that the door does not go away with a parent that belongs to the scene.
  transform->SetParent(nullptr, true);
  engine::Engine::DontDestroyOnLoad(gameObject);
  if (engine::Animator* ani = aniDoor.Get()) ani->gameObject->SetActive(true);
  Invoke(kOpenWhenStart, timeDelayWhenStart, [this] { OpenDoor(nullptr); });
}

void Sub_DoorLoading::CloseDoor(TypeCloseDoor type, CallBack callBack) {
  Sub_Sound::FadeVolumeSoundTrackStatic();
  if (engine::GameObject* loading = objRunLoading.Get()) loading->SetActive(false);
  // A pending opening (the delayed one or the first one of the run) would swing the door
  // open in the middle of this close and drop its callback.
  StopRoutine(kRoutineDelayOpen);
  CancelInvoke(kOpenWhenStart);
  engine::Animator* ani = aniDoor.Get();
  if (ani) ani->gameObject->SetActive(true);
  DoorLoading* receiver = doorLoadingScript.Get();
  if (!receiver) {
    engine::Log::Warning("Sub_DoorLoading: the door has no animation receiver, the close finishes at once");
    callBack.Invoke();
    return;
  }
  receiver->callBack = std::move(callBack);
  switch (type) {
    case TypeCloseDoor::loading:
      receiver->strTexDoor = Tex::Loading();
      break;
    case TypeCloseDoor::selectMap:
      receiver->strTexDoor = Tex::SelectMap();
      break;
    case TypeCloseDoor::play:
      receiver->strTexDoor = Tex::Play();
      break;
  }
  receiver->BeginClose();
  // Each close gets its full five seconds. Without the cancel, a second close begun 3 seconds
  // after the first could be forced by the old timer after only 2.
  CancelInvoke(kForceLoad);
  Invoke(kForceLoad, kTimeForceLoad, [this] { ForceLoad(); });
  if (ani) ani->Play(kStateClose);
}

void Sub_DoorLoading::ForceLoad() {
  // The timer may still fire after the animation has ended the close in time; the receiver's flag
  // then keeps the caller's work from running twice.
  DoorLoading* receiver = doorLoadingScript.Get();
  if (receiver && !receiver->IsCloseFinish()) receiver->WhenCloseFinish();
}

void Sub_DoorLoading::OpenDoor(CallBack callBack) {
  const bool inBattle = engine::Engine::ActiveSceneName() == "PlayGame";
  if (engine::GameObject* loading = objRunLoading.Get()) loading->SetActive(inBattle);
  if (DoorLoading* receiver = doorLoadingScript.Get()) receiver->callBack = std::move(callBack);
  // Started under a name so that CloseDoor and OpenFinishNow can stop it while it waits.
  corDelayOpen = StartRoutine(kRoutineDelayOpen, DelayOpen(inBattle ? kDelayOpenPlayGame : 0.0f));
}

engine::Routine Sub_DoorLoading::DelayOpen(float delay) {
  if (delay > 0.0f) {
    co_await engine::WaitForSeconds(delay);
  } else {
    // Even with no delay the opening waits a frame, so the animation does not start inside the
    // OpenDoor call.
    co_await engine::NextFrame();
  }
  engine::Animator* ani = aniDoor.Get();
  if (!ani) {
    // Without an animator nothing would report the end; the opening finishes here.
    if (DoorLoading* receiver = doorLoadingScript.Get()) receiver->WhenOpenFinish();
    co_return;
  }
  // The scene is asked for again after the wait, so the animation fits the scene that is active
  // when the door really opens.
  ani->Play(engine::Engine::ActiveSceneName() == "StartGame" ? kStateOpenStartGame : kStateOpen);
}

void Sub_DoorLoading::OpenFinishNow() {
  // A delayed opening left running would still play its animation after the finish had been
  // reported.
  StopRoutine(kRoutineDelayOpen);
  if (DoorLoading* receiver = doorLoadingScript.Get()) {
    receiver->WhenOpenFinish();
  } else {
    DoorLoading::isOpenFinish = true;
  }
}

}  // namespace game
