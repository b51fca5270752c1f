#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"

#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/targeting/TowerLayerMask.h"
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

// The mode's choice over candidates that passed the alive test in this same choice, so
// only the mode's own figure is read: nearest within the range, nearest the exit (more
// than one path point left), weakest or strongest with hp above 0. Ties keep the earlier.
FindTargetParent::ObjRef Cannon_FindChooseTargetAttack_Base::Pick(const Colliders& list, TypeTarget mode,
                                                                  float range) const {
  Vector2 here(transform->Position());
  GameObject* best = nullptr;
  float bestScore = 0.0f;
  for (Collider2D* c : list) {
    GameObject* enemy = c->gameObject;
    float d = Vector2::Distance(here, Vector2(enemy->transform->Position()));
    if (!(d < range)) continue;
    float score = d;
    bool lower = true;
    switch (mode) {
      case TypeTarget::TargetNearest:
        break;
      case TypeTarget::TargetNearExitMost: {
        IGetDistanWithExit* exit = enemy->GetComponent<IGetDistanWithExit>();
        if (!exit) continue;
        int left = exit->GetDistanWithExit();
        if (left <= 1) continue;
        score = static_cast<float>(left);
        break;
      }
      case TypeTarget::TargetWeak:
      case TypeTarget::TargetStrong: {
        IHeart* heart = enemy->GetComponent<IHeart>();
        score = heart ? heart->GetHeart() : 0.0f;
        if (!(score > 0.0f)) continue;
        lower = mode == TypeTarget::TargetWeak;
        break;
      }
      default:
        return ObjRef();
    }
    if (!best || (lower ? score < bestScore : score > bestScore)) {
      best = enemy;
      bestScore = score;
    }
  }
  return ObjRef(best);
}

void Cannon_FindChooseTargetAttack_Base::ChoseNewTarget() {
  if (!dataCannon) return;
  Cannon_Data_InObj& data = *dataCannon;
  if (cannonControl && cannonControl->cannonAttack) cannonControl->cannonAttack->StopAttack();
  ListEnemyCollider.clear();

  float attackRange = data.GetRangerShort(-1);
  float turnRange = data.GetRangerToFindEnemy();
  const engine::LayerMask enemies = TowerLayerMask(TypeLayer::Enemy);
  Vector2 here(transform->Position());
  // The first query decides alone whenever it finds anything on the layer.
  engine::Physics2D::OverlapCircleAll(here, attackRange, scratch_, enemies);
  if (scratch_.empty()) engine::Physics2D::OverlapCircleAll(here, turnRange, scratch_, enemies);

  // The filters are all plain tests, so the cheap ones run first: range, terrain, then
  // the alive test, then the heading. A live enemy beyond the turning range that is the
  // current target is dropped as the target too.
  TypeTerrain terrain = data.isTypeTerrainSeted ? data.typeTerrainSet : data.GetTypeTerrainDefault();
  GameObject* current = data.GetObjTarget().Get();
  Colliders& list = scratch_;
  size_t keep = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Collider2D* c = list[i];
    GameObject* enemy = c && c->IsAlive() ? c->gameObject : nullptr;
    if (!enemy) continue;
    float d = Vector2::Distance(here, Vector2(enemy->transform->Position()));
    if (!(d < turnRange)) {
      if (enemy == current && Static_Function::IsObjLife(ObjRef(enemy))) data.SetObjTarget(nullptr);
      continue;
    }
    IGetTypeTerrain* t = enemy->GetComponent<IGetTypeTerrain>();
    if (!t || !Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain)) continue;
    if (!Static_Function::IsObjLife(ObjRef(enemy))) continue;
    if (!(d < attackRange) && FacesAway(enemy)) continue;
    list[keep++] = c;
  }
  list.resize(keep);
  Colliders inSight = Static_Function::CheckLisColli(transform->Position(), list);
  for (Collider2D* c : inSight) ListEnemyCollider.emplace_back(c);
  if (inSight.empty()) return;

  data.SetObjTarget(Pick(inSight, data.GetTypeTargetAttack(), turnRange));
  data.isTagetToRotate();
}

}  // namespace game::Cannon
