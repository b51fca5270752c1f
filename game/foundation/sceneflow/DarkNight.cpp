#include "game/foundation/sceneflow/DarkNight.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

namespace game {

engine::Handle<DarkNight> DarkNight::instan;
bool DarkNight::isOffDoorLoad = false;

void DarkNight::Awake() {
  // The newest overlay wins.
  if (DarkNight* older = instan.Get(); older && older != this) engine::Engine::Destroy(older->gameObject);
  boxThis = GetComponent<engine::BoxCollider2D>();
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
  instan = this;
}

void DarkNight::Start() {
  if (isOffDoorLoad) {
    // The scene-load hook has just asked the door to open; the reload shows no door.
    if (Sub_DoorLoading* door = Sub_DoorLoading::instan.Get()) door->OpenFinishNow();
    SetAlpha(1.0f);
    if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(true);
    Invoke("Night", kTimeNight, [this] { Night(); });
    isOffDoorLoad = false;
  } else {
    SetAlpha(0.0f);
  }
}

float DarkNight::Alpha() const {
  const engine::SpriteRenderer* r = sr.Get();
  return r ? r->GetColor().a : 0.0f;
}

void DarkNight::SetAlpha(float alpha) {
  if (engine::SpriteRenderer* r = sr.Get()) {
    engine::Color c = r->GetColor();
    c.a = alpha;
    r->SetColor(c);
  }
}

void DarkNight::LoadSceneCurrent() {
  Dark(true, CallBack([] { engine::Engine::LoadScene(engine::Engine::ActiveSceneName()); }));
}

void DarkNight::Dark(bool isOffDoorLoadNext, CallBack callBack) {
  isOffDoorLoad = isOffDoorLoadNext;
  RunColor(1.0f, speedDark, std::move(callBack));
}

void DarkNight::Night() { RunColor(0.0f, speedNight, nullptr); }

void DarkNight::RunColor(float anfaTarget, float speed, CallBack callBack) {
  StopRoutine(runColor);
  if (!(speed > 0.0f) || !std::isfinite(speed)) {
    // A step of 0 would never arrive; the fade jumps to its target instead.
    engine::Log::Warning("DarkNight: a fade step of 0 or less (or not a number) was taken as a jump");
    speed = 1.0f;
  }
  runColor = StartRoutine(Fade(anfaTarget, speed, callBack));
  if (!runColor.IsSet()) {
    // A switched-off overlay runs no routine; the fade is done at once so the work behind
    // it (a reload) still happens.
    SetAlpha(anfaTarget);
    callBack.Invoke();
  }
}

engine::Routine DarkNight::Fade(float anfaTarget, float speed, CallBack callBack) {
  float alpha = Alpha();
  // Each pass moves the alpha by speed toward the target, so the loop ends.
  while (std::fabs(alpha - anfaTarget) > speed) {
    alpha += alpha < anfaTarget ? speed : -speed;
    SetAlpha(alpha);
    if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(alpha > kAlphaBlock);
    co_await engine::NextFrame();
  }
  SetAlpha(anfaTarget);
  callBack.Invoke();
}

}  // namespace game
