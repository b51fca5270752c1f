#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Translates a label's own scene text through the localisation package when it starts.
class LocalizeTextMesh : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> txt;
  // The last translation (empty when the package had none).
  std::string content;

  void Start() override;
};

}  // namespace game
