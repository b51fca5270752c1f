/*
 * Runs each charge as one coroutine, which ReLoad stops before starting the next, so two charges
 * never overlap.
 */
#include "game/enemies/auras/Load.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void Load::Start() {
  started_ = true;
  ReLoad();
}

void Load::OnEnable() {
  // An enable before Start is ignored, since Start begins that charge itself.
  if (started_) ReLoad();
}

void Load::ReLoad() {
  StopRoutine(corLoad);
  corLoad = StartRoutine(Loading());
}

engine::Routine Load::Loading() {
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, kWaitMax));
  for (size_t i = 0; i < arrSprLoad.size(); ++i) {
    if (engine::SpriteRenderer* sr = srLoad.Get()) sr->SetSprite(arrSprLoad[i]);
    // With timeLoad 100 and a frame of 0.02 s the wait is 2 s, fixed by the frame that computes
    // it.
    if (i + 1 < arrSprLoad.size()) co_await engine::WaitForSeconds(timeLoad * engine::Time::DeltaTime());
  }
  co_await engine::WaitForSeconds(engine::Time::DeltaTime());
  if (engine::SpriteRenderer* sr = srLoad.Get(); sr && !arrSprLoad.empty()) sr->SetSprite(arrSprLoad[0]);
  // Copied: a callback may change the list.
  std::vector<std::function<void()>> callbacks = deleWhenLoadFinish;
  for (const std::function<void()>& callback : callbacks) {
    if (callback) callback();
  }
}

}  // namespace game
