#include "game/presentation/buttons/CheckClickPobup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/screen/UIBase.h"

namespace game {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

engine::ObjectRef CheckClickPobup::homeOwner_;
std::function<bool()> CheckClickPobup::homeCanClick_;

void CheckClickPobup::SetHomeCanClick(const engine::Object* owner, std::function<bool()> isCanClick) {
  homeOwner_ = engine::ObjectRef(owner);
  homeCanClick_ = std::move(isCanClick);
}

void CheckClickPobup::ClearHomeCanClick() {
  homeOwner_.Reset();
  homeCanClick_ = nullptr;
}

bool CheckClickPobup::HomeAllowsClick() {
  if (!homeCanClick_ || !homeOwner_.Get()) return true;
  return homeCanClick_();
}

bool CheckClickPobup::InsideOpenPanel(const engine::GameObject* obj) {
  for (const engine::Transform* t = obj ? obj->transform : nullptr; t; t = t->Parent())
    if (const UIBase* panel = t->gameObject->GetComponent<UIBase>(); panel && t->gameObject->ActiveInHierarchy())
      return true;
  return false;
}

bool CheckClickPobup::PointerToWorld(Vector3& world) {
  engine::Camera* cam = arrCameraCheck.empty() ? nullptr : arrCameraCheck.front().Get();
  if (!cam) {
    if (!warnedNoCamera_) {
      warnedNoCamera_ = true;
      engine::Log::Warning("CheckClickPobup " + Name() + ": no first camera, the pointer is not converted");
    }
    return false;
  }
  Vector2 p = Input::MousePosition();
  world = cam->ScreenToWorldPoint(Vector3(p.x, p.y, 0.0f));
  return true;
}

void CheckClickPobup::Update() {
  if (Input::GetMouseButtonDown(0)) {
    timeCheck = 0.0f;
    isPressed_ = PointerToWorld(posMoseDown);
    OnClick(TypeClick::ClickDown);
  }
  if (Input::GetMouseButton(0)) timeCheck += engine::Time::DeltaTime();
  if (Input::GetMouseButtonUp(0)) {
    Vector3 posUp;
    // Without a press point (no camera at the press) there is nothing to compare with.
    if (!isPressed_ || !PointerToWorld(posUp)) return;
    isPressed_ = false;
    if (Vector2::Distance(Vector2(posUp), Vector2(posMoseDown)) < kDragDistance) {
      OnClick(timeCheck > timeUpNow ? TypeClick::ClickUp : TypeClick::ClickUpNowSortDisplayEfx);
    }
  }
}

void CheckClickPobup::OnClick(TypeClick type) {
  Vector2 pointer = Input::MousePosition();
  for (const auto& camHandle : arrCameraCheck) {
    engine::Camera* cam = camHandle.Get();
    if (!cam) continue;
    engine::Ray ray = cam->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0.0f));
    engine::GameObject* found = nullptr;
    // A ray along z has no 2D direction, which makes this a point test under the pointer.
    engine::RaycastHit2D hit2D = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction));
    if (hit2D) {
      found = hit2D.collider->gameObject;
    } else {
      hit = engine::Physics::Raycast(ray);
      if (hit) found = hit.collider->gameObject;
    }
    if (!found) continue;
    // While a hub board is open only its own taps count, and those of a board opened over it.
    if (!HomeAllowsClick() && ControlClickPobup::GetPobupDisplaying() == TypePobup::None && !InsideOpenPanel(found))
      return;
    // A hit without a button swallows the click: later cameras are not tried.
    if (Event_Button* button = found->GetComponent<Event_Button>()) button->OnClick(type);
    return;
  }
}

}  // namespace game
