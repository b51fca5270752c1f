#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/motion/OwnedCall.h"
#include "game/presentation/text/TextInObj.h"

namespace game::DoorLoadScene {

// The receiver of the door animations' end events.
class DoorLoading : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texDoor;
  // Run when the running close or open finishes; every close and every open replaces it.
  OwnedCall<> callBack;
  // The word chosen by the last close.
  std::string strTexDoor;
  // True once an opening has finished; false from the start of a close until the next
  // opening finishes.
  static bool isOpenFinish;

  void Awake() override;

  // A close begins: its finish may come once.
  void BeginClose() { isCloseFinish_ = false; }
  bool IsCloseFinish() const { return isCloseFinish_; }
  // At the end of the close animation or at the forced finish, whichever comes first.
  void WhenCloseFinish();
  // At the end of an open animation, or at once for a reload behind the dark fade.
  void WhenOpenFinish();

 private:
  bool isCloseFinish_ = true;
};

// The two door sounds, called from inside the door animations.
class DoorLoading_Sound : public engine::Behaviour {
 public:
  engine::AudioClipPtr clipClose;
  engine::AudioClipPtr clipOpen;

  void Awake() override;
  void TurnOnSoundDoorClose();
  void TurnOnSoundDoorOpen();
};

// The placeholder look of the door: two leaves that meet in the middle, placed from the
// animator's state and time once the animation phase has run.
class DoorPanels : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> leafLeft;
  engine::Handle<engine::Transform> leafRight;
  // Half the view width: how far each leaf travels.
  float travel = 9.0f;

  void LateUpdate() override;
};

}  // namespace game::DoorLoadScene
