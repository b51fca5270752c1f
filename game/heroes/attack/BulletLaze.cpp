/*
 * Drives a bolt made of a stretched body and a separate head. StartMoveBullet places both, and
 * Update then lets the head run ahead until the bolt is disLaze long, moves the whole bolt, and
 * shrinks it into the target once the head has arrived. isMove marks a bolt in flight and isOk the
 * shrinking phase, in which the collider is on and the attack callback runs every frame. End hides
 * both parts and calls the finish callback. Speeds are distances per frame.
 */
#include "game/heroes/attack/BulletLaze.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

namespace {

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

void BulletLaze::OnDestroy() {
  // The head was detached to move on its own; it goes with its bolt.
  if (engine::Transform* head = traPosScale.Get())
    if (head->Parent() != transform) engine::Engine::Destroy(head->gameObject);
}

void BulletLaze::SetUpOnce() {
  // A bolt can be fired repeatedly, but its parts are detached and its default scale is read only
  // before the first shot, while the body is not yet stretched.
  if (isSetUp_) return;
  isSetUp_ = true;
  if (engine::Transform* head = traPosScale.Get()) {
    if (!colliAttack) colliAttack = head->gameObject->GetComponent<engine::Collider2D>();
    // The head moves apart from the scaled body, so it keeps its own size.
    head->SetParent(nullptr, true);
  }
  if (engine::Collider2D* c = colliAttack.Get()) c->SetEnabled(false);
  scaleDefault = transform->LocalScale();
  transform->SetParent(nullptr, true);
}

float BulletLaze::Length() const {
  const engine::Transform* head = traPosScale.Get();
  return head ? Distance2D(head->Position(), transform->Position()) : 0.0f;
}

// Only x changes, so the bolt grows in length and keeps its thickness.
void BulletLaze::SetScale(float scale) { transform->SetLocalScale({scale, scaleDefault.y, scaleDefault.z}); }

void BulletLaze::StartMoveBullet(engine::Transform* traPosAppear, engine::Vector3 target, float dis,
                                 std::function<void()> attack, std::function<void()> finish) {
  disLaze = dis;
  StartMoveBullet(traPosAppear, target, std::move(attack), std::move(finish));
}

void BulletLaze::StartMoveBullet(engine::Transform* traPosAppear, engine::Vector3 target, std::function<void()> attack,
                                 std::function<void()> finish) {
  SetUpOnce();
  engine::Transform* head = traPosScale.Get();
  // high is a divisor in every scale computation, so it must be above 0. A refused shot leaves the
  // callbacks and the flight state as they were.
  if (!traPosAppear || !head || high <= 0.0f) {
    engine::Log::Warning("BulletLaze: a bolt without a launch point, head or length is not fired");
    return;
  }
  if (engine::Collider2D* c = colliAttack.Get()) c->SetEnabled(false);
  callBackAttack = std::move(attack);
  callBackFinish = std::move(finish);
  isOk = false;
  const engine::Vector3 from = traPosAppear->Position();
  transform->SetPosition(from);
  // The first length is one growth step. With speedScale 0.5 and high 2 the x scale is 0.25, which
  // matches the head placed speedScale ahead below.
  SetScale(speedScale / high);
  const float dx = target.x - from.x, dy = target.y - from.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // Unsigned angle from the x axis, negative when the launch point is not below the target.
  angle = len > 0.0f ? std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * 57.29578f : 0.0f;
  // acos gives 0 to 180 and cannot tell up from down. For dx 1 and dy -1 it yields 45, and the
  // sign makes it -45.
  if (from.y >= target.y) angle = -angle;
  transform->SetEulerAngles({0.0f, 0.0f, angle});
  // A target on the launch point has no direction, so the bolt points along x, in line with the
  // angle of 0.
  const float ux = len > 0.0f ? dx / len : 1.0f, uy = len > 0.0f ? dy / len : 0.0f;
  head->SetPosition({from.x + ux * speedScale, from.y + uy * speedScale, head->Position().z});
  posTarget = target;
  gameObject->SetActive(true);
  head->gameObject->SetActive(true);
  isMove = true;
}

void BulletLaze::MoveBody(float distance) {
  // direcMove is in the body's own space, so the step follows the angle set at launch.
  const engine::Vector3 step = transform->TransformDirection(direcMove) * distance;
  transform->SetPosition(transform->Position() + step);
}

void BulletLaze::End() {
  isOk = false;
  isMove = false;
  engine::Transform* head = traPosScale.Get();
  if (head)
    if (const auto* efx = gameObject->GetComponent<InformationEfxToCall>()) Sub_Efx::CallEfx(*efx, head->Position());
  if (engine::Collider2D* c = colliAttack.Get()) c->SetEnabled(false);
  // The head is no longer a child of the body, so it has to be hidden separately.
  if (head) head->gameObject->SetActive(false);
  gameObject->SetActive(false);
  if (callBackFinish) {
    // Works on a copy because the callback may fire this bolt again, which replaces callBackFinish
    // while it is still running.
    std::function<void()> finish = callBackFinish;
    finish();
  }
}

void BulletLaze::Update() {
  if (!isMove) return;
  engine::Transform* head = traPosScale.Get();
  // A bolt that lost its head just stops; End and the finish callback are not run.
  if (!head) {
    isMove = false;
    return;
  }
  head->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (!isOk) {
    const engine::Vector3 h = head->Position();
    // Within one travel step the head snaps to the target, so it cannot overshoot. The attack
    // begins on the next frame.
    if (Distance2D(h, posTarget) <= speedMove) {
      head->SetPosition({posTarget.x, posTarget.y, h.z});
      isOk = true;
      return;
    }
    if (Length() >= disLaze) {
      // The whole bolt travels, head and all.
      const engine::Vector3 before = transform->Position();
      MoveBody(speedMove);
      const engine::Vector3 moved = transform->Position() - before;
      head->SetPosition(h + moved);
      return;
    }
    // Still growing: the head advances while the body's start stays put. The arrival test above
    // has already taken the short distances, which keeps d away from zero.
    const float dx = posTarget.x - h.x, dy = posTarget.y - h.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    head->SetPosition({h.x + dx / d * speedScale, h.y + dy / d * speedScale, h.z});
  } else {
    if (engine::Collider2D* c = colliAttack.Get()) c->SetEnabled(true);
    if (callBackAttack) callBackAttack();
    // The attack callback may have ended the bolt, and then it must not be moved or ended a second
    // time.
    if (!isMove) return;
    // The body's start closes in on the resting head. A length of 1 with speedScale 0.3 goes to
    // 0.7, 0.4 and 0.1, and the fourth frame ends the bolt.
    if (Length() <= speedScale) {
      End();
      return;
    }
    MoveBody(speedScale);
  }
  // Fits the body to the new gap after growing or shrinking. A travelling bolt returns earlier,
  // since its length does not change.
  SetScale(Length() / high);
}

}  // namespace game
