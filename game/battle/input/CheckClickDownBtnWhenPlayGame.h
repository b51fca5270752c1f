#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/presentation/buttons/Event_Button.h"

namespace game {

// The battle's tap router: the object under the finger, first on the interface and then
// on the map, gets the press and the release through its button. Taps on nothing
// deselect the chosen tower, close the hero board and toggle the buy-item row. Nothing is
// routed while an object is being placed or a tower moved.
class CheckClickDownBtnWhenPlayGame : public engine::Behaviour {
 public:
  static engine::Handle<CheckClickDownBtnWhenPlayGame> instan;
  // Written by the tower panel while a tower is being moved.
  static bool isChangPosCannon;

  // Editor data; when unset, the interface camera of the scene and the main camera.
  engine::Handle<engine::Camera> camUI;
  engine::Handle<engine::Camera> camMain;
  // The interface-view point of the last press.
  engine::Vector3 posMoseDown;
  // The tower tapped last.
  engine::Handle<engine::GameObject> objClickOld;

  // How the chosen tower is deselected; the tower panel binds it with itself as owner.
  static engine::Slot<> deleResetChooseCannon;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Routes a click to the object under the pointer; false when nothing is hit.
  bool OnClick(TypeClick type);
  // The first hit that counts: objects on the shoot-through-walls layer are passed over.
  static engine::GameObject* GetHit2D(const engine::Ray& ray);
  // A tap on a tower after another tower deselects the other first.
  void CheckResetChooseCannon(engine::GameObject* obj);
  static void ResetChooseCannon();

  static constexpr float kDragDistance = 0.5f;

 private:
  engine::Camera* UiCamera() const;
  engine::Camera* BattleCamera() const;
};

}  // namespace game
