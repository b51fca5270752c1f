/*
 * Fills the panel for a chosen map in one pass: preview, difficulty picture, name, labels, then
 * the rewards of a five-star win. ShowInforMap has Data_Win5Star prepare the gift first, then sums
 * the five star bundles into totalExp and totalZulon through CaculateGift, which also passes their
 * items to uiShowItem. The widgets are optional handles, so an unassigned one is skipped. A branch
 * map swaps objStar for a line about winning, and tournament mode hides the campaign objects at
 * the end.
 */
#include "game/campaign/board/ShowInfoMap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/battlefield/map/MapCheckScene.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TexInforViewMap.h"

namespace game {

engine::Handle<ShowInfoMap> ShowInfoMap::instan;

namespace {

void SetText(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}

void SetShown(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

bool InTournament() { return DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT; }

}  // namespace

void ShowInfoMap::Awake() {
  if (!instan) instan = this;
}

void ShowInfoMap::OnDestroy() {
  // A board that was never the registered one must not clear the handle of another.
  if (instan.Get() == this) instan.Reset();
}

void ShowInfoMap::ShowInforMapStatic(int map) {
  if (ShowInfoMap* board = instan.Get())
    board->ShowInforMap(map);
  else
    Data_Win5Star::SetUpWinIf5Star(map);
}

void ShowInfoMap::ShowInforMap(int n) {
  SetOnCampaign(true);
  ShowPreview(n);
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  if (engine::SpriteRenderer* sr = srLevelMap.Get()) {
    // Difficulties count from 1 and the pictures from 0, so difficulty 3 takes entry 2; one
    // without a picture keeps the sprite already shown.
    const size_t art = static_cast<size_t>(difficulty - 1);
    if (difficulty >= 1 && art < arr_SprLevelMap.size()) sr->SetSprite(arr_SprLevelMap[art]);
  }
  SetText(tex_BtnPlay, Tex::Play());
  const bool branch = Data_MapExpStar::GetIsMapBranch();
  std::string name = branch ? Data_MapExpStar::nameMapBranch : Tex::MAP() + " " + std::to_string(n);
  // The tournament's name wins over both the branch and the numbered name, but only when the home
  // screen and its tournament part exist.
  if (InTournament())
    if (UIHome* home = UIHome::Ins.Get())
      if (UITournament* tournament = home->UiTournament.Get()) name = tournament->currentMapName;
  SetText(tex_NameMap, name);
  if (TexInforViewMap* tip = TexInforViewMap::instan.Get()) tip->ShowTex();
  SetText(texNameGift, Tex::Gift5Star());

  Data_Win5Star::SetUpWinIf5Star(n);
  // The totals and the row are emptied first because CaculateGift adds to them; otherwise a second
  // map would show the sum of both.
  totalExp = 0;
  totalZulon = 0;
  if (UIShowItemCard* row = uiShowItem.Get()) row->ResetLisDisplay();
  const IntityGiftVictory gifts = Data_Win5Star::GetIntityGiftWin5Star();
  for (int star = 1; star <= 5; ++star) CaculateGift(gifts.GiftStar(star));
  SetText(texExp, std::to_string(totalExp));
  SetText(texZulon, std::to_string(totalZulon));
  if (TextInObj* zulon = texZulon.Get())
    zulon->SetColorText(Data_MapExpStar::GetXZulonMapGift8h() > 1 ? colorZulonX : colorZulonNormal);

  SetShown(objStar, !branch);
  if (TextInObj* label = textWinMapBrain.Get()) {
    label->gameObject->SetActive(branch);
    if (branch) label->SetTex(Tex::WinToReceive() + ":");
  }
  SetOnCampaign(!InTournament());
}

void ShowInfoMap::CaculateGift(const IntityGift& bundle) {
  for (int slot = 1; slot <= 3; ++slot) {
    const IntityObjItem& item = bundle.Item(slot);
    // A slot whose index or number is 0 or less adds nothing to the row.
    if (item.index > 0 && item.number > 0)
      if (UIShowItemCard* row = uiShowItem.Get()) row->AddToLisItemDisplay(item.index, item.number);
  }
  totalExp += bundle.expHerro;
  totalZulon += bundle.zulon;
}

void ShowInfoMap::ShowPreview(int n) {
  engine::Transform* parent = tra_PosMapAppear.Get();
  if (!parent) return;
  if (parent->ChildCount() > 0) engine::Engine::Destroy(parent->GetChild(0)->gameObject);
  std::string path = LoadMapFromResource::GetMapNormal(n);
  if (path.empty()) {
    engine::Log::Warning("No campaign template to preview for map " + std::to_string(n));
    return;
  }
  engine::GameObject* preview = engine::Engine::InstantiateUnder(path, parent);
  if (!preview) return;
  // The destroyed preview still counts as a child until the end of the frame.
  preview->transform->SetAsFirstSibling();
  if (auto* check = preview->GetComponent<MapCheckScene>()) check->OnLandInSceneChooseMap();
  // The lift is added to each renderer's own order, so the order among them holds: with a lift of
  // 100, orders 0 and 3 become 100 and 103.
  if (previewSortingLift != 0)
    for (engine::Renderer* r : preview->GetComponentsInChildren<engine::Renderer>(true))
      r->SetSortingOrder(r->SortingOrder() + previewSortingLift);
}

void ShowInfoMap::SetOnCampaign(bool on) {
  for (const auto& h : objCampaign) SetShown(h, on);
}

}  // namespace game
