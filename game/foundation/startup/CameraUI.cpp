#include "game/foundation/startup/CameraUI.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Handle<CameraUI> CameraUI::instan;

engine::Camera* CameraUI::CamUI() {
  CameraUI* ui = instan.Get();
  return ui ? ui->cam.Get() : nullptr;
}

void CameraUI::Awake() {
  // A camera of an unloaded scene reads as gone, so the next scene's camera registers.
  if (instan) return;
  instan = this;
  if (!cam) cam = GetComponent<engine::Camera>();
}

}  // namespace game
