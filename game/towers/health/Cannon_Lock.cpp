#include "game/towers/health/Cannon_Lock.h"

#include "engine/core/Time.h"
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

}  // namespace game::Cannon
