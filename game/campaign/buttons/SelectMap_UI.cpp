/*
 * Passes the buttons' scroll requests on to SwipeMapLarge and gives static access to the buttons'
 * parent. The first manager to wake holds the instance until it is destroyed, so UI() can return
 * null.
 */
#include "game/campaign/buttons/SelectMap_UI.h"

#include "game/campaign/scroll/SwipeMapLarge.h"

namespace game::SeleceMap {

engine::Handle<SelectMap_Manager> SelectMap_Manager::instan;

void SelectMap_UI::MoveMapToPos(engine::GameObject* obj) { SwipeMapLarge::MoveToPosWhenSetOnStatic(obj); }

void SelectMap_UI::MoveMapToPos(const engine::Vector3& pos) { SwipeMapLarge::MoveToPosStatic(pos.x, pos.y, pos.z); }

void SelectMap_Manager::Awake() {
  if (!instan) instan = this;
}

void SelectMap_Manager::OnDestroy() {
  // A second manager going away must not clear the handle of the first.
  if (instan.Get() == this) instan.Reset();
}

void SelectMap_Manager::MoveMapsToPos(engine::GameObject* obj) { SwipeMapLarge::MoveToPosWhenSetOnStatic(obj); }

void SelectMap_Manager::MoveMapsToPos(const engine::Vector3& pos) {
  SwipeMapLarge::MoveToPosStatic(pos.x, pos.y, pos.z);
}

SelectMap_UI* SelectMap_Manager::UI() {
  SelectMap_Manager* m = instan.Get();
  return m ? m->selectMapUIScript.Get() : nullptr;
}

}  // namespace game::SeleceMap
