#include "game/heroes/board/Sub_BoardHerroChoosed.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/startup/CameraUI.h"

namespace game {

engine::Handle<Sub_BoardHerroChoosed> Sub_BoardHerroChoosed::instan;

void Sub_BoardHerroChoosed::Awake() { instan = this; }

void Sub_BoardHerroChoosed::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardHerroChoosed::CheckOffBoard() {
  if (IsOff()) OffNotNeedCheck();
}

bool Sub_BoardHerroChoosed::IsOff() const {
  engine::Camera* cam = CameraUI::CamUI();
  if (!cam) return true;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(m.x, m.y, 0.0f));
  const MoveObjToPos* move = objMoveScript.Get();
  const engine::GameObject* board = move ? move->gameObject : gameObject;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray)) {
    if (hit.collider && hit.collider->gameObject == board) return false;
  }
  return true;
}

void Sub_BoardHerroChoosed::OffNotNeedCheck() {
  MoveObjToPos* move = objMoveScript.Get();
  if (!move || !move->gameObject->ActiveSelf()) return;
  // A close already under way is left to finish: asked every frame of a far drag, a toggle
  // would send the board back out.
  const bool closing = (move->posToMove - move->posThisWhenNotMove).SqrMagnitude() < 1e-10f;
  if (closing && move->corMove.IsRunning()) return;
  move->StartMoveWithTargetIsPosOrigin(false,
                                       MoveObjToPos::CallBack(this, [](engine::GameObject& g) { g.SetActive(false); }));
}

}  // namespace game
