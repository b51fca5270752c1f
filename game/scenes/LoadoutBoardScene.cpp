/*
 * Builds the pre-battle loadout board in one pass, as a tree of objects whose scripts are wired
 * together by hand. The two bars are made first, because the tower and item buttons each keep a
 * pointer to the list they feed. The cards follow, with their labels and pictures stored in the
 * display components, and then the play and close buttons, the tap dispatcher and the back key's
 * closer. The board starts hidden below its resting place, and several pieces start inactive until
 * a script shows them. Draw order comes from offsets on one base value, while small z offsets set
 * depth within the board.
 */
#include "game/scenes/LoadoutBoardScene.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/LoadoutBoard.h"
#include "game/battle/loadout/ObjButtonOnBoard.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/loadout/ObjOnBoardMove.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/effects/pool/TypeEfx.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/relays/TimeDestroy.h"
#include "game/presentation/screen/RateScreen.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/ChooseMapScene.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::LoadoutBoardScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace LoadoutArt;
using namespace SeleceObjBeginGame;

namespace {

// Side of a slot or button frame. With kStep as the distance between centres, neighbours keep a
// gap of 1.45 - 1.25 = 0.2.
constexpr float kCell = 1.25f;
constexpr float kStep = 1.45f;
// Base sorting order of the board. Panels take kO and kO + 1, the choice borders kO + 2, frames kO
// + 3, and pictures and labels the offsets above that, so a new piece needs an offset that fits
// between its neighbours.
constexpr int kO = kOrderBoard;
const Color kPanel{0.12f, 0.15f, 0.23f, 1};
const Color kSlotColour{0.07f, 0.08f, 0.12f, 1};
const Color kButtonColour{0.2f, 0.25f, 0.36f, 1};
const Color kGold{0.95f, 0.78f, 0.25f, 1};
const Color kMarkOff{0.3f, 0.3f, 0.34f, 1};
const Color kMarkOn{0.98f, 0.8f, 0.2f, 1};
const Color kGreen{0.25f, 0.6f, 0.3f, 1};
const Color kRed{0.7f, 0.25f, 0.2f, 1};

// A tappable object of the board: a 3D box for the board's dispatcher.
void Tappable(GameObject* obj, Vector2 size) {
  // The box is 3D while the Blocker under the board is a 2D collider, so the board's own buttons
  // and the collider that stops the map's taps are of different kinds.
  obj->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 0.2f});
}

LevelMarks Marks(GameObject* parent, Vector3 at, float width, int order) {
  LevelMarks marks;
  const float step = width / 5.0f;
  for (int m = 0; m < 5; ++m)
    marks.emplace_back(Box(parent, "Level" + std::to_string(m),
                           {at.x - width / 2 + step * (static_cast<float>(m) + 0.5f), at.y, at.z}, {step * 0.7f, 0.1f},
                           kMarkOff, order));
  return marks;
}

// A slot of a bar: child 0 its frame, child 1 its picture.
GameObject* BarSlot(GameObject* bar, const std::string& name, Vector3 at, ListOnToPlay* list) {
  GameObject* slot = Child(bar, name);
  slot->transform->SetLocalPosition(at);
  // The frame has to be made before the picture, since their places as child 0 and child 1 follow
  // from the order of creation. Labels and marks added by the caller come after both.
  Box(slot, "Frame", {0, 0, 0.1f}, {kCell, kCell}, kSlotColour, kO + 3);
  Child(slot, "Picture");
  slot->AddComponent<Sub_OnToPlay>();
  Tappable(slot, {kCell, kCell});
  // Both lists get the same transform in the same order, so one index means the same slot in
  // either.
  list->arr_TraCannonToPlay.emplace_back(slot->transform);
  list->arr_TraCannonToPlayGetPos.emplace_back(slot->transform);
  return slot;
}

// Gives a board button the child that carries its moving icon. The icon is sorted above
// kOrderBoardTop so that it passes over the board's pieces, and iconScale should be the scale of
// the button's own picture, or the icon changes size when it leaves the button.
template <class Mover>
void AddMover(GameObject* button, ObjButtonOnBoard_Parent* script, float iconScale) {
  GameObject* move = Child(button, "traMove");
  move->transform->SetLocalPosition({0, 0.1f, 0});
  auto* mover = move->AddComponent<Mover>();
  mover->sortingOrderIcon = kOrderBoardTop + 30;
  mover->scaleIcon = {iconScale, iconScale, 1};
  script->traMove = move->transform;
}

// The edge is 0.08 larger than the panel both ways, so a rim of 0.04 shows on each side. It lies
// 0.05 further back and one sorting step lower; only the panel itself is returned.
GameObject* Panel(GameObject* board, const std::string& name, Vector3 at, Vector2 size) {
  Box(board, name + "Edge", {at.x, at.y, at.z + 0.05f}, {size.x + 0.08f, size.y + 0.08f}, {0.3f, 0.36f, 0.5f, 1}, kO);
  return Box(board, name, at, size, kPanel, kO + 1)->gameObject;
}

// Until a kind is chosen a card shows its backdrop only, not blank pictures, values and
// buttons; the card has been filled once its name label has text.
class CardPiecesWhenChosen : public engine::Behaviour {
 public:
  // Handles are used for the label and the pieces, and each is looked up again on every update, so
  // one that no longer resolves is passed over. A missing label counts as nothing chosen.
  engine::Handle<TextInObj> name;
  std::vector<engine::Handle<GameObject>> pieces;

  // Stores the component's whole object, so any component of a button, its transform for instance,
  // hides the button with all its children. Null is ignored.
  void Add(engine::Component* piece) {
    if (piece) pieces.emplace_back(piece->gameObject);
  }
  // Compares before it sets, so SetActive is called only when the state changes. A listed piece
  // follows the label alone: an active state given to it elsewhere is overwritten at the next
  // update. The label itself must stay out of the list.
  void Update() override {
    const TextInObj* label = name.Get();
    const bool shown = label && !label->GetTex().empty();
    for (const engine::Handle<GameObject>& p : pieces)
      if (GameObject* o = p.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
  }
};

}  // namespace

// A flash shown for a moment where the board's code puts it (or where it stands), then
// hidden again by itself; off until then.
GameObject* Flash(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, const Color& colour,
                  float seconds) {
  // Made inactive; the script that owns the flash switches it on.
  GameObject* obj = Child(parent, name, false);
  obj->transform->SetLocalPosition(at);
  // See-through, so the figures under it still read.
  if (engine::SpriteRenderer* drawn =
          GameArt::AddPicture(obj, "Glow", GameArt::Efx(TypeEfx::efxUpLevelCannon), size, kO + 9))
    drawn->SetColor({1, 1, 1, 0.5f});
  else
    Box(obj, "Glow", {0, 0, 0}, size, {colour.r, colour.g, colour.b, 0.5f}, kO + 9);
  // Without a positive duration no timer is added, and the flash stays on until something else
  // hides it. The timer uses SetActive because the same object is shown again for the next
  // payment.
  if (seconds > 0.0f) {
    auto* hide = obj->AddComponent<TimeDestroy>();
    hide->timeDesTroy = seconds;
    hide->stypeDes = StypeDes::SetActive;
  }
  return obj;
}

// A glow behind a button while it waits for the second tap.
GameObject* Armed(GameObject* button, const std::string& name, Vector2 size, const Color& colour) {
  // The glow is 0.24 larger than the button, which leaves a rim of 0.12 on each side. At kO + 3 it
  // is drawn under the button's face at kO + 4, so only that rim is seen.
  GameObject* obj = Child(button, name, false);
  obj->transform->SetLocalPosition({0, 0, 0.2f});
  Box(obj, "Glow", {0, 0, 0}, {size.x + 0.24f, size.y + 0.24f}, colour, kO + 3);
  return obj;
}

// Call this once a main camera exists, since the dispatcher stores it here. The order of the
// blocks matters: lists come before the buttons that point to them, and the card pieces are
// gathered only after all of them have been made.
void BuildLoadoutBoard() {
  auto* marks = GameObject::Create("DisplayLevelCannon")->AddComponent<DisplayLevelCannon>();
  // Index 0 is the unlit mark and index 1 the lit one. The unlit colour is the one Marks starts
  // with.
  marks->arr_SprLevel = {ColourSprite(kMarkOff), ColourSprite(kMarkOn)};

  GameObject* root = GameObject::Create("UISelectBeginPlay");
  // Authored for 16:9; a narrower screen shows the whole board smaller.
  const float rate = std::min(1.0f, RateScreen::Rate());
  // The cap at 1 means a wide screen keeps the authored size and never enlarges the board.
  // Everything placed under root shares this scale.
  root->transform->SetLocalScale({rate, rate, 1});
  auto* select = root->AddComponent<Sub_UISelectBeginPlay>();
  GameObject* bg =
      Box(root, "BG", {0, 0, 1}, {2 * kHalfWidth + 2, 2 * kHalfHeight + 2}, {0, 0, 0, 0.6f}, kO - 5)->gameObject;
  bg->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  bg->SetActive(false);
  select->objBG = bg;
  GameObject* board = Child(root, "Board", false);
  // The board waits inactive at y -12, and its slide is given (0, 0, -2), the same z, so it moves
  // straight up.
  board->transform->SetPosition({0, -12, -2});
  select->objUISelect = board;
  select->lisMoveObjToPosScript.emplace_back(BoardSlide(board, {0, 0, -2}));
  // Swallows the map screen's taps under the board.
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({17.2f, 9.6f});

  // One backing under the four panels, so nothing of the map shows between them.
  Box(board, "Back", {0, 0, 0.4f}, {17.6f, 9.9f}, {0.06f, 0.07f, 0.11f, 0.97f}, kO - 1);
  // Towers on the left, items on the right, the two cards below them.
  Panel(board, "PanelCannon", {-4.45f, 2.05f, 0.2f}, {8.2f, 5.3f});
  // The left panels end at x -4.45 + 4.1 = -0.35 and the right ones begin at 3.8 - 3.35 = 0.45.
  // The backing made above fills this gap of 0.8.
  Panel(board, "PanelItem", {3.8f, 2.05f, 0.2f}, {6.7f, 5.3f});
  Panel(board, "CardCannon", {-4.45f, -2.65f, 0.2f}, {8.2f, 3.9f});
  Panel(board, "CardItem", {3.8f, -2.65f, 0.2f}, {6.7f, 3.9f});
  select->texNameBoardCannon =
      Label(board, "TitleCannon", {-4.45f, 4.35f, 0}, 0.42f, Tex::NameBoardCannon(), kO + 5, kGold);
  select->texNameBoardItem = Label(board, "TitleItem", {3.8f, 4.35f, 0}, 0.42f, Tex::NameBoardItem(), kO + 5, kGold);

  auto* borders = board->AddComponent<BodeBtnSelectBegin>();
  borders->tra_BorderCannon =
      Box(board, "BorderCannon", {0, 0, 0.5f}, {kCell + 0.14f, kCell + 0.14f}, kGold, kO + 2)->transform;
  borders->tra_BorderItem =
      Box(board, "BorderItem", {0, 0, 0.5f}, {kCell + 0.14f, kCell + 0.14f}, kGold, kO + 2)->transform;
  // Both borders are parked at x -30, far outside the 17.6 wide board, so no button looks chosen
  // at first. Drawn at kO + 2, a border placed behind a frame shows only as a rim of 0.07.
  borders->tra_BorderCannon->SetLocalPosition({-30, 0, 0.5f});
  borders->tra_BorderItem->SetLocalPosition({-30, 0, 0.5f});

  // The two bars, each with its slots and its full warning.
  GameObject* barCannon = Child(board, "ListOnToPlayCannon");
  auto* listCannon = barCannon->AddComponent<ListOnToPlay>();
  GameObject* slotsCannon = Child(barCannon, "Slots");
  // The slots stand at x -7.35, -5.9, -4.45, -3.0 and -1.55, centred on the tower panel. They
  // enter listCannon in this order, so list index 0 is the leftmost slot.
  for (int i = 0; i < 5; ++i) {
    GameObject* slot =
        BarSlot(slotsCannon, "BtnOnToPlayCannon", {-7.35f + kStep * static_cast<float>(i), 0.1f, 0}, listCannon);
    auto* s = slot->AddComponent<ObjButtonOnToPlayCannon>();
    s->lisOnToPlayScript = listCannon;
    s->texMoneyToBuy = Label(slot, "Price", {0, -0.47f, -0.1f}, 0.24f, "", kO + 40, kGold);
    s->arr_srLevelCannon = Marks(slot, {0, 0.5f, -0.1f}, 1.0f, kO + 40);
  }
  GameObject* fullCannon = Label(barCannon, "Full", {-0.9f, 0.1f, -0.3f}, 0.3f, "FULL", kO + 45, kRed)->gameObject;
  // The warning starts hidden; the list holds it as objDisplayWhenFull.
  fullCannon->SetActive(false);
  listCannon->objDisplayWhenFull = fullCannon;

  GameObject* barItem = Child(board, "ListOnToPlayItem");
  auto* listItem = barItem->AddComponent<ListOnToPlay>();
  GameObject* slotsItem = Child(barItem, "Slots");
  // Three item slots at x 1.1, 2.55 and 4.0. The warning below is placed at 1.1 + 1.45 = 2.55,
  // above the middle one.
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = BarSlot(slotsItem, "BtnOnToPlayItem", {1.1f + kStep * static_cast<float>(i), 0.1f, 0}, listItem);
    auto* s = slot->AddComponent<ObjButtonOnToPlayItem>();
    s->lisOnToPlayScript = listItem;
    s->texNumberItem = Label(slot, "Number", {0.38f, -0.3f, -0.1f}, 0.28f, "", kO + 40);
  }
  GameObject* fullItem =
      Label(barItem, "Full", {1.1f + kStep * 1.0f, 0.95f, -0.3f}, 0.3f, "FULL", kO + 45, kRed)->gameObject;
  fullItem->SetActive(false);
  listItem->objDisplayWhenFull = fullItem;

  // The tower buttons: two rows of five.
  for (int kind = 1; kind <= 10; ++kind) {
    // Kinds count from 1 and the grid from 0. Kind 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, so
    // it stands at x -7.35 + 1.45 = -5.9 and y 3.25 - 1.55 = 1.7, under kind 2. The columns line
    // up with the slots of the bar.
    const int col = (kind - 1) % 5, row = (kind - 1) / 5;
    GameObject* button = Child(board, "BtnCannon" + std::to_string(kind));
    button->transform->SetLocalPosition({-7.35f + kStep * static_cast<float>(col), 3.25f - 1.55f * row, 0});
    Box(button, "Frame", {0, 0, 0.1f}, {kCell, kCell}, kButtonColour, kO + 3);
    auto spr = engine::Sprite::Load(GameArt::Tower(kind, 0));
    auto* script = button->AddComponent<ObjButtonOnBoardCannon>();
    script->indexObjToGetData = kind;
    // The word in front of the number keeps the keys apart, since a tower and an item can have the
    // same number: Cannon3 and Item3.
    script->idSetStateObj = "Cannon" + std::to_string(kind);
    script->lisOnToPlayScript = listCannon;
    script->arr_srToChangColor.emplace_back(Picture(button, "Picture", {0, 0.08f, 0}, spr, 0.86f, kO + 4));
    script->tex_MoneyToBuy = Label(button, "Price", {0, -0.47f, -0.1f}, 0.24f, "", kO + 6);
    script->arr_srLevelCannon = Marks(button, {0, 0.5f, -0.1f}, 1.0f, kO + 6);
    GameObject* lock = Child(button, "Lock");
    lock->transform->SetLocalPosition({0.3f, -0.05f, -0.15f});
    // AddPicture gives null when it has drawn nothing, and the padlock is then put together from
    // two plain boxes. Both forms hang under Lock, so the script shows or hides either one through
    // the same object.
    if (!GameArt::AddPicture(lock, "Padlock", GameArt::Mark("Padlock"), {0.46f, 0.46f}, kO + 7)) {
      Box(lock, "Body", {0, -0.05f, 0}, {0.34f, 0.3f}, {0.55f, 0.55f, 0.6f, 1}, kO + 7);
      Box(lock, "Shackle", {0, 0.16f, 0}, {0.2f, 0.16f}, {0.4f, 0.4f, 0.45f, 1}, kO + 7);
    }
    script->objLock = lock;
    Tappable(button, {kCell, kCell});
    // The side 0.86 has to match the one given to Picture above, so that the moving icon is as
    // large as the picture on the button.
    AddMover<ObjMoveOnBoardCannon>(button, script, FitScale(spr, 0.86f));
  }
  // The item buttons: two rows of four.
  for (int id = 1; id <= 8; ++id) {
    // The same layout with four columns: id 6 gives column 1 and row 1, so it stands at x 2.55 and
    // y 1.7.
    const int col = (id - 1) % 4, row = (id - 1) / 4;
    GameObject* button = Child(board, "BtnItem" + std::to_string(id));
    button->transform->SetLocalPosition({1.1f + kStep * static_cast<float>(col), 3.25f - 1.55f * row, 0});
    Box(button, "Frame", {0, 0, 0.1f}, {kCell, kCell}, kButtonColour, kO + 3);
    auto spr = GameArt::Backdrop(GameArt::Item(id), ColourSprite(ItemColour(id)));
    auto* script = button->AddComponent<ObjButtonOnBoardItem>();
    script->indexObjToGetData = id;
    script->idSetStateObj = "Item" + std::to_string(id);
    script->lisOnToPlayScript = listItem;
    script->arr_srToChangColor.emplace_back(Picture(button, "Picture", {0, 0.05f, 0}, spr, 0.62f, kO + 4));
    script->textNumberItem = Label(button, "Number", {0.38f, -0.42f, -0.1f}, 0.28f, "", kO + 6);
    Tappable(button, {kCell, kCell});
    // The side 0.62 repeats that of the button's picture, for the same reason as with the towers.
    AddMover<ObjMoveOnBoardItem>(button, script, FitScale(spr, 0.62f));
  }

  // The tower card.
  auto* cannonCard = board->AddComponent<DisplayInforCannonOnBoard>();
  // A reference into the component, so the assignments below fill the card's own fields and not a
  // copy.
  UICannonChoosed& ui = cannonCard->uiCannonChoosed;
  ui.srBG = Box(board, "CardCannonBG", {-7.0f, -2.3f, 0.1f}, {2.1f, 2.4f}, Color::White(), kO + 2);
  ui.arrSprBG = {ColourSprite({0.25f, 0.2f, 0.2f, 1}), ColourSprite({0.18f, 0.24f, 0.34f, 1})};
  ui.srPictureChoosed = Picture(board, "CardCannonPicture", {-7.0f, -2.1f, 0}, nullptr, 1.5f, kO + 4);
  // Without a sprite, Picture would leave a scale of 1.5, meant for a picture one unit wide. This
  // scale of about 1.17 makes a sprite of 1.28 units fill 1.5 once one is set.
  ui.srPictureChoosed->transform->SetLocalScale({1.5f / 1.28f, 1.5f / 1.28f, 1});
  ui.texName = Label(board, "CardCannonName", {-7.0f, -0.95f, 0}, 0.3f, "", kO + 5, kGold);
  ui.arr_srLevel = Marks(board, {-7.0f, -3.3f, -0.1f}, 1.6f, kO + 5);
  ui.texMoneyToBuy = Label(board, "CardCannonPrice", {-7.0f, -3.7f, 0}, 0.26f, "", kO + 5, kGold);
  ui.texXDamage = Label(board, "CardCannonHellFire", {-7.0f, -4.15f, 0}, 0.24f, "", kO + 5);
  ui.texInforCannon = Label(board, "CardCannonInfo", {-3.35f, -1.0f, 0}, 0.2f, "", kO + 5);
  ui.texInforCannon->numberMax = 70;
  // Captions and value lists are matched by index, so both arrays must keep the same order:
  // damage, gun speed, range, health.
  const std::string rowNames[4] = {Tex::Damage(), Tex::SpeedGun(), Tex::Ranger(), Tex::Hp()};
  Labels* rows[4] = {&ui.arr_texDamage, &ui.arr_texSpeedGun, &ui.arr_texRanger, &ui.arr_texHP};
  // The rows lie at y -1.6, -2.08, -2.56 and -3.04. Each holds a caption and five value labels
  // from x -3.75 to -0.87, and the index in the list is the column.
  for (int r = 0; r < 4; ++r) {
    const float y = -1.6f - 0.48f * static_cast<float>(r);
    ui.arr_texInfor.emplace_back(
        Label(board, "CardCannonRow" + std::to_string(r), {-5.0f, y, 0}, 0.22f, rowNames[r], kO + 5));
    for (int v = 0; v < 5; ++v)
      rows[r]->emplace_back(Label(board, "CardCannonValue" + std::to_string(r) + std::to_string(v),
                                  {-3.75f + 0.72f * static_cast<float>(v), y, 0}, 0.2f, "", kO + 5));
  }
  // The six entries form pairs, land at 0 and 1, fly at 2 and 3, sea at 4 and 5, with the same
  // picture in both places of a pair.
  ui.arrSprTypeTerrain = {
      engine::Sprite::Load(GameArt::HudIcon("TargetLand")), engine::Sprite::Load(GameArt::HudIcon("TargetLand")),
      engine::Sprite::Load(GameArt::HudIcon("TargetFly")),  engine::Sprite::Load(GameArt::HudIcon("TargetFly")),
      engine::Sprite::Load(GameArt::HudIcon("TargetSea")),  engine::Sprite::Load(GameArt::HudIcon("TargetSea"))};
  // The starting picture is (t % 3) * 2, the first of a pair: t = 0, 1, 2, 3 gives entries 0, 2, 4
  // and 0. This also sets each mark's scale, as Picture fits the sprite it is given.
  for (int t = 0; t < 4; ++t)
    ui.arrSrTargetTypeterrain.emplace_back(Picture(board, "CardCannonTerrain" + std::to_string(t),
                                                   {-5.4f + 0.5f * static_cast<float>(t), -3.6f, 0},
                                                   ui.arrSprTypeTerrain[static_cast<size_t>(t % 3 * 2)], 0.4f, kO + 5));
  GameObject* soon = Label(board, "CardCannonSoon", {-7.0f, -2.1f, -0.2f}, 0.3f, Tex::ComingSoon(), kO + 8)->gameObject;
  soon->SetActive(false);
  ui.objBgCommingSoon = soon;

  // Its up and No buttons.
  GameObject* upObj = Child(board, "BtnUpCannon");
  upObj->transform->SetLocalPosition({-2.6f, -4.05f, 0});
  auto* upFace = Box(upObj, "Face", {0, 0, 0.1f}, {2.7f, 0.62f}, Color::White(), kO + 4);
  Label(upObj, "Text", {0, 0, -0.1f}, 0.24f, "", kO + 6);
  Tappable(upObj, {2.7f, 0.62f});
  auto* up = upObj->AddComponent<ObjButtonUpCannonChoosed>();
  up->srBtn = upFace;
  // The face box is white because its look comes from these sprites, green at index 0 and orange
  // at index 1. The next line puts the first one on, so the button has its resting look before the
  // script runs.
  up->arrSprBtn = {ColourSprite(kGreen), ColourSprite({0.85f, 0.55f, 0.15f, 1})};
  upFace->SetSprite(up->arrSprBtn[0]);
  up->ClipUnlock2_OK = Clip("Click");
  up->clipClickUp2_Ok = Clip("Click");
  // What a payment shows: a flash at the button, at the tower's board button and at its
  // icon in the bar, a glow while armed, a burst on the card when done, and the new
  // level's emblem rising over the card's picture half a second later.
  up->objAppearWhenBuy1 = Flash(upObj, "EfxBuy", {0, 0, -0.3f}, {3.0f, 0.9f}, kGold, 0.6f);
  // This flash and the next hang on the board and not on the button, because they are shown at
  // other places, which differ with the tower.
  up->objAppearWhenBuy2 = Flash(board, "EfxBuyAtButton", {0, 0, -0.4f}, {1.4f, 1.4f}, kGold, 0.6f);
  up->objAppearWhenBuy3 = Flash(board, "EfxBuyAtSlot", {0, 0, -0.6f}, {1.3f, 1.3f}, kGold, 0.6f);
  // The two glows have the same size and place and differ in colour only, gold for an upgrade and
  // light blue for an unlock. The finishing bursts on the card keep these tints for when the drawn
  // glow is not available.
  up->efxBGUPCannon = Armed(upObj, "EfxArmedUp", {2.7f, 0.62f}, {0.95f, 0.8f, 0.25f, 0.8f});
  up->efxBGUnLock = Armed(upObj, "EfxArmedUnlock", {2.7f, 0.62f}, {0.45f, 0.85f, 1.0f, 0.8f});
  up->efxBGUPCannonFinish = Flash(board, "EfxUpDone", {-7.0f, -2.1f, -0.3f}, {2.6f, 2.6f}, kGold, 0.8f);
  up->efxBGUnLockFinish =
      Flash(board, "EfxUnlockDone", {-7.0f, -2.1f, -0.3f}, {2.6f, 2.6f}, {0.45f, 0.85f, 1.0f, 1}, 0.8f);
  // Levels 0 to 5 are added in order, so the index in arrObjArmorial is the level printed on the
  // emblem. Each one hides itself again after 1.5 seconds and can be reused.
  for (int level = 0; level <= 5; ++level) {
    GameObject* emblem = Child(board, "Emblem" + std::to_string(level), false);
    emblem->transform->SetLocalPosition({-7.0f, -1.5f, -0.4f});
    if (!GameArt::AddPicture(emblem, "Badge", GameArt::HudIcon("Star"), {0.9f, 0.9f}, kO + 10))
      Box(emblem, "Badge", {0, 0, 0}, {0.8f, 0.8f}, kGold, kO + 10);
    Label(emblem, "Level", {0, -0.02f, -0.1f}, 0.3f, std::to_string(level), kO + 11, {0.3f, 0.15f, 0.05f, 1});
    auto* hide = emblem->AddComponent<TimeDestroy>();
    hide->timeDesTroy = 1.5f;
    hide->stypeDes = StypeDes::SetActive;
    up->arrObjArmorial.emplace_back(emblem);
  }
  ui.objButtonTextUp = upObj;
  GameObject* noObj = Child(board, "BtnNo");
  noObj->transform->SetLocalPosition({-0.8f, -4.05f, 0});
  auto* noFace = Box(noObj, "Face", {0, 0, 0.1f}, {0.8f, 0.62f}, Color::White(), kO + 4);
  auto* noText = Label(noObj, "Text", {0, 0, -0.1f}, 0.24f, "", kO + 6);
  Tappable(noObj, {0.8f, 0.62f});
  auto* no = noObj->AddComponent<ObjBtnNoNotShowInfoUp>();
  no->srThis = noFace;
  // Tappable has to run first, as it adds the box that is looked up here.
  no->boxThis = noObj->GetComponent<engine::BoxCollider>();
  no->texNo = noText;
  // Both states use the same red, so a change of index does not alter the button's look.
  no->arr_Spr = {ColourSprite(kRed), ColourSprite(kRed)};
  no->clipNotShowUp = Clip("Click");

  // The item card and its buy button.
  auto* itemCard = board->AddComponent<DisplayInforItemOnBoard>();
  UIItemChoosed& uiItem = itemCard->uiItemChoosed;
  // Kept in a local variable because it is needed again below, among the pieces that stay hidden
  // until an item is chosen.
  engine::SpriteRenderer* itemBackdrop =
      Box(board, "CardItemBG", {1.6f, -2.3f, 0.1f}, {2.0f, 2.4f}, {0.18f, 0.24f, 0.34f, 1}, kO + 2);
  // Item 1 only fills the place and sets the scale for a side of 1.2. It is not seen before a
  // choice, since the picture is one of the hidden pieces.
  uiItem.arrSRPicture.emplace_back(Picture(board, "CardItemPicture", {1.6f, -2.1f, 0},
                                           GameArt::Backdrop(GameArt::Item(1), ColourSprite(ItemColour(1))), 1.2f,
                                           kO + 4));
  uiItem.texName = Label(board, "CardItemName", {5.0f, -1.2f, 0}, 0.3f, "", kO + 5, kGold);
  uiItem.texDamage = Label(board, "CardItemDamage", {5.0f, -1.85f, 0}, 0.24f, "", kO + 5);
  uiItem.texRanger = Label(board, "CardItemRanger", {5.0f, -2.4f, 0}, 0.24f, "", kO + 5);
  uiItem.texNumberItem = Label(board, "CardItemNumber", {2.3f, -3.25f, -0.2f}, 0.28f, "", kO + 6);
  GameObject* soonItem =
      Label(board, "CardItemSoon", {1.6f, -2.1f, -0.2f}, 0.26f, Tex::ComingSoon(), kO + 8)->gameObject;
  soonItem->SetActive(false);
  uiItem.objBgComingSoon = soonItem;
  GameObject* buyObj = Child(board, "BtnBuyItem");
  buyObj->transform->SetLocalPosition({5.0f, -3.6f, 0});
  auto* buyFace = Box(buyObj, "Face", {0, 0, 0.1f}, {2.6f, 0.7f}, Color::White(), kO + 4);
  Picture(buyObj, "Zulon", {-1.0f, 0, -0.1f}, engine::Sprite::Load(GameArt::HudIcon("Zulon")), 0.4f, kO + 6);
  Label(buyObj, "Text", {0.15f, 0, -0.1f}, 0.26f, "", kO + 6);
  Tappable(buyObj, {2.6f, 0.7f});
  uiItem.objBuyItem = buyObj;
  auto* buy = buyObj->AddComponent<ObjButtonBuyItemChoosed>();
  buy->srBtn = buyFace;
  buy->arrSprBtn = {ColourSprite(kGreen), ColourSprite({0.85f, 0.55f, 0.15f, 1})};
  buyFace->SetSprite(buy->arrSprBtn[0]);
  buy->clipBuyItemOk = Clip("Click");
  // A purchase flashes at the button and where the item is, and coins fly there from the
  // button's Zulon icon, one after another for quick purchases.
  buy->objAppearWhenBuy1 = Flash(buyObj, "EfxBuy", {0, 0, -0.3f}, {2.9f, 1.0f}, kGold, 0.6f);
  buy->objAppearWhenBuy2 = Flash(board, "EfxBuyItemAtButton", {0, 0, -0.4f}, {1.4f, 1.4f}, kGold, 0.6f);
  buy->objAppearWhenBuy3 = Flash(board, "EfxBuyItemAtSlot", {0, 0, -0.6f}, {1.3f, 1.3f}, kGold, 0.6f);
  // Three coins, so up to three can be in flight for quick purchases. Each starts at x -1.0, where
  // the button's Zulon icon is, and further forward in z.
  for (int i = 0; i < 3; ++i) {
    GameObject* coin = Child(buyObj, "FlyingZulon" + std::to_string(i), false);
    coin->transform->SetLocalPosition({-1.0f, 0, -0.5f});
    if (!GameArt::AddPicture(coin, "Coin", GameArt::HudIcon("Zulon"), {0.4f, 0.4f}, kO + 12))
      Box(coin, "Coin", {0, 0, 0}, {0.35f, 0.35f}, {0.45f, 0.85f, 0.95f, 1}, kO + 12);
    MoveObjToPos* fly = BoardSlide(coin, {0, 0, 0});
    fly->speedMove = 0.2f;
    buy->arrMoveScript.emplace_back(fly);
  }

  // Gathered only now, when every part of the card exists. The name label is left out because it
  // is the signal itself, and so are the coming-soon label, the flashes and the emblems, which
  // other scripts switch.
  auto* cannonPieces = board->AddComponent<CardPiecesWhenChosen>();
  cannonPieces->name = ui.texName;
  // The transforms stand for the whole up and No buttons, as Add takes the object behind a
  // component.
  for (engine::Component* piece : std::initializer_list<engine::Component*>{
           ui.srBG.Get(), ui.srPictureChoosed.Get(), ui.texMoneyToBuy.Get(), ui.texXDamage.Get(),
           ui.texInforCannon.Get(), upObj->transform, noObj->transform})
    cannonPieces->Add(piece);
  for (const Labels* group :
       {&ui.arr_texInfor, &ui.arr_texDamage, &ui.arr_texSpeedGun, &ui.arr_texRanger, &ui.arr_texHP})
    for (const auto& label : *group) cannonPieces->Add(label.Get());
  for (const auto& mark : ui.arr_srLevel) cannonPieces->Add(mark.Get());
  for (const auto& terrainMark : ui.arrSrTargetTypeterrain) cannonPieces->Add(terrainMark.Get());
  auto* itemPieces = board->AddComponent<CardPiecesWhenChosen>();
  // The item card follows its own name label, so choosing a tower does not reveal the item's
  // pieces.
  itemPieces->name = uiItem.texName;
  for (engine::Component* piece : std::initializer_list<engine::Component*>{
           itemBackdrop, uiItem.texDamage.Get(), uiItem.texRanger.Get(), uiItem.texNumberItem.Get(), buyObj->transform})
    itemPieces->Add(piece);
  for (const auto& picture : uiItem.arrSRPicture) itemPieces->Add(picture.Get());

  // Play and close.
  GameObject* playObj = Child(board, "BtnPlay");
  playObj->transform->SetLocalPosition({7.3f, 0.1f, 0});
  auto* playFace = Box(playObj, "Face", {0, 0, 0.1f}, {2.0f, 1.0f}, Color::White(), kO + 4);
  // Kept because the map panel built at the end is handed this label.
  TextInObj* playText = Label(playObj, "Text", {0, 0, -0.1f}, 0.4f, Tex::Play(), kO + 6);
  Tappable(playObj, {2.0f, 1.0f});
  auto* play = playObj->AddComponent<BtnPlay>();
  play->srThis = playFace;
  // Green at index 0 and grey at index 1.
  play->arrSprPlay = {ColourSprite(kGreen), ColourSprite({0.35f, 0.35f, 0.38f, 1})};
  GameObject* offObj = Child(board, "BtnOffUISelect");
  offObj->transform->SetLocalPosition({8.15f, 4.35f, 0});
  Box(offObj, "Face", {0, 0, 0.1f}, {0.85f, 0.75f}, kRed, kO + 4);
  Label(offObj, "Text", {0, 0, -0.1f}, 0.36f, "✕", kO + 6);
  Tappable(offObj, {0.8f, 0.7f});
  auto* off = offObj->AddComponent<BtnOffUISelect>();
  off->clipOffBoard = Clip("Click");

  auto* dispatcher = GameObject::Create("CheckClick")->AddComponent<CheckClick>();
  // The camera is looked up once, here, so a main camera that is created later is not picked up.
  dispatcher->cameraCheck = engine::Camera::Main();
  // The closer looks the close button up through its instan handle when it is called and captures
  // no pointer. If the button is gone, the call does nothing.
  BackAndroid::SetBoardCloser(TypePobup::UISelectBeginFire, root, [] {
    if (BtnOffUISelect* close = BtnOffUISelect::instan.Get()) close->ChooseThis(false);
  });
  // Comes last, under the same board, so the map panel slides and scales together with it.
  ChooseMapScene::BuildMapPanel(board, playText);
}

}  // namespace game::LoadoutBoardScene
