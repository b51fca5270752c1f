/*
 * Borrows an instance from the live pool, then places and scales it. Every request passes through
 * Take, which yields null when nothing can be shown, and the overloads then stop quietly. The
 * instance arrives already switched on and armed for its timed return, so callers here only set
 * its parent, position and size.
 */
#include "game/presentation/effects/pool/Sub_Efx.h"

#include "engine/core/Log.h"
#include "game/presentation/effects/pool/CallEfxController.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// One line per stretch without a pool, not one per hit.
bool loggedNoPool = false;
}  // namespace

GameObject* Sub_Efx::Take(TypeEfx kind) {
  CallEfxController* pool = CallEfxController::instan.Get();
  if (!pool) {
    if (!loggedNoPool)
      engine::Log::Warning("Effect " + TypeEfxName(kind) + " asked for with no effect pool in the scene");
    // Stays set until a pool is found again, so a run of hits without one logs a single line.
    loggedNoPool = true;
    return nullptr;
  }
  loggedNoPool = false;
  return pool->GetObjEfxOff(kind);
}

void Sub_Efx::CallEfx(TypeEfx kind, Vector3 position, float fixSizePecent) {
  GameObject* obj = Take(kind);
  if (!obj) return;
  obj->transform->SetPosition(position);
  // Replaces the template's scale instead of multiplying it. The value is a plain factor: 1 is
  // scale 1, not one percent.
  obj->transform->SetLocalScale({fixSizePecent, fixSizePecent, fixSizePecent});
}

void Sub_Efx::CallEfx(const GameObject* holder, Vector3 position) {
  // A null holder and a holder without the component both end in the warning below, which is
  // logged on each such call.
  const InformationEfxToCall* info = holder ? holder->GetComponent<InformationEfxToCall>() : nullptr;
  if (!info) {
    engine::Log::Warning("Effect asked for by " + (holder ? "\"" + holder->Name() + "\"" : std::string("no holder")) +
                         ", which names no effect");
    return;
  }
  CallEfx(*info, position);
}

void Sub_Efx::CallEfx(const InformationEfxToCall& info, Vector3 position) {
  CallEfx(info.typeEfx, position, info.fixSizePecent);
}

void Sub_Efx::CallEfx(TypeEfx kind, engine::Transform* parent, float fixSizePecent) {
  GameObject* obj = Take(kind);
  if (!obj) return;
  // Parent first: the zero offset and the scale below are relative to it.
  obj->transform->SetParent(parent);
  obj->transform->SetLocalPosition(Vector3::Zero());
  obj->transform->SetLocalScale({fixSizePecent, fixSizePecent, fixSizePecent});
}

GameObject* Sub_Efx::CallEfx(TypeEfx kind, engine::Transform* parent, Vector3 position, float fixSizePecent) {
  GameObject* obj = Take(kind);
  if (!obj) return nullptr;
  obj->transform->SetParent(parent);
  obj->transform->SetPosition(position);
  obj->transform->SetLocalScale({fixSizePecent, fixSizePecent, fixSizePecent});
  // The pointer is on loan: after its timed return the pool may hand the same object to another
  // caller.
  return obj;
}

}  // namespace game
