#include "game/towers/attacks/Cannon_AddHeart_Attack.h"

#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/targeting/TowerLayerMask.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_AddHeart_Attack::Start() {
  // The schedule runs for the component's whole life, also while the tower waits in its pool.
  InvokeRepeating("AddHeart", timeFirst, timeRepeat, [this] { AddHeart(); });
}

void Cannon_AddHeart_Attack::AddHeart() {
  if (!gameObject->ActiveInHierarchy() || !dataCannon) return;
  const float r = dataCannon->GetRangerShort(-1);
  if (engine::GameObject* efx = objEfxAddHeart.Get()) {
    efx->SetActive(false);
    efx->transform->SetLocalScale(engine::Vector3(r, r, 0.0f));
    efx->SetActive(true);
  }
  const engine::Vector3 here = transform->Position();
  engine::Physics2D::OverlapCircleAll(engine::Vector2(here), r, found_, TowerLayerMask(TypeLayer::Cannon));
  const float amount = dataCannon->GetDamage(-1);
  // Copied: a heal may switch parts on or off, and the query buffer is reused.
  const std::vector<engine::Collider2D*> hit = found_;
  found_.clear();
  for (engine::Collider2D* c : hit) {
    if (!(CannonLineOfFire::Distance2D(c->transform->Position(), here) < r)) continue;
    if (IHeart* heart = c->gameObject->GetComponent<IHeart>()) heart->AddHeart(typeTerrain, amount);
  }
}

}  // namespace game::Cannon
