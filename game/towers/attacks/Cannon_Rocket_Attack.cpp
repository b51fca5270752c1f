/*
 * Launches one rocket per shot from the children of the bullet's holder object, and logs a warning
 * instead when the holder is missing, empty or holds something else.
 */
#include "game/towers/attacks/Cannon_Rocket_Attack.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/towers/attacks/Bullet_Rocket.h"

namespace game::Cannon {

using engine::GameObject;

void Cannon_Rocket_Attack::WhenCannonGun(GameObject* /*objTarget*/) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  GameObject* holder = bullet.objBullet.Get();
  if (!holder || holder->transform->ChildCount() == 0) {
    engine::Log::Warning("Cannon_Rocket_Attack " + Name() + ": no rocket in the holder, no launch");
    return;
  }
  GameObject* rocket = holder->transform->GetChild(0)->gameObject;
  // The last child is kept as the template: with one child its copy flies, with three the first
  // child itself does. The copy is put at the tower with no rotation, whatever pose the template
  // has.
  if (holder->transform->ChildCount() == 1) {
    rocket = engine::Engine::Clone(rocket, holder->transform);
    rocket->transform->SetPosition(transform->Position());
    rocket->transform->SetRotation(engine::Quaternion::Identity());
  }
  Bullet_Rocket* move = rocket->GetComponent<Bullet_Rocket>();
  if (!move) {
    engine::Log::Warning("Cannon_Rocket_Attack " + Name() + ": a holder child is no rocket, no launch");
    return;
  }
  move->StartMove(dataCannon.Get(), this, holder, arrClipRocketExplose);
}

void Cannon_Rocket_Attack::WhenCannonNormal() { ResetMachineGun(); }

}  // namespace game::Cannon
