/*
 * Turns an accepted click into a touch look and, on the confirming touch, into the button's events
 * and sound. OnClick filters by popup and click kind, counts the touch and passes the count to
 * ShowLook, which either applies the look directly or starts a routine for it. Touch numbers start
 * at 1, here and in DataStateTouchInObj, while lisEfxWhenChoosed is indexed from 0. All buttons
 * share objChoosedFirstTime, which lets a click on one button restart the pending confirmation of
 * another.
 */
#include "game/presentation/buttons/Event_Button.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/buttons/SavePos.h"

namespace game {

using engine::Color;
using engine::Vector3;

engine::Handle<engine::GameObject> Event_Button::objChoosedFirstTime;

namespace {
constexpr float kCloseEnough = 0.01f;
}

void Event_Button::Awake() { SetUp(); }

// OnClick and OffEfxThis call this too, so a button used before its Awake still has its handles
// and targetTouch; the flag makes later calls do nothing.
void Event_Button::SetUp() {
  if (isSetUp_) return;
  isSetUp_ = true;
  if (!dSScript) dSScript = GetComponent<DataStateTouchInObj>();
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  if (lisEfxWhenChoosed.size() > 2) {
    engine::Log::Warning("Event_Button " + Name() + ": more than two touch looks, the extra ones are ignored");
    lisEfxWhenChoosed.resize(2);
  }
  // An empty list gives 0, so the first click already confirms (1 >= 0). A second entry of None
  // asks for no second touch: ChangeColor followed by None gives 1.
  targetTouch = static_cast<int>(lisEfxWhenChoosed.size());
  if (targetTouch == 2 && lisEfxWhenChoosed[1].typeDisplay == TypeDisplayEfxWhenChoosed::None) targetTouch = 1;
}

// TypePobup::None must be listed like any other value for clicks to count while no popup is open;
// an empty list refuses every click.
bool Event_Button::isCanClick() const {
  TypePobup top = ControlClickPobup::GetPobupDisplaying();
  return std::find(arrCanTypeClick.begin(), arrCanTypeClick.end(), top) != arrCanTypeClick.end();
}

void Event_Button::OnClick(TypeClick type) {
  SetUp();
  if (!isCanClick()) return;
  // A short tap also serves a ClickUp button, but a release after a long hold does not serve a
  // button that wants the short tap.
  bool kindMatches =
      type == typeClick || (type == TypeClick::ClickUpNowSortDisplayEfx && typeClick == TypeClick::ClickUp);
  if (!kindMatches) return;

  ++indexTouch;
  // A two-touch confirmation restarts when another button accepted a click in between.
  if (indexTouch >= 2 && objChoosedFirstTime.Get() != gameObject) indexTouch = 1;
  // The look starts before the events are raised, so whatever a listener does to the looks is
  // applied on top of it.
  ShowLook(indexTouch);
  if (indexTouch >= targetTouch) {
    eventOffEfxButton.Raise();
    myEvent.Raise();
    indexTouch = 0;
    if (isOnSound) PlayClickSound();
  }
  // Set on every accepted click, not just the first of two, so a one-touch button also interrupts
  // a confirmation pending elsewhere.
  objChoosedFirstTime = gameObject;
}

void Event_Button::PlayClickSound() {
  engine::AudioClipPtr clip = clipClick;
  if (!clip) {
    if (GetAudioClip* shared = GetAudioClip::instan.Get()) clip = shared->click;
  }
  Sub_Sound::PlaySoundSingleStatic(clip, false);
}

bool Event_Button::HasLookData(int n, bool needSprite, bool needRenderer) {
  // The dSScript test must come first because the last test dereferences it. Only the pressed
  // sprite is checked, not the resting one.
  if (!dSScript || (needRenderer && !srThis) || (needSprite && !dSScript->GetArrSpr(n)[1])) {
    engine::Log::Warning("Event_Button " + Name() + ": touch " + std::to_string(n) +
                         " has no look data (DataStateTouchInObj, sprite or renderer), look skipped");
    return false;
  }
  return true;
}

// A touch number beyond the list shows nothing, which is what happens to a button without looks.
void Event_Button::ShowLook(int n) {
  if (n < 1 || n > static_cast<int>(lisEfxWhenChoosed.size())) return;
  const TypeEfxWhenChoosed& efx = lisEfxWhenChoosed[static_cast<size_t>(n - 1)];
  const bool isAuto = efx.typeHold == TypeHoldEfxWhenChoosed::AutoOff;
  switch (efx.typeDisplay) {
    case TypeDisplayEfxWhenChoosed::None:
      return;
    case TypeDisplayEfxWhenChoosed::ChangeSprite:
      if (!HasLookData(n, true, true)) return;
      if (isAuto) {
        Restart(corAutoSpriteIE, AutoSprite(n));
      } else {
        srThis->SetSprite(dSScript->GetArrSpr(n)[1]);
      }
      return;
    case TypeDisplayEfxWhenChoosed::ChangeColor:
      if (!HasLookData(n, false, true)) return;
      if (isAuto) {
        Restart(corAutoColorIE, AutoColor(n));
      } else {
        srThis->SetColor(dSScript->GetArrColor(n)[1]);
      }
      return;
    case TypeDisplayEfxWhenChoosed::ChangePosObj:
    case TypeDisplayEfxWhenChoosed::ChangePosObjSave: {
      engine::GameObject* marker = dSScript ? dSScript->GetObj(n) : nullptr;
      if (!marker) {
        engine::Log::Warning("Event_Button " + Name() + ": touch " + std::to_string(n) +
                             " has no marker, look skipped");
        return;
      }
      marker->SetActive(true);
      Static_Function::SetPositionTra(marker->transform, transform, true);
      if (efx.typeDisplay == TypeDisplayEfxWhenChoosed::ChangePosObjSave) {
        // Saving comes after SetPositionTra, so SavePosThis runs once the marker has been placed.
        if (SavePos* save = marker->GetComponent<SavePos>()) {
          save->SavePosThis();
        } else {
          engine::Log::Warning("Event_Button " + Name() + ": marker " + marker->Name() + " has no SavePos");
        }
      }
      return;
    }
    case TypeDisplayEfxWhenChoosed::ChangeSizeScale:
      if (!HasLookData(n, false, false)) return;
      if (isAuto) {
        Restart(corAutoScale, Pulse());
      } else {
        // No handle is kept: a later touch does not stop a held press.
        StartRoutine(ScaleTo(dSScript->sizeScaleClick, AfterScale::Nothing));
      }
      return;
    case TypeDisplayEfxWhenChoosed::ChangSizeAndColor:
      if (!HasLookData(n, false, true)) return;
      if (isAuto) {
        Restart(corAutoScale, Pulse());
        Restart(corAutoColorIE, AutoColor(n));
      } else {
        // Held, this look is white while pressed and gray at rest, the reverse of ChangeColor;
        // OffEfxThis sets the matching gray.
        srThis->SetColor(Color::White());
        StartRoutine(ScaleTo(dSScript->sizeScaleClick, AfterScale::SetWhite));
      }
      return;
  }
}

void Event_Button::OffEfxThis() {
  SetUp();
  for (size_t i = 0; i < lisEfxWhenChoosed.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    switch (lisEfxWhenChoosed[i].typeDisplay) {
      case TypeDisplayEfxWhenChoosed::ChangeSprite:
        if (HasLookData(n, false, true)) srThis->SetSprite(dSScript->GetArrSpr(n)[0]);
        break;
      case TypeDisplayEfxWhenChoosed::ChangeColor:
        if (srThis) srThis->SetColor(Color::White());
        break;
      case TypeDisplayEfxWhenChoosed::ChangeSizeScale:
        if (HasLookData(n, false, false)) StartRoutine(ScaleTo(dSScript->sizeScaleDefault, AfterScale::Nothing));
        break;
      case TypeDisplayEfxWhenChoosed::ChangSizeAndColor:
        if (!HasLookData(n, false, true)) break;
        srThis->SetColor(Color::Gray());
        StartRoutine(ScaleTo(dSScript->sizeScaleDefault, AfterScale::SetGray));
        break;
      default:
        break;
    }
  }
}

// Stopping the old routine keeps two of them from writing the same sprite, colour or scale in
// turns.
void Event_Button::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
  StopRoutine(handle);
  handle = StartRoutine(std::move(routine));
}

// Makes x and y equal and z 1, which is why the scale routines need to read only x.
void Event_Button::SetScale(float s) { transform->SetLocalScale(Vector3(s, s, 1.0f)); }

// Makes the child a sibling of the button, out of reach of the button's scale, and remembers in
// traParent where it has to return. A pulse stopped halfway leaves the child lifted, and the next
// routine puts it back.
void Event_Button::LiftChild() {
  engine::Transform* child = traChildNotScale.Get();
  if (!child) return;
  // Already lifted by a scale routine still running: keep the parent remembered then.
  if (child->Parent() == transform->Parent() && traParent) return;
  traParent = child->Parent();
  child->SetParent(transform->Parent(), true);
}

// traParent stays set afterwards; LiftChild also compares the child's current parent, so a
// returned child is lifted anew next time.
void Event_Button::PutChildBack() {
  engine::Transform* child = traChildNotScale.Get();
  if (!child || !traParent) return;
  child->SetParent(traParent.Get(), true);
}

bool Event_Button::StepScale(float target) {
  float speed = dSScript ? dSScript->speedClick : 0.0f;
  float x = transform->LocalScale().x;
  float s = engine::Mathf::MoveTowards(x, target, speed);
  // The negated comparison also catches a NaN speed, and s == x catches a speed too small to
  // change the float.
  if (!(speed > 0.0f) || s == x) {
    // A step that cannot move the scale would keep the routine running for ever.
    if (!warnedStall_) {
      warnedStall_ = true;
      engine::Log::Warning("Event_Button " + Name() + ": press speed " + std::to_string(speed) +
                           " never reaches the target scale, set at once");
    }
    SetScale(target);
    return false;
  }
  SetScale(s);
  return true;
}

// With the default data, a press from 1.0 to 0.8 at 0.05 a frame passes 0.95, 0.90 and 0.85 and
// arrives on the fourth step. The final SetScale removes the remainder of up to 0.01 that the loop
// tolerates.
engine::Routine Event_Button::ScaleTo(float target, AfterScale after) {
  LiftChild();
  while (engine::Mathf::Abs(transform->LocalScale().x - target) > kCloseEnough) {
    if (!StepScale(target)) break;
    co_await engine::NextFrame{};
  }
  SetScale(target);
  if (after != AfterScale::Nothing && srThis)
    srThis->SetColor(after == AfterScale::SetWhite ? Color::White() : Color::Gray());
  PutChildBack();
}

// Shrinks to the click size, then grows back to the resting size. The extra NextFrame between the
// loops holds the pressed size one frame longer.
engine::Routine Event_Button::Pulse() {
  if (!dSScript) co_return;
  LiftChild();
  const float click = dSScript->sizeScaleClick;
  while (engine::Mathf::Abs(transform->LocalScale().x - click) > kCloseEnough) {
    if (!StepScale(click)) break;
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  // dSScript is tested again because it may have gone during the waits; the button then returns to
  // scale 1.
  const float rest = dSScript ? dSScript->sizeScaleDefault : 1.0f;
  while (engine::Mathf::Abs(transform->LocalScale().x - rest) > kCloseEnough) {
    if (!StepScale(rest)) break;
    co_await engine::NextFrame{};
  }
  SetScale(rest);
  PutChildBack();
}

engine::Routine Event_Button::AutoSprite(int n) {
  if (!dSScript || !srThis) co_return;
  // Both sprites are fetched before the wait, so the resting one can be restored even if dSScript
  // is gone by then. The wait is in real time, unlike the game-time delay in ChangeSpriteBtn.
  auto sprites = dSScript->GetArrSpr(n);
  srThis->SetSprite(sprites[1]);
  co_await engine::WaitForSecondsRealtime(0.2f);
  if (srThis) srThis->SetSprite(sprites[0]);
}

engine::Routine Event_Button::AutoColor(int n) {
  if (!dSScript || !srThis) co_return;
  auto colors = dSScript->GetArrColor(n);
  srThis->SetColor(colors[1]);
  co_await engine::WaitForSecondsRealtime(0.2f);
  // The renderer may have disappeared during the wait, hence the second test; the colour ends at
  // white whatever it was before.
  if (srThis) srThis->SetColor(colors[0]);
}

}  // namespace game
