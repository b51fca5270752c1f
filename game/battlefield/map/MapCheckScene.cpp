/*
 * Gives a placed map template its picture and, in the ChooseMap scene, its preview form. Start
 * walks the whole child tree for map pictures and flattens the listed art only in that scene;
 * OnLandInSceneChooseMap is a separate step that shows one of the two build-spot pictures.
 */
#include "game/battlefield/map/MapCheckScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/foundation/startup/DownloadAssetBundle.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/buttons/ChangeSpriteMap.h"

namespace game {

namespace {

void SetPictures(engine::GameObject* obj) {
  if (obj->Name() == "Picture_Map") {
    auto* sr = obj->GetComponent<engine::SpriteRenderer>();
    auto* change = obj->GetComponent<ChangeSpriteMap>();
    if (sr && change) {
      DownloadAssetBundle* loader = DownloadAssetBundle::instance.Get();
      sr->SetSprite(loader ? loader->GetSprite(change->nameMap) : "map/" + change->nameMap);
      engine::Vector3 s = obj->transform->LocalScale();
      // The width doubles from the current scale, so a second pass over the same object would
      // double it again.
      obj->transform->SetLocalScale({2.0f * s.x, s.y, 1.0f});
    }
  }
  for (engine::Transform* child : obj->transform->Children()) SetPictures(child->gameObject);
}

}  // namespace

void MapCheckScene::Start() {
  for (engine::Transform* child : transform->Children()) SetPictures(child->gameObject);
  if (engine::Engine::ActiveSceneName() != "ChooseMap") return;
  if (engine::GameObject* off = objOffSceneChooseMap.Get()) off->SetActive(false);
  for (const auto& srRef : arrSr) {
    if (engine::SpriteRenderer* sr = srRef.Get()) {
      sr->SetSortingOrder(0);
      sr->transform->SetLocalPosition(engine::Vector3::Zero());
    }
  }
}

void MapCheckScene::OnLandInSceneChooseMap() {
  for (const auto& land : arrObjLand)
    if (engine::GameObject* o = land.Get()) o->SetActive(false);
  // GetTypeLand must give 0 or 1, the indices of arrObjLand. Both were hidden above, so at most
  // one picture stays visible.
  if (engine::GameObject* shown = arrObjLand[static_cast<size_t>(Data_MapExpStar::GetTypeLand())].Get()) {
    shown->SetActive(true);
    shown->transform->SetLocalPosition({0.0f, 0.0f, -0.5f});
  }
}

}  // namespace game
