#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// On a tower's level body: the objects shown while the tower fires and hidden otherwise.
class GetObjToSetOnOff : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> lisObjToSetOnOff;
};

}  // namespace game
