#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Writes its fixed labels from the text table when it starts.
class Btn_GetZulon : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texBtn;

  void Start() override;
};

}  // namespace game
