#pragma once

#include <string>

#include "engine/ui/EventList.h"
#include "engine/ui/UIElement.h"

namespace engine {

// A one-line text field. A press on it focuses it (while interactable); while focused it
// takes the frame's typed text (Input::InputString): characters are appended, Backspace
// removes the last character (a whole code point), Return ends the edit. Pressing
// elsewhere also ends the edit. onValueChanged is raised once per frame in which the text
// changed and by SetText with a different text; onEndEdit when the focus is lost.
class InputField : public UIElement {
 public:
  EventList<const std::string&> onValueChanged;
  EventList<const std::string&> onEndEdit;
  bool interactable = true;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  bool IsFocused() const { return focused_; }
  // Focuses (or ends the edit) from code.
  void Focus();
  void Unfocus();

  bool ReactsToPointer() const override { return true; }
  void OnPointerDown(const PointerData&) override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

 private:
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
