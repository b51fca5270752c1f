#include "game/online/PlayerOld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::Handle<PlayerOld> PlayerOld::instan;

void PlayerOld::Start() { instan = this; }

void PlayerOld::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void PlayerOld::OffThis() {
  engine::Transform* parent = transform->Parent();
  (parent ? parent->gameObject : gameObject)->SetActive(false);
}

}  // namespace game
