/*
 * Binds a role component to the Cannon_Data_InObj on its own object; when there is none,
 * dataCannon stays empty and a warning is logged.
 */
#include "game/towers/unit/Cannon_GetDataCommond.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_GetDataCommond::Awake() {
  dataCannon = GetComponent<Cannon_Data_InObj>();
  if (!dataCannon) engine::Log::Warning("Cannon_GetDataCommond: no Cannon_Data_InObj on " + Name());
}

}  // namespace game::Cannon
