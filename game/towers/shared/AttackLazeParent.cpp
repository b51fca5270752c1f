/*
 * Shows a beam on a living target and runs the damage action given to SetUp; a target that is not
 * alive hides the beam and takes no damage.
 */
#include "game/towers/shared/AttackLazeParent.h"

#include "game/foundation/geometry/Static_Function.h"

namespace game {

void AttackLazeParent::SetUp(Bullet _bullet, std::function<void()> _MinusHeartTarget) {
  bullet = _bullet;
  MinusHeartTarget = std::move(_MinusHeartTarget);
}

void AttackLazeParent::Attack(const engine::Handle<engine::GameObject>& _objTarget) {
  if (!Static_Function::IsObjLife(_objTarget)) {
    StopAttack();
    return;
  }
  if (bullet.objBullet) {
    // Stretched before it is shown, so the beam does not appear with its previous length.
    Static_Function::ScaleObjFlowTarget(bullet.objBullet->transform, bullet.highBullet, _objTarget->transform);
    bullet.objBullet->SetActive(true);
  }
  if (MinusHeartTarget) MinusHeartTarget();
}

void AttackLazeParent::StopAttack() {
  if (bullet.objBullet) bullet.objBullet->SetActive(false);
}

}  // namespace game
