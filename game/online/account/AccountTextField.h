#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TextInObj;

// A one-line text field drawn as a label: a tap focuses it, typed text goes in, Backspace
// removes the last character, Return ends the edit. A password field shows stars.
class AccountTextField : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> label;
  std::string placeholder;
  bool masked = false;
  size_t maxLength = 32;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();

  void Start() override;
  void Update() override;

 private:
  void Refresh();

  std::string text_;
  bool focused_ = false;
};

}  // namespace game
