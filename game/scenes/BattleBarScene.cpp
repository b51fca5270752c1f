#include "game/scenes/BattleBarScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/hud/CheckMoneyToOnOffBtn.h"
#include "game/battle/hud/SortBtnOnToPlay.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/heroes/freeitems/BtnItemBoomFree.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/scenes/HeroBarScene.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TowerTemplates.h"

namespace game::BattleBarScene {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace SceneKit;
using namespace LoadoutArt;
using namespace SeleceObjBeginGame;

namespace {

constexpr float kBarY = -4.25f;
constexpr float kSlotSize = 1.25f;
constexpr int kTowerSlots = 5;
constexpr int kItemSlots = 3;
// The first two slots' own pictures: the towers a first battle after install holds.
constexpr int kFirstInstallTowers[2] = {1, 4};
const Color kSlotColour{0.1f, 0.12f, 0.18f, 0.92f};
const Color kMarkOff{0.3f, 0.3f, 0.34f, 1};
const Color kMarkOn{0.98f, 0.8f, 0.2f, 1};

// A white disc of two units across with a brighter rim: the range circle at scale 1 has
// a radius of one unit, so its scale is the range.
std::shared_ptr<const engine::Sprite> RangeDisc() {
  static std::shared_ptr<const engine::Sprite> disc;
  if (disc) return disc;
  constexpr int kSide = 128;
  auto tex = std::make_shared<engine::Texture>(kSide, kSide);
  auto& px = tex->MutablePixels();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / (kSide / 2.0f) - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / (kSide / 2.0f) - 1.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      const uint8_t alpha = r > 1.0f ? 0 : (r > 0.94f ? 220 : 60);
      const size_t i = static_cast<size_t>((y * kSide + x) * 4);
      px[i] = px[i + 1] = px[i + 2] = 255;
      px[i + 3] = alpha;
    }
  tex->Apply();
  disc = engine::Sprite::Create(tex, 0, 0, kSide, kSide, {0.5f, 0.5f}, kSide / 2.0f);
  return disc;
}

// A slot button: child 0 its frame, child 1 its picture, then its labels.
GameObject* SlotButton(GameObject* bar, const std::string& name, Vector3 at,
                       const std::shared_ptr<const engine::Sprite>& picture, ChooseObjOnToPlayPutMap* placing) {
  GameObject* slot = Child(bar, name);
  slot->transform->SetLocalPosition(at);
  Box(slot, "Frame", {0, 0, 0.1f}, {kSlotSize, kSlotSize}, kSlotColour, kOrderScene + 20);
  Picture(slot, "Picture", {0, 0.08f, 0}, picture, kSlotSize * 0.72f, kOrderScene + 21);
  slot->AddComponent<engine::BoxCollider2D>()->SetSize({kSlotSize, kSlotSize});
  slot->AddComponent<Sub_OnToPlay>();
  auto* button = slot->AddComponent<Event_Button>();
  button->isOnSound = false;
  button->typeClick = TypeClick::ClickDown;
  engine::Handle<GameObject> self(slot);
  button->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  return slot;
}

template <class Creator>
engine::Handle<GameObject> Ghost(GameObject* parent, const std::string& name, const std::string& prefab, int index,
                                 const std::shared_ptr<const engine::Sprite>& spr, float side) {
  engine::SpriteRenderer* sr = Picture(parent, name, {0, 0, 0}, spr, side, kOrderScene + 30);
  GameObject* ghost = sr->gameObject;
  auto* creator = ghost->AddComponent<Creator>();
  creator->objPrefab = prefab;
  creator->indexPrefab = index;
  creator->sr = sr;
  if constexpr (std::is_same_v<Creator, CreatObjItem>) creator->indexItem = index;
  ghost->SetActive(false);
  return engine::Handle<GameObject>(ghost);
}

// A free item's button: its picture, percent label and touch box, reporting as the slot
// of its item id.
template <class Button>
Button* FreeButton(const std::string& name, int id, Vector3 at, ChooseObjOnToPlayPutMap* placing) {
  GameObject* obj = GameObject::Create(name);
  obj->transform->SetPosition(at);
  Box(obj, "Frame", {0, 0, 0.1f}, {kSlotSize, kSlotSize}, kSlotColour, kOrderScene + 20);
  engine::SpriteRenderer* picture =
      Picture(obj, "Picture", {0, 0.08f, 0}, GameArt::Backdrop(GameArt::Item(id), ColourSprite(ItemColour(id))),
              kSlotSize * 0.72f, kOrderScene + 21);
  auto* box = obj->AddComponent<engine::BoxCollider2D>();
  box->SetSize({kSlotSize, kSlotSize});
  box->SetEnabled(false);
  obj->AddComponent<Sub_OnToPlay>()->indexThis = id;
  auto* tap = obj->AddComponent<Event_Button>();
  tap->isOnSound = false;
  tap->typeClick = TypeClick::ClickDown;
  engine::Handle<GameObject> self(obj);
  tap->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  auto* button = obj->AddComponent<Button>();
  button->srColor = picture;
  button->boxThis = box;
  button->texTime =
      Label(obj, "Percent", {0, -0.42f, -0.1f}, 0.26f, "", kOrderScene + 23, Color{0.98f, 0.85f, 0.3f, 1});
  KeepToSide(obj);
  return button;
}

// The free bomb and free plane buttons at the left end of the bar, clear of the boards
// that open on the right.
// On a narrow screen they stand one above the other at the edge, the bar's room.
void BuildFreeItemButtons(ChooseObjOnToPlayPutMap* placing) {
  const bool narrow = NarrowScreen();
  const float x = NarrowSideX(-7.55f, 0.7f);
  auto* boom = FreeButton<BtnItemBoomFree>("BtnItemBoomFree", 111, {x, kBarY, -1}, placing);
  boom->numberMax = ItemTemplates::NumberMaxBoomFree();
  boom->texNumber = Label(boom->gameObject, "Number", {0.38f, 0.4f, -0.1f}, 0.28f, "", kOrderScene + 23);
  // The plane stands high enough that its percent label stays whole under the item board.
  const Vector3 fly = narrow ? Vector3{x, kBarY + 1.5f, -1} : Vector3{x + kSlotSize + 0.1f, kBarY, -1};
  FreeButton<BtnItemFlyFree>("BtnItemFlyFree", 112, fly, placing);
  // The wave snapshot keeps the bomb's charges.
  if (SaveScene* keeper = SaveScene::instan.Get())
    if (Control_SaveScene* control = keeper->controlScript.Get()) control->btnItemBoomFreeScript = boom;
}

}  // namespace

void BuildBattleBar(engine::Camera* cam) {
  auto* marks = GameObject::Create("DisplayLevelCannon")->AddComponent<DisplayLevelCannon>();
  marks->arr_SprLevel = {ColourSprite(kMarkOff), ColourSprite(kMarkOn)};

  GameObject* placingObj = GameObject::Create("ChooseObjOnToPlayPutMap");
  auto* placing = placingObj->AddComponent<ChooseObjOnToPlayPutMap>();
  placing->cameraMain = cam;
  placing->cameraUI = cam;
  GameObject* ranger = Child(placingObj, "Ranger", false);
  auto* rangerSr = ranger->AddComponent<engine::SpriteRenderer>();
  rangerSr->SetSprite(RangeDisc());
  rangerSr->SetSortingOrder(kOrderScene + 2);
  placing->srRanger = rangerSr;
  for (int i = 0; i < 5; ++i) {
    engine::SpriteRenderer* h =
        Box(placingObj, "EfxObjChoosed" + std::to_string(i), {0, 0, 0.2f}, {kSlotSize + 0.16f, kSlotSize + 0.16f},
            {1.0f, 0.85f, 0.3f, 0.9f}, kOrderScene + 19);
    h->gameObject->SetActive(false);
    placing->arr_traEfxObjChoosed[static_cast<size_t>(i)] = h->gameObject;
  }
  for (int kind = 1; kind <= 10; ++kind)
    placing->lisCannonMoveFlowHand.push_back(
        Ghost<CreatObjBase>(placingObj, "MoveFlowHandCannon" + std::to_string(kind), TowerTemplates::PathOf(kind), kind,
                            engine::Sprite::Load(GameArt::Tower(kind, 0)), 0.9f));
  for (int id = 1; id <= 8; ++id) {
    // Item 6 puts its own tower on a spot; the others are the item's own templates.
    const std::string prefab = id == 6 ? TowerTemplates::PathOf(106) : "Item/Item" + std::to_string(id);
    placing->lisItemMoveFlowHand.push_back(
        Ghost<CreatObjItem>(placingObj, "MoveFlowHandItem" + std::to_string(id), prefab, id,
                            GameArt::Backdrop(GameArt::Item(id), ColourSprite(ItemColour(id))), 0.6f));
  }

  for (int id : {111, 112})
    placing->lisItemFreeMoveFlowHand.push_back(
        Ghost<CreatObjItem>(placingObj, "MoveFlowHandItem" + std::to_string(id), ItemTemplates::PathOf(id), id,
                            GameArt::Backdrop(GameArt::Item(id), ColourSprite(ItemColour(id))), 0.6f));
  BuildFreeItemButtons(placing);

  GameObject* bar = GameObject::Create("BtnOnToPlay");
  // Closer together and centred between the side columns on a narrow screen.
  const float step = kSlotSize + (NarrowScreen() ? 0.05f : 0.15f);
  const float towerLeft = NarrowScreen() ? -3.5f * step : -4.6f;
  for (int i = 0; i < kTowerSlots; ++i) {
    GameObject* slot =
        SlotButton(bar, kNameBtnOnToPlayCannon, {towerLeft + static_cast<float>(i) * step, kBarY, -1},
                   i < 2 ? engine::Sprite::Load(GameArt::Tower(kFirstInstallTowers[i], 0)) : nullptr, placing);
    auto* tower = slot->AddComponent<ObjButtonOnToPlayCannon>();
    tower->texMoneyToBuy =
        Label(slot, "Price", {0, -0.46f, -0.1f}, 0.26f, "", kOrderScene + 23, Color{0.98f, 0.85f, 0.3f, 1});
    for (int m = 0; m < 5; ++m)
      tower->arr_srLevelCannon.emplace_back(Box(slot, "Mark" + std::to_string(m),
                                                {-0.4f + 0.2f * static_cast<float>(m), 0.5f, -0.1f}, {0.14f, 0.1f},
                                                kMarkOff, kOrderScene + 23));
    // Disabled under a cover while the money is short of the price.
    engine::SpriteRenderer* cover =
        Box(slot, "CoverMoney", {0, 0, -0.2f}, {kSlotSize, kSlotSize}, {0, 0, 0, 0.55f}, kOrderScene + 24);
    cover->gameObject->SetActive(false);
    auto* gate = slot->AddComponent<CheckMoneyToOnOffBtn>();
    gate->colliThis = slot->GetComponent<engine::BoxCollider2D>();
    gate->objSpr = cover->gameObject;
  }
  GameObject* items = GameObject::Create("BtnOnToPlayItems");
  // The item slots carry on the towers' spacing, so the bar's order can close them up.
  const float itemLeft = towerLeft + static_cast<float>(kTowerSlots) * step;
  for (int i = 0; i < kItemSlots; ++i) {
    GameObject* slot =
        SlotButton(items, kNameBtnOnToPlayItem, {itemLeft + static_cast<float>(i) * step, kBarY, -1},
                   GameArt::Backdrop(GameArt::Item(1), ColourSprite(ItemColour(1))), placing);
    auto* item = slot->AddComponent<ObjButtonOnToPlayItem>();
    item->texNumberItem = Label(slot, "Number", {0.38f, -0.25f, -0.1f}, 0.28f, "", kOrderScene + 23);
  }
  // 1.5 s in, the towers stand cheapest first with the items after them.
  bar->AddComponent<SortBtnOnToPlay>()->traItems = items->transform;
  HeroBarScene::BuildHeroBar(placing);
}

}  // namespace game::BattleBarScene
