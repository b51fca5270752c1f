#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Writes its fixed labels from the text table when it starts.
class TexSceneBegin : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texStartGame;
  engine::Handle<TextInObj> texSeting;

  void Start() override;
};

}  // namespace game
