/*
 * Sizes and colours a tower's range circle; Appear must load the ranges before OnObjRanger, since
 * an empty range list reads as 0 and shrinks the circle to nothing.
 */
#include "game/towers/turning/Cannon_Ranger_Base.h"

#include "engine/render/SpriteRenderer.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Ranger_Base::Appear() {
  if (dataCannon) dataCannon->SetRangerShotStart();
}

void Cannon_Ranger_Base::OnObjRanger() {
  if (!objRanger) return;
  objRanger->SetActive(true);
  float r = dataCannon ? dataCannon->GetRangerShort(-1) : 0.0f;
  engine::Vector3 s = objRanger->transform->LocalScale();
  objRanger->transform->SetLocalScale(engine::Vector3(r, r, s.z));
}

void Cannon_Ranger_Base::ColorRanger(TypeColorRanger typeColor) {
  if (!objRanger) return;
  // The enum values run the other way (red 0, white 1), so a plain cast would swap the colours.
  size_t i = typeColor == TypeColorRanger::white ? 0 : 1;
  if (i >= color.size()) return;
  if (auto* sprite = objRanger->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetColor(color[i]);
}

void Cannon_Ranger_Base::OffObjRanger() {
  if (objRanger) objRanger->SetActive(false);
}

}  // namespace game::Cannon
