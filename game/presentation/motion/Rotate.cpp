/*
 * Takes the starting angles once, then advances y in its own copy and writes the whole copy back
 * each update.
 */
#include "game/presentation/motion/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::Start() { angle = transform->EulerAngles(); }

void Rotate::Update() {
  angle.y += kDegreesPerSecond * engine::Time::DeltaTime();
  transform->SetEulerAngles(angle);
}

}  // namespace game
