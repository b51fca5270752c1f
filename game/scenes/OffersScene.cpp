/*
 * Builds the map screen's VIP panel, starter pack, premium board, bonus offer and first gift, and
 * the side buttons that lead to them. Each builder creates the objects, adds the script that runs
 * them, stores the labels and pictures that script fills in, and binds the buttons to its methods.
 * Many labels start empty because their text is left to the scripts. BuildOffers runs the builders
 * and joins the results: UIHome gets the two hub panels, while the premium, bonus and gift scripts
 * are linked to both their board and their side button. Tap handling depends on creation order, so
 * within each board the buttons are made before the blocker.
 */
#include "game/scenes/OffersScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/time/CountTime.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/BoardVip.h"
#include "game/progression/offers/BtnBonusInApp.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/Sub_GiftFirstInapp.h"
#include "game/progression/offers/UIStarterPack.h"
#include "game/progression/vip/UIVipController.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::OffersScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace SceneKit::ShopColours;

namespace {

// Base drawing order for everything here that belongs to a board. Frames take kO itself, and
// contents add a small offset, from kO + 2 for cards up to kO + 7 for the gift's notice badge, so
// a new element needs an offset above whatever it must cover.
constexpr int kO = kOrderBoardTop + 20;
const Color kPurple{0.55f, 0.3f, 0.7f, 1};

// Stops the taps that miss a board's buttons. Made after the buttons: a tap goes to the
// first collider made under the pointer.
void Blocker(GameObject* board, Vector2 size) {
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// Gives the caption of a button so that a script can write to it or a builder can move it. The
// button must have a direct child named "Text" carrying a TextInObj, as the result of the lookup
// is used at once.
TextInObj* TextOf(Event_Button* b) {
  return b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

// The hub's panels dim the map and take its taps while they are open.
GameObject* HubPanel(const std::string& name, Vector2 size) {
  // The root is returned active and the visible parts hang from its "Content" child. Both callers
  // find that child by name, so renaming it here means renaming it there too. They hide the root
  // themselves once everything is attached.
  GameObject* root = GameObject::Create(name);
  root->transform->SetPosition({0, 0, -4});
  GameObject* content = Child(root, "Content");
  ShopBoardFrame(content, size, kO);
  return root;
}

// Lays out the VIP panel and hands its script the parts it updates: level picture, current and
// next level, progress bar, benefit lines and page buttons. The panel is returned hidden, and
// UIHome keeps the pointer to open it.
UIVipController* BuildVipPanel() {
  GameObject* root = HubPanel("UIVipController", {12.0f, 7.6f});
  GameObject* c = root->transform->Find("Content")->gameObject;
  auto* ui = root->AddComponent<UIVipController>();
  ui->content = c;
  ui->texTitle = Label(c, "Title", {0, 3.3f, -0.1f}, 0.55f, "", kO + 5, kGold);
  // Seven level colours, stored from index 0, so the colour made with i = 1 sits at index 0. The
  // hue runs from 1/7 to 1: the last entry is {0.9, 0.4, 0.65}, pinker than the greenish first
  // one.
  for (int i = 1; i <= 7; ++i) {
    const float hue = static_cast<float>(i) / 7.0f;
    ui->arrSprLevel.push_back(ColourSprite({0.4f + 0.5f * hue, 0.7f - 0.3f * hue, 0.25f + 0.4f * hue, 1}));
  }
  ui->srLevel = Box(c, "Level", {-4.0f, 1.1f, -0.1f}, {2.2f, 2.2f}, Color::White(), kO + 3);
  Label(c, "LevelMark", {-4.0f, 1.1f, -0.2f}, 0.5f, "VIP", kO + 4);
  ui->texCurrent = Label(c, "Current", {-4.0f, -0.45f, -0.1f}, 0.36f, "", kO + 5);
  Label(c, "Arrow", {-4.0f, -0.95f, -0.1f}, 0.3f, "▼", kO + 5, kDim);
  ui->texNext = Label(c, "Next", {-4.0f, -1.45f, -0.1f}, 0.36f, "", kO + 5, kGold);
  Box(c, "BarBack", {0.9f, -2.35f, -0.1f}, {9.0f, 0.36f}, {0.05f, 0.06f, 0.1f, 1}, kO + 3);
  // The bar object stands at the left end of the 9-wide back, 0.9 - 4.5 = -3.6, and its fill is
  // one unit wide with its centre at 0.5. Scaling the bar in x therefore stretches the fill to the
  // right from a fixed left edge, and a scale of 9 covers the back exactly.
  GameObject* bar = Child(c, "Bar");
  bar->transform->SetLocalPosition({0.9f - 4.5f, -2.35f, -0.15f});
  Box(bar, "Fill", {0.5f, 0, 0}, {1.0f, 0.36f}, kGold, kO + 4);
  ui->objBar = bar;
  // Must equal the width of BarBack above. If the back is resized, this value and the bar's left
  // offset, which is half of it, have to change as well.
  ui->fullWidth = 9.0f;
  ui->texProgress = Label(c, "Progress", {0.9f, -2.35f, -0.3f}, 0.26f, "", kO + 6, {0.1f, 0.1f, 0.1f, 1});
  ui->texDescription = Label(c, "Description", {0.9f, -2.95f, -0.1f}, 0.28f, "", kO + 5, kDim);
  // Five lines going down from y = 2.2 in steps of 0.75, so the last is at -0.8, clear of the
  // progress bar at -2.35. The list keeps them from top to bottom.
  for (int i = 0; i < 5; ++i)
    ui->lisTexBenefit.emplace_back(
        Label(c, "Benefit" + std::to_string(i), {1.6f, 2.2f - 0.75f * static_cast<float>(i), -0.1f}, 0.3f, "", kO + 5));
  Event_Button* prev =
      Button(c, "BtnPrevious", {-1.9f, 0.0f, -0.1f}, {0.7f, 0.9f}, kBlue, "◀", TypePobup::None, kO + 5);
  prev->myEvent.Add(ui, &UIVipController::Previous);
  ui->btnPrevious = prev->gameObject;
  Event_Button* next = Button(c, "BtnNext", {5.4f, 0.0f, -0.1f}, {0.7f, 0.9f}, kBlue, "▶", TypePobup::None, kO + 5);
  next->myEvent.Add(ui, &UIVipController::Next);
  ui->btnNext = next->gameObject;
  Button(c, "BtnClose", {5.5f, 3.3f, -0.1f}, {0.8f, 0.7f}, kRed, "X", TypePobup::None, kO + 6)
      ->myEvent.Add(ui, &UIVipController::Close);
  // Hangs from the root and is far larger than the 12 by 7.6 panel, so taps beside the panel are
  // caught too, not just those on its face.
  Blocker(root, {40, 30});
  root->SetActive(false);
  return ui;
}

// Lays out two offers side by side, each with its own script. UIStarterPack runs the left card and
// the panel's close button, while ItemStarterPack runs the right card and buys the product named
// in its productId.
UIStarterPack* BuildStarterPack() {
  GameObject* root = HubPanel("UIStarterPack", {12.0f, 7.2f});
  GameObject* c = root->transform->Find("Content")->gameObject;
  auto* ui = root->AddComponent<UIStarterPack>();
  ui->content = c;
  Label(c, "Title", {0, 3.05f, -0.1f}, 0.55f, "STARTER PACK", kO + 5, kGold);
  // The pack on the left, the hero offer item on the right.
  GameObject* pack = Child(c, "Pack");
  pack->transform->SetLocalPosition({-2.9f, -0.3f, -0.1f});
  Box(pack, "Card", {0, 0, 0.05f}, {5.4f, 5.4f}, kCard, kO + 2);
  ui->texLines = Label(pack, "Lines", {0, 0.6f, 0}, 0.32f, "", kO + 4);
  Event_Button* buy = Button(pack, "BtnBuy", {0, -2.0f, -0.1f}, {3.0f, 0.8f}, kGreen, "", TypePobup::None, kO + 4);
  // The button is made without a caption, and its text object becomes the price label, so the
  // price appears on the button itself. The hero item's button below works the same way.
  ui->texPrice = TextOf(buy);
  buy->myEvent.Add(ui, &UIStarterPack::BuyThis);

  GameObject* itemObj = Child(c, "ItemStarterPack");
  itemObj->transform->SetLocalPosition({2.9f, -0.3f, -0.1f});
  Box(itemObj, "Card", {0, 0, 0.05f}, {5.4f, 5.4f}, kCard, kO + 2);
  auto* item = itemObj->AddComponent<ItemStarterPack>();
  item->productId = "hero6_pack";
  LoadoutArt::Picture(itemObj, "Hero", {0, 1.2f, 0}, engine::Sprite::Load(GameArt::HudIcon("Exp")), 1.4f, kO + 3);
  item->texContent = Label(itemObj, "Content", {0, 0.05f, 0}, 0.26f, "", kO + 4);
  Label(itemObj, "VipCaption", {-0.5f, -0.65f, 0}, 0.26f, "VIP +", kO + 4, kDim);
  item->txtVipPoint = Label(itemObj, "VipPoint", {0.55f, -0.65f, 0}, 0.3f, "", kO + 4, kGold);
  Event_Button* buyItem =
      Button(itemObj, "BtnBuy", {0, -2.0f, -0.1f}, {3.0f, 0.8f}, kGreen, "", TypePobup::None, kO + 4);
  item->texPrice = TextOf(buyItem);
  buyItem->myEvent.Add(item, &ItemStarterPack::BuyThis);
  Button(c, "BtnClose", {5.5f, 3.1f, -0.1f}, {0.8f, 0.7f}, kRed, "X", TypePobup::None, kO + 6)
      ->myEvent.Add(ui, &UIStarterPack::OnClickClose);
  Blocker(root, {40, 30});
  root->SetActive(false);
  return ui;
}

// Makes a timer as a holder object with a CountTime and a label beneath it. The label starts
// empty, and the caller stores the returned script where the owner of the timer expects it.
CountTime* Countdown(GameObject* parent, const std::string& name, Vector3 at, float size, int order,
                     const Color& colour = kDim) {
  GameObject* obj = Child(parent, name);
  obj->transform->SetLocalPosition(at);
  auto* count = obj->AddComponent<CountTime>();
  count->texTime = Label(obj, "Text", {0, 0, 0}, size, "", order, colour);
  return count;
}

// Builds the premium board around a button script that must already exist, because the two share
// parts: the board's picture and its inner countdown are stored in btn, and the board keeps btn as
// btnBuyVip. The remaining fields of btn are filled in by BuildOffers when the side button is
// made.
void BuildPremium(BtnBuyVip* btn) {
  GameObject* root = GameObject::Create("SubBoardVip");
  // The board starts hidden and 12 units up, and BoardSlide is given the centre as its target.
  // SubBoardVip goes on the root, which stays active while the board is hidden.
  GameObject* board = Child(root, "BoardVip", false);
  board->transform->SetPosition({0, 12, -4});
  const Vector2 size{11.0f, 6.8f};
  ShopBoardFrame(board, size, kO, kPurple);
  auto* ui = board->AddComponent<BoardVip>();
  ui->btnBuyVip = btn;
  ui->texNamePremium = Label(board, "Name", {0, 2.9f, -0.1f}, 0.5f, "", kO + 5, kGold);
  ui->texContentPremium = Label(board, "Content", {0, 2.2f, -0.1f}, 0.3f, "", kO + 5);
  ui->texX5Gift = Label(board, "X5", {0, 1.6f, -0.1f}, 0.34f, "", kO + 5, kGold);
  engine::SpriteRenderer* inBoard = Box(board, "SrVipInBoard", {0, 0.55f, -0.1f}, {1.3f, 1.3f}, Color::White(), kO + 3);
  inBoard->SetSprite(ColourSprite(kPurple));
  btn->srVipInBoard = inBoard;
  // The two purchase buttons share one parent and the thanks text with its countdown share
  // another, so the script can switch each group as a whole. Only the purchase group starts
  // active.
  GameObject* buy = Child(board, "ObjBtnBuy");
  ui->objBtnBuy = buy;
  Event_Button* shortOffer =
      Button(buy, "BtnShort", {-2.6f, -1.6f, -0.1f}, {4.2f, 1.4f}, kBlue, "", TypePobup::BoardVIP, kO + 4);
  Event_Button* longOffer =
      Button(buy, "BtnLong", {2.6f, -1.6f, -0.1f}, {4.2f, 1.4f}, kGreen, "", TypePobup::BoardVIP, kO + 4);
  ui->texDay10 = TextOf(shortOffer);
  ui->texDay30 = TextOf(longOffer);
  // The captions move up to y = 0.25 to leave room for the price label at -0.32 on the same
  // button.
  TextOf(shortOffer)->transform->SetLocalPosition({0, 0.25f, 0});
  TextOf(longOffer)->transform->SetLocalPosition({0, 0.25f, 0});
  // Find may yield null for an unknown product. The price is then left blank and the button is
  // still built.
  const ProductInfo* s = DataProducts::Find("premium_short");
  const ProductInfo* l = DataProducts::Find("premium_long");
  Label(shortOffer->gameObject, "Price", {0, -0.32f, -0.1f}, 0.3f, s ? s->price : "", kO + 6, kGold);
  Label(longOffer->gameObject, "Price", {0, -0.32f, -0.1f}, 0.3f, l ? l->price : "", kO + 6, kGold);
  shortOffer->myEvent.Add(ui, &BoardVip::BuyShort);
  longOffer->myEvent.Add(ui, &BoardVip::BuyLong);
  GameObject* congrats = Child(board, "ObjCongratulation", false);
  ui->objCongratulation = congrats;
  ui->texCongratulations = Label(congrats, "Text", {0, -1.2f, -0.1f}, 0.36f, "", kO + 5, kGold);
  btn->countTimeInBoardScript = Countdown(congrats, "CountTimeInBoard", {0, -2.3f, -0.1f}, 0.32f, kO + 5);
  auto* access = root->AddComponent<SubBoardVip>();
  access->boardVipScript = ui;
  access->moveBoard = BoardSlide(board, {0, 0, -4});
  Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
         TypePobup::BoardVIP, kO + 6)
      ->myEvent.Add(access, &SubBoardVip::OffBoard);
  // Covers just the board and a 0.08 margin on each side, here 11.16 by 6.96, unlike the hub
  // panels' blocker, which reaches far beyond the panel.
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
}

// Builds the bonus board for a button script that must already exist, since the purchase buttons
// call it and the board's countdown is stored in it.
void BuildBonus(BtnBonusInApp* btn) {
  GameObject* root = GameObject::Create("Sub_BoardBounus");
  GameObject* board = Child(root, "BoardBonus", false);
  board->transform->SetPosition({0, 12, -4});
  const Vector2 size{9.0f, 6.0f};
  ShopBoardFrame(board, size, kO);
  Label(board, "Title", {0, 2.5f, -0.1f}, 0.5f, "BONUS OFFER", kO + 5, kGold);
  auto* ui = board->AddComponent<BoardBonus>();
  // The five offers lie on the same spot and all start hidden, so they are meant to be shown one
  // at a time from lisObjBonus. Levels count from 0 but product names from 1: level 2 shows the
  // amount and price of "bonus_3".
  for (int level = 0; level < 5; ++level) {
    GameObject* offer = Child(board, "Bonus" + std::to_string(level), false);
    const ProductInfo* p = DataProducts::Find("bonus_" + std::to_string(level + 1));
    LoadoutArt::Picture(offer, "Zulon", {0, 1.0f, -0.1f}, engine::Sprite::Load(GameArt::HudIcon("Zulon")), 1.3f,
                        kO + 3);
    Label(offer, "Amount", {0, -0.1f, -0.1f}, 0.6f, p ? std::to_string(p->zulon) : "", kO + 5, kGold);
    Event_Button* buy = Button(offer, "BtnBuy", {0, -1.35f, -0.1f}, {3.2f, 0.8f}, kGreen, p ? p->price : "",
                               TypePobup::BoardInAppBonus, kO + 4);
    // The level is captured by value, so each button keeps its own number after the loop has moved
    // on.
    buy->myEvent.Add(btn, [level](BtnBonusInApp& b) { b.BuyBonus(level); });
    ui->lisObjBonus.emplace_back(offer);
  }
  btn->countTimeScript = Countdown(board, "CountTime", {0, -2.3f, -0.1f}, 0.3f, kO + 5);
  auto* access = root->AddComponent<Sub_BoardBounus>();
  access->boardBonusScript = ui;
  access->moveBoard = BoardSlide(board, {0, 0, -4});
  Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
         TypePobup::BoardInAppBonus, kO + 6)
      ->myEvent.Add(access, &Sub_BoardBounus::OffBoard);
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
}

// Builds the first gift's board. Its script sits on the root, which stays active while the board
// is hidden. The returned script is not complete until BuildOffers has set its btnGiftControl.
Sub_GiftFirstInapp* BuildFirstGift() {
  GameObject* root = GameObject::Create("Sub_GiftFirstInapp");
  GameObject* board = Child(root, "BoardGiftFirstInapp", false);
  board->transform->SetPosition({0, 12, -4});
  const Vector2 size{9.0f, 5.6f};
  ShopBoardFrame(board, size, kO);
  auto* ui = root->AddComponent<Sub_GiftFirstInapp>();
  ui->texNameBoard = Label(board, "Title", {0, 2.3f, -0.1f}, 0.5f, "", kO + 5, kGold);
  GameObject* content = Child(board, "Content");
  content->transform->SetLocalPosition({0, 0.8f, -0.1f});
  auto* run = content->AddComponent<RunTex>();
  // RunTex works on the TextMesh of the label's own object, so the label is made first and its
  // mesh is then handed over.
  run->texMesh = Label(content, "Text", {0, 0, 0}, 0.34f, "", kO + 5)->gameObject->GetComponent<engine::TextMesh>();
  ui->texContent = run;
  LoadoutArt::Picture(board, "Zulon", {0, -0.4f, -0.1f}, engine::Sprite::Load(GameArt::HudIcon("Zulon")), 0.9f, kO + 3);
  // The button has a parent of its own, and that parent is what the script holds as objYes, so the
  // button and the badge on it can be hidden together.
  GameObject* yesParent = Child(board, "Yes");
  Event_Button* yes =
      Button(yesParent, "BtnYes", {0, -1.7f, -0.1f}, {2.8f, 0.8f}, kGreen, "", TypePobup::BoardGiftFirstInapp, kO + 4);
  ui->texYes = TextOf(yes);
  ui->objYes = yesParent;
  yes->myEvent.Add(ui, &Sub_GiftFirstInapp::ReceiveGift);
  GameObject* badge = Box(yes->gameObject, "Notice", {1.3f, 0.35f, -0.2f}, {0.3f, 0.3f}, kRed, kO + 7)->gameObject;
  yes->gameObject->AddComponent<Btn_GetZulonGiftFirstInapp>()->objNotice = badge;
  Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
         TypePobup::BoardGiftFirstInapp, kO + 6)
      ->myEvent.Add(ui, &Sub_GiftFirstInapp::OffBoard);
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
  // The slide is set up by hand here, with the centre of the screen as target, and the script
  // keeps the mover in boardMove.
  auto* move = board->AddComponent<MoveObjToPos>();
  move->posTarget = {0, 0, -4};
  move->speedMove = 0.3f;
  ui->boardMove = move;
  return ui;
}

// One button of the right-hand column of the map screen.
Event_Button* SideButton(const std::string& name, int row, const std::string& text, const Color& colour) {
  // Narrow and close to the edge, so that on a 4:3 screen the settings board covers none of it.
  Event_Button* b = Button(nullptr, name, {kHalfWidth - 0.65f, 3.0f - 0.95f * static_cast<float>(row), -2},
                           {1.25f, 0.7f}, colour, text, TypePobup::None, kOrderScene + 40);
  // The caption is shrunk to fit the narrow button. Rows are 0.95 apart from y = 3.0, so row 4
  // stands at -0.8, and the 1.25 width centred 0.65 from the edge leaves a gap of 0.025.
  TextOf(b)->transform->SetLocalScale({0.7f, 0.7f, 1});
  KeepToSide(b->gameObject);
  return b;
}

}  // namespace

// Builds the whole group and makes the links that cross from one part to another. A script must
// exist before the builder that takes it as an argument is called, which decides most of the order
// below.
void BuildOffers() {
  // The panels and boards first, so their taps come before the buttons under them.
  UIVipController* vip = BuildVipPanel();
  UIStarterPack* pack = BuildStarterPack();
  // The premium script lives on a holder of its own rather than on the side button, so it exists
  // in time for BuildPremium, well before the button is made.
  GameObject* premiumBtnObj = GameObject::Create("BtnBuyVipHolder");
  auto* premiumBtn = premiumBtnObj->AddComponent<BtnBuyVip>();
  BuildPremium(premiumBtn);
  auto* bonusHolder = GameObject::Create("BtnBonusInAppHolder");
  BtnBonusInApp* bonus = nullptr;
  Sub_GiftFirstInapp* gift = BuildFirstGift();

  auto* home = GameObject::Create("UIHome")->AddComponent<UIHome>();
  home->UiVipController = vip;
  home->UiStarterPack = pack;
  GameObject::Create("CheckAutoOnBuyInApp")->AddComponent<CheckAutoOnBuyInApp>();

  Event_Button* vipBtn = SideButton("BtnVip", 0, "VIP", kGold);
  vipBtn->myEvent.Add(home, &UIHome::OnClickUIVip);
  Event_Button* packBtn = SideButton("BtnStarterPack", 1, "PACK", kGreen);
  packBtn->myEvent.Add(home, &UIHome::OnClickUISTarterPack);
  home->btnStarterpack = packBtn->gameObject;

  Event_Button* premium = SideButton("BtnBuyVip", 2, "", kPurple);
  premiumBtn->texNameBtn = TextOf(premium);
  TextOf(premium)->transform->SetLocalPosition({0.0f, 0.1f, 0});
  premiumBtn->srVip =
      Box(premium->gameObject, "SrVip", {-0.5f, 0.22f, -0.1f}, {0.18f, 0.18f}, Color::White(), kOrderScene + 42);
  premiumBtn->srVip->SetSprite(ColourSprite({0.35f, 0.2f, 0.45f, 1}));
  premiumBtn->countTimeScript =
      Countdown(premium->gameObject, "CountTime", {0.0f, -0.22f, -0.1f}, 0.11f, kOrderScene + 42);
  // The board is looked up at the moment of the tap, and if there is no SubBoardVip then, the tap
  // does nothing.
  premium->myEvent.Add(premiumBtn, [](BtnBuyVip&) {
    if (SubBoardVip* s = SubBoardVip::instan.Get()) s->OnBoard();
  });
  // The badge's flying copy, from the board's picture to the button's.
  GameObject* flyer = Child(nullptr, "SrVipMove", false);
  // Drawn at kOrderBoardTop + 80, which is 60 above kO, so the copy passes over the board's frame
  // and contents on its way. Its parent starts hidden.
  premiumBtn->srVipMove = Box(flyer, "Picture", {0, 0, 0}, {0.9f, 0.9f}, Color::White(), kOrderBoardTop + 80);
  auto* fly = premiumBtn->srVipMove->gameObject->AddComponent<MoveObjToPos>();
  fly->traPosTarget = premiumBtn->srVip->transform;
  fly->speedMove = 0.4f;
  premiumBtn->arrSprVip = {ColourSprite(kGold), ColourSprite({0.75f, 0.8f, 0.9f, 1})};

  Event_Button* bonusBtnObj = SideButton("BtnBonusInApp", 3, "BONUS", kRed);
  TextOf(bonusBtnObj)->transform->SetLocalPosition({0, 0.1f, 0});
  // This script sits on the side button itself, so BuildBonus, which needs it, has to wait until
  // the button has been made.
  bonus = bonusBtnObj->gameObject->AddComponent<BtnBonusInApp>();
  bonus->countTimeInBtnThis =
      Countdown(bonusBtnObj->gameObject, "CountTime", {0, -0.22f, -0.1f}, 0.13f, kOrderScene + 42);
  bonusBtnObj->myEvent.Add(bonus, &BtnBonusInApp::ChooseThis);
  BuildBonus(bonus);
  (void)bonusHolder;

  // The control has its own object apart from the button it holds, so hiding the button leaves the
  // control active. The links run in a ring: button to board, board to control, control to button.
  GameObject* giftControlObj = GameObject::Create("BtnGiftControl");
  auto* giftControl = giftControlObj->AddComponent<BtnGiftControl>();
  Event_Button* giftBtn = SideButton("BtnGiftFirstInapp", 4, "", kBlue);
  auto* giftBtnScript = giftBtn->gameObject->AddComponent<BtnGiftFirstInapp>();
  giftBtnScript->texNameBtn = TextOf(giftBtn);
  giftBtnScript->sub_GiftFirstInapp = gift;
  giftBtn->myEvent.Add(giftBtnScript, &BtnGiftFirstInapp::OnBoard);
  giftControl->objBtnGiftFirstInapp = giftBtn->gameObject;
  gift->btnGiftControl = giftControl;

  // A sign of the map-30 boss, once that far.
  GameObject* bossSign = Child(nullptr, "Map30Boss");
  // Stands in the same column as the side buttons, below row 4 at y = -0.8. A sixth button would
  // land at -1.75, almost on top of this sign.
  bossSign->transform->SetPosition({kHalfWidth - 0.65f, -1.9f, -2});
  Label(bossSign, "Text", {0, 0, 0}, 0.2f, "BOSS", kOrderScene + 42, {1, 0.45f, 0.35f, 1});
  KeepToSide(bossSign);
  GameObject::Create("CheckLevelEnable")->AddComponent<CheckLevelEnable>()->go = {bossSign};
}

}  // namespace game::OffersScene
