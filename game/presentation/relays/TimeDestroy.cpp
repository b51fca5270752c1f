#include "game/presentation/relays/TimeDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void TimeDestroy::Start() {
  timeDestroy = this;
  SetEnabled(true);
}

void TimeDestroy::Update() {
  // One end per activation: disabled until SetOff hands the object back to its pool.
  if (stypeDes == StypeDes::SetActive) {
    Invoke("SetOff", timeDesTroy, [this] { SetOff(); });
  } else {
    Invoke("DestroyThis", timeDesTroy, [this] { DestroyThis(); });
  }
  SetEnabled(false);
}

void TimeDestroy::SetOff() {
  SetEnabled(true);
  gameObject->SetActive(false);
}

void TimeDestroy::DestroyThis() { engine::Engine::Destroy(gameObject); }

}  // namespace game
