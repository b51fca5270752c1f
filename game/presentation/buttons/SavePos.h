#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// A marker object that remembers where it was last placed, under keys named after the
// object. A one-fix marker is fitted to the screen once, on its first start ever.
class SavePos : public engine::Behaviour {
 public:
  bool isOneFixPos = true;

  void Start() override;

  // Stores the world position.
  void SavePosThis();
  // The stored position, each coordinate defaulting to the current one.
  engine::Vector3 GetPos() const;
  // World x times (screen width x 9) / (screen height x 16).
  void FixPos();
  // Renames the object to three random numbers, so every marker gets its own keys.
  void SetNameObj();

  static constexpr const char* kKeyMarker = "iuwerm98";
  static constexpr const char* kKeyX = "XThisSave";
  static constexpr const char* kKeyY = "YThisSave";
  static constexpr const char* kKeyZ = "ZThisSave";
};

}  // namespace game
