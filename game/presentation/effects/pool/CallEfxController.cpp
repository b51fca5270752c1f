#include "game/presentation/effects/pool/CallEfxController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/presentation/effects/pool/ReuseEfx.h"

namespace game {

using engine::GameObject;
using engine::Handle;

Handle<CallEfxController> CallEfxController::instan;

void CallEfxController::Start() {
  // A pool of an unloaded scene reads as absent, so the next scene's pool registers.
  if (!instan) instan = this;
}

GameObject* CallEfxController::TakeIdle(LisObj& idle) {
  // An idle instance destroyed with a unit it was parented to is dropped from the list.
  while (!idle.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(idle.size()));
    GameObject* obj = idle[static_cast<size_t>(index)].Get();
    idle.erase(idle.begin() + index);
    if (obj) return obj;
  }
  return nullptr;
}

GameObject* CallEfxController::MakeNew(TypeEfx kind) {
  const LisPrefab& prefabs = GetLisPrefabEfxEnemyDie(kind);
  const std::string* path = prefabs.empty() ? nullptr : &engine::Random::Pick(prefabs);
  GameObject* obj = nullptr;
  if (path && engine::Engine::HasTemplate(*path)) {
    obj = engine::Engine::Instantiate(*path, {100.0f, 100.0f, 0.0f}, engine::Quaternion::Identity(), false);
  }
  if (!obj) {
    const size_t slot = IsTypeEfx(kind) ? static_cast<size_t>(kind) : 0;
    if (!IsTypeEfx(kind) || !loggedMissing_[slot]) {
      if (IsTypeEfx(kind)) loggedMissing_[slot] = true;
      engine::Log::Warning("Effect " + TypeEfxName(kind) +
                           (path ? " names the missing template \"" + *path + "\"" : " has no template") +
                           ": nothing is shown");
    }
    return nullptr;
  }
  obj->SetActive(false);
  ++countMade_;
  return obj;
}

GameObject* CallEfxController::GetObjEfxOff(TypeEfx kind) {
  LisObj& idle = GetLisObjEfxEnemyDieOff(kind);
  GameObject* obj = TakeIdle(idle);
  if (!obj) obj = MakeNew(kind);
  if (!obj) return nullptr;
  auto* reuse = obj->GetComponent<ReuseEfx>();
  if (!reuse) reuse = obj->AddComponent<ReuseEfx>();
  Handle<CallEfxController> pool(this);
  reuse->CallBackAddToLisOff(kind, [pool](GameObject* back, TypeEfx backKind) {
    // The pool may have gone with its scene; the instance then simply stays off.
    if (CallEfxController* p = pool.Get()) p->GetLisObjEfxEnemyDieOff(backKind).emplace_back(back);
  });
  return obj;
}

}  // namespace game
