#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "engine/ui/EventList.h"
#include "game/foundation/sceneflow/TypePobup.h"
#include "game/presentation/buttons/DataStateTouchInObj.h"

namespace game {

// The kind of click a dispatcher reports.
enum class TypeClick {
  ClickDown = 0,
  ClickUp = 1,
  // A release after a short tap.
  ClickUpNowSortDisplayEfx = 2,
};

// The look of one touch.
enum class TypeDisplayEfxWhenChoosed {
  None = 0,
  ChangeSprite = 1,
  ChangeColor = 2,
  ChangePosObj = 3,
  ChangePosObjSave = 4,
  ChangeSizeScale = 5,
  ChangSizeAndColor = 6,
};

// How long a touch look lasts; None and KeepEfxUntilOffBoard both keep it until OffEfxThis.
enum class TypeHoldEfxWhenChoosed { None = 0, KeepEfxUntilOffBoard = 1, AutoOff = 2 };

struct TypeEfxWhenChoosed {
  TypeDisplayEfxWhenChoosed typeDisplay = TypeDisplayEfxWhenChoosed::None;
  TypeHoldEfxWhenChoosed typeHold = TypeHoldEfxWhenChoosed::None;
};

// The one button behaviour of every screen. A dispatcher finds it under the pointer and
// hands it a click kind; the button acts only while the popup on top is one it accepts,
// counts touches for a one- or two-touch confirmation, shows a look per touch and, on the
// confirming touch, raises its event lists and plays its click sound.
class Event_Button : public engine::Behaviour {
 public:
  TypeClick typeClick = TypeClick::ClickDown;
  bool isOnSound = true;
  // When absent, the scene's shared click sound.
  engine::AudioClipPtr clipClick;
  // A child that keeps its size while the button's own scale animates.
  engine::Handle<engine::Transform> traChildNotScale;
  // Entry 1 is the look of the first touch, entry 2 of the second; at most two.
  std::vector<TypeEfxWhenChoosed> lisEfxWhenChoosed;
  std::vector<TypePobup> arrCanTypeClick{TypePobup::None};
  engine::EventList<> myEvent;
  // Raised just before myEvent; scenes reset the looks of sibling buttons with it.
  engine::EventList<> eventOffEfxButton;

  engine::Handle<DataStateTouchInObj> dSScript;
  engine::Handle<engine::SpriteRenderer> srThis;

  // The object of the button that accepted the last click, shared by all buttons.
  static engine::Handle<engine::GameObject> objChoosedFirstTime;

  int indexTouch = 0;
  int targetTouch = 1;
  engine::Handle<engine::Transform> traParent;
  engine::RoutineHandle corAutoScale, corAutoSpriteIE, corAutoColorIE;

  void Awake() override;

  // The one entry of a click, from the dispatchers or from code pressing on the player's behalf.
  void OnClick(TypeClick type);
  // Returns every touch look to rest; indexTouch is kept.
  void OffEfxThis();
  // Whether the top of the popup stack is one of arrCanTypeClick.
  bool isCanClick() const;

 private:
  enum class AfterScale { Nothing, SetWhite, SetGray };

  void SetUp();
  void ShowLook(int n);
  bool HasLookData(int n, bool needSprite, bool needRenderer);
  void PlayClickSound();
  void SetScale(float s);
  void LiftChild();
  void PutChildBack();
  void Restart(engine::RoutineHandle& handle, engine::Routine routine);

  engine::Routine ScaleTo(float target, AfterScale after);
  engine::Routine Pulse();
  engine::Routine AutoSprite(int n);
  engine::Routine AutoColor(int n);
  // One step of a scale routine toward target; false when the step cannot move it.
  bool StepScale(float target);

  bool isSetUp_ = false;
  bool warnedStall_ = false;
};

}  // namespace game
