/*
 * Edits the text from typed input while focused. Selection belongs to EventSystem and focus to the
 * field, so both Unfocus and a press elsewhere end in OnDeselect, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/codecs/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
void RemoveLastCodePoint(std::string& s) {
  std::u32string cps = Utf8::Decode(s);
  if (cps.empty()) return;
  cps.pop_back();
  s = Utf8::Encode(cps);
}
}  // namespace

void InputField::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  onValueChanged.Raise(text_);
}

void InputField::Focus() {
  if (!interactable || !IsActiveAndEnabled()) return;
  EventSystem::SetSelected(this);
  focused_ = true;
}

void InputField::Unfocus() {
  if (EventSystem::Selected() == this) {
    EventSystem::SetSelected(nullptr);  // calls OnDeselect
  } else {
    OnDeselect();
  }
}

void InputField::OnPointerDown(const PointerData&) { focused_ = interactable; }

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  const std::string& typed = Input::InputString();
  if (typed.empty()) return;
  std::string before = text_;
  bool endEdit = false;
  size_t pos = 0;
  while (pos < typed.size() && !endEdit) {
    char c = typed[pos];
    if (c == '\b') {
      RemoveLastCodePoint(text_);
      ++pos;
    } else if (c == '\n') {
      // Stops the loop, so characters typed after Return in the same frame are dropped.
      endEdit = true;
      ++pos;
    } else {
      size_t len = 1;
      Utf8::Next(typed, pos, len);
      text_.append(typed, pos, len);
      pos += len;
    }
  }
  if (text_ != before) onValueChanged.Raise(text_);
  // A value handler may have destroyed the field. Ending here puts onEndEdit after the last
  // onValueChanged.
  if (endEdit && IsAlive()) Unfocus();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before raising, so a handler that calls Unfocus does not raise onEndEdit again.
  focused_ = false;
  onEndEdit.Raise(text_);
}

}  // namespace engine
