#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/rewards/IntityGift.h"
#include "game/progression/rewards/UIShowItemCard.h"

namespace game {

// The map panel of the loadout board: the chosen map's preview, difficulty art, name, the
// play label, a tip and what a five-star win of it brings.
class ShowInfoMap : public engine::Behaviour {
 public:
  static engine::Handle<ShowInfoMap> instan;

  engine::Color colorZulonNormal{1, 1, 1, 1};
  engine::Color colorZulonX{1, 0.8f, 0.2f, 1};
  engine::Handle<engine::Transform> tra_PosMapAppear;
  engine::Handle<TextInObj> tex_NameMap, tex_BtnPlay;
  engine::Handle<engine::SpriteRenderer> srLevelMap;
  std::vector<std::shared_ptr<const engine::Sprite>> arr_SprLevelMap;
  engine::Handle<TextInObj> texNameGift, texExp, texZulon;
  engine::Handle<UIShowItemCard> uiShowItem;
  engine::Handle<engine::GameObject> objStar;
  engine::Handle<TextInObj> textWinMapBrain;
  int totalExp = 0;
  int totalZulon = 0;
  std::vector<engine::Handle<engine::GameObject>> objCampaign;
  // The board draws above the map screen: its preview's renderers are lifted by this much.
  int previewSortingLift = 0;

  void Awake() override;
  void OnDestroy() override;
  // Fills the panel for the map; without a panel the five-star preview is still prepared,
  // since the victory reads it.
  static void ShowInforMapStatic(int map);
  void ShowInforMap(int n);
  void CaculateGift(const IntityGift& bundle);

 private:
  void ShowPreview(int n);
  void SetOnCampaign(bool on);
};

}  // namespace game
