#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/screen/UIBase.h"

namespace game {

// The login board: the account service's sign-in or the device's own login, each under the
// loading overlay of the first hub. A success hides the board and closes the overlay; a
// failure leaves the board open and the overlay goes by itself.
class UILogin : public UIBase {
 public:
  void OnClickLogin();
  void OnClickLoginDevice();

 private:
  void Succeeded();
};

// The sign-in icon of the login board: this platform's game-service icon.
class IconLogin : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> sr;
  std::shared_ptr<const engine::Sprite> iconGoogle;
  // Another platform's icon; not used here.
  std::shared_ptr<const engine::Sprite> iconIOSGame;

  void Start() override;
};

}  // namespace game
