/*
 * Builds the lucky wheel's board, its reward pop-up and the scene button that opens the board, and
 * wires them to the components that run them. Both public builders start from the same layout,
 * which is a set of defaults overridden by the JSON at "progression/Wheel". ControlWhell is the
 * meeting point: the ticket buttons point to it, and it holds the texts, badges and button states
 * it works with. One slot number from 0 to 11 links a gift, its picture on the disc and its
 * marker. BuildWheel has to run before BuildWheelButton, which finds the finished board's root by
 * its object name.
 */
#include "game/scenes/WheelScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/time/CountTime.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_ShowRewarItem.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/wheel/CircleWhell.h"
#include "game/progression/wheel/ControlWhell.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::WheelScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;

namespace {

// Base draw order of the board. Its parts use kO - 1 (the dimming sheet) up to kO + 12 (the
// badges), while the pop-up starts at kOrderBoardTop + 90, which is kO + 60, so new board layers
// must stay below that to keep the pop-up in front.
constexpr int kO = kOrderBoardTop + 30;
const Color kPanel{0.12f, 0.15f, 0.22f, 1};
const Color kEdge{0.85f, 0.65f, 0.2f, 1};
const Color kGold{0.95f, 0.78f, 0.25f, 1};
const Color kGreen{0.25f, 0.6f, 0.3f, 1};
const Color kBlue{0.2f, 0.45f, 0.75f, 1};
const Color kRed{0.7f, 0.25f, 0.2f, 1};
const Color kDim{0.75f, 0.8f, 0.9f, 1};

// Positions here have different origins: boardAt and openAt are world positions, wheelAt is
// relative to the board's centre, and pointer and markers are relative to the wheel's centre.
// Every value is a working default, so the board can be built without the JSON file.
struct Layout {
  Vector2 boardAt{0, -0.2f}, boardSize{13.0f, 8.8f};
  // Height at which the board is first placed, before it slides to boardAt.
  float boardRestY = 12;
  Vector2 wheelAt{-2.85f, -0.3f};
  float radius = 3.4f;
  Vector2 pointer{3.35f, 0};
  std::vector<Vector2> markers;
  TypeRotate typeRotate = TypeRotate::Circle;
  DirecRotate direction = DirecRotate::Clockwise;
  float speedMax = 12, tSpeedIncrease = 0.1f, condisionT1 = 1369;
  int numberClickRotateMax = 1;
  std::string ticketOffer = "wheel_tickets_20";
  Vector2 openAt{7.75f, -3.2f};
  float openSide = 1.4f;
};

// Accepts exactly two numbers in an array. On failure out is left untouched, which is what lets
// callers keep a default.
bool ReadPoint(const engine::JsonValue& p, Vector2& out) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  out = {p[0].get<float>(), p[1].get<float>()};
  return true;
}

// A missing name keeps the default silently, since every entry is optional; a name that is present
// but malformed keeps it too and logs a warning.
void Point(const engine::JsonValue& obj, const char* name, Vector2& out) {
  if (!obj.is_object() || !obj.contains(name)) return;
  if (!ReadPoint(obj[name], out)) engine::Log::Warning(std::string("Wheel layout: \"") + name + "\" is not a point");
}

// Fills in the defaults first, then overwrites only what the file supplies, so a missing file or
// entry still gives a complete layout with twelve markers.
Layout LoadLayout() {
  Layout l;
  for (int k = 0; k < 12; ++k) {
    // Slots run clockwise from the top in steps of 30 degrees; 57.29578 turns degrees into
    // radians. Slot 0 is at 90 degrees, (0, 2.2); slot 1 at 60 degrees, about (1.1, 1.91); slot 3
    // at 0 degrees, (2.2, 0).
    const float a = (90.0f - 30.0f * static_cast<float>(k)) / 57.29578f;
    l.markers.push_back({2.2f * std::cos(a), 2.2f * std::sin(a)});
  }
  const auto json = engine::Assets::LoadJson("progression/Wheel");
  if (!json || !json->is_object()) {
    engine::Log::Error("The lucky wheel's layout (progression/Wheel) is missing; its defaults are used");
    return l;
  }
  const engine::JsonValue& j = *json;
  if (j.contains("board")) {
    Point(j["board"], "at", l.boardAt);
    Point(j["board"], "size", l.boardSize);
    l.boardRestY = engine::Json::GetFloat(j["board"], "restY", l.boardRestY);
  }
  if (j.contains("wheel")) {
    Point(j["wheel"], "at", l.wheelAt);
    l.radius = engine::Json::GetFloat(j["wheel"], "radius", l.radius);
  }
  Point(j, "pointer", l.pointer);
  if (j.contains("markers")) {
    std::vector<Vector2> markers;
    // The list is taken whole or not at all: BuildWheel indexes twelve markers, and mixing file
    // points with defaults would break the ring.
    bool ok = j["markers"].is_array() && j["markers"].size() == 12;
    if (ok)
      for (const engine::JsonValue& m : j["markers"]) {
        Vector2 p;
        // A bad point still gets pushed as a placeholder, but clearing ok discards the whole
        // temporary list below.
        if (!ReadPoint(m, p)) ok = false;
        markers.push_back(p);
      }
    if (ok) {
      l.markers = markers;
    } else {
      engine::Log::Warning("Wheel layout: \"markers\" is not a list of twelve points; the defaults are used");
    }
  }
  // Any text other than "Arrow" gives Circle, and any direction other than "CounterClockwise"
  // gives Clockwise, with no warning for a misspelling.
  const std::string rotate = engine::Json::GetString(j, "typeRotate", "Circle");
  l.typeRotate = rotate == "Arrow" ? TypeRotate::Arrow : TypeRotate::Circle;
  l.direction = engine::Json::GetString(j, "direction", "Clockwise") == "CounterClockwise"
                    ? DirecRotate::CounterClockwise
                    : DirecRotate::Clockwise;
  // The clamps keep speed and its increase above zero whatever the file says: a speedMax of 0
  // becomes 0.1 and 200 becomes 90. condisionT1 is taken as written.
  l.speedMax = std::clamp(engine::Json::GetFloat(j, "speedMax", l.speedMax), 0.1f, 90.0f);
  l.tSpeedIncrease = std::clamp(engine::Json::GetFloat(j, "tSpeedIncrease", l.tSpeedIncrease), 0.01f, 10.0f);
  l.condisionT1 = engine::Json::GetFloat(j, "condisionT1", l.condisionT1);
  // At least one click is kept, so 0 or a negative number in the file becomes 1.
  l.numberClickRotateMax = std::max(1, engine::Json::GetInt(j, "numberClickRotateMax", l.numberClickRotateMax));
  l.ticketOffer = engine::Json::GetString(j, "ticketOffer", l.ticketOffer);
  if (j.contains("openButton")) {
    Point(j["openButton"], "at", l.openAt);
    l.openSide = engine::Json::GetFloat(j["openButton"], "side", l.openSide);
  }
  return l;
}

std::shared_ptr<const engine::Sprite> Art(const std::string& name, const Color& plain) {
  return GameArt::Backdrop("Art/Rewards/" + name, ColourSprite(plain));
}

engine::SpriteRenderer* Sheet(GameObject* parent, const std::string& name, Vector3 at, float side,
                              const std::shared_ptr<const engine::Sprite>& sprite, int order) {
  return LoadoutArt::Picture(parent, name, at, sprite, side, order);
}

std::shared_ptr<const engine::Sprite> ItemPicture(int id) {
  return GameArt::Backdrop(GameArt::Item(id), ColourSprite(LoadoutArt::ItemColour(id)));
}

// Works only on buttons that have a child named "Text" with a TextInObj on it, as the result of
// Find is used directly.
TextInObj* ButtonText(Event_Button* b) {
  return b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

// Gives the button a component that holds its collider, face and caption together, so its state
// can be switched as one. The button needs a child named "Face" with a sprite renderer, besides
// the "Text" child.
CheckOnOffBtn* OnOff(Event_Button* b) {
  auto* onOff = b->gameObject->AddComponent<CheckOnOffBtn>();
  onOff->boxBtn = b->gameObject->GetComponent<engine::BoxCollider2D>();
  onOff->arrSrBtn = {b->gameObject->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>()};
  onOff->arrTexNameBtn = {ButtonText(b)};
  return onOff;
}

// The badge starts hidden and is returned so that the owning component can show it. Its order, kO
// + 12, puts it over the button's own labels at kO + 7.
GameObject* Badge(GameObject* parent, Vector3 at) {
  GameObject* badge = Box(parent, "Notice", at, {0.32f, 0.32f}, kRed, kO + 12)->gameObject;
  badge->SetActive(false);
  return badge;
}

// The component sits on the root and the visible parts under the child "ShowItem", so hiding that
// child leaves the component active.
void BuildPopUp() {
  GameObject* root = GameObject::Create("Sub_ShowRewarItem");
  auto* popup = root->AddComponent<Sub_ShowRewarItem>();
  GameObject* show = Child(root, "ShowItem");
  Box(show, "Back", {0, 0, 0.02f}, {1.6f, 1.6f}, {0.08f, 0.1f, 0.16f, 0.92f}, kOrderBoardTop + 90);
  popup->srItem = Sheet(show, "Item", {0, 0.15f, 0}, 1.0f, ItemPicture(1), kOrderBoardTop + 91);
  popup->texNumberItem = Label(show, "Number", {0, -0.55f, -0.01f}, 0.32f, "", kOrderBoardTop + 92, kGold);
  // Item ids start at 1 and the list at 0, so the picture of item id is at index id - 1: item 1 at
  // 0, item 14 at 13.
  for (int id = 1; id <= 14; ++id) popup->arrSprItem.push_back(ItemPicture(id));
  popup->traShowItem = show;
}

}  // namespace

// Creates the pop-up and the whole board, linking components as soon as both ends exist. The
// control is made before the wheel and the buttons because each of them stores a pointer to it.
void BuildWheel() {
  const Layout l = LoadLayout();
  BuildPopUp();
  GameObject* root = GameObject::Create("Sub_CircleWhell");
  GameObject* board = Child(root, "BoardCircleWhell", false);
  // Placed at its rest height but already at its final x and depth, so the slide set up at the end
  // of this function is purely vertical.
  board->transform->SetPosition({l.boardAt.x, l.boardRestY, -5});
  const Vector2 s = l.boardSize;
  Box(board, "Dim", {0, 0, 0.2f}, {40, 30}, {0, 0, 0, 0.55f}, kO - 1);
  // The border is 0.16 larger than the panel in both directions and lies behind it, leaving a rim
  // 0.08 wide on each side.
  Box(board, "Border", {0, 0, 0.1f}, {s.x + 0.16f, s.y + 0.16f}, kEdge, kO);
  Box(board, "Panel", {0, 0, 0.09f}, s, kPanel, kO + 1);
  // Centre of the right-hand column. With the default width of 13 it is 6.5 - 2.25 = 4.25, so
  // buttons 3.6 wide span 2.45 to 6.05, clear of the wheel, whose right edge is at -2.85 + 3.4 =
  // 0.55.
  const float colX = s.x / 2 - 2.25f;
  Label(board, "Title", {colX - 0.2f, s.y / 2 - 0.6f, -0.1f}, 0.42f, "LUCKY WHEEL", kO + 5, kGold);
  auto* control = board->AddComponent<ControlWhell>();
  control->clipSpin = Clip("WheelSpin");
  control->clipFinish = Clip("WheelStop");
  auto* access = root->AddComponent<Sub_CircleWhell>();
  access->control = control;

  // The wheel: the turning disc with its prizes, the fixed slot markers, the pointer and the
  // spin button at the hub.
  GameObject* wheelObj = Child(board, "CircleWhell");
  wheelObj->transform->SetLocalPosition({l.wheelAt.x, l.wheelAt.y, -0.1f});
  auto* circle = wheelObj->AddComponent<CircleWhell>();
  circle->controlWhell = control;
  circle->typeRotate = l.typeRotate;
  circle->directionRotate = l.direction;
  circle->speedMax = l.speedMax;
  circle->tSpeedIncrease = l.tSpeedIncrease;
  circle->condisionT1 = l.condisionT1;
  circle->numberClickRotateMax = l.numberClickRotateMax;
  // Markers belong to wheelObj and prizes to the disc. Turning the disc therefore carries the
  // prizes past markers that stay put; parenting a marker to the disc would make it turn too.
  GameObject* disc = Child(wheelObj, "Whell");
  Sheet(disc, "Disc", {0, 0, 0}, 2 * l.radius, Art("Wheel", {0.3f, 0.4f, 0.6f, 1}), kO + 3);
  for (int k = 0; k < 12; ++k) {
    const Vector2 m = l.markers[static_cast<size_t>(k)];
    GameObject* marker = Child(wheelObj, "Slot" + std::to_string(k));
    marker->transform->SetLocalPosition({m.x, m.y, -0.05f});
    // Appended in slot order, so the index in this list is the slot number given to GiftOfSlot.
    // The prize below starts on the same point as its marker.
    circle->lisTraPosTarget.emplace_back(marker->transform);
    GameObject* prize = Child(disc, "Prize" + std::to_string(k));
    prize->transform->SetLocalPosition({m.x, m.y, -0.05f});
    // An item takes precedence, then Exp, then Zulon. A gift with an item shows its picture and
    // "1"; one with no item and 50 Exp shows the Exp icon and "50".
    const WheelGift g = ControlWhell::GiftOfSlot(k);
    const char* icon = g.exp > 0 ? "Exp" : "Zulon";
    Sheet(prize, "Icon", {0, 0.12f, 0}, 0.72f,
          g.item > 0 ? ItemPicture(g.item) : engine::Sprite::Load(GameArt::HudIcon(icon)), kO + 5);
    const std::string amount = g.item > 0 ? "1" : std::to_string(g.exp > 0 ? g.exp : g.zulon);
    Label(prize, "Amount", {0, -0.42f, -0.01f}, 0.24f, amount, kO + 6);
  }
  circle->traWhell = disc->transform;
  GameObject* stop = Child(wheelObj, "PosStop");
  // The stop point lies near the rim, at x 3.35 against a radius of 3.4 by default. The pointer
  // picture is shifted 0.35 outwards from it, covering x 3.2 to 4.2.
  stop->transform->SetLocalPosition({l.pointer.x, l.pointer.y, -0.2f});
  circle->posStop = stop->transform;
  Sheet(stop, "Pointer", {0.35f, 0, 0}, 1.0f, Art("WheelPointer", {0.9f, 0.9f, 0.95f, 1}), kO + 8);
  // The spin button sits on the hub; its collider carries the marker the wheel looks for.
  GameObject* spin = Child(wheelObj, "BtnWhell");
  spin->transform->SetLocalPosition({0, 0, -0.3f});
  auto* spinBox = spin->AddComponent<engine::BoxCollider2D>();
  spinBox->SetSize({1.5f, 1.5f});
  spin->AddComponent<Btn_CircleWhell>();
  engine::SpriteRenderer* hub = Sheet(spin, "Hub", {0, 0, 0}, 1.6f, Art("WheelHub", kRed), kO + 9);
  control->texBtnWhell = Label(spin, "Text", {0, 0, -0.05f}, 0.32f, "", kO + 10);
  // Filled in by hand instead of through OnOff, because this object has a "Hub" picture and no
  // "Face" child to look up.
  auto* spinLook = spin->AddComponent<CheckOnOffBtn>();
  spinLook->boxBtn = spinBox;
  spinLook->arrSrBtn = {hub};
  spinLook->arrTexNameBtn = {control->texBtnWhell};
  control->onOffBtnWhell = spinLook;
  control->circleWhellScript = circle;

  // The ticket column.
  TextInObj* tickets = Label(board, "Tickets", {colX, s.y / 2 - 1.5f, -0.1f}, 0.42f, "", kO + 5);
  auto* pulse = tickets->gameObject->AddComponent<ScaleObj>();
  pulse->scaleTarget = 1.2f;
  control->texNumberTickit = tickets;
  control->scaleTextNumberTicket = pulse;
  const Vector2 bs{3.6f, 0.85f};
  // Running height of the column, lowered after each row. With the default board it starts at 4.4
  // - 2.55 = 1.85 and goes on to 0.8, -0.25 and -1.3; buttons 0.85 high at a step of 1.05 leave
  // gaps of 0.2.
  float y = s.y / 2 - 2.55f;
  const float step = 1.05f;

  Event_Button* zulonBtn =
      Button(board, "BtnZulonAddTicket", {colX, y, -0.1f}, bs, kGreen, "", TypePobup::BoardCircleWell, kO + 5);
  Sheet(zulonBtn->gameObject, "Zulon", {-bs.x / 2 + 0.45f, 0, -0.05f}, 0.5f,
        engine::Sprite::Load(GameArt::HudIcon("Zulon")), kO + 7);
  Label(zulonBtn->gameObject, "Plus", {bs.x / 2 - 0.55f, 0, -0.05f}, 0.3f, "+1", kO + 7, kGold);
  control->texBtnZulon = ButtonText(zulonBtn);
  auto* zulon = zulonBtn->gameObject->AddComponent<Btn_ZulonAddTicket>();
  zulon->controlWhell = control;
  zulonBtn->myEvent.Add(zulon, &Btn_ZulonAddTicket::AddTicket);
  // The Zulon and offer buttons hand their state components to the control's list, while the free
  // and video buttons keep theirs in their own components.
  control->arrOnOffBtn.emplace_back(OnOff(zulonBtn));
  y -= step;

  Event_Button* freeBtn =
      Button(board, "BtnTimeAddTicket", {colX, y, -0.1f}, bs, kBlue, "", TypePobup::BoardCircleWell, kO + 5);
  Label(freeBtn->gameObject, "Plus", {bs.x / 2 - 0.55f, 0, -0.05f}, 0.3f, "+1", kO + 7, kGold);
  auto* free = freeBtn->gameObject->AddComponent<Btn_TimeAddTicketFree>();
  free->controlWhell = control;
  auto* count = freeBtn->gameObject->AddComponent<CountTime>();
  // The countdown uses the button's own caption as its text, the same object that OnOff registers
  // below.
  count->texTime = ButtonText(freeBtn);
  free->countTime = count;
  free->onOffThis = OnOff(freeBtn);
  free->objNote = Badge(freeBtn->gameObject, {bs.x / 2 - 0.1f, bs.y / 2 - 0.1f, -0.1f});
  freeBtn->myEvent.Add(free, &Btn_TimeAddTicketFree::AddTicketFree);
  control->btn_TimeAddTicket = free;
  y -= step;

  Event_Button* videoBtn = Button(board, "BtnVideoAddTicket", {colX, y, -0.1f}, bs, kBlue, Tex::VideoAddTicket(),
                                  TypePobup::BoardCircleWell, kO + 5);
  Label(videoBtn->gameObject, "Plus", {bs.x / 2 - 0.55f, 0, -0.05f}, 0.3f, "+1", kO + 7, kGold);
  auto* video = videoBtn->gameObject->AddComponent<Btn_VideoAddTicket>();
  video->controlWhell = control;
  video->onOffBtn = OnOff(videoBtn);
  video->objNote = Badge(videoBtn->gameObject, {bs.x / 2 - 0.1f, bs.y / 2 - 0.1f, -0.1f});
  videoBtn->myEvent.Add(video, &Btn_VideoAddTicket::WatchVideoAddTicket);
  control->btn_VideoAddTicket = video;
  y -= step;

  Event_Button* offerBtn =
      Button(board, "BtnMoneyAddTicket", {colX, y, -0.1f}, bs, kGreen, "", TypePobup::BoardCircleWell, kO + 5);
  // The amount is literal text, not read from the product, so it has to be kept in step with the
  // layout's ticketOffer.
  Label(offerBtn->gameObject, "Plus", {bs.x / 2 - 0.55f, 0, -0.05f}, 0.3f, "+20", kO + 7, kGold);
  auto* offer = offerBtn->gameObject->AddComponent<Btn_MoneyAddTicket>();
  offer->controlWhell = control;
  offer->productId = l.ticketOffer;
  const ProductInfo* product = DataProducts::Find(l.ticketOffer);
  // A product id that is not found leaves the price empty; the button is still built and keeps the
  // id.
  ButtonText(offerBtn)->SetTex(product ? product->price : "");
  control->texBtnOffer = ButtonText(offerBtn);
  offerBtn->myEvent.Add(offer, &Btn_MoneyAddTicket::BuyTicket);
  control->arrOnOffBtn.emplace_back(OnOff(offerBtn));
  y -= step + 0.2f;

  // The video offers of the Exp and Zulon slots, one shown after such a win.
  const int videoSlots[] = {0, 1, 4, 5};
  for (size_t i = 0; i < 4; ++i) {
    const WheelGift g = ControlWhell::GiftOfSlot(videoSlots[i]);
    const std::string text = "VIDEO +" + std::to_string(g.exp > 0 ? g.exp : g.zulon) + (g.exp > 0 ? " Exp" : " Zulon");
    // All four share the same place under the ticket rows, as y is not lowered in this loop, and
    // each starts hidden; two active at once would overlap.
    Event_Button* b = Button(board, "GiftVideo" + std::to_string(i), {colX, y, -0.1f}, bs, kBlue, text,
                             TypePobup::BoardCircleWell, kO + 5);
    auto* gv = b->gameObject->AddComponent<Sub_GiftVideo>();
    b->myEvent.Add(gv, &Sub_GiftVideo::WatchVideo);
    b->gameObject->SetActive(false);
    control->arrGiftVideo[i] = gv;
  }

  Event_Button* close = Button(board, "BtnOff", {s.x / 2 - 0.5f, s.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
                               TypePobup::BoardCircleWell, kO + 6);
  close->myEvent.Add(access, [](Sub_CircleWhell& w) { w.OffCircleWhell(); });
  // Stops the taps that miss the board's buttons; made after them.
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({40, 30});
  // Receives the shown position, while the board itself still waits at boardRestY. The depth of -5
  // matches the one set at the start.
  access->boardMoveScript = BoardSlide(board, {l.boardAt.x, l.boardAt.y, -5});
}

// Reads the layout afresh, so it depends on BuildWheel only for the board's root object.
void BuildWheelButton() {
  const Layout l = LoadLayout();
  Event_Button* b = Button(nullptr, "BtnCircleWhell", {l.openAt.x, l.openAt.y, -3}, {l.openSide, l.openSide}, kBlue, "",
                           TypePobup::None, kOrderScene + 45);
  KeepToSide(b->gameObject);
  // The picture is smaller than the button and raised by 0.15 to leave room for the name: with a
  // side of 1.4 it is 0.95 across and the name sits at y -0.5.
  Sheet(b->gameObject, "Wheel", {0, 0.15f, -0.05f}, l.openSide - 0.45f, Art("Wheel", kGold), kOrderScene + 46);
  auto* open = b->gameObject->AddComponent<BtnOnBoardCircleWhell>();
  open->texCircleWhell = Label(b->gameObject, "Name", {0, -l.openSide / 2 + 0.2f, -0.1f}, 0.22f, "", kOrderScene + 48);
  open->objNote = Box(b->gameObject, "Notice", {l.openSide / 2 - 0.12f, l.openSide / 2 - 0.12f, -0.12f}, {0.34f, 0.34f},
                      kRed, kOrderScene + 49)
                      ->gameObject;
  open->objNote->SetActive(false);
  // The name must match the root created in BuildWheel. If no such object exists, subWhell is not
  // assigned here and the button is still built.
  if (GameObject* root = engine::Engine::Find("Sub_CircleWhell"))
    open->subWhell = root->GetComponent<Sub_CircleWhell>();
  b->myEvent.Add(open, &BtnOnBoardCircleWhell::ChooseThis);
}

}  // namespace game::WheelScene
