/*
 * Flies the hero along the path kept by the base class and shows a marker when it has been idle.
 * An order goes through BeginOrder, which marks the hero as moving and takes the marker away;
 * MoveFinish clears that mark, enables the turning script again and restarts the idle wait. Update
 * ends a flight early when isAction is false. AppearIdle and ShrinkIdle both write the marker's
 * scale, so only one of them may go on running.
 */
#include "game/heroes/movement/HeroMove.h"

#include <algorithm>

#include "game/heroes/attack/HeroRotateToTarget.h"
#include "game/heroes/battle/DataHeroInObj.h"

namespace game {

void HeroMove::Start() {
  if (const engine::Transform* body = traObjHeroAnimation.Get()) scaleMax = body->LocalScale().x;
  isStopMoveWhenDie = false;
}

void HeroMove::BeginOrder() {
  if (DataHeroInObj* data = DataHeroInObj::instan.Get()) data->isMoving = true;
  StopAppearIdle();
  // A new order drops the action of the flight it replaces, which then never runs. The overload
  // with a callBack must therefore store it after BeginOrder.
  callBackWhenMoveFinish = nullptr;
}

void HeroMove::MoveToPosTarget(engine::Vector3 pTarget) {
  BeginOrder();
  MoveCircleTypeRocket::MoveToPosTarget(pTarget);
}

void HeroMove::MoveToPosTarget(engine::Vector3 pTarget, std::function<void()> callBack) {
  BeginOrder();
  callBackWhenMoveFinish = std::move(callBack);
  MoveCircleTypeRocket::MoveToPosTarget(pTarget);
}

int HeroMove::GetSpeedMove() {
  const DataHeroInObj* data = DataHeroInObj::instan.Get();
  return data && data->isX2Speed ? speedMove * 2 : speedMove;
}

void HeroMove::Update() {
  if (isStopMoveWhenDie) return;
  const DataHeroInObj* data = DataHeroInObj::instan.Get();
  if (!data || data->isAction) {
    FollowPath();
  } else if (!lisPosToMove.empty()) {
    // A skill has taken the hero over: the flight ends where it is.
    indexInLisMove = static_cast<int>(lisPosToMove.size());
    MoveFinish();
    ResetLis();
  }
  if (engine::Transform* shadow = traShadow.Get()) {
    const engine::Transform* body = traObjHeroAnimation.Get();
    // With a scaleMax of 2 and a body scale of 1 the shadow is drawn at 0.5.
    const float x = body && scaleMax != 0.0f ? body->LocalScale().x / scaleMax : 1.0f;
    shadow->SetLocalScale({x, x, 1.0f});
  }
}

void HeroMove::WhenMoving() {
  if (HeroRotateToTarget* rotate = heroRotateScript.Get()) {
    rotate->StopAttack();
    rotate->SetEnabled(false);
  }
  if (DataHeroInObj* data = DataHeroInObj::instan.Get()) data->isMoving = true;
}

void HeroMove::MoveFinish() {
  if (DataHeroInObj* data = DataHeroInObj::instan.Get()) {
    data->isMoving = false;
    data->objTargetToAttack.Reset();
  }
  if (HeroRotateToTarget* rotate = heroRotateScript.Get()) rotate->SetEnabled(true);
  if (callBackWhenMoveFinish) {
    // The member is emptied before the call, so the action may give a new order with an action of
    // its own without having it wiped afterwards.
    std::function<void()> once = std::move(callBackWhenMoveFinish);
    callBackWhenMoveFinish = nullptr;
    once();
  }
  StopAppearIdle();
  StartAppearIdle();
}

void HeroMove::StartAppearIdle() {
  if (isIdleWaiting_ || !gameObject->ActiveInHierarchy()) return;
  isIdleWaiting_ = true;
  corAppearIdle_ = StartRoutine(AppearIdle());
  // If the routine did not start, the flag has to fall again, or later calls would return at once
  // until StopAppearIdle clears it.
  if (!corAppearIdle_.IsSet()) isIdleWaiting_ = false;
}

void HeroMove::StopAppearIdle() {
  if (corShrink_.IsRunning()) StopRoutine(corShrink_);
  // Only a shown marker has anything to shrink.
  const engine::GameObject* marker = objAppearWhenHeroIdle.Get();
  if (marker && marker->ActiveSelf() && gameObject->ActiveInHierarchy()) corShrink_ = StartRoutine(ShrinkIdle());
  if (corAppearIdle_.IsRunning()) StopRoutine(corAppearIdle_);
  isIdleWaiting_ = false;
}

engine::Routine HeroMove::AppearIdle() {
  co_await engine::WaitForSeconds(kIdleSeconds);
  if (engine::GameObject* marker = objAppearWhenHeroIdle.Get()) {
    if (corShrink_.IsRunning()) StopRoutine(corShrink_);
    float z = 0.0f;
    marker->transform->SetLocalScale({z, z, 0.0f});
    marker->SetActive(true);
    while (z < 1.0f) {
      co_await engine::NextFrame();
      // From 0 this takes 17 frames: 16 steps reach 0.96 and the last is cut to 1.
      z = std::min(z + kIdleGrowPerFrame, 1.0f);
      if (engine::GameObject* m = objAppearWhenHeroIdle.Get()) m->transform->SetLocalScale({z, z, 0.0f});
    }
  }
  isIdleWaiting_ = false;
}

engine::Routine HeroMove::ShrinkIdle() {
  engine::GameObject* marker = objAppearWhenHeroIdle.Get();
  if (!marker || !marker->ActiveSelf()) co_return;
  // Starting from the present scale lets a half-grown marker shrink without a jump: from 0.5 it is
  // switched off at the ninth step.
  float z = marker->transform->LocalScale().x;
  while (true) {
    z -= kIdleGrowPerFrame;
    engine::GameObject* m = objAppearWhenHeroIdle.Get();
    if (!m) co_return;
    if (z <= 0.0f) {
      m->SetActive(false);
      co_return;
    }
    m->transform->SetLocalScale({z, z, 0.0f});
    co_await engine::NextFrame();
  }
}

}  // namespace game
