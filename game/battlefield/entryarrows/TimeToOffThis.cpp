#include "game/battlefield/entryarrows/TimeToOffThis.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

namespace {

bool IsGateOpen() {
  const Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get();
  return gate && gate->isOkNextWaveAppearEnemy;
}

}  // namespace

void TimeToOffThis::Start() {
  if (isAutoRun) RunTime(0.0f, false, nullptr);
}

void TimeToOffThis::RunTime(float timeRun, bool isWaitPutCannon, std::function<void()> onEnd) {
  if (timeRun > 0.0f) {
    // The step follows this frame's time, so a countdown started in a slowed frame runs
    // longer at normal speed. A paused frame would give no step at all and a ring that
    // never empties: it counts as a frame at normal speed instead.
    float frame = engine::Time::DeltaTime();
    if (!(frame > 0.0f) || !std::isfinite(frame)) frame = engine::Time::UnscaledDeltaTime();
    if (!(frame > 0.0f) || !std::isfinite(frame)) frame = static_cast<float>(engine::Engine::kFrameSeconds);
    step_ = timeMax / timeRun * frame;
  } else {
    step_ = timeOneFrame;
  }
  StopRoutine(corRunTime);
  remaining_ = timeMax;
  SetFill(timeMax);
  corRunTime = StartRoutine(RunTimeIE(isWaitPutCannon, std::move(onEnd)));
}

engine::Routine TimeToOffThis::RunTimeIE(bool isWaitPutCannon, std::function<void()> onEnd) {
  while (isWaitPutCannon && !Sub_GamePlay::isAppearCannoned) co_await engine::NextFrame();
  while (!IsGateOpen()) co_await engine::NextFrame();
  while (remaining_ >= 0.0f) {
    transform->SetRotation(engine::Quaternion::Identity());
    remaining_ -= step_ * engine::Time::TimeScale();
    SetFill(remaining_);
    co_await engine::NextFrame();
  }
  SetFill(0.0f);
  if (isCallEfxWhenOff) Sub_Efx::CallEfx(gameObject, transform->Position());
  if (onEnd) onEnd();
  if (engine::GameObject* off = objOff.Get()) off->SetActive(false);
  if (engine::GameObject* off = objOff1.Get()) off->SetActive(false);
}

void TimeToOffThis::SetFill(float fill) {
  if (engine::Image* ring = image.Get()) ring->SetFillAmount(fill);
}

}  // namespace game
