/*
 * Reads interactable at click time, so disabling mid-press suppresses onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerData&) {
  if (interactable) onClick.Raise();
}

}  // namespace engine
