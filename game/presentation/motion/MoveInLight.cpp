/*
 * Steps the object by speed times frame time, so its pace holds at uneven frame rates.
 */
#include "game/presentation/motion/MoveInLight.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void MoveInLight::Update() {
  transform->SetPosition(transform->Position() + transform->Up() * (speedMove * engine::Time::DeltaTime()));
}

}  // namespace game
