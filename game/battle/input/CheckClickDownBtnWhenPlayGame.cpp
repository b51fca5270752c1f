/*
 * Turns mouse presses and releases into clicks on the 2D collider under the pointer. Update sends
 * both through OnClick, which tries the UI camera before the battle camera, drops an earlier tower
 * choice where needed, and then calls the hit object's Event_Button. A click that hits nothing
 * clears the choice and lets the hero board close.
 */
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"

namespace game {

engine::Handle<CheckClickDownBtnWhenPlayGame> CheckClickDownBtnWhenPlayGame::instan;
bool CheckClickDownBtnWhenPlayGame::isChangPosCannon = false;
engine::Slot<> CheckClickDownBtnWhenPlayGame::deleResetChooseCannon;

void CheckClickDownBtnWhenPlayGame::Awake() {
  if (!instan) instan = this;
  // The flag is static and would otherwise carry over into the next battle, where Update would
  // ignore input.
  isChangPosCannon = false;
}

void CheckClickDownBtnWhenPlayGame::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

engine::Camera* CheckClickDownBtnWhenPlayGame::UiCamera() const {
  if (engine::Camera* c = camUI.Get()) return c;
  return CameraUI::CamUI();
}

engine::Camera* CheckClickDownBtnWhenPlayGame::BattleCamera() const {
  if (engine::Camera* c = camMain.Get()) return c;
  return engine::Camera::Main();
}

namespace {
engine::Vector3 PointerOn(engine::Camera* cam) {
  const engine::Vector2 m = engine::Input::MousePosition();
  if (!cam) return {m.x, m.y, 0.0f};
  return cam->ScreenToWorldPoint(engine::Vector3(m.x, m.y, 0.0f));
}
}  // namespace

void CheckClickDownBtnWhenPlayGame::Update() {
  if (Sub_CreatNewObj::isPuttingObj || isChangPosCannon) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    posMoseDown = PointerOn(UiCamera() ? UiCamera() : BattleCamera());
    OnClick(TypeClick::ClickDown);
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    const engine::Vector3 p = PointerOn(UiCamera() ? UiCamera() : BattleCamera());
    // Both points come from the same choice of camera, so they can be compared. A release at
    // kDragDistance or farther from the press counts as a drag and clicks nothing.
    if (engine::Vector2::Distance({p.x, p.y}, {posMoseDown.x, posMoseDown.y}) < kDragDistance) {
      if (!OnClick(TypeClick::ClickUp)) {
        if (ControlMoveBuyLisItem* row = ControlMoveBuyLisItem::instan.Get()) row->MoveBtnBuyItem();
      }
    }
  }
}

engine::GameObject* CheckClickDownBtnWhenPlayGame::GetHit2D(const engine::Ray& ray) {
  const int skipLayer = engine::LayerMask::NameToLayer("CanGunThroughAllWall");
  for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray)) {
    engine::Collider2D* c = hit.collider.Get();
    if (!c) continue;
    // NameToLayer gives -1 for a layer that does not exist; then nothing is skipped. Otherwise
    // hits on that layer are passed over and the next collider behind them can take the click.
    if (skipLayer >= 0 && c->gameObject->Layer() == skipLayer) continue;
    return c->gameObject;
  }
  return nullptr;
}

bool CheckClickDownBtnWhenPlayGame::OnClick(TypeClick type) {
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Vector3 screen(m.x, m.y, 0.0f);
  engine::GameObject* hit = nullptr;
  if (engine::Camera* ui = UiCamera()) hit = GetHit2D(ui->ScreenPointToRay(screen));
  if (!hit) {
    if (engine::Camera* cam = BattleCamera()) hit = GetHit2D(cam->ScreenPointToRay(screen));
  }
  if (!hit) {
    ResetChooseCannon();
    if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->CheckOffBoard();
    return false;
  }
  // Runs before the button's own handler, so the old choice is gone by the time the new object
  // reacts.
  CheckResetChooseCannon(hit);
  if (Event_Button* button = hit->GetComponent<Event_Button>()) button->OnClick(type);
  return true;
}

void CheckClickDownBtnWhenPlayGame::CheckResetChooseCannon(engine::GameObject* obj) {
  if (!obj || obj->Layer() != engine::LayerMask::NameToLayer("Cannon")) return;
  engine::GameObject* old = objClickOld.Get();
  // Press and release both come here. With tower A remembered, pressing B resets the choice and
  // forgets A; releasing on B then finds nothing remembered and stores B.
  if (old && old != obj) {
    ResetChooseCannon();
    objClickOld.Reset();
  } else {
    objClickOld = obj;
  }
}

void CheckClickDownBtnWhenPlayGame::ResetChooseCannon() {
  // The first-battle tutorial holds the chosen tower until a press lands in its zone.
  if (Tutorial_PlayGame::IsTutorialPlayGame() && !Tutorial_PlayGame::isTutorialClickOk) return;
  if (deleResetChooseCannon.IsSet()) deleResetChooseCannon.Invoke();
}

}  // namespace game
