/*
 * Builds the in-battle purchase board from code: a root with UIBoardBuyItem, an inactive board
 * under it that holds the item entries and the close button, and a separate row with a buy button
 * that rests off screen. The entries read their button face from the UI component's sprite list,
 * so that list is filled before they are built. Taps inside the board act under the popup type
 * BoardBuyItemOnPlay, while the row's button acts under None, so the two answer in different popup
 * states. The item texts start blank and are wired into component fields.
 */
#include "game/scenes/BuyItemBoardScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/heroes/buyitem/UIBoardBuyItem.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/shop/PlayerNeed.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::BuyItemBoardScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace LoadoutArt;

namespace {

constexpr int kEntries = 3;
constexpr int kIcons = 3;
// Base sorting order of the board. Its parts add offsets, from the edge at +0 to the flying icons
// at +30, so the offset decides what covers what.
constexpr int kO = kOrderBoardTop + 40;
const Color kPanel{0.13f, 0.16f, 0.24f, 1};
const Color kEdge{0.85f, 0.65f, 0.2f, 1};
const Color kCard{0.18f, 0.24f, 0.34f, 1};
const Color kGold{0.95f, 0.78f, 0.25f, 1};
const Color kFirst{0.25f, 0.6f, 0.3f, 1};
const Color kConfirm{0.85f, 0.55f, 0.15f, 1};

// A tap box acting while the purchase board is on top.
Event_Button* Tap(GameObject* obj, Vector2 size) {
  obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  auto* tap = obj->AddComponent<Event_Button>();
  tap->arrCanTypeClick = {TypePobup::BoardBuyItemOnPlay};
  return tap;
}

// Reads ui->arrSprBtn[0] for the button face, so the list must hold at least one sprite before
// this is called.
DisplayInForItem* Entry(GameObject* board, int i, UIBoardBuyItem* ui) {
  // Centres lie 4.1 apart: i = 0, 1, 2 gives x = -4.1, 0, 4.1. Cards 3.8 wide then leave 0.3
  // between neighbours.
  const float x = -4.1f + 4.1f * static_cast<float>(i);
  GameObject* obj = Child(board, "DisplayInForItem" + std::to_string(i));
  obj->transform->SetLocalPosition({x, -0.3f, -0.1f});
  Box(obj, "Card", {0, 0, 0.05f}, {3.8f, 5.2f}, kCard, kO + 2);
  auto* entry = obj->AddComponent<DisplayInForItem>();
  SeleceObjBeginGame::UIItemChoosed& card = entry->uiItemChoosed;
  const auto firstPicture = GameArt::Backdrop(GameArt::Item(1), ColourSprite(ItemColour(1)));
  engine::SpriteRenderer* picture = Picture(obj, "Picture", {0, 1.55f, 0}, firstPicture, 1.4f, kO + 4);
  card.arrSRPicture.emplace_back(picture);
  // The card's picture list and srThis refer to the same renderer, so a change through either
  // shows on the one picture.
  entry->srThis = picture;
  card.texName = Label(obj, "Name", {0, 0.55f, 0}, 0.3f, "", kO + 5, kGold);
  card.texDamage = Label(obj, "Damage", {0, 0.05f, 0}, 0.22f, "", kO + 5);
  card.texRanger = Label(obj, "Ranger", {0, -0.4f, 0}, 0.22f, "", kO + 5);
  card.texNumberItem = Label(obj, "Number", {1.4f, 2.2f, -0.1f}, 0.28f, "", kO + 6);
  entry->texInforItem = Label(obj, "Infor", {0, -0.9f, 0}, 0.2f, "", kO + 5);
  GameObject* soon = Label(obj, "Soon", {0, 1.55f, -0.2f}, 0.26f, Tex::ComingSoon(), kO + 8)->gameObject;
  soon->SetActive(false);
  card.objBgComingSoon = soon;
  GameObject* buyObj = Child(obj, "BtnBuyItem");
  buyObj->transform->SetLocalPosition({0, -1.9f, -0.1f});
  engine::SpriteRenderer* face = Box(buyObj, "Face", {0, 0, 0.05f}, {2.8f, 0.75f}, Color::White(), kO + 4);
  // The box is made white so that its colour comes from the sprite, and exchanging the sprite is
  // enough to change the look.
  face->SetSprite(ui->arrSprBtn[0]);
  Picture(buyObj, "Zulon", {-1.05f, 0, -0.1f}, engine::Sprite::Load(GameArt::HudIcon("Zulon")), 0.42f, kO + 6);
  Label(buyObj, "Text", {0.15f, 0, -0.1f}, 0.28f, "", kO + 6);
  card.objBuyItem = buyObj;
  auto* btn = buyObj->AddComponent<BtnBuyItem>();
  btn->srBtn = face;
  // The tap box repeats the face's size of 2.8 by 0.75; change both together or the button will
  // react beside its picture.
  Tap(buyObj, {2.8f, 0.75f})->myEvent.Add(btn, &BtnBuyItem::BuyThis);
  entry->btnBuyItemScript = btn;
  entry->posStartMoveSpr = buyObj->transform;
  // The icons have no parent, so they neither hide with the inactive board nor slide with it.
  // Entry and icon number make the names distinct, as in FlyIcon2_0.
  for (int k = 0; k < kIcons; ++k) {
    // The icons fly over everything, from the entry down to the item's slot.
    GameObject* icon = Child(nullptr, "FlyIcon" + std::to_string(i) + "_" + std::to_string(k), false);
    auto* sr = icon->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(firstPicture);
    sr->SetSortingOrder(kO + 30);
    // One factor fits the picture to 0.6 units and is used for x and y alike, so the picture keeps
    // its proportions.
    const float s = FitScale(firstPicture, 0.6f);
    icon->transform->SetLocalScale({s, s, 1});
    auto* move = icon->AddComponent<MoveObjToPos>();
    move->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
    move->speedMove = 0.2f;
    entry->lisTraMove.emplace_back(move);
  }
  return entry;
}

// The row starts at y = -6.2 and its target is y = -3.1 with the same x and z, so the slide is a
// straight rise of 3.1 units.
void BuildRow() {
  // Rests under the bottom edge; slides up over the item slots.
  GameObject* row = GameObject::Create("LisBtnBuyItem");
  row->transform->SetPosition({4.6f, -6.2f, -1.5f});
  Box(row, "Back", {0, 0, 0.05f}, {4.4f, 0.8f}, {0.1f, 0.12f, 0.18f, 0.92f}, kOrderScene + 26);
  Event_Button* buy = Button(row, "BtnBuyItem", {0, 0, 0}, {3.6f, 0.6f}, {0.25f, 0.6f, 0.3f, 1}, "+ " + Tex::BuyItem(),
                             TypePobup::None, kOrderScene + 27);
  // The event needs an owner, so the control component is added right here; the action itself
  // ignores it and opens the item need of the player.
  buy->myEvent.Add(row->AddComponent<ControlMoveBuyLisItem>(),
                   [](ControlMoveBuyLisItem&) { PlayerNeed::PNeed(TypePlayerNeed::item); });
  auto* move = row->AddComponent<MoveObjToPos>();
  move->posTarget = {4.6f, -3.1f, -1.5f};
  move->speedMove = 0.3f;
  // Fetches the control added with the tap above instead of adding a second one.
  ControlMoveBuyLisItem* control = row->GetComponent<ControlMoveBuyLisItem>();
  control->moveLisBtnBuyItem = move;
  KeepToSide(row);
}

}  // namespace

void BuildBuyItemBoard() {
  GameObject::Create("Sub_BoardBuyitem")->AddComponent<Sub_BoardBuyitem>();
  GameObject* root = GameObject::Create("BoardBuyItem");
  GameObject* board = Child(root, "Board", false);
  // The board waits 12 units up, above the screen; its slide is given the centre as target at the
  // same depth of -4.5.
  board->transform->SetPosition({0, 12, -4.5f});
  const Vector2 size{12.4f, 6.6f};
  // The edge is 0.16 larger than the panel and one order below it, so a border of 0.08 shows on
  // each side.
  Box(board, "Edge", {0, 0, 0.1f}, {size.x + 0.16f, size.y + 0.16f}, kEdge, kO);
  Box(board, "Panel", {0, 0, 0.09f}, size, kPanel, kO + 1);
  // Taps that miss the board's buttons stop at the board.
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({size.x + 0.16f, size.y + 0.16f});
  auto* ui = root->AddComponent<UIBoardBuyItem>();
  ui->objBoard = board;
  ui->texNameBoardBuyItem = Label(board, "Title", {0, 2.85f, -0.1f}, 0.5f, Tex::BuyItem(), kO + 5, kGold);
  ui->moveBoardBuyItemScript = BoardSlide(board, {0, 0, -4.5f});
  // Has to come before the entries are built, as Entry takes element 0 for its button.
  ui->arrSprBtn = {ColourSprite(kFirst), ColourSprite(kConfirm)};
  for (int i = 0; i < kEntries; ++i) ui->lisDisplayInfoItemScript.emplace_back(Entry(board, i, ui));
  // The place follows from the size: 12.4 / 2 - 0.5 = 5.7 and 6.6 / 2 - 0.45 = 2.85, which keeps
  // the button in the top right corner if the size changes.
  Event_Button* close = Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f},
                               {0.7f, 0.25f, 0.2f, 1.0f}, "X", TypePobup::BoardBuyItemOnPlay, kO + 6);
  // Closing goes through the access point, not straight to the board. If that object is gone, its
  // handle gives null and the tap does nothing.
  close->myEvent.Add(ui, [](UIBoardBuyItem&) {
    if (Sub_BoardBuyitem* access = Sub_BoardBuyitem::instan.Get()) access->OffBoard();
  });
  // Found by name, so BtnOnToPlay has to be in the scene by now for the field to receive it.
  ui->objCanvas = engine::Engine::Find("BtnOnToPlay");
  BuildRow();
}

}  // namespace game::BuyItemBoardScene
