#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// Glues a tower to an anchor object hanging under its build spot: the tower copies the
// anchor's position every frame, so a spot that moves carries its tower along.
class SetPosFixCannon : public engine::Behaviour {
 public:
  void LateUpdate() override;

  // Makes the anchor ("ObjToSetPosCannon") on first use, then hangs it under the parent
  // at the position.
  void SetParentPosFixThis(engine::Transform* traParent, engine::Vector3 pos);
  engine::Transform* GetTraSetPosCannon() const { return traToSetPos.Get(); }
  // The build spot the anchor hangs under; null without an anchor.
  engine::GameObject* GetObjLandParent() const;
  void SetOnOffFixPosThis(bool isOn) { isOnSetPos = isOn; }

  engine::Handle<engine::Transform> traToSetPos;
  bool isOnSetPos = true;
};

}  // namespace game
