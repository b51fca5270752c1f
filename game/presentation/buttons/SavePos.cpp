/*
 * Restores a saved world position at start, or fits the object's x to the screen's shape. A
 * non-empty marker setting picks the restore path; the keys include the object's name, so a rename
 * must come before saving or starting.
 */
#include "game/presentation/buttons/SavePos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"

namespace game {

using engine::Settings;
using engine::Vector3;

void SavePos::Start() {
  const std::string markerKey = kKeyMarker + Name();
  if (isOneFixPos && Settings::GetInt(markerKey, -1) != -1) {
    transform->SetPosition(GetPos());
    return;
  }
  // 10 only has to differ from the -1 read for an absent key.
  if (isOneFixPos) Settings::SetInt(markerKey, 10);
  FixPos();
}

void SavePos::SavePosThis() {
  Vector3 p = transform->Position();
  Settings::SetFloat(kKeyX + Name(), p.x);
  Settings::SetFloat(kKeyY + Name(), p.y);
  Settings::SetFloat(kKeyZ + Name(), p.z);
}

Vector3 SavePos::GetPos() const {
  Vector3 p = transform->Position();
  return {Settings::GetFloat(kKeyX + Name(), p.x), Settings::GetFloat(kKeyY + Name(), p.y),
          Settings::GetFloat(kKeyZ + Name(), p.z)};
}

void SavePos::FixPos() {
  Vector3 p = transform->Position();
  // 16:9 gives 1; 2400 x 1080 gives 21600 / 17280 = 1.25, so x 2 becomes 2.5.
  float rate = static_cast<float>(engine::Screen::Width() * 9) / static_cast<float>(engine::Screen::Height() * 16);
  transform->SetPosition(Vector3(p.x * rate, p.y, p.z));
}

void SavePos::SetNameObj() {
  std::string name;
  for (int i = 0; i < 3; ++i) name += std::to_string(engine::Random::Range(-21474836, 21474836));
  gameObject->SetName(name);
}

}  // namespace game
