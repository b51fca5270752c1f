/*
 * Builds the five reward boards of the map screen (daily gift, daily play, quests, star-total
 * gifts, gift map) and connects the buttons that open them. Each board function reads a layout
 * file, makes a named root object for the board's scripts, hangs the framed board under it at its
 * rest height and stores the widgets in the scripts' fields. The Wire functions later find those
 * roots by name and tie an open button to the board's script, directly or, for the gift map,
 * through a GiftPlay on the button. BuildBoards therefore has to run before BuildButtons, and the
 * bottom-row buttons looked up by name must exist by then. The two passes share nothing but object
 * names and the layout files, which are loaded again for the second pass.
 */
#include "game/scenes/DailyScene.h"

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/CheckOnOffBtn.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_DailyGift.h"
#include "game/progression/dailyplay/Sub_DailyPlay.h"
#include "game/progression/Data_GiftStar.h"
#include "game/progression/Sub_BoardGiftStar.h"
#include "game/progression/giftmap/GiftPlay.h"
#include "game/progression/quest/Quest.h"
#include "game/foundation/time/CountTime.h"
#include "game/presentation/screen/SetScaleObj.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::DailyScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace SceneKit::ShopColours;

namespace {

// Base sorting order of the boards. The pieces stack relative to it, from the dimmed screen at kO
// - 1 up to the mark of a claim button's badge at kO + 13, so a new piece needs an order between
// its neighbours'.
constexpr int kO = kOrderBoardTop + 20;
const Color kCell{0.19f, 0.24f, 0.35f, 1};
const Color kGrey{0.4f, 0.42f, 0.46f, 1};

// A board's layout file, or an empty object (one log line) when it is missing.
engine::JsonValue LoadLayout(const std::string& name) {
  // A file that loads but whose top level is not an object counts as missing too. The result is a
  // copy, so the caller owns its layout and may keep references into it while that local lives.
  const auto json = engine::Assets::LoadJson("progression/" + name);
  if (json && json->is_object()) return *json;
  engine::Log::Error("The layout progression/" + name + " is missing; its defaults are used");
  return engine::JsonValue::object();
}

const engine::JsonValue& Section(const engine::JsonValue& j, const char* name) {
  // The fallback is static because the function returns a reference, which must outlive the call.
  // A result taken from j is valid only as long as j itself, so callers keep the layout in a local
  // of their own.
  static const engine::JsonValue empty = engine::JsonValue::object();
  return j.contains(name) && j[name].is_object() ? j[name] : empty;
}

Vector2 Point(const engine::JsonValue& obj, const char* name, Vector2 fallback) {
  // An absent key is normal and falls back silently; a key that is present but is not an array of
  // exactly two numbers is logged, as that points to a mistake in the layout file.
  if (!obj.contains(name)) return fallback;
  const engine::JsonValue& p = obj[name];
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
    engine::Log::Warning(std::string("Board layout: \"") + name + "\" is not a point");
    return fallback;
  }
  return {p[0].get<float>(), p[1].get<float>()};
}

float Number(const engine::JsonValue& obj, const char* name, float fallback) {
  return engine::Json::GetFloat(obj, name, fallback);
}

// What the builders need once the board exists: the root for scripts that are not part of the
// sliding panel, the board as parent of the widgets, its size for placing things against the
// edges, and the point where the board stops when shown.
struct Frame {
  GameObject* root;
  GameObject* board;
  Vector2 size;
  Vector3 onScreen;
};

// The board object resting above the screen under its access point's root, framed, with a
// dimmed screen behind it.
Frame MakeBoard(const std::string& rootName, const std::string& boardName, const engine::JsonValue& layout,
                Vector2 defaultSize) {
  const engine::JsonValue& b = Section(layout, "board");
  const Vector2 at = Point(b, "at", {0, -0.2f});
  const Vector2 size = Point(b, "size", defaultSize);
  // The board is created at this height and later slides to the "at" point. With the defaults it
  // rests at y 12 and is shown at y -0.2, keeping the same x, so only the height differs between
  // the two.
  const float restY = Number(b, "restY", 12);
  GameObject* root = GameObject::Create(rootName);
  GameObject* board = Child(root, boardName, false);
  board->transform->SetPosition({at.x, restY, -5});
  // The three boxes are children of the board and so travel with it. The border is 0.16 larger
  // than the panel in both directions, which leaves an edge 0.08 wide all round: a 13.2 by 8.3
  // panel gets a 13.36 by 8.46 border behind it.
  Box(board, "Dim", {0, 0, 0.2f}, {40, 30}, {0, 0, 0, 0.55f}, kO - 1);
  Box(board, "Border", {0, 0, 0.1f}, {size.x + 0.16f, size.y + 0.16f}, kEdge, kO);
  Box(board, "Panel", {0, 0, 0.09f}, size, kPanel, kO + 1);
  return {root, board, size, {at.x, at.y, -5}};
}

// Stops the taps that miss the board's buttons; made after them.
void Blocker(GameObject* board) { Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({40, 30}); }

// Makes a red "!" marker and returns it hidden; the caller stores it in a script's field so that
// the script can switch it on. It takes up two sorting orders, the given one for the box and the
// next for the mark.
GameObject* Badge(GameObject* parent, Vector3 at, int order) {
  // The box is scaled to its size; the mark beside it keeps its own.
  GameObject* badge = Child(parent, "Notice");
  badge->transform->SetLocalPosition(at);
  Box(badge, "Back", {0, 0, 0}, {0.36f, 0.36f}, kRed, order);
  Label(badge, "Mark", {0, 0, -0.01f}, 0.3f, "!", order + 1);
  badge->SetActive(false);
  return badge;
}

// A hollow rectangle of four bars.
GameObject* Outline(GameObject* parent, const std::string& name, Vector2 size, float thick, const Color& c,
                    int order) {
  // The bars are centred on the edges of the given size, so the outline reaches half a thickness
  // outside it and half inside. The top and bottom bars are longer by one thickness to fill the
  // corners. For size 1.68 and thickness 0.12 the outer width is 1.8 and the clear width inside
  // 1.56.
  GameObject* o = Child(parent, name);
  Box(o, "Top", {0, size.y / 2, 0}, {size.x + thick, thick}, c, order);
  Box(o, "Bottom", {0, -size.y / 2, 0}, {size.x + thick, thick}, c, order);
  Box(o, "Left", {-size.x / 2, 0, 0}, {thick, size.y}, c, order);
  Box(o, "Right", {size.x / 2, 0, 0}, {thick, size.y}, c, order);
  return o;
}

// Pairs the item's art with a plain sprite in that item's colour, both picked by the same id.
std::shared_ptr<const engine::Sprite> ItemPicture(int id) {
  return GameArt::Backdrop(GameArt::Item(id), ColourSprite(LoadoutArt::ItemColour(id)));
}

std::shared_ptr<const engine::Sprite> Icon(const char* name) { return engine::Sprite::Load(GameArt::HudIcon(name)); }

// Item ids start at 1 while the list starts at 0, so the picture of item id sits at index id - 1:
// item 8 is at index 7. The scripts that receive the list depend on this order.
std::vector<std::shared_ptr<const engine::Sprite>> ItemPictures() {
  std::vector<std::shared_ptr<const engine::Sprite>> v;
  for (int id = 1; id <= 8; ++id) v.push_back(ItemPicture(id));
  return v;
}

// Gets the label of a button by the child name "Text". The lookup is dereferenced directly, so
// pass only buttons that have this child; here it is used on buttons fresh from Button, including
// those created with an empty text.
TextInObj* ButtonText(Event_Button* b) {
  return b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

// Like ButtonText, but for the child "Face". Scripts keep this renderer to swap the button's
// picture according to its state.
engine::SpriteRenderer* ButtonFace(Event_Button* b) {
  return b->gameObject->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
}

// Places the X by the board's size, so it stays in the top right corner when the layout changes
// that size; on a 13.2 by 8.3 board it lands at (6.1, 3.7). The caller still has to add the
// handler that closes its board.
Event_Button* CloseButton(const Frame& f, TypePobup kind) {
  return Button(f.board, "BtnOff", {f.size.x / 2 - 0.5f, f.size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
                kind, kO + 6);
}

// One of the map screen's bottom-row buttons made live for its board, with its badge.
Event_Button* LiveButton(const std::string& name, GameObject** badge) {
  // The name usually comes from the layout file, so it may match no object, or one without an
  // Event_Button. Both cases give null and leave *badge untouched, which is why callers set their
  // badge pointer to null first.
  GameObject* obj = engine::Engine::Find(name);
  Event_Button* b = obj ? obj->GetComponent<Event_Button>() : nullptr;
  if (!b) {
    engine::Log::Error("The map screen has no button " + name);
    return nullptr;
  }
  // Switches on a button that has an on/off script; one without that script is used as it is.
  if (auto* onOff = obj->GetComponent<CheckOnOffBtn>()) onOff->OnOffBtn(true);
  if (badge) *badge = Badge(obj, {0.8f, 0.12f, -0.1f}, kOrderScene + 49);
  return b;
}

// The access point on a board's root, made earlier in this scene.
template <class T>
T* Root(const std::string& name) {
  // Gives null both when the root is not in the scene and when it lacks the script, so the caller
  // has a single check to make.
  GameObject* root = engine::Engine::Find(name);
  return root ? root->GetComponent<T>() : nullptr;
}

// Looks below the given parent, unlike engine::Engine::Find, so a name such as "Quest1" is
// resolved inside its own board.
GameObject* Find(GameObject* parent, const std::string& path) {
  engine::Transform* t = parent->transform->Find(path);
  return t ? t->gameObject : nullptr;
}

// --- daily gift ---

void BuildDailyGiftBoard() {
  const engine::JsonValue layout = LoadLayout("DailyGift");
  Frame f = MakeBoard("Sub_DailyGift", "BoardDailyGift", layout, {13.2f, 8.3f});
  // g and side refer into layout (or to the shared empty object), so layout must stay alive until
  // the last value is read from them.
  const engine::JsonValue& g = Section(layout, "grid");
  const Vector2 first = Point(g, "first", {-5.55f, 2.75f});
  const Vector2 cellSize = Point(g, "cell", {1.6f, 1.28f});
  const engine::JsonValue& side = Section(layout, "side");
  const float sideX = Number(side, "x", 5.2f);
  const float sideW = Number(side, "width", 2.4f);

  // The access script and the notice script go on the root, while the grid control goes on the
  // board itself. The access script holds references to the others, so the wiring pass needs to
  // find only this one.
  auto* access = f.root->AddComponent<Sub_DailyGift>();
  auto* notice = f.root->AddComponent<Notice_DailyGift>();
  access->noticeDailyGiftScript = notice;
  auto* control = f.board->AddComponent<UI_DailyGiftControl>();
  control->disX = Number(g, "disX", 1.7f);
  control->disY = Number(g, "disY", 1.4f);
  // The order of these pictures is a contract with the scripts that index the list: Zulon at 0,
  // Exp at 1.
  control->arrSprGift = {Icon("Zulon"), Icon("Exp")};
  control->arrSprItem = ItemPictures();
  access->uiControl = control;

  // Left blank here and fetched again by the name "Title" further down, when the receive script
  // gets its heading; renaming it means changing both places.
  Label(f.board, "Title", {-1.3f, f.size.y / 2 - 0.55f, -0.1f}, 0.46f, "", kO + 5, kGold);
  GameObject* grid = Child(f.board, "ParentDaily");
  // The cells are placed relative to this parent, whose origin is the centre of day 1's cell, so
  // moving "first" in the layout shifts the whole grid.
  grid->transform->SetLocalPosition({first.x, first.y, -0.1f});
  control->grid = grid;
  // Fills rows of six from the top left, with the remainder giving the column and the integer
  // quotient the row. Index 8 (day 9) gets column 2 and row 1, so with the default spacing it sits
  // at (3.4, -1.4) from the first cell. The names count from 1, dayIndex from 0.
  for (int i = 0; i < Data_DailyGift::kNumberDay; ++i) {
    GameObject* c = Child(grid, "Day" + std::to_string(i + 1));
    c->transform->SetLocalPosition(
        {control->disX * static_cast<float>(i % 6), -control->disY * static_cast<float>(i / 6), 0});
    Box(c, "BG", {0, 0, 0.02f}, cellSize, kCell, kO + 2);
    auto* cell = c->AddComponent<UI_DailyGift>();
    cell->dayIndex = i;
    cell->control = control;
    cell->texNameDay = Label(c, "NameDay", {0, cellSize.y / 2 - 0.2f, -0.01f}, 0.2f, "", kO + 5, kDim);
    cell->srGift = LoadoutArt::Picture(c, "Gift", {0, 0.0f, -0.01f}, nullptr, 0.52f, kO + 4);
    cell->texGift = Label(c, "TexGift", {0, -cellSize.y / 2 + 0.2f, -0.01f}, 0.22f, "", kO + 5, kGold);
    GameObject* tick = Child(c, "Received");
    tick->transform->SetLocalPosition({cellSize.x / 2 - 0.25f, cellSize.y / 2 - 0.25f, -0.05f});
    Box(tick, "Back", {0, 0, 0}, {0.36f, 0.36f}, kGreen, kO + 6);
    Label(tick, "Mark", {0, 0, -0.01f}, 0.3f, "✓", kO + 7);
    tick->SetActive(false);
    cell->objReceived = tick;
    // Appended in day order, so a cell's position in the list equals its dayIndex.
    control->cells.emplace_back(cell);
  }

  auto* receive = f.board->AddComponent<ReceiveGift>();
  access->receiveGift = receive;
  receive->uiControl = control;
  receive->noticeScript = notice;
  receive->texNameBoard = f.board->transform->Find("Title")->gameObject->GetComponent<TextInObj>();
  receive->texContent = Label(f.board, "Content", {sideX, 2.6f, -0.1f}, 0.2f, "", kO + 5, kDim);
  // The two outlines belong to the board and not to a cell, so one of each is enough for the whole
  // grid. Both start hidden. The gold one is slightly larger than a cell and the blue one slightly
  // smaller.
  GameObject* marker = Outline(f.board, "ReceiveGift", {cellSize.x + 0.08f, cellSize.y + 0.08f}, 0.12f, kGold, kO + 8);
  marker->SetActive(false);
  receive->traReceiveGift = marker;
  GameObject* next = Outline(f.board, "NextDayReceive", {cellSize.x - 0.04f, cellSize.y - 0.04f}, 0.08f,
                             {0.45f, 0.75f, 1.0f, 1}, kO + 8);
  next->SetActive(false);
  receive->traNextDayReceive = next;

  // A flat face, so its two pictures (claimable, not) fill the button alike.
  Event_Button* claim = Button(f.board, "BtnReceive", {sideX, 0.9f, -0.1f}, {sideW, 1.0f}, kCell, "",
                               TypePobup::BoardDailyGift, kO + 5);
  receive->texTimeRemain = ButtonText(claim);
  receive->srThis = ButtonFace(claim);
  // The button is created with the dark cell colour; white lets the green and grey pictures below
  // show in their own colours.
  ButtonFace(claim)->SetColor(Color::White());
  // Index 0 is the claimable look and index 1 the other one.
  receive->arrSpr = {ColourSprite(kGreen), ColourSprite(kGrey)};
  notice->objNoticeBtnReceive = Badge(claim->gameObject, {sideW / 2 - 0.2f, 0.28f, -0.1f}, kO + 12);
  claim->myEvent.Add(receive, &ReceiveGift::ChooseThis);

  // The video button starts hidden, and the receive script gets its Sub_GiftVideo, so that script
  // has the means to bring it up. Its own click goes to WatchVideo without passing through the
  // receive script.
  Event_Button* video = Button(f.board, "GiftVideo", {sideX, -0.6f, -0.1f}, {sideW, 0.8f}, kBlue, "VIDEO x2",
                               TypePobup::BoardDailyGift, kO + 5);
  auto* gv = video->gameObject->AddComponent<Sub_GiftVideo>();
  video->myEvent.Add(gv, &Sub_GiftVideo::WatchVideo);
  video->gameObject->SetActive(false);
  receive->giftVideo = gv;

  Event_Button* close = CloseButton(f, TypePobup::BoardDailyGift);
  close->myEvent.Add(access, &Sub_DailyGift::OffMoveBoard);
  Blocker(f.board);
  // Built last, when the board stands at its rest position; the frame's onScreen point is passed
  // as the place to slide to.
  access->moveBoardDailyScript = BoardSlide(f.board, f.onScreen);
}

void WireDailyGiftButton() {
  // The second pass needs only "openButton" from this file, here the name of an existing button.
  const engine::JsonValue layout = LoadLayout("DailyGift");
  GameObject* badge = nullptr;
  Event_Button* open = LiveButton(engine::Json::GetString(layout, "openButton", "BtnDailyGift"), &badge);
  Sub_DailyGift* access = Root<Sub_DailyGift>("Sub_DailyGift");
  // Without the button or the board no handler is added, and the rest of the screen is still
  // built.
  if (!open || !access) return;
  access->evenButton = open;
  // Notice_DailyGift looks after two badges: this one on the open button and the one on the
  // board's claim button, which was set when the board was built.
  if (Notice_DailyGift* n = access->noticeDailyGiftScript.Get()) n->objNoticeBtnTab = badge;
  open->myEvent.Add(access, &Sub_DailyGift::Appear);
  // Added once the click handler is in place, and pointed at the same button the player taps.
  open->gameObject->AddComponent<OpenDailyGiftWhenStart>()->evenButtonScript = open;
}


// --- daily play ---

void BuildDailyPlayBoard() {
  const engine::JsonValue layout = LoadLayout("DailyPlay");
  Frame f = MakeBoard("Sub_DailyPlay", "BoardDailyPlay", layout, {13.0f, 8.6f});
  // The scripts form a chain: the access script on the root refers to the control, and the control
  // to the board's texts. The cells made below are added to the control's list.
  auto* access = f.root->AddComponent<Sub_DailyPlay>();
  auto* notice = f.root->AddComponent<Notice_DailyPlay>();
  access->noticeScript = notice;
  auto* control = f.board->AddComponent<DailyPlay_Control>();
  access->dailyPlayControlScript = control;
  auto* ui = f.board->AddComponent<DailyPlay_UIBoard>();
  control->dailyPlayUIBoardScript = ui;

  // With the defaults the bar runs from x -6.0 to 0.4, and the day's texts are centred over its
  // middle at -2.8. The weekly texts have a column of their own at weekX.
  const engine::JsonValue& bar = Section(layout, "dayBar");
  const Vector2 barAt = Point(bar, "at", {-6.0f, 1.35f});
  const float barLength = Number(bar, "length", 6.4f);
  const float barHeight = Number(bar, "height", 0.34f);
  const float weekX = Number(layout, "weekX", 4.3f);
  const float top = f.size.y / 2;
  ui->texNameBoard = Label(f.board, "Title", {0, top - 0.55f, -0.1f}, 0.46f, "", kO + 5, kGold);
  ui->texNameDaily = Label(f.board, "NameDaily", {barAt.x + barLength / 2, top - 1.45f, -0.1f}, 0.36f, "", kO + 5);
  ui->texContent = Label(f.board, "Content", {barAt.x + barLength / 2, top - 2.1f, -0.1f}, 0.24f, "", kO + 5, kDim);
  ui->texNameWeek = Label(f.board, "NameWeek", {weekX, top - 1.45f, -0.1f}, 0.36f, "", kO + 5);
  ui->texContentWeek = Label(f.board, "ContentWeek", {weekX, top - 2.1f, -0.1f}, 0.26f, "", kO + 5, kDim);
  ui->texTimeWeek = Label(f.board, "TimeWeek", {weekX, top - 2.7f, -0.1f}, 0.26f, "", kO + 5, kGold);
  // The day bar fills from its left end: the fill hangs off a pivot there.
  Box(f.board, "DayBarBG", {barAt.x + barLength / 2, barAt.y, -0.05f}, {barLength + 0.1f, barHeight + 0.1f},
      {0.06f, 0.08f, 0.12f, 1}, kO + 2);
  GameObject* pivot = Child(f.board, "DayBar");
  pivot->transform->SetLocalPosition({barAt.x, barAt.y, -0.08f});
  Box(pivot, "Fill", {barLength / 2, 0, 0}, {barLength, barHeight}, kGreen, kO + 3);
  ui->tra_Scale = pivot->transform;
  // Marks 1, 2 and 4 wins on a bar whose full length stands for 4. With the default bar the marks
  // fall at x -4.4, -2.8 and 0.4, since each win is worth 1.6.
  for (int wins : {1, 2, 4})
    Box(f.board, "Tick" + std::to_string(wins),
        {barAt.x + barLength * static_cast<float>(wins) / 4.0f, barAt.y, -0.1f}, {0.06f, barHeight + 0.2f}, kGold,
        kO + 4);

  // The first three default cells stand under the bar's three marks, and the last two lie evenly
  // on either side of the default weekX of 4.3. A layout that moves the bar or the weekly column
  // should therefore move the cells as well.
  std::vector<Vector2> at = {{-4.4f, -1.25f}, {-2.8f, -1.25f}, {0.4f, -1.25f}, {3.4f, -1.25f}, {5.2f, -1.25f}};
  // The list is used only if it has exactly five entries. Within such a list an entry that is not
  // a pair of numbers keeps its default place without a message; a list of another length is
  // dropped as a whole with a warning.
  if (layout.contains("cells") && layout["cells"].is_array() && layout["cells"].size() == 5) {
    for (size_t k = 0; k < 5; ++k) {
      const engine::JsonValue& p = layout["cells"][k];
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        at[k] = {p[0].get<float>(), p[1].get<float>()};
    }
  } else if (layout.contains("cells")) {
    engine::Log::Warning("Daily play layout: \"cells\" is not a list of five points; the defaults are used");
  }
  const Vector2 cs = Point(layout, "cellSize", {1.5f, 2.1f});
  // This empty slot has to be added before the loop, because it shifts the gift badges to indexes
  // 1 to 5 and keeps index 0 for the wiring pass.
  notice->arrObjNotice.emplace_back();  // the open button's, set with the button
  for (size_t k = 0; k < 5; ++k) {
    // The id serves two purposes: it identifies the gift to its cell and is also printed as the
    // number of wins it takes.
    const int id = DailyPlay_Data::kGiftIds[k];
    // The cell itself is the button, made at full cell size, so a tap anywhere on it tries to
    // claim the gift.
    Event_Button* b = Button(f.board, "Gift" + std::to_string(id), {at[k].x, at[k].y, -0.1f}, cs, kCell, "",
                             TypePobup::DailyPlay, kO + 3);
    GameObject* c = b->gameObject;
    auto* cell = c->AddComponent<DailyPlay_UIGift>();
    cell->indexThis = id;
    cell->boxThis = c->GetComponent<engine::BoxCollider2D>();
    Label(c, "Wins", {0, cs.y / 2 - 0.3f, -0.05f}, 0.24f, std::to_string(id) + " " + Tex::Win(), kO + 6, kGold);
    LoadoutArt::Picture(c, "IconZulon", {-0.45f, 0.05f, -0.05f}, Icon("Zulon"), 0.4f, kO + 6);
    cell->texZulon = Label(c, "TexZulon", {0.25f, 0.05f, -0.05f}, 0.24f, "", kO + 6);
    LoadoutArt::Picture(c, "IconExp", {-0.45f, -0.5f, -0.05f}, Icon("Exp"), 0.4f, kO + 6);
    cell->texExp = Label(c, "TexExp", {0.25f, -0.5f, -0.05f}, 0.24f, "", kO + 6);
    // The shade is drawn above the icons and amounts (kO + 6) but below the tick (kO + 8) and the
    // badge (kO + 10), so those two stay bright on a darkened cell.
    GameObject* dark = Box(c, "Dark", {0, 0, -0.08f}, cs, {0, 0, 0, 0.55f}, kO + 7)->gameObject;
    dark->SetActive(false);
    cell->objDark = dark;
    GameObject* tick = Child(c, "V");
    tick->transform->SetLocalPosition({cs.x / 2 - 0.25f, -cs.y / 2 + 0.25f, -0.1f});
    Box(tick, "Back", {0, 0, 0}, {0.4f, 0.4f}, kGreen, kO + 8);
    Label(tick, "Mark", {0, 0, -0.01f}, 0.32f, "✓", kO + 9);
    tick->SetActive(false);
    cell->objV = tick;
    notice->arrObjNotice.emplace_back(Badge(c, {cs.x / 2 - 0.2f, cs.y / 2 - 0.2f, -0.12f}, kO + 10));
    b->myEvent.Add(cell, &DailyPlay_UIGift::ReceiveGift);
    // Hangs on the board and not in the cell, just below it: with the default sizes its centre is
    // at y -2.75, which leaves a gap of 0.15 under the cell.
    Event_Button* video = Button(f.board, "GiftVideo" + std::to_string(id), {at[k].x, at[k].y - cs.y / 2 - 0.45f, -0.1f},
                                 {cs.x, 0.6f}, kBlue, "VIDEO x2", TypePobup::DailyPlay, kO + 5);
    auto* gv = video->gameObject->AddComponent<Sub_GiftVideo>();
    video->myEvent.Add(gv, &Sub_GiftVideo::WatchVideo);
    video->gameObject->SetActive(false);
    cell->giftVideo = gv;
    // Follows the order of kGiftIds, so entry k here and badge k + 1 in the notice list belong to
    // the same gift.
    control->arrDailyPlay_UIGift.emplace_back(cell);
  }
  Event_Button* close = CloseButton(f, TypePobup::DailyPlay);
  close->myEvent.Add(access, &Sub_DailyPlay::OffMoveBoard);
  Blocker(f.board);
  access->moveBoardSetting = BoardSlide(f.board, f.onScreen);
}

void WireDailyPlayButton() {
  const engine::JsonValue layout = LoadLayout("DailyPlay");
  GameObject* badge = nullptr;
  Event_Button* open = LiveButton(engine::Json::GetString(layout, "openButton", "BtnPlayDaily"), &badge);
  Sub_DailyPlay* access = Root<Sub_DailyPlay>("Sub_DailyPlay");
  if (!open || !access) return;
  access->evenButton = open;
  // Fills the slot reserved while the board was built. The emptiness check guards the index in
  // case that slot was never added.
  if (Notice_DailyPlay* n = access->noticeScript.Get(); n && !n->arrObjNotice.empty()) n->arrObjNotice[0] = badge;
  open->myEvent.Add(access, &Sub_DailyPlay::OpenDailyPlay);
}

// --- star-total gifts ---

void BuildGiftStarBoard() {
  const engine::JsonValue layout = LoadLayout("GiftStar");
  Frame f = MakeBoard("Sub_BoardGiftStar", "BoardGiftStar", layout, {12.0f, 9.2f});
  // The access script only opens and closes the board; the rows report to the controller.
  auto* access = f.root->AddComponent<Sub_BoardGiftStar>();
  // The controller starts with the screen, so the open button's badge is right before the
  // board is first opened.
  auto* control = f.root->AddComponent<GiftStar_Controller>();
  control->texNameBoad = Label(f.board, "Title", {0, f.size.y / 2 - 0.55f, -0.1f}, 0.36f, "", kO + 5, kGold);
  GameObject* rows = Child(f.board, "ParentGiftStar");
  control->traParentObjGiftStar = rows->transform;
  const float firstY = Number(layout, "firstRowY", 2.85f);
  const float step = Number(layout, "rowStep", 0.92f);
  const float w = f.size.x - 0.8f;
  // The number of rows comes from the data, while the board height and the row step come from the
  // layout, so adding gifts may call for a smaller "rowStep". With the defaults, row 3 sits at y
  // 2.85 - 3 * 0.92 = 0.09.
  for (int i = 0; i < Data_GiftStar::GetNumberGiftStar(); ++i) {
    GameObject* r = Child(rows, "GiftStar" + std::to_string(i));
    r->transform->SetLocalPosition({0, firstY - step * static_cast<float>(i), -0.1f});
    Box(r, "BG", {0, 0, 0.02f}, {w, step - 0.12f}, kCell, kO + 2);
    auto* row = r->AddComponent<GiftStar>();
    row->indexGiftStar = i;
    row->giftStar_Controller = control;
    LoadoutArt::Picture(r, "Star", {-w / 2 + 0.4f, 0, -0.02f}, Icon("Star"), 0.45f, kO + 4);
    row->texConditionStar = Label(r, "Condition", {-w / 2 + 1.45f, 0, -0.02f}, 0.24f, "", kO + 5);
    // Row parts are measured from the row's left edge. On the default board w is 11.2, so the bar
    // runs from x -3.2 to 0.8, the Zulon icon follows at 1.35 and the button is centred at 4.5.
    const float barLeft = -w / 2 + 2.4f, barLength = 4.0f;
    Box(r, "BarBG", {barLeft + barLength / 2, 0, -0.01f}, {barLength + 0.08f, 0.3f}, {0.06f, 0.08f, 0.12f, 1}, kO + 3);
    // As with the day bar, the fill is offset by half its length from a pivot at the left end, so
    // scaling the pivot in x makes the bar grow to the right.
    GameObject* pivot = Child(r, "Bar");
    pivot->transform->SetLocalPosition({barLeft, 0, -0.02f});
    Box(pivot, "Fill", {barLength / 2, 0, 0}, {barLength, 0.22f}, kGold, kO + 4);
    row->scaleObj = pivot->AddComponent<SetScaleObj>();
    GameObject* zulon = Child(r, "Zulon");
    zulon->transform->SetLocalPosition({barLeft + barLength + 0.55f, 0, -0.02f});
    LoadoutArt::Picture(zulon, "Icon", {0, 0, 0}, Icon("Zulon"), 0.42f, kO + 4);
    row->texGift = Label(zulon, "TexGift", {0.75f, 0, 0}, 0.26f, "", kO + 5, kGold);
    // Points to the Zulon group of this row, so the place it marks follows the row.
    row->traPosAppearZulon = zulon->transform;
    Event_Button* b = Button(r, "BtnReceive", {w / 2 - 1.1f, 0, -0.05f}, {1.9f, step - 0.3f}, kGreen, "",
                             TypePobup::BoardGiftStar, kO + 5);
    // The row keeps the button's text, face and collider so that it can change how the button
    // looks and whether it takes taps.
    row->texNameBtn = ButtonText(b);
    row->srBtn = ButtonFace(b);
    row->boxBtn = b->gameObject->GetComponent<engine::BoxCollider2D>();
    b->myEvent.Add(row, &GiftStar::ChooseThis);
  }
  Event_Button* close = CloseButton(f, TypePobup::BoardGiftStar);
  close->myEvent.Add(access, &Sub_BoardGiftStar::OffBoard);
  Blocker(f.board);
  access->moveBoard = BoardSlide(f.board, f.onScreen);
}

// A square side button of the map screen with a picture and a name under it.
Event_Button* SideButton(const std::string& name, const engine::JsonValue& layout, Vector2 defaultAt,
                         const std::shared_ptr<const engine::Sprite>& picture, TextInObj** label) {
  // In these layouts "openButton" is an object with a position and a size, whereas the daily gift,
  // daily play and quest layouts use the same key for the name of an existing button.
  const engine::JsonValue& o = Section(layout, "openButton");
  const Vector2 at = Point(o, "at", defaultAt);
  const float side = Number(o, "side", 1.3f);
  // Made without a parent, since it belongs to the screen and not to a board. It is then handed to
  // KeepToSide before its picture and label are added.
  Event_Button* b = Button(nullptr, name, {at.x, at.y, -3}, {side, side}, kBlue, "", TypePobup::None, kOrderScene + 45);
  KeepToSide(b->gameObject);
  LoadoutArt::Picture(b->gameObject, "Picture", {0, 0.15f, -0.05f}, picture, side - 0.5f, kOrderScene + 46);
  *label = Label(b->gameObject, "Name", {0, -side / 2 + 0.2f, -0.1f}, 0.22f, "", kOrderScene + 48);
  return b;
}

void WireGiftStarButton() {
  const engine::JsonValue layout = LoadLayout("GiftStar");
  GameObject* root = engine::Engine::Find("Sub_BoardGiftStar");
  // Checked before the button is made, so no star button appears without a board to open.
  if (!root) return;
  TextInObj* name = nullptr;
  Event_Button* b = SideButton("BtnGiftStar", layout, {-7.95f, 0.05f}, Icon("Star"), &name);
  name->SetTex(Tex::Star());
  // Both scripts are put on this root by BuildGiftStarBoard, so they are used without a further
  // check.
  auto* control = root->GetComponent<GiftStar_Controller>();
  control->objNotice = Badge(b->gameObject, {0.45f, 0.45f, -0.12f}, kOrderScene + 49);
  b->myEvent.Add(root->GetComponent<Sub_BoardGiftStar>(), &Sub_BoardGiftStar::OnBoard);
}

// --- gift map ---

void BuildGiftMapBoard() {
  const engine::JsonValue layout = LoadLayout("GiftMap");
  Frame f = MakeBoard("Sub_BoardGiftPlay", "BoardGiftPlay", layout, {11.0f, 5.6f});
  auto* access = f.root->AddComponent<Sub_BoardGiftPlay>();
  access->texNameBoard = Label(f.board, "Title", {0, f.size.y / 2 - 0.55f, -0.1f}, 0.46f, "", kO + 5, kGold);
  LoadoutArt::Picture(f.board, "Gift", {0, 0.75f, -0.1f}, GameArt::Backdrop("Art/Rewards/GiftBox", ColourSprite(kGold)),
                      1.3f, kO + 4);
  TextInObj* content = Label(f.board, "Content", {0, -0.45f, -0.1f}, 0.24f, "", kO + 5);
  // The text is shown by RunTex, which needs the label's TextMesh and a sound clip. The access
  // script keeps the RunTex and not the label, so the message has to go through it.
  auto* typing = content->gameObject->AddComponent<RunTex>();
  typing->texMesh = content->gameObject->GetComponent<engine::TextMesh>();
  typing->clipText = Clip("Text");
  access->texContent = typing;
  Event_Button* yes =
      Button(f.board, "BtnYes", {-1.7f, -1.85f, -0.1f}, {2.8f, 0.85f}, kGreen, "", TypePobup::BoardGiftPlay8h, kO + 5);
  access->texYes = ButtonText(yes);
  yes->myEvent.Add(access, &Sub_BoardGiftPlay::OkPlayMapGift);
  // This board has no X button; the No button is its way out and calls OffBoard.
  Event_Button* no =
      Button(f.board, "BtnNo", {1.7f, -1.85f, -0.1f}, {2.8f, 0.85f}, kRed, "", TypePobup::BoardGiftPlay8h, kO + 5);
  access->texNo = ButtonText(no);
  no->myEvent.Add(access, &Sub_BoardGiftPlay::OffBoard);
  Blocker(f.board);
  access->boardMove = BoardSlide(f.board, f.onScreen);
}

void WireGiftMapButton() {
  const engine::JsonValue layout = LoadLayout("GiftMap");
  TextInObj* name = nullptr;
  Event_Button* b = SideButton("BtnGiftPlay", layout, {-7.95f, -1.55f},
                               GameArt::Backdrop("Art/Rewards/GiftBox", ColourSprite(kGold)), &name);
  // GiftPlay sits on the button itself and not on the board's root, so the countdown and badge
  // belong to the map screen and are there while the board is away.
  auto* gift = b->gameObject->AddComponent<GiftPlay>();
  gift->nameGift = name;
  gift->boxBtn = b->gameObject->GetComponent<engine::BoxCollider2D>();
  gift->texTime = Label(b->gameObject, "Time", {0, 0.15f, -0.15f}, 0.26f, "", kOrderScene + 49, kGold);
  // A dark strip keeps the countdown readable over the picture; it goes with the label.
  Box(gift->texTime->gameObject, "Back", {0, 0, 0.02f}, {1.3f, 0.42f}, {0.05f, 0.06f, 0.1f, 0.85f}, kOrderScene + 47);
  auto* count = b->gameObject->AddComponent<CountTime>();
  count->texTime = gift->texTime;
  gift->countTimeScript = count;
  gift->objNotice = Badge(b->gameObject, {0.45f, 0.45f, -0.12f}, kOrderScene + 49);
  // Null if BuildGiftMapBoard has not run yet, so the board has to be built first.
  gift->subBoard = Root<Sub_BoardGiftPlay>("Sub_BoardGiftPlay");
  b->myEvent.Add(gift, &GiftPlay::ChooseThis);
}

// --- quests ---

void BuildQuestBoard() {
  const engine::JsonValue layout = LoadLayout("Quest");
  Frame f = MakeBoard("Sub_Quest", "BoardQuest", layout, {13.0f, 8.8f});
  auto* access = f.root->AddComponent<Sub_Quest>();
  auto* notice = f.root->AddComponent<Notice_Quest>();
  access->noticeQuestScript = notice;
  notice->arrObjNotice.emplace_back();  // the open button's, set with the button
  // On the root, so the first quest set is made with the screen, before the board opens.
  auto* manager = f.root->AddComponent<Quest_Manager>();
  access->questManagerScript = manager;
  manager->texNameBoard = Label(f.board, "Title", {0, f.size.y / 2 - 0.55f, -0.1f}, 0.46f, "", kO + 5, kGold);
  // The state pictures are indexed in the order Go, Receive, done.
  manager->arrSprBtnQuest = {ColourSprite(kBlue), ColourSprite(kGreen), ColourSprite(kGrey)};
  manager->arrSprGift = {Icon("Zulon"), Icon("Exp")};
  manager->arrSprGiftItem = ItemPictures();
  const float firstY = Number(layout, "firstRowY", 2.55f);
  const float step = Number(layout, "rowStep", 1.65f);
  const float w = f.size.x - 0.8f;
  // Rows 1 to 3 are single quests and row 4 is the reward for finishing them all. The numbers
  // start at 1, so row q is at index q - 1 in the manager's lists but its badge is at index q in
  // the notice list. With the defaults row 4 is at y 2.55 - 3 * 1.65 = -2.4.
  for (int q = 1; q <= 4; ++q) {
    GameObject* r = Child(f.board, "Quest" + std::to_string(q));
    r->transform->SetLocalPosition({0, firstY - step * static_cast<float>(q - 1), -0.1f});
    Box(r, "BG", {0, 0, 0.02f}, {w, step - 0.15f}, kCell, kO + 2);
    // Quest_TaskFull is also a Quest_UI, so row is set in both branches and the shared widgets
    // below are assigned through it. full is set only for row 4 and marks the special case.
    Quest_UI* row = nullptr;
    Quest_TaskFull* full = nullptr;
    if (q < 4) {
      row = r->AddComponent<Quest_UI>();
    } else {
      full = r->AddComponent<Quest_TaskFull>();
      row = full;
    }
    row->indexQuest = q;
    row->manager = manager;
    if (full) {
      full->texNameQuest = Label(r, "NameQuest", {-w / 2 + 2.0f, 0.35f, -0.02f}, 0.3f, "", kO + 5, kGold);
      row->texContentMission = Label(r, "Mission", {-w / 2 + 2.0f, -0.3f, -0.02f}, 0.26f, "", kO + 5);
      // Four looks for the numbered checks, picked by index: the first three are faint tints with
      // alpha 0.35 and the last is solid gold.
      full->arrSprCheckFinish = {ColourSprite({0.3f, 0.65f, 0.3f, 0.35f}), ColourSprite({0.85f, 0.55f, 0.15f, 0.35f}),
                                 ColourSprite({0.8f, 0.2f, 0.2f, 0.35f}), ColourSprite(kGold)};
      // The checks for quests 1, 2 and 3 stand at x -0.9, -0.25 and 0.4 and are stored in that
      // order.
      for (int k = 1; k <= 3; ++k) {
        const Vector3 at{-0.9f + 0.65f * static_cast<float>(k - 1), 0, -0.02f};
        engine::SpriteRenderer* check = Box(r, "Check" + std::to_string(k), at, {0.5f, 0.5f}, Color::White(), kO + 4);
        Label(r, "Number" + std::to_string(k), {at.x, at.y, at.z - 0.01f}, 0.28f, std::to_string(k), kO + 5);
        full->arrSrCheckFinishQuest.emplace_back(check);
      }
    } else {
      Label(r, "NameQuest", {-w / 2 + 2.0f, 0.35f, -0.02f}, 0.3f, Tex::NameBoardQuest() + " " + std::to_string(q),
            kO + 5, kGold);
      row->texContentMission = Label(r, "Mission", {-w / 2 + 2.0f, -0.3f, -0.02f}, 0.26f, "", kO + 5);
    }
    GameObject* gift = Child(r, "Gift");
    gift->transform->SetLocalPosition({1.9f, 0, -0.02f});
    row->srGift = LoadoutArt::Picture(gift, "Picture", {0, 0, 0}, nullptr, 0.6f, kO + 4);
    row->texGift = Label(gift, "TexGift", {0.9f, 0, 0}, 0.28f, "", kO + 5, kGold);
    // Keeps the place of each row's gift in row order, apart from the picture that is shown there.
    manager->arrTraPosGift.emplace_back(gift->transform);
    // A flat face, so the Go, Receive and done pictures fill the button alike.
    Event_Button* b =
        Button(r, "BtnQuest", {w / 2 - 1.2f, 0, -0.05f}, {2.0f, 0.8f}, kCell, "", TypePobup::Quest, kO + 5);
    ButtonFace(b)->SetColor(Color::White());
    row->srBtnQuest = ButtonFace(b);
    row->texBtnQuest = ButtonText(b);
    row->boxBtn = b->gameObject->GetComponent<engine::BoxCollider2D>();
    GameObject* badge = Badge(b->gameObject, {0.82f, 0.2f, -0.1f}, kO + 12);
    notice->arrObjNotice.emplace_back(badge);
    if (q < 4) {
      row->objNotice = badge;
      // q is captured by value because the handler runs long after the loop variable is gone.
      b->myEvent.Add(manager, [q](Quest_Manager& m) { m.ChooseBtnQuest(q); });
    } else {
      // The all-done row's button is the receive-all button.
      auto* all = r->AddComponent<Btn_ReceiveAllGift>();
      // Three scripts work on the same physical button: the row, the receive-all script and
      // FixQuestTaskFull share its collider, and the first two also its face and text. A change
      // made by one is seen by the others.
      all->boxThis = row->boxBtn;
      all->srThis = row->srBtnQuest;
      all->texReceive = row->texBtnQuest;
      manager->btnReceiveFullGift = all;
      r->AddComponent<FixQuestTaskFull>()->boxThis = row->boxBtn;
      b->myEvent.Add(manager, [](Quest_Manager& m) { m.ReceiveGift(4); });
    }
    manager->arrQuestUIScript.emplace_back(row);
  }
  // Both video buttons are created hidden at the same spot in the first quest's row, so they must
  // come after the row loop. The parent is found by the name "Quest1", which the loop builds from
  // its counter.
  for (size_t k = 0; k < 2; ++k) {
    Event_Button* video = Button(Find(f.board, "Quest1"), "GiftVideo" + std::to_string(k),
                                 {w / 2 - 3.6f, 0, -0.05f}, {2.2f, 0.7f}, kBlue, "VIDEO x2", TypePobup::Quest, kO + 6);
    auto* gv = video->gameObject->AddComponent<Sub_GiftVideo>();
    video->myEvent.Add(gv, &Sub_GiftVideo::WatchVideo);
    video->gameObject->SetActive(false);
    manager->arrGiftVideo[k] = gv;
  }
  Event_Button* close = CloseButton(f, TypePobup::Quest);
  close->myEvent.Add(access, &Sub_Quest::OffMoveQuest);
  Blocker(f.board);
  access->moveScript = BoardSlide(f.board, f.onScreen);
}

void WireQuestButton() {
  const engine::JsonValue layout = LoadLayout("Quest");
  GameObject* badge = nullptr;
  Event_Button* open = LiveButton(engine::Json::GetString(layout, "openButton", "BtnDailyQuest"), &badge);
  Sub_Quest* access = Root<Sub_Quest>("Sub_Quest");
  if (!open || !access) return;
  access->evenButton = open;
  // Slot 0 was reserved before the rows were added, so this does not disturb the badges of rows 1
  // to 4.
  if (Notice_Quest* n = access->noticeQuestScript.Get(); n && !n->arrObjNotice.empty()) n->arrObjNotice[0] = badge;
  open->myEvent.Add(access, &Sub_Quest::OnQuest);
}

}  // namespace

// The boards do not depend on each other, but all five roots must exist before BuildButtons looks
// them up by name.
void BuildBoards() {
  BuildDailyGiftBoard();
  BuildDailyPlayBoard();
  BuildQuestBoard();
  BuildGiftStarBoard();
  BuildGiftMapBoard();
}

// Run once after BuildBoards: each call adds handlers and badges again, and the side buttons would
// be created a second time.
void BuildButtons() {
  WireDailyGiftButton();
  WireDailyPlayButton();
  WireQuestButton();
  WireGiftStarButton();
  WireGiftMapButton();
}

}  // namespace game::DailyScene
