/*
 * Edits a line of UTF-8 text from the engine's typed input while focused and redraws the label
 * after each change. Length, Backspace and masking work in whole characters, not bytes, through
 * the two helpers.
 */
#include "game/online/account/AccountTextField.h"

#include "engine/input/Input.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, so it counts as
// one.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Pops continuation bytes until the lead byte has gone too, so no half character is left; an empty
// string stays empty.
void RemoveLastCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

void AccountTextField::Start() { Refresh(); }

void AccountTextField::SetText(const std::string& text) {
  text_ = text;
  Refresh();
}

void AccountTextField::Focus() {
  focused_ = true;
  Refresh();
}

void AccountTextField::Unfocus() {
  focused_ = false;
  Refresh();
}

void AccountTextField::Update() {
  if (!focused_) return;
  const std::string& typed = engine::Input::InputString();
  if (typed.empty()) return;
  for (size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c == '\b') {
      RemoveLastCodePoint(text_);
    } else if (c == '\n' || c == '\r') {
      focused_ = false;
    } else if (static_cast<unsigned char>(c) >= 32 && (CodePoints(text_) < maxLength || (c & 0xC0) == 0x80)) {
      text_.push_back(c);
    }
  }
  Refresh();
}

void AccountTextField::Refresh() {
  if (!label) return;
  std::string shown = masked ? std::string(CodePoints(text_), '*') : text_;
  // The cursor keeps a focused field from being empty, so the placeholder appears only in an empty
  // field without focus.
  if (focused_) shown += "_";
  if (shown.empty()) shown = placeholder;
  label->SetTex(shown);
}

}  // namespace game
