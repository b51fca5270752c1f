#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"

#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace game::Cannon {

void Cannon_FindChooseTargetAttack_Base::Awake() { dataCannon = GetComponent<Cannon_Data_InObj>(); }

void Cannon_FindChooseTargetAttack_Base::Start() { cannonControl = GetComponent<Cannon_Control_Base>(); }

void Cannon_FindChooseTargetAttack_Base::Update() {
  if (!dataCannon) return;
  if (dataCannon->isTagetToRotate()) return;
  if (dataCannon->GetIsUpLeveling() || dataCannon->isChangePosition) return;
  ChoseNewTarget();
}

bool Cannon_FindChooseTargetAttack_Base::FacesAway(const GameObject* enemy) const {
  Vector2 tower(transform->Position());
  Vector2 probe(enemy->transform->TransformPoint(Vector3(1.0f, 0.0f, 0.0f)));
  return Vector2::Distance(tower, probe) > Vector2::Distance(tower, Vector2(enemy->transform->Position()));
}

void Cannon_FindChooseTargetAttack_Base::ChoseNewTarget() {
  if (!dataCannon) return;
  Cannon_Data_InObj& data = *dataCannon;
  if (cannonControl && cannonControl->cannonAttack) cannonControl->cannonAttack->StopAttack();
  ListEnemyCollider.clear();

  float attackRange = data.GetRangerShort(-1);
  float turnRange = data.GetRangerToFindEnemy();
  engine::LayerMask enemies{Static_Function::GetMask(TypeLayer::Enemy)};
  Vector2 here(transform->Position());
  // The first query decides alone whenever it finds anything on the layer.
  engine::Physics2D::OverlapCircleAll(here, attackRange, scratch_, enemies);
  if (scratch_.empty()) engine::Physics2D::OverlapCircleAll(here, turnRange, scratch_, enemies);

  Colliders list = CheckLisObjLife(scratch_);
  TypeTerrain terrain = data.isTypeTerrainSeted ? data.typeTerrainSet : data.GetTypeTerrainDefault();
  size_t keep = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Collider2D* c = list[i];
    GameObject* enemy = c && c->IsAlive() ? c->gameObject : nullptr;
    if (!enemy) continue;
    ObjRef ref(enemy);
    if (!data.isTagetToRotate(ref)) continue;
    IGetTypeTerrain* t = enemy->GetComponent<IGetTypeTerrain>();
    if (!t || !Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain)) continue;
    if (!data.isTagetToAttack(ref) && FacesAway(enemy)) continue;
    list[keep++] = c;
  }
  list.resize(keep);
  list = Static_Function::CheckLisColli(transform->Position(), list);
  for (Collider2D* c : list) ListEnemyCollider.emplace_back(c);
  if (list.empty()) return;

  Vector3 pos = transform->Position();
  ObjRef pick;
  switch (data.GetTypeTargetAttack()) {
    case TypeTarget::TargetNearest:
      pick = TargetNearest(pos, list, turnRange);
      break;
    case TypeTarget::TargetNearExitMost:
      pick = TargetEnemyNearTheExitMost(pos, list, turnRange);
      break;
    case TypeTarget::TargetWeak:
      pick = TargetWeak(list, turnRange);
      break;
    case TypeTarget::TargetStrong:
      pick = TargetStrong(list, turnRange);
      break;
  }
  data.SetObjTarget(pick);
  data.isTagetToRotate();
}

}  // namespace game::Cannon
