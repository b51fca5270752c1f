#include "game/battle/snapshot/SaveScene.h"

#include <algorithm>

namespace game {

engine::Handle<SaveScene> SaveScene::instan;

void SaveScene::Awake() {
  if (!instan) instan = this;
}

void SaveScene::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

namespace {
void AddOnce(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject* obj) {
  if (!obj) return;
  if (std::any_of(list.begin(), list.end(), [obj](const auto& h) { return h.Get() == obj; })) return;
  list.emplace_back(obj);
}
}  // namespace

void SaveScene::AddCannon(engine::GameObject* obj) { AddOnce(lisObjCannon, obj); }
void SaveScene::AddItem(engine::GameObject* obj) { AddOnce(lisObjItem, obj); }

void Sub_SaveScene::AddCannon(engine::GameObject* obj) {
  if (SaveScene* s = SaveScene::instan.Get()) s->AddCannon(obj);
}

void Sub_SaveScene::AddItem(engine::GameObject* obj) {
  if (SaveScene* s = SaveScene::instan.Get()) s->AddItem(obj);
}

}  // namespace game
