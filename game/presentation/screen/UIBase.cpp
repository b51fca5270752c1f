#include "game/presentation/screen/UIBase.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void UIBase::Show() {
  gameObject->SetActive(true);
  engine::GameObject* body = content.Get();
  if (!body) return;
  body->SetActive(true);
  // A second show restarts the pop-in instead of running two at once.
  engine::Tween::Cancel(body);
  body->transform->SetLocalScale(engine::Vector3::Zero());
  engine::Tween::Scale(body, engine::Vector3::One(), kPopInSeconds).SetEase(engine::Ease::InQuad);
}

void UIBase::Hide() { gameObject->SetActive(false); }

void UIBase::OnClickClose() { Hide(); }

}  // namespace game
