/*
 * Keeps the ordered list of icons chosen for one bar and blinks a warning when a tap finds the bar
 * full. Board buttons fetch the list by reference, compare its size with the rest positions and
 * append their icon to it.
 */
#include "game/battle/loadout/ListOnToPlay.h"

#include <algorithm>

namespace game::SeleceObjBeginGame {

void ListOnToPlay::Start() { TakeSlots(); }

// Runs once, from Start or from the first list request, whichever comes first, so a later Start
// can't overwrite the slot list.
void ListOnToPlay::TakeSlots() {
  if (slotsTaken_) return;
  slotsTaken_ = true;
  lisTraCannonToPlay = arr_TraCannonToPlay;
}

const std::vector<engine::Vector3>& ListOnToPlay::GetlisPosOnToPlay() {
  lisPosOnToPlay.clear();
  for (const auto& h : arr_TraCannonToPlayGetPos) lisPosOnToPlay.push_back(h ? h->Position() : engine::Vector3{});
  return lisPosOnToPlay;
}

std::vector<engine::Handle<engine::Transform>>& ListOnToPlay::GetlisTraMoveOnToPlay() {
  TakeSlots();
  // Dead handles go first, or destroyed icons would count towards the limit.
  std::erase_if(lisTraOnToPlay, [](const engine::Handle<engine::Transform>& h) { return !h; });
  if (static_cast<int>(lisTraOnToPlay.size()) >= numberCheckFullOnToPLay && gameObject->ActiveInHierarchy()) {
    // Stopping the running blink restarts the warning instead of letting two routines toggle one
    // object.
    StopRoutine(corDisFull);
    corDisFull = StartRoutine(BlinkFull());
  }
  return lisTraOnToPlay;
}

void ListOnToPlay::SetOffObjDisplayWhenFull() {
  // Stop before hiding, or the routine would switch the warning on again.
  StopRoutine(corDisFull);
  if (engine::GameObject* w = objDisplayWhenFull.Get()) w->SetActive(false);
}

int ListOnToPlay::IndexOf(const engine::Transform* mover) const {
  for (size_t i = 0; i < lisTraOnToPlay.size(); ++i)
    if (lisTraOnToPlay[i].Get() == mover) return static_cast<int>(i);
  return -1;
}

void ListOnToPlay::Remove(const engine::Transform* mover) {
  std::erase_if(lisTraOnToPlay, [mover](const engine::Handle<engine::Transform>& h) { return h.Get() == mover; });
}

// The whole warning lasts about 0.45 s: 0.01, then three rounds of 0.14 with 0.01 between them.
engine::Routine ListOnToPlay::BlinkFull() {
  engine::Handle<engine::GameObject> warning = objDisplayWhenFull;
  co_await engine::WaitForSeconds(0.01f);
  for (int i = 0; i < 3; ++i) {
    if (engine::GameObject* w = warning.Get()) w->SetActive(false);
    co_await engine::WaitForSeconds(0.05f);
    if (engine::GameObject* w = warning.Get()) w->SetActive(true);
    co_await engine::WaitForSeconds(0.09f);
    if (i < 2) co_await engine::WaitForSeconds(0.01f);
  }
  if (engine::GameObject* w = warning.Get()) w->SetActive(false);
}

}  // namespace game::SeleceObjBeginGame
