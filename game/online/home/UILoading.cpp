/*
 * Shows and hides the loading overlay, with a delayed Hide as the fallback when nobody calls
 * Close.
 */
#include "game/online/home/UILoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

void UILoading::Show() {
  gameObject->SetActive(true);
  engine::Handle<UILoading> self(this);
  Invoke("Hide", kHideSeconds, [self] {
    if (UILoading* l = self.Get()) l->Hide();
  });
}

void UILoading::Hide() { gameObject->SetActive(false); }

void UILoading::Close() {
  // A Hide left pending would cut short an overlay shown again within the 5 seconds.
  CancelInvoke();
  gameObject->SetActive(false);
}

}  // namespace game
