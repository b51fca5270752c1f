/*
 * Runs a tower's lock as a small state machine in Update: idle, armed and looking for a lock zone,
 * then locked until a deadline. LockThis arms it, and tPlusLock serves both as the end of the lock
 * and as the base of the search window.
 */
#include "game/towers/health/Cannon_Lock.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Lock::Awake() {
  Cannon_GetDataCommond::Awake();
  if (!dataCannon) return;
  engine::Handle<Cannon_Lock> self(this);
  dataCannon->SetUpLock([self] {
    if (Cannon_Lock* lock = self.Get()) lock->LockThis();
  });
}

void Cannon_Lock::LockThis() {
  isCheckLock = true;
  tPlusLock = engine::Time::GameTime() + timeUnlock;
}

void Cannon_Lock::Update() {
  if (!isCheckLock) {
    ShowLock(false);
    return;
  }
  Cannon_Data_InObj* data = dataCannon.Get();
  if (!data) return;
  const float now = engine::Time::GameTime();
  // No zone is probed while locked, so staying inside one does not prolong the lock.
  if (data->GetIsLock()) {
    if (now > tPlusLock) {
      data->UnLockThis();
      isCheckLock = false;
    }
    return;
  }
  const engine::Vector3 p = transform->Position();
  const int mask = Static_Function::GetMask(TypeLayer::CheckLockCannon);
  // Armed at 100 s with timeUnlock 12, tPlusLock is 112. A zone met at 105 moves it to 117, and
  // the lock ends after that; with no zone the search ends after 112 + 12 = 124.
  if (engine::Physics2D::OverlapCircle({p.x, p.y}, kZoneProbeRadius, engine::LayerMask{mask})) {
    tPlusLock = now + timeUnlock;
    data->LockThis();
    ShowLock(true);
  } else if (now > tPlusLock + timeUnlock) {
    data->UnLockThis();
    isCheckLock = false;
  }
}

void Cannon_Lock::ResetLock() {
  isCheckLock = false;
  tPlusLock = 0.0f;
  if (dataCannon) dataCannon->UnLockThis();
  ShowLock(false);
}

void Cannon_Lock::ShowLock(bool isOn) {
  if (engine::GameObject* pic = objSprLock.Get()) {
    if (pic->ActiveSelf() != isOn) pic->SetActive(isOn);
  }
}

}  // namespace game::Cannon
