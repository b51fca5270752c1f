#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/presentation/buttons/Event_Button.h"

namespace game {

// The pointer dispatcher of the title and map screens: turns presses and releases of the
// primary pointer into clicks on the Event_Button under it. Whether the button acts is
// the button's own decision.
class CheckClickPobup : public engine::Behaviour {
 public:
  // Tried in order; the first also converts pointer positions to world points.
  std::vector<engine::Handle<engine::Camera>> arrCameraCheck;
  engine::RaycastHit hit;
  // World units.
  engine::Vector3 posMoseDown;
  // The longest hold that still counts as a short tap, in seconds of game time.
  float timeUpNow = 0.5f;
  float timeCheck = 0.0f;

  // A release this far (world units) or more from the press is a drag, not a click.
  static constexpr float kDragDistance = 0.5f;

  void Update() override;
  // Finds the button under the pointer and hands it the click.
  void OnClick(TypeClick type);

  // The title screen's home hub tells through this whether a click is possible (false
  // while one of its overlays is open). Bound to its owner: once the hub is gone the
  // dispatcher acts again.
  static void SetHomeCanClick(const engine::Object* owner, std::function<bool()> isCanClick);
  static void ClearHomeCanClick();
  static bool HomeAllowsClick();

 private:
  static bool InsideOpenPanel(const engine::GameObject* obj);
  bool PointerToWorld(engine::Vector3& world);

  bool isPressed_ = false;
  bool warnedNoCamera_ = false;
  static engine::ObjectRef homeOwner_;
  static std::function<bool()> homeCanClick_;
};

}  // namespace game
