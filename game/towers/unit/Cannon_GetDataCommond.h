#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::Cannon {

class Cannon_Data_InObj;

// Base of a tower's role components: finds the tower's runtime state when the object is
// created. Subclasses that extend the hook call this one first.
class Cannon_GetDataCommond : public engine::Behaviour {
 public:
  void Awake() override;

  engine::Handle<Cannon_Data_InObj> dataCannon;
};

}  // namespace game::Cannon
