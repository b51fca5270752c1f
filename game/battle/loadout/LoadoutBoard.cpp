/*
 * Turns mouse input on the loadout board into taps, and holds the board's selection borders and
 * close button. CheckClick compares press and release points, finds the object under the release
 * and calls its ChooseThis through InterfaceClickDown. Board buttons then call the static
 * SetPosBorder to move the border of their kind onto themselves, while the close button shuts the
 * board.
 */
#include "game/battle/loadout/LoadoutBoard.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

namespace game {

engine::Handle<BodeBtnSelectBegin> BodeBtnSelectBegin::instan;

void BodeBtnSelectBegin::Awake() {
  if (!instan) instan = this;
}

void BodeBtnSelectBegin::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BodeBtnSelectBegin::SetPosBorder(engine::Transform* _traPos, typeBorderSelectBegin _typeBtn) {
  BodeBtnSelectBegin* b = instan.Get();
  if (!b) return;
  SetPos(_traPos, _typeBtn == typeBorderSelectBegin::Item ? b->tra_BorderItem.Get() : b->tra_BorderCannon.Get());
}

// With either transform null the border stays where it was.
void BodeBtnSelectBegin::SetPos(engine::Transform* _traPos, engine::Transform* _traSet) {
  if (!_traPos || !_traSet) return;
  _traSet->SetParent(_traPos, false);
  _traSet->SetLocalPosition({0.0f, 0.0f, 0.5f});
}

}  // namespace game

namespace game::SeleceObjBeginGame {

engine::Handle<BtnOffUISelect> BtnOffUISelect::instan;

void BtnOffUISelect::Start() {
  if (!instan) instan = this;
}

void BtnOffUISelect::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnOffUISelect::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  if (clipOffBoard) Sub_Sound::PlaySoundSingleStatic(clipOffBoard, false);
  Sub_UISelectBeginPlay::OffUISelect();
  if (engine::Animator* ani = aniEfxTargetMap.Get()) ani->SetTrigger("isEfxTargetReturnNormal");
  // The tournament screen is shown again only if its own start click is still flagged.
  if (UIHome* home = UIHome::Ins.Get())
    if (UITournament* tournament = home->UiTournament.Get(); tournament && tournament->isClickStart) tournament->Show();
}

void CheckClick::Update() {
  // Input is ignored unless this board is the popup on display.
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::UISelectBeginFire) return;
  engine::Camera* cam = cameraCheck.Get();
  if (!cam) cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Vector3 screen(m.x, m.y, 0.0f);
  // The press point is kept across frames in world space, so the drag limit below is in world
  // units, not pixels.
  if (engine::Input::GetMouseButtonDown(0)) posMoseDown = cam->ScreenToWorldPoint(screen);
  if (!engine::Input::GetMouseButtonUp(0)) return;
  const engine::Vector3 up = cam->ScreenToWorldPoint(screen);
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  const engine::RaycastHit2D hit2D = engine::Physics2D::GetRayIntersection(ray);
  hit = engine::Physics::Raycast(ray);
  if (!hit && !hit2D) return;
  // Only x and y count. A release 0.3 right and 0.3 up of the press is about 0.42 away and taps;
  // 0.4 and 0.4 is about 0.57 and counts as a drag.
  if (engine::Vector2::Distance({posMoseDown.x, posMoseDown.y}, {up.x, up.y}) >= kDragDistance) return;
  engine::GameObject* target = nullptr;
  if (engine::BoxCollider* box = hit.collider.Get())
    target = box->gameObject;
  else if (engine::Collider2D* c = hit2D.collider.Get())
    target = c->gameObject;
  // An object that is not tappable does nothing.
  if (!target) return;
  // False marks a direct board tap, so a button already chosen is not released by it. The tutorial
  // is told only after a tappable object has reacted.
  if (auto* tappable = target->GetComponent<InterfaceClickDown>()) {
    tappable->ChooseThis(false);
    Tutorial_ChooseMap::ClickOkayStatic();
  }
}

}  // namespace game::SeleceObjBeginGame
