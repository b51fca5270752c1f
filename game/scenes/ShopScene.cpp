/*
 * Builds the shop's boards from code: the campaign map's shop with three tabs, the smaller Zulon
 * board of a battle, and the test-purchase and watch-video boards. Shop entries flow one way, from
 * the progression/Shop asset through LoadShop into ShopData, then into one card per entry, whose
 * buy button calls the component on that card. Each board starts switched off below a root object
 * that carries a controlling component. Order matters twice: a board's buttons come before its
 * blocker, and WireShopButton needs both the shop and the top bar to exist, because it finds them
 * by name.
 */
#include "game/scenes/ShopScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/online/Sub_Ads.h"
#include "game/online/Sub_WatchVideo.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/CheckOnOffBtn.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/offers/BoardTestPurchase.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/Shop.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::ShopScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace SceneKit::ShopColours;

namespace {

// Base sorting order of the shop and the in-battle board. Offsets stack upwards: card faces at +2,
// pictures at +3, card labels at +4, the video badge at +8, the dark cover at +9 and its text at
// +10, so the cover lies over everything on its card.
constexpr int kO = kOrderBoardTop + 60;

// Holds the entries in the order of the asset. A default-built value is a valid empty shop: the
// builders loop over empty lists and make boards without cards.
struct ShopData {
  struct Pack {
    bool video = false;
    std::string product;
    int zulon = 0;
  };
  std::vector<Pack> zulon, inBattle;
  std::vector<std::pair<int, int>> exp;  // Exp, price
  std::vector<int> items;
};

// Anything but an array gives no packs. Otherwise each row becomes one pack; any kind other than
// "video" leaves the flag false, and a negative zulonReceive is raised to 0, so -50 reads as 0.
std::vector<ShopData::Pack> ReadPacks(const engine::JsonValue& list) {
  std::vector<ShopData::Pack> out;
  if (!list.is_array()) return out;
  for (const engine::JsonValue& row : list) {
    ShopData::Pack p;
    p.video = engine::Json::GetString(row, "kind") == "video";
    p.product = engine::Json::GetString(row, "product");
    p.zulon = std::max(0, engine::Json::GetInt(row, "zulonReceive"));
    out.push_back(p);
  }
  return out;
}

// A missing asset, or one whose top level is not an object, is logged and gives an empty shop
// instead of stopping the scene. A section that is absent or not an array leaves just its own list
// empty.
ShopData LoadShop() {
  ShopData d;
  const auto json = engine::Assets::LoadJson("progression/Shop");
  if (!json || !json->is_object()) {
    engine::Log::Error("The shop's entries (progression/Shop) are missing; the shop is empty");
    return d;
  }
  if (json->contains("zulonPacks")) d.zulon = ReadPacks((*json)["zulonPacks"]);
  if (json->contains("inBattle")) d.inBattle = ReadPacks((*json)["inBattle"]);
  // The pair holds the Exp received first and the price in Zulon second, the order BuildExpTab
  // unpacks them in. Negative numbers become 0.
  if (json->contains("expPacks") && (*json)["expPacks"].is_array())
    for (const engine::JsonValue& row : (*json)["expPacks"])
      d.exp.emplace_back(std::max(0, engine::Json::GetInt(row, "expReceive")),
                         std::max(0, engine::Json::GetInt(row, "zulonNeedToBuyThis")));
  // Only whole numbers from 1 to 8 pass; other values are skipped without a log line. Duplicates
  // stay, so [3, 9, "2", 3] gives two cards for item 3.
  if (json->contains("items") && (*json)["items"].is_array())
    for (const engine::JsonValue& id : (*json)["items"])
      if (id.is_number_integer() && id.get<int>() >= 1 && id.get<int>() <= 8) d.items.push_back(id.get<int>());
  return d;
}


// Stops the taps that miss a board's buttons. Made after the buttons: a tap goes to the
// first collider made under the pointer.
void Blocker(GameObject* board, Vector2 size) {
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// The result can be tested for null, as the watch-video board does to draw a plain mark when there
// is no picture.
engine::SpriteRenderer* Icon(GameObject* parent, const std::string& name, Vector3 at, const char* icon, float side,
                             int order) {
  return LoadoutArt::Picture(parent, name, at, engine::Sprite::Load(GameArt::HudIcon(icon)), side, order);
}

// One template serves the Zulon, Exp and item entries, which share no base here; an entry type
// needs nothing more than a WhenClickBuyThis that the event can call.
template <class Entry>
void BindBuy(Event_Button* button, Entry* entry) {
  button->myEvent.Add(entry, &Entry::WhenClickBuyThis);
}

// Shared by the shop's first tab and the in-battle board. The accepts argument must name the popup
// the card sits on, since it is handed to the buy button: Shop in one case, GetZulonWhenPlay in
// the other. The labels are created empty and passed to the entry.
Shop::UI_ObjZulonToBuy* ZulonCard(GameObject* parent, const std::string& name, Vector3 at, const ShopData::Pack& pack,
                                  TypePobup accepts, int order) {
  GameObject* card = Child(parent, name);
  card->transform->SetLocalPosition(at);
  Box(card, "Card", {0, 0, 0.05f}, {2.9f, 3.9f}, kCard, order + 2);
  auto* entry = card->AddComponent<Shop::UI_ObjZulonToBuy>();
  entry->isVideo = pack.video;
  entry->productId = pack.product;
  entry->zulonReceive = pack.zulon;
  Icon(card, "Zulon", {0, 0.85f, 0}, "Zulon", 1.1f, order + 3);
  entry->texZulon = Label(card, "Amount", {0, -0.05f, 0}, 0.42f, "", order + 4, kGold);
  entry->texVip = Label(card, "Vip", {0, -0.6f, 0}, 0.24f, "", order + 4, kDim);
  Event_Button* buy =
      Button(card, "BtnBuy", {0, -1.35f, -0.1f}, {2.4f, 0.7f}, pack.video ? kBlue : kGreen, "", accepts, order + 4);
  // Button names its label child "Text". The lookup is used without a null check, here and in the
  // other tabs, so that name must stay in step with SceneKit.
  entry->texPrice = buy->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  BindBuy(buy, entry);
  return entry;
}

void BuildZulonTab(GameObject* tab, const ShopData& d, Shop::UI_BoardControl* ui, Shop::Notice_Shop* notice) {
  const size_t n = d.zulon.size();
  for (size_t i = 0; i < n; ++i) {
    // Centres the row: three cards stand at -3.1, 0 and 3.1, four at -4.65, -1.55, 1.55 and 4.65.
    // The casts come before the subtraction because size_t is unsigned and would wrap below zero.
    // With cards 2.9 wide, four fit the 13-wide board.
    const float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * 3.1f;
    Shop::UI_ObjZulonToBuy* e =
        ZulonCard(tab, "UI_ObjZulonToBuy" + std::to_string(i), {x, -0.55f, 0}, d.zulon[i], TypePobup::Shop, kO);
    ui->lisUIZulonScript.emplace_back(e);
    // BuildShop has already put the empty slot 0 in the list, so the size is 1 at the first video
    // entry and 2 afterwards. Later video entries therefore get neither badge nor cover.
    if (d.zulon[i].video && notice->arrObjNotice.size() < 2) {
      // The open shop's badge marks the video entry; a dark cover shows while no video waits.
      GameObject* badge = Box(e->gameObject, "Notice", {1.25f, 1.7f, -0.2f}, {0.36f, 0.36f}, kRed, kO + 8)->gameObject;
      notice->arrObjNotice.emplace_back(badge);
      GameObject* dark =
          Box(e->gameObject, "NoVideo", {0, 0, -0.3f}, {2.9f, 3.9f}, {0, 0, 0, 0.6f}, kO + 9)->gameObject;
      Label(dark, "Text", {0, 0.2f, -0.05f}, 0.26f, "NO VIDEO YET", kO + 10, kDim);
      dark->SetActive(false);
      notice->objVideoRewar = dark;
    }
  }
}

void BuildExpTab(GameObject* tab, const ShopData& d, Shop::UI_BoardControl* ui) {
  const size_t n = d.exp.size();
  for (size_t i = 0; i < n; ++i) {
    // Same centring with wider cards: two stand at -1.8 and 1.8, and the 3.6 step leaves 0.4
    // between cards 3.2 wide.
    const float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * 3.6f;
    GameObject* card = Child(tab, "UI_ObjExpToBuy" + std::to_string(i));
    card->transform->SetLocalPosition({x, -0.55f, 0});
    Box(card, "Card", {0, 0, 0.05f}, {3.2f, 3.9f}, kCard, kO + 2);
    auto* entry = card->AddComponent<Shop::UI_ObjExpToBuy>();
    entry->expReceive = d.exp[i].first;
    entry->zulonNeedToBuyThis = d.exp[i].second;
    Icon(card, "Exp", {0, 0.85f, 0}, "Exp", 1.1f, kO + 3);
    entry->texExp = Label(card, "Amount", {0, -0.1f, 0}, 0.42f, "", kO + 4, kGold);
    Event_Button* buy = Button(card, "BtnBuy", {0, -1.35f, -0.1f}, {2.6f, 0.7f}, kGreen, "", TypePobup::Shop, kO + 4);
    Icon(buy->gameObject, "Zulon", {-0.95f, 0, -0.1f}, "Zulon", 0.42f, kO + 6);
    engine::Transform* text = buy->gameObject->transform->Find("Text");
    // Moves the price to the right to make room for the Zulon picture on the button's left.
    text->SetLocalPosition({0.2f, 0, 0});
    entry->texPrice = text->gameObject->GetComponent<TextInObj>();
    BindBuy(buy, entry);
    ui->lisUIExpScript.emplace_back(entry);
  }
}

void BuildItemTab(GameObject* tab, const ShopData& d, Shop::UI_BoardControl* ui) {
  for (size_t i = 0; i < d.items.size(); ++i) {
    const int id = d.items[i];
    // Fills rows of three from the left. The row number relies on integer division before the
    // cast: index 4 gives column 1 and row 1, so x is 0 and y is 0.45 - 2.35 = -1.9.
    const float x = -4.2f + 4.2f * static_cast<float>(i % 3);
    const float y = 0.45f - 2.35f * static_cast<float>(i / 3);
    GameObject* card = Child(tab, "UI_ObjItemToBuy" + std::to_string(i));
    card->transform->SetLocalPosition({x, y, 0});
    Box(card, "Card", {0, 0, 0.05f}, {4.0f, 2.15f}, kCard, kO + 2);
    auto* entry = card->AddComponent<Shop::UI_ObjItemToBuy>();
    entry->idItemReceive = id;
    // An item without a picture gets a plain square in its own colour, so its card never lacks a
    // mark.
    LoadoutArt::Picture(card, "Picture", {-1.45f, 0.25f, 0},
                        GameArt::Backdrop(GameArt::Item(id), ColourSprite(LoadoutArt::ItemColour(id))), 0.95f, kO + 3);
    entry->texNumber = Label(card, "Number", {-1.45f, -0.45f, 0}, 0.24f, "", kO + 4);
    entry->texName = Label(card, "Name", {0.55f, 0.72f, 0}, 0.24f, "", kO + 4, kGold);
    entry->texDamage = Label(card, "Damage", {0.55f, 0.32f, 0}, 0.2f, "", kO + 4, kDim);
    entry->texRanger = Label(card, "Ranger", {0.55f, -0.02f, 0}, 0.2f, "", kO + 4, kDim);
    Event_Button* buy =
        Button(card, "BtnBuy", {0.55f, -0.62f, -0.1f}, {2.3f, 0.6f}, kGreen, "", TypePobup::Shop, kO + 4);
    Icon(buy->gameObject, "Zulon", {-0.8f, 0, -0.1f}, "Zulon", 0.36f, kO + 6);
    engine::Transform* text = buy->gameObject->transform->Find("Text");
    text->SetLocalPosition({0.2f, 0, 0});
    entry->texPrice = text->gameObject->GetComponent<TextInObj>();
    BindBuy(buy, entry);
    ui->lisUIItemScript.emplace_back(entry);
  }
}

}  // namespace

// Leaves a complete but closed shop that nothing opens until WireShopButton ties it to the top
// bar.
void BuildShop() {
  const ShopData d = LoadShop();
  GameObject* root = GameObject::Create("Sub_Shop");
  GameObject* board = Child(root, "BoardShop", false);
  // The board waits 12 units up; BoardSlide below is given the centre of the screen at the same
  // depth.
  board->transform->SetPosition({0, 12, -5});
  // Narrower than a 4:3 screen.
  const Vector2 size{13.0f, 8.4f};
  ShopBoardFrame(board, size, kO);
  Label(board, "Title", {0, 3.7f, -0.1f}, 0.55f, Tex::Shop(), kO + 5, kGold);
  auto* ui = board->AddComponent<Shop::UI_BoardControl>();
  auto* notice = root->AddComponent<Shop::Notice_Shop>();
  // The shop button's own badge comes first; it is found once the top bar is built.
  notice->arrObjNotice.emplace_back();

  // Tab 0 is Zulon, 1 is Exp and 2 is items. The face, label and page lists each grow by one per
  // turn, so the same index means the same tab in all three; adding to one list alone would shift
  // the rest.
  for (int t = 0; t < 3; ++t) {
    const float x = -3.2f + 3.2f * static_cast<float>(t);
    GameObject* efx = nullptr;
    if (t == 0) {
      // Larger than the tab and one order lower, so when switched on it shows as a rim, 0.15 wide
      // at each side.
      efx = Box(board, "EfxTabZulon", {x, 2.75f, -0.05f}, {3.2f, 0.95f}, {1, 0.35f, 0.2f, 1}, kO + 3)->gameObject;
      efx->SetActive(false);
      ui->efxTabZulon = efx;
    }
    Event_Button* tab =
        Button(board, "Tab" + std::to_string(t), {x, 2.75f, -0.1f}, {2.9f, 0.7f}, kBlue, "", TypePobup::Shop, kO + 4);
    ui->arrSrBtnBoard.emplace_back(
        tab->gameObject->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>());
    ui->arrTexTab.emplace_back(tab->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>());
    // The index is captured by value because the loop variable is gone by the time the tab is
    // tapped.
    tab->myEvent.Add(ui, [t](Shop::UI_BoardControl& control) { control.OnBoard(t); });
    GameObject* content = Child(board, "Board" + std::to_string(t), false);
    content->transform->SetLocalPosition({0, 0, -0.1f});
    ui->arrObjBoard.emplace_back(content);
    if (t == 0) BuildZulonTab(content, d, ui, notice);
    if (t == 1) BuildExpTab(content, d, ui);
    if (t == 2) BuildItemTab(content, d, ui);
  }
  Event_Button* close = Button(board, "BtnOff", {size.x / 2 - 0.55f, size.y / 2 - 0.5f, -0.1f}, {0.8f, 0.7f}, kRed, "X",
                               TypePobup::Shop, kO + 6);
  auto* shop = root->AddComponent<Sub_Shop>();
  close->myEvent.Add(shop, [](Sub_Shop& s) { s.OffShopThis(); });
  Event_Button* restore = Button(board, "BtnRestore", {-size.x / 2 + 1.4f, size.y / 2 - 0.5f, -0.1f}, {2.2f, 0.6f},
                                 {0.35f, 0.38f, 0.45f, 1}, "RESTORE", TypePobup::Shop, kO + 6);
  // Restore needs no shop instance; the shop is passed because the event binds to a target object.
  restore->myEvent.Add(shop, [](Sub_Shop&) { InAppPurchase::Restore(); });
  // A button added to the board later than this would lose its taps to the blocker.
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
  shop->boardControl = ui;
  shop->notice = notice;
  shop->moveShopScript = BoardSlide(board, {0, 0, -5});
}

// Does nothing if either the button or the shop is absent. The button must also carry an
// Event_Button, which is used unchecked, while CheckOnOffBtn is optional.
void WireShopButton() {
  GameObject* button = engine::Engine::Find("BtnBuyItem");
  GameObject* shopObj = engine::Engine::Find("Sub_Shop");
  Sub_Shop* shop = shopObj ? shopObj->GetComponent<Sub_Shop>() : nullptr;
  if (!button || !shop) return;
  if (auto* onOff = button->GetComponent<CheckOnOffBtn>()) onOff->OnOffBtn(true);
  auto* tap = button->GetComponent<Event_Button>();
  tap->myEvent.Add(shop, [](Sub_Shop& s) { s.AppearShopThis(0); });
  shop->evenButton = tap;
  GameObject* badge = Box(button, "Notice", {0.8f, 0.25f, -0.2f}, {0.3f, 0.3f}, kRed, kOrderScene + 44)->gameObject;
  badge->SetActive(false);
  // Fills the slot BuildShop reserved instead of appending, so the video entry's badge keeps index
  // 1.
  if (Shop::Notice_Shop* n = shop->notice.Get()) n->arrObjNotice[0] = badge;
}

// Returns the dark cover of the first video entry, which the caller hands to the battle's shop
// badge. The result is null when the asset lists no video for battles, or could not be read.
GameObject* BuildShopWhenPlay() {
  const ShopData d = LoadShop();
  GameObject* root = GameObject::Create("Sub_BoardGetZulonWhenPlay");
  GameObject* board = Child(root, "BoardShopGetZulon", false);
  board->transform->SetPosition({0, 12, -5});
  const Vector2 size{12.4f, 6.6f};
  ShopBoardFrame(board, size, kO);
  Label(board, "Title", {0, 2.85f, -0.1f}, 0.5f, Tex::ZULONS(), kO + 5, kGold);
  auto* access = root->AddComponent<Sub_BoardGetZulonWhenPlay>();
  const size_t n = d.inBattle.size();
  GameObject* dark = nullptr;
  for (size_t i = 0; i < n; ++i) {
    const float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * 3.6f;
    Shop::UI_ObjZulonToBuy* e = ZulonCard(board, "UI_ObjZulonToBuy" + std::to_string(i), {x, -0.35f, -0.1f},
                                          d.inBattle[i], TypePobup::GetZulonWhenPlay, kO);
    access->lisEntries.emplace_back(e);
    // The null test keeps the first cover; further video cards stay without one.
    if (d.inBattle[i].video && !dark) {
      // Shown by the battle's shop badge while no video waits.
      dark = Box(e->gameObject, "NoVideo", {0, 0, -0.3f}, {2.9f, 3.9f}, {0, 0, 0, 0.6f}, kO + 9)->gameObject;
      Label(dark, "Text", {0, 0.2f, -0.05f}, 0.26f, "NO VIDEO YET", kO + 10, kDim);
      dark->SetActive(false);
    }
  }
  Event_Button* close = Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed,
                               "X", TypePobup::GetZulonWhenPlay, kO + 6);
  close->myEvent.Add(access, [](Sub_BoardGetZulonWhenPlay& b) { b.OffBoardThis(); });
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
  access->moveBoard = BoardSlide(board, {0, 0, -5});
  return dark;
}

// The watch-video board: the sentence, one label per reward kind in a row, and the
// confirm that plays the video.
static void BuildWatchVideoBoard() {
  // Below the test-purchase board, which starts at kOrderFade - 40: the highest offset here is 5,
  // so a test purchase always draws over this board.
  constexpr int kW = kOrderFade - 60;
  GameObject* root = GameObject::Create("Sub_WatchVideo");
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -7});
  const Vector2 size{9.0f, 5.6f};
  ShopBoardFrame(board, size, kW);
  Label(board, "Title", {0, 2.2f, -0.1f}, 0.46f, "FREE GIFT", kW + 3, kGold);
  auto* ui = root->AddComponent<Sub_WatchVideo>();
  ui->texContent = Label(board, "Content", {0, 1.35f, -0.1f}, 0.36f, "", kW + 3);
  GameObject* centre = Child(board, "PosCenter");
  centre->transform->SetLocalPosition({0, 0.05f, -0.1f});
  ui->traPosCenter = centre->transform;
  ui->disTex = 2.0f;
  // Each row names the Sub_WatchVideo field its label goes into through a pointer to member, so a
  // new reward kind needs a field and a row but no change to the loop.
  const struct {
    const char* name;
    const char* icon;
    const char* caption;
    Color colour;
    engine::Handle<TextInObj> Sub_WatchVideo::*slot;
  } rewards[] = {{"TexZulon", "Zulon", "Zulon", kGold, &Sub_WatchVideo::texZulon},
                 {"TexExp", "Exp", "Exp", {0.55f, 0.85f, 1.0f, 1}, &Sub_WatchVideo::texExp},
                 {"TexMoneyPlaying", "Money", "money", {0.6f, 0.95f, 0.5f, 1}, &Sub_WatchVideo::texMoneyPlaying},
                 {"TexAddHeart", "Heart", "heart", {1.0f, 0.45f, 0.45f, 1}, &Sub_WatchVideo::texAddHeart},
                 {"TexAddTicket", nullptr, "ticket", {0.95f, 0.6f, 0.95f, 1}, &Sub_WatchVideo::texAddTicket}};
  // The labels are all made on the spot of PosCenter and switched off; the board receives that
  // anchor and disTex to work with. For the ticket, the null icon ends the test before Icon is
  // called, so the null pointer is never turned into a picture path.
  for (const auto& r : rewards) {
    TextInObj* label = Label(board, r.name, {0, 0.05f, -0.1f}, 0.5f, "", kW + 5, r.colour);
    GameObject* obj = label->gameObject;
    // The wheel ticket has no picture of its own yet: a plain mark.
    if (!r.icon || !Icon(obj, "Icon", {0, 0.75f, 0}, r.icon, 0.8f, kW + 4))
      Box(obj, "Icon", {0, 0.75f, 0}, {0.7f, 0.7f}, r.colour, kW + 4);
    Label(obj, "Kind", {0, -0.5f, 0}, 0.26f, r.caption, kW + 5, kDim);
    obj->SetActive(false);
    ui->*(r.slot) = label;
  }
  Event_Button* yes =
      Button(board, "BtnYes", {-1.9f, -1.9f, -0.1f}, {3.2f, 0.85f}, kGreen, Tex::Yes(), TypePobup::WatchVideo, kW + 4);
  Event_Button* no =
      Button(board, "BtnNo", {1.9f, -1.9f, -0.1f}, {3.2f, 0.85f}, kRed, Tex::No(), TypePobup::WatchVideo, kW + 4);
  ui->texYes = yes->gameObject->GetComponentInChildren<TextInObj>(true);
  ui->texNo = no->gameObject->GetComponentInChildren<TextInObj>(true);
  yes->myEvent.Add(ui, &Sub_WatchVideo::ClickOk);
  no->myEvent.Add(ui, &Sub_WatchVideo::OffBoard);
  Blocker(board, {size.x + 0.16f, size.y + 0.16f});
  // A child of the root, not of the board: as the slide's target it must stay still while the
  // board moves.
  GameObject* on = Child(root, "PosOn");
  on->transform->SetPosition({0, 0, -7});
  ui->traPosOn = on->transform;
  ui->moveBoard = BoardSlide(board, {0, 0, -7});
  ui->moveBoard->traPosTarget = on->transform;
  // Read once while building, so a Sub_Ads that appears later is not picked up here.
  ui->subAds = Sub_Ads::instan;
}

// Both scenes call this before they build their shop boards, so these colliders are made first and
// win the tap where boards overlap.
void BuildTestBoards() {
  constexpr int kT = kOrderFade - 40;
  {
    GameObject* root = GameObject::Create("BoardTestPurchase");
    GameObject* board = Child(root, "Board", false);
    board->transform->SetPosition({0, 0, -8});
    // The whole screen dims and takes the taps while the test store waits.
    Box(board, "Dim", {0, 0, 0.2f}, {40, 30}, {0, 0, 0, 0.55f}, kT);
    const Vector2 size{9.0f, 5.2f};
    Box(board, "Edge", {0, 0, 0.1f}, {size.x + 0.16f, size.y + 0.16f}, {0.9f, 0.3f, 0.6f, 1}, kT + 1);
    Box(board, "Panel", {0, 0, 0.09f}, size, {0.1f, 0.1f, 0.14f, 1}, kT + 2);
    Label(board, "Title", {0, 2.05f, 0}, 0.5f, "TEST PURCHASE", kT + 3, {0.95f, 0.45f, 0.75f, 1});
    Label(board, "Note", {0, 1.45f, 0}, 0.26f, "no money changes hands", kT + 3, kDim);
    auto* ui = root->AddComponent<BoardTestPurchase>();
    ui->objBoard = board;
    ui->texProduct = Label(board, "Product", {0, 0.65f, 0}, 0.36f, "", kT + 3);
    ui->texPrice = Label(board, "Price", {0, 0.0f, 0}, 0.42f, "", kT + 3, kGold);
    // Each row carries the method its button calls. The 2.9 step leaves 0.4 between buttons 2.5
    // wide.
    const struct {
      const char* name;
      const char* text;
      float x;
      Color colour;
      void (BoardTestPurchase::*op)();
    } buttons[] = {{"BtnApprove", "Approve", -2.9f, kGreen, &BoardTestPurchase::Approve},
                   {"BtnRefuse", "Refuse", 0.0f, kRed, &BoardTestPurchase::Refuse},
                   {"BtnFail", "Fail", 2.9f, {0.45f, 0.45f, 0.5f, 1}, &BoardTestPurchase::Fail}};
    for (const auto& b : buttons)
      Button(board, b.name, {b.x, -1.4f, -0.1f}, {2.5f, 0.8f}, b.colour, b.text, TypePobup::TestPurchase, kT + 4)
          ->myEvent.Add(ui, b.op);
    // As large as the dim, not the panel, so taps beside the panel are stopped too; the three
    // answer buttons were made earlier and still get theirs.
    Blocker(board, {40, 30});
  }
  BuildWatchVideoBoard();
}

}  // namespace game::ShopScene
