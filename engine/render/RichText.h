#pragma once

#include "engine/render/TextMesh.h"

namespace engine {

// A text renderer drawn with a font asset and markup on: "<color=red>...</color>" and
// "<b>...</b>". It is a text mesh with rich text switched on, kept as its own kind so a
// label can tell its rich text from its plain mesh text.
class RichText : public TextMesh {
 public:
  RichText() { SetRichText(true); }
};

}  // namespace engine
