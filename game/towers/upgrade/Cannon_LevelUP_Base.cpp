#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& bodies, int level) {
  for (const auto& body : bodies) {
    if (body) body->SetActive(false);
  }
  if (level >= 0 && level < static_cast<int>(bodies.size()) && bodies[static_cast<size_t>(level)]) {
    bodies[static_cast<size_t>(level)]->SetActive(true);
  }
}

}  // namespace

void Cannon_LevelUP_Base::Awake() {
  Cannon_GetDataCommond::Awake();
  Sub_Efx::CallEfx(TypeEfx::efxUpLevelCannon, transform->Position(), fixSizeEfxUpLevel);
  if (dataCannon) dataCannon->SetObjLevelCannon(arr_objLevelCannon);
}

void Cannon_LevelUP_Base::OnObjWithLevelCannon() {
  ShowOnly(arr_objLevelCannon, dataCannon ? dataCannon->GetLevelCannon() : 0);
}

void Cannon_LevelUP_Base::ResetLevelUp() {
  ShowOnly(arr_objLevelCannon, 0);
  persend = 0;
  if (!dataCannon) return;
  dataCannon->SetIsUpLeveling(false);
  dataCannon->timeUpLevel = 0.0f;
}

}  // namespace game::Cannon
