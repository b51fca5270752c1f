/*
 * Leads a new player through a fixed order of taps on the map screen, with one click blocker and a
 * pointing hand per step. After a delay, CheckStart either retires the tutorial or claims instan,
 * builds the steps and registers the tutorial with the popup click check. From then on ClickOkay
 * drives everything: each call runs the next step, and the call after the last one stores the
 * finished mark and shuts the object down.
 */
#include "game/presentation/guide/Tutorial_ChooseMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

engine::Handle<Tutorial_ChooseMap> Tutorial_ChooseMap::instan;

// An unset key reads as 0, so the tutorial is due until a 1 is stored.
bool Tutorial_ChooseMap::IsTutorialChooseMap() { return engine::Settings::GetInt(kKeyCheckTutorial, 0) == 0; }

void Tutorial_ChooseMap::SetTutorialChooseMapFinish() { engine::Settings::SetInt(kKeyCheckTutorial, 1); }

void Tutorial_ChooseMap::ClickOkayStatic() {
  if (Tutorial_ChooseMap* t = instan.Get()) t->ClickOkay();
}

void Tutorial_ChooseMap::Start() { Invoke("CheckStart", kDelayStart, [this] { CheckStart(); }); }

void Tutorial_ChooseMap::OnDestroy() {
  // Only the registered component may empty the handle; another one being destroyed leaves it
  // alone.
  if (instan.Get() == this) instan.Reset();
}

void Tutorial_ChooseMap::CheckStart() {
  // A GetMapMax of 3 is enough to store the tutorial as finished, even if it was never shown.
  if (Data_MapExpStar::GetMapMax() > 2 || !IsTutorialChooseMap()) {
    SetTutorialChooseMapFinish();
    gameObject->SetActive(false);
    return;
  }
  // Claimed only here, so ClickOkayStatic does nothing during the start delay or for a retired
  // tutorial.
  if (!instan) instan = this;
  BuildSteps();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  ShowHand(false);
  Invoke("DelayOnTraHandStart", kDelayHand, [this] { DelayOnTraHandStart(); });
}

void Tutorial_ChooseMap::BuildSteps() {
  lisActionTutorial.clear();
  auto unlockOrUp = [this] {
    SetOnOnlyClick(objOnlyClickUnlockOrUp.Get());
    MoveHandToPos(posUnlockOrUpCannon.Get(), 0.2f);
  };
  // Take the machine gun: the hand taps it a little later.
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickMachineGun.Get());
    StartRoutine("DelaySetPosTraHand", DelaySetPosTraHandIE(posBtnMachineGun, 2.0f));
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickSlow.Get());
    MoveHandToPos(posBtnSlow.Get(), 0.2f);
  });
  // Unlock the slow tower, then level it with the same button.
  lisActionTutorial.push_back(unlockOrUp);
  lisActionTutorial.push_back(unlockOrUp);
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickSlow.Get());
    MoveHandToPos(posBtnSlow.Get(), 0.1f);
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickItem.Get());
    MoveHandToPos(posUseItem.Get(), 0.2f);
  });
  lisActionTutorial.push_back([this] {
    SetOnOnlyClick(objOnlyClickPlay.Get());
    MoveHandToPos(posBtnPlay.Get(), 0.2f);
  });
}

void Tutorial_ChooseMap::ClickOkay() {
  if (lisActionTutorial.empty()) return;
  ++indexNext;
  const int count = static_cast<int>(lisActionTutorial.size());
  // There are seven steps: indexNext 0 to 6 run them, 7 closes the tutorial, and anything higher
  // is ignored.
  if (indexNext < count) {
    std::function<void()> action = lisActionTutorial[static_cast<size_t>(indexNext)];
    action();
    return;
  }
  if (indexNext > count) return;
  ControlClickPobup::OffPobup(TypePobup::Tutorial);
  SetTutorialChooseMapFinish();
  // Emptied before the object goes off, so later static clicks find no tutorial to advance.
  instan.Reset();
  StopAllRoutines();
  CancelInvoke();
  gameObject->SetActive(false);
}

void Tutorial_ChooseMap::SetOnOnlyClick(engine::GameObject* blocker) {
  // All five go off first, so at most one blocker is on afterwards; a null blocker leaves none.
  for (engine::GameObject* b : {objOnlyClickItem.Get(), objOnlyClickMachineGun.Get(), objOnlyClickPlay.Get(),
                                objOnlyClickSlow.Get(), objOnlyClickUnlockOrUp.Get()})
    if (b) b->SetActive(false);
  if (blocker) blocker->SetActive(true);
}

void Tutorial_ChooseMap::ShowHand(bool isOn) {
  if (engine::Transform* hand = traHand.Get()) hand->gameObject->SetActive(isOn);
}

void Tutorial_ChooseMap::SetHandClick(bool isClick) {
  if (engine::Animator* ani = aniHand.Get()) ani->SetBool(kHandClick, isClick);
}

void Tutorial_ChooseMap::DelayOnTraHandStart() { ShowHand(true); }

void Tutorial_ChooseMap::MoveHandToPos(engine::Transform* target, float delay) {
  // Stopped before the target is checked, so two moves never pull the hand towards different
  // places and a null target simply halts it.
  StopRoutine(corMoveHand);
  if (!target) return;
  corMoveHand = StartRoutine(MoveHandToPosIE(target, delay));
}

engine::Routine Tutorial_ChooseMap::MoveHandToPosIE(engine::Handle<engine::Transform> target, float delay) {
  ShowHand(true);
  co_await engine::WaitForSeconds(delay);
  for (;;) {
    // Both handles are read again each frame, since either object may be destroyed during a wait.
    engine::Transform* hand = traHand.Get();
    engine::Transform* t = target.Get();
    if (!hand || !t) co_return;
    const engine::Vector3 h = hand->Position();
    const engine::Vector3 p = t->Position();
    // Depth is left out of the distance because the hand keeps its own z and might otherwise never
    // arrive.
    if (engine::Vector2::Distance({h.x, h.y}, {p.x, p.y}) <= 0.1f) break;
    SetHandClick(false);
    // The speed is a distance per frame, not per second: at 0.25 a gap of 1 closes in four frames.
    const engine::Vector2 next = engine::Vector2::MoveTowards({h.x, h.y}, {p.x, p.y}, speedMoveHand);
    hand->SetPosition({next.x, next.y, h.z});
    co_await engine::NextFrame{};
  }
  SetHandClick(true);
}

engine::Routine Tutorial_ChooseMap::DelaySetPosTraHandIE(engine::Handle<engine::Transform> target, float delay) {
  // Here the hand does not travel: it is hidden for the delay, then appears on the target already
  // in its click pose.
  ShowHand(false);
  co_await engine::WaitForSeconds(delay);
  engine::Transform* hand = traHand.Get();
  engine::Transform* t = target.Get();
  if (hand && t) {
    const engine::Vector3 p = t->Position();
    hand->SetPosition({p.x, p.y, hand->Position().z});
  }
  ShowHand(true);
  SetHandClick(true);
}

}  // namespace game
