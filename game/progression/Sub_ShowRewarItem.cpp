/*
 * Shows a reward picture and count at a given place and hides them again after timeShow. The
 * static call finds the live instance, the id overload turns the item id into a picture, and the
 * picture overload does the drawing and starts the timer.
 */
#include "game/progression/Sub_ShowRewarItem.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

engine::Handle<Sub_ShowRewarItem> Sub_ShowRewarItem::instan;

void Sub_ShowRewarItem::Awake() {
  if (!instan) instan = this;
  if (engine::GameObject* popup = traShowItem.Get()) popup->SetActive(false);
}

void Sub_ShowRewarItem::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_ShowRewarItem::ShowItemStatic(int indexItem, int number, const engine::Transform* position) {
  if (Sub_ShowRewarItem* s = instan.Get()) {
    s->ShowItem(indexItem, number, position);
  } else {
    engine::Log::Warning("There is no item pop-up in this scene");
  }
}

void Sub_ShowRewarItem::ShowItem(int indexItem, int number, const engine::Transform* position) {
  std::shared_ptr<const engine::Sprite> picture;
  // Id 1 takes entry 0. An id outside the list leaves the picture empty, and the pop-up still
  // appears with its count.
  if (indexItem >= 1 && static_cast<size_t>(indexItem) <= arrSprItem.size())
    picture = arrSprItem[static_cast<size_t>(indexItem - 1)];
  ShowItem(picture, number, position);
}

void Sub_ShowRewarItem::ShowItem(const std::shared_ptr<const engine::Sprite>& picture, int number,
                                 const engine::Transform* position) {
  engine::GameObject* popup = traShowItem.Get();
  if (!popup) return;
  if (engine::SpriteRenderer* sr = srItem.Get()) sr->SetSprite(picture);
  if (TextInObj* t = texNumberItem.Get()) t->SetTex("+" + std::to_string(number));
  // Without a position the pop-up stays where it was last placed.
  if (position) {
    const engine::Vector3 p = position->Position();
    popup->transform->SetPosition({p.x, p.y, p.z - 1.0f});
  }
  popup->SetActive(true);
  // A second reward within timeShow must drop the earlier timer, or that one would hide the new
  // pop-up too soon.
  CancelInvoke("Hide");
  Invoke("Hide", timeShow, [this] { Hide(); });
}

void Sub_ShowRewarItem::Hide() {
  if (engine::GameObject* popup = traShowItem.Get()) popup->SetActive(false);
}

}  // namespace game
