/*
 * Builds the campaign map screen: the top bar with its counters and the bottom buttons, the map
 * panel on the loadout board, and the draggable world with its map buttons, connectors, side maps
 * and info bubble. MapLayout supplies the places, and campaign pictures fall back to plain colours
 * when missing. A tap on a map button goes to its MapToSelect, and a tap on one of the difficulty
 * boxes calls the same button with the chosen difficulty. BuildCampaignMap finds the top bar by
 * name and hands it the land, so the bar's object has to exist before that call. The builders
 * mostly create objects and wire them into component fields; the one behaviour defined here hides
 * the map panel once a card is filled.
 */
#include "game/scenes/ChooseMapScene.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "game/campaign/board/ShowInfoMap.h"
#include "game/campaign/bubble/MapToSelect_TouchDisplayInfo.h"
#include "game/campaign/buttons/MapBranch.h"
#include "game/campaign/chrome/BgSelectMap3d.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/campaign/buttons/SelectMap_UI.h"
#include "game/campaign/chrome/UIChooseMap.h"
#include "game/campaign/layout/MapLayout.h"
#include "game/campaign/scroll/SwipeMapLarge.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/CheckOnOffBtn.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/effects/reward/BonusEffect.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/effects/sprite/FlickSprite.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TexInforViewMap.h"
#include "game/progression/rewards/UIShowItemCard.h"
#include "game/scenes/SceneKit.h"

namespace game::ChooseMapScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace SeleceMap;

namespace {

const Color kGold{0.95f, 0.78f, 0.25f, 1.0f};
// Side of both a map button's flag picture and its tap box, so the area that reacts matches what
// is drawn.
constexpr float kFlag = 1.5f;
constexpr Vector2 kBox{1.3f, 0.95f};
// Distance between box centres. With boxes 1.3 wide it leaves 0.12 between neighbours.
constexpr float kBoxGap = 1.42f;
constexpr float kStar = 0.24f;
// The boxes hang below their button; the group itself stands on the button, as it scales
// about that point.
constexpr float kBoxesBelow = -2.0f;
// The land band of the world, between the top bar and the bottom row.
constexpr float kLandMiddle = -0.05f;
// Around the middle of -0.05 this makes the land run from y = -4.1 to y = 4.0.
constexpr float kLandHeight = 8.1f;

// Joins folder and name without adding a separator: "Star" becomes "Art/Campaign/Star".
std::string Picture(const std::string& name) { return std::string(PictureFolder()) + name; }

// A one-unit sprite of a campaign picture, or a plain colour while the picture is missing.
std::shared_ptr<const engine::Sprite> Art(const std::string& name, const Color& plain) {
  return GameArt::Backdrop(Picture(name), ColourSprite(plain));
}

// Makes a one-unit box and puts the size into the transform's scale, so another one-unit sprite
// can be set later and is drawn at the same size. Children inherit that scale, so anything hung
// under a sheet gives its place and size as multiples of the sheet's.
engine::SpriteRenderer* Sheet(GameObject* parent, const std::string& name, Vector3 at, Vector2 size,
                              std::shared_ptr<const engine::Sprite> sprite, int order) {
  engine::SpriteRenderer* sr = Box(parent, name, at, {1, 1}, Color::White(), order);
  sr->transform->SetLocalScale({size.x, size.y, 1});
  sr->SetSprite(std::move(sprite));
  return sr;
}

// Normal is the looping rest state and Click the short reaction to a tap. Two ways lead back from
// Click: the trigger isReturnNormalTrigger, and the bool isEfxTargetReturnNormal, which has an
// exit time and so lets the click play out first.
std::shared_ptr<engine::AnimatorController> MarkerStates() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = "Normal";
  c->AddState("Normal", 1.0f, true);
  c->AddState("Click", 0.3f);
  c->AddParameter("isClicktarget", engine::AnimatorParameterKind::Trigger);
  c->AddParameter("isReturnNormalTrigger", engine::AnimatorParameterKind::Trigger);
  c->AddParameter("isEfxTargetReturnNormal", engine::AnimatorParameterKind::Bool);
  c->AddTransition("Normal", "Click", {engine::AnimatorCondition::Trigger("isClicktarget")});
  c->AddTransition("Click", "Normal", {engine::AnimatorCondition::Trigger("isReturnNormalTrigger")});
  auto& back = c->AddTransition("Click", "Normal", {engine::AnimatorCondition::Bool("isEfxTargetReturnNormal", true)});
  back.hasExitTime = true;
  // Comes after the last state, parameter and transition, so that the finished graph is what gets
  // checked.
  c->Validate();
  return c;
}

// One difficulty box: its background, label, row of five stars (each with the light that
// comes on in the reveal) and, for hard and very hard, its lock.
DisplayNumberStar* BuildBox(GameObject* group, int difficulty, DisplayStarInMapSelect* owner, MapToSelect* button,
                            const std::shared_ptr<const engine::Sprite>& star,
                            const std::shared_ptr<const engine::Sprite>& starDim) {
  // Centres the three boxes on the button: difficulty 1, 2, 3 gives x = -1.42, 0, 1.42.
  const float x = kBoxGap * static_cast<float>(difficulty - 2);
  GameObject* boxObj = Child(group, "Box" + std::to_string(difficulty));
  boxObj->transform->SetLocalPosition({x, kBoxesBelow, -0.1f});
  boxObj->AddComponent<engine::BoxCollider2D>()->SetSize(kBox);
  // Difficulties count from 1 and the arrays from 0. The owner's arrSprBG must already be filled,
  // because its first sprite is the starting background.
  owner->arrSr[static_cast<size_t>(difficulty - 1)] =
      Sheet(boxObj, "BG", {0, 0, 0}, kBox, owner->arrSprBG[0], kOrderScene + 20);
  const char* names[] = {"Normal", "Hard", "VeryHard"};
  // The conditional below yields a reference to one of the owner's fields, so this label lands in
  // texNormal for 1, texHard for 2 and texVeryHard for 3.
  TextInObj* label = Label(boxObj, "Text", {0, 0.2f, -0.1f}, 0.2f, "", kOrderScene + 22);
  (difficulty == 1 ? owner->texNormal : difficulty == 2 ? owner->texHard : owner->texVeryHard) = label;
  // The three labels are made under the same name "Text"; this gives them distinct ones, such as
  // TexHard for difficulty 2.
  label->gameObject->SetName(std::string("Tex") + names[difficulty - 1]);
  GameObject* row = Child(boxObj, "Row");
  row->transform->SetLocalPosition({0, -0.17f, -0.1f});
  auto* stars = boxObj->AddComponent<DisplayNumberStar>();
  stars->sprStar = star;
  for (int i = 0; i < 5; ++i) {
    // Positions are centred on the third star: i = 0 gives (0 - 2) * 0.24 = -0.48 and i = 4 gives
    // 0.48. The stars begin with the dim sprite, while sprStar holds the lit one.
    engine::SpriteRenderer* s =
        Sheet(row, "Star" + std::to_string(i + 1), {(static_cast<float>(i) - 2.0f) * kStar, 0, 0}, {kStar, kStar},
              starDim, kOrderScene + 23);
    // The light a won star shows while the reveal counts it.
    engine::SpriteRenderer* light = Sheet(s->gameObject, "Light", {0, 0, -0.05f}, {1.5f, 1.5f},
                                          Art("StarLight", {1, 0.95f, 0.6f, 0.6f}), kOrderScene + 24);
    // The light hangs under a star scaled to 0.24, so its size of 1.5 comes to 0.36 in the box's
    // units, a little larger than the star.
    light->gameObject->SetActive(false);
    stars->arrSrStar.emplace_back(s);
  }
  // Normal gets no lock, so the lock array is offset by two: hard uses slot 0 and very hard slot
  // 1.
  if (difficulty >= 2) {
    GameObject* lock = Child(boxObj, "Lock");
    lock->transform->SetLocalPosition({0, -0.12f, -0.2f});
    Sheet(lock, "Padlock", {0, 0, 0}, {0.42f, 0.42f},
          GameArt::Backdrop(GameArt::Mark("Padlock"), ColourSprite({0.6f, 0.6f, 0.65f, 1})), kOrderScene + 25);
    owner->arrObjLock[static_cast<size_t>(difficulty - 2)] = lock;
  }
  auto* tap = boxObj->AddComponent<Event_Button>();
  // The map tutorial leads through a box to the loadout board.
  tap->arrCanTypeClick = {TypePobup::None, TypePobup::Tutorial};
  // The tap keeps a handle, not the raw pointer, so a tap that comes after the map button is
  // destroyed finds null and does nothing.
  const engine::Handle<MapToSelect> map(button);
  tap->myEvent.Add(boxObj, [map, difficulty](GameObject&) {
    if (MapToSelect* m = map.Get()) m->ChoseMode(difficulty);
  });
  return stars;
}

// Shows its children while none of the cards has been filled (a filled card has a name).
class ShownUntilACardIsChosen : public engine::Behaviour {
 public:
  // A card counts as filled when its handle is live and its text is not empty. With no cards in
  // the list, the children stay shown.
  std::vector<engine::Handle<TextInObj>> cards;

  // Switches the children and leaves its own object on. Switching itself off would end these
  // updates too, and the children could not come back when the cards are emptied.
  void Update() override {
    bool chosen = false;
    for (const auto& c : cards)
      if (const TextInObj* t = c.Get(); t && !t->GetTex().empty()) chosen = true;
    // A child needs changing when its active state equals chosen: on while a card is filled, or
    // off while none is. Children already in the wanted state are left alone, so SetActive is not
    // repeated on each frame.
    for (engine::Transform* child : gameObject->transform->Children())
      if (child->gameObject->ActiveSelf() == chosen) child->gameObject->SetActive(!chosen);
  }
};

// Sprites that BuildCampaignMap gets once and the map buttons share, so the pictures are not asked
// for again with each button.
struct Pictures {
  std::shared_ptr<const engine::Sprite> locked, open, target, box, boxSuggested, star, starDim, hand;
};

// The button goes under parent, but its connector goes under content, so it can be drawn beneath
// the buttons. A null next means there is no following map and no connector. The marker is one
// animator shared by the buttons, not a new one for each.
MapToSelect* BuildButton(GameObject* parent, GameObject* content, const MapLayout::Button& b,
                         const MapLayout::Button* next, const Pictures& art, engine::Animator* marker) {
  GameObject* obj = Child(parent, "BtnMap" + std::to_string(b.map));
  obj->transform->SetLocalPosition({b.at.x, b.at.y, -1});
  obj->AddComponent<engine::BoxCollider2D>()->SetSize({kFlag, kFlag});
  auto* button = obj->AddComponent<MapToSelect>();
  button->srStateThis = Sheet(obj, "State", {0, 0, 0}, {kFlag, kFlag}, art.locked, kOrderScene + 10);
  // The order is locked, open, target, the same as in SelectMap_UI's arrSprState in
  // BuildCampaignMap; keep the two lists in step.
  button->arrSprState = {art.locked, art.open, art.target};
  button->texNameThis = Label(obj, "Name", {0.12f, 0.2f, -0.1f}, 0.42f, std::to_string(b.map), kOrderScene + 12);
  GameObject* lock = Child(obj, "Lock");
  lock->transform->SetLocalPosition({0.45f, -0.35f, -0.2f});
  Sheet(lock, "Padlock", {0, 0, 0}, {0.6f, 0.6f},
        GameArt::Backdrop(GameArt::Mark("Padlock"), ColourSprite({0.6f, 0.6f, 0.65f, 1})), kOrderScene + 13);
  button->objLock = lock;
  button->aniEfxTarget = marker;
  auto* tap = obj->AddComponent<Event_Button>();
  // Accepts taps during the tutorial as well, unlike the side maps, which accept them under None
  // alone.
  tap->arrCanTypeClick = {TypePobup::None, TypePobup::Tutorial};
  tap->myEvent.Add(button, &MapToSelect::ChooseThis);

  // The connector toward the next map: drawn on the content under the buttons, growing
  // from this button.
  if (next) {
    // Both ends are layout places in the content's units, so their difference gives the
    // connector's direction and length directly.
    const Vector2 d{next->at.x - b.at.x, next->at.y - b.at.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    GameObject* connect = Child(content, "Connect" + std::to_string(b.map));
    // The parent of the buttons is left at the content's origin, so a button's layout place also
    // holds for this child of the content.
    connect->transform->SetLocalPosition({b.at.x, b.at.y, 2});
    // atan2 gives radians and 57.29578 turns them into degrees: d = (3, 3) gives 45. Its two
    // arguments also give the right direction when the next map lies to the left or straight
    // above.
    connect->transform->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
    GameObject* grow = Child(connect, "Grow");
    // The road is centred half its length out, so its near end lies on the connector's origin. For
    // a length of 4 it spans 0 to 4, and scaling the connector along x stretches it from this
    // button toward the next instead of from its middle.
    engine::SpriteRenderer* road = Sheet(grow, "Road", {length * 0.5f, 0, 0}, {length, 0.32f},
                                         Art("Connector", {0.62f, 0.5f, 0.32f, 1}), kOrderBackground + 3);
    (void)road;
    button->traConnectScale = connect->transform;
  }

  GameObject* groupObj = Child(obj, "Boxes");
  groupObj->transform->SetLocalPosition({0, 0, -0.5f});
  // At this scale a box 1.3 wide is drawn about 0.57 wide, and the boxes hang 2.0 * 0.44 = 0.88
  // below the button.
  groupObj->transform->SetLocalScale({0.44f, 0.44f, 0});
  auto* group = groupObj->AddComponent<DisplayStarInMapSelect>();
  // Set before the boxes are built, since BuildBox reads the first sprite from here.
  group->arrSprBG = {art.box, art.boxSuggested};
  for (int d = 1; d <= 3; ++d)
    group->arrDisplayNumberStar[static_cast<size_t>(d - 1)] =
        BuildBox(groupObj, d, group, button, art.star, art.starDim);
  // The hand points at the box's corner, under its label.
  GameObject* hand = Child(groupObj, "Hand", false);
  hand->transform->SetLocalPosition({0, 0, -0.3f});
  // The picture is offset inside the hand object, so the object's own origin is the spot pointed
  // at, and moving the object moves that spot.
  Sheet(hand, "Picture", {0.42f, -0.3f, 0}, {0.45f, 0.45f}, art.hand, kOrderScene + 30);
  group->tra_TutoClick = hand->transform;
  button->displayStarScript = group;
  return button;
}

// The component sits on the owner, which stays active, while the bubble under it starts inactive.
// Keeping the two apart lets the component go on working while nothing is shown.
void BuildBubble() {
  GameObject* owner = GameObject::Create("MapToSelect_TouchDisplayInfo");
  auto* info = owner->AddComponent<MapToSelect_TouchDisplayInfo>();
  GameObject* bubble = Child(owner, "BoardInforMapSelect", false);
  Sheet(bubble, "BG", {0, 0, 0}, {8.4f, 2.6f}, Art("Bubble", {0.1f, 0.12f, 0.18f, 0.92f}), kOrderScene + 60);
  TextInObj* text = Label(bubble, "Text", {0.4f, 0, -0.1f}, 0.4f, "", kOrderScene + 62);
  text->gameObject->GetComponent<engine::TextMesh>()->SetAnchor(engine::TextAnchor::MiddleCenter);
  auto* run = text->gameObject->AddComponent<RunTex>();
  // Label returns the TextInObj, but RunTex takes the TextMesh, which lives on the same object and
  // is fetched from there.
  run->texMesh = text->gameObject->GetComponent<engine::TextMesh>();
  info->texInfo = run;
  engine::SpriteRenderer* star =
      Sheet(bubble, "Star", {-3.6f, 0, -0.1f}, {0.8f, 0.8f}, Art("Star", kGold), kOrderScene + 62);
  auto* flick = star->gameObject->AddComponent<FlickSprite>();
  flick->srThis = star;
  // Disables the renderer alone; the object stays active within the bubble, and so does the
  // FlickSprite on it.
  star->SetEnabled(false);
  info->flickStar = flick;
  info->traBoardInforMapSelect = bubble->transform;
}

// Makes an object without a picture that serves purely as a place in the world. Created without a
// parent, it does not move when the content is dragged.
GameObject* Marker(const std::string& name, float x, float y) {
  GameObject* m = GameObject::Create(name);
  m->transform->SetPosition({x, y, 0});
  return m;
}

}  // namespace

// The closing slash is needed, as callers append the picture name directly.
const char* PictureFolder() { return "Art/Campaign/"; }

// Fills the fields of a bar that already exists and does not create it. The objects made here are
// not parented to the bar; it reaches them through the stored handles.
void BuildTopBar(UIChooseMap* bar) {
  bar->arrClipZulonPlus = {Clip("ZulonPlus")};
  bar->arrClipZulonMinus = {Clip("ZulonMinus")};
  bar->arrClipExpPlus = {Clip("ExpPlus")};
  bar->arrClipExpMinus = {Clip("ExpMinus")};
  // One row of the counter table. The pointer names the bar's field that receives the label, so a
  // single loop can both build the counters and store them.
  struct Counter {
    const char* name;
    const char* icon;
    float x;
    engine::Handle<TextInObj>* label;
  };
  const Counter counters[] = {{"Zulon", "Zulon", -4.0f, &bar->texZulon},
                              {"Exp", "Exp", -0.9f, &bar->texExp},
                              {"Star", "Star", 2.2f, &bar->texStar}};
  // Filled in table order. Slots 0 and 1 are used further down as the Zulon and Exp targets of the
  // bursts, so reordering the counters would send the bursts to the wrong icons.
  engine::Transform* icons[std::size(counters)] = {};
  for (size_t i = 0; i < std::size(counters); ++i) {
    const Counter& c = counters[i];
    GameObject* panel = Child(nullptr, std::string("Counter") + c.name);
    panel->transform->SetLocalPosition({c.x, kHalfHeight - 0.7f, -2});
    Box(panel, "BG", {0.2f, 0, 0.1f}, {2.6f, 0.7f}, {0.06f, 0.08f, 0.12f, 0.85f}, kOrderScene + 40);
    engine::SpriteRenderer* icon = Box(panel, "Icon", {-0.85f, 0, 0}, {0.5f, 0.5f}, kGold, kOrderScene + 41);
    GameArt::Wear(icon, GameArt::HudIcon(c.icon));
    icons[i] = icon->transform;
    *c.label = Label(panel, "Text", {0.45f, 0, -0.1f}, 0.34f, "0", kOrderScene + 42);
  }
  // The boards' Zulon and Exp rewards burst from where they are won to these counters,
  // drawn above the boards.
  GameObject* bursts = Child(nullptr, "Sub_EfxZulonExp");
  auto* burst = bursts->AddComponent<BonusEffect>();
  burst->radius = 1.5f;
  burst->speedSeed = {8.0f, 12.0f};
  burst->size = {0.5f, 0.7f};
  burst->seedOrder = kOrderFade - 10;
  auto* efx = bursts->AddComponent<Sub_EfxZulonExp>();
  efx->sprZulon = engine::Sprite::Load(GameArt::HudIcon("Zulon"));
  efx->sprExp = engine::Sprite::Load(GameArt::HudIcon("Exp"));
  efx->traPosZulon = icons[0];
  efx->traPosExp = icons[1];
  // The difficulty of the visit, marked on its badge.
  std::vector<engine::Handle<engine::Transform>> levels;
  for (int d = 1; d <= 3; ++d) {
    const Color plain = d == 1 ? Color{0.3f, 0.65f, 0.3f, 1} : d == 2 ? Color{0.85f, 0.55f, 0.15f, 1}
                                                                  : Color{0.8f, 0.2f, 0.2f, 1};
    // Badges stand 0.78 apart, at x = 4.33, 5.11 and 5.89, which leaves 0.06 between them at a
    // width of 0.72.
    engine::SpriteRenderer* badge =
        Sheet(nullptr, "BtnLevel" + std::to_string(d), {3.55f + 0.78f * static_cast<float>(d), kHalfHeight - 0.7f, -2},
              {0.72f, 0.72f}, Art("Level" + std::to_string(d), plain), kOrderScene + 42);
    levels.emplace_back(badge->transform);
  }
  // Sorted one below the badges, so it appears behind them. It starts at the origin and is given
  // the badges' transforms as its possible places.
  engine::SpriteRenderer* ring =
      Sheet(nullptr, "SetPosBtnNormalHardVeryHard", {0, 0, 0}, {0.8f, 0.34f}, ColourSprite(kGold), kOrderScene + 41);
  ring->gameObject->AddComponent<SetPosBtnNormalHardVeryHard>()->arrTraLevelBtn = levels;
  // The settings button is built elsewhere. If it or its text is not found, the bar's field is
  // left as it was.
  if (GameObject* setting = engine::Engine::Find("BtnSetting"))
    if (engine::Transform* text = setting->transform->Find("Text"))
      bar->texBtnSetting = text->gameObject->GetComponent<TextInObj>();

  // The boards these open come with their own issues; until then they stand greyed.
  struct Board {
    const char* name;
    engine::Handle<TextInObj>* label;
  };
  const Board boards[] = {{"BtnDailyGift", &bar->texBtnDailyGift}, {"BtnDailyQuest", &bar->texBtnDailyQuest},
                          {"BtnBuyItem", &bar->texBtnBuyItem},     {"BtnPlayDaily", &bar->texBtnPlayDaily},
                          {"BtnBackUp", &bar->texBtnBackUp},       {"BtnDailyRank", &bar->texBtnDailyRank},
                          {"BtnFeedBack", &bar->texBtnFeedBack}};
  const float step = 1.88f;
  // Seven buttons centred on the screen: the first is three steps left at -5.64, the fourth falls
  // on 0 and the last on 5.64. The factor is (count - 1) / 2, so it has to change with the number
  // of boards.
  const float first = -step * 3.0f;
  for (size_t i = 0; i < std::size(boards); ++i) {
    Event_Button* b = Button(nullptr, boards[i].name, {first + step * static_cast<float>(i), -kHalfHeight + 0.5f, -2},
                             {1.8f, 0.6f}, {0.2f, 0.45f, 0.75f, 1}, "", TypePobup::None, kOrderScene + 40);
    // The lookups of Text here and Face below rely on the names Button gives its children.
    auto* text = b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
    *boards[i].label = text;
    auto* onOff = b->gameObject->AddComponent<CheckOnOffBtn>();
    onOff->boxBtn = b->gameObject->GetComponent<engine::BoxCollider2D>();
    onOff->arrSrBtn = {b->gameObject->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>()};
    onOff->arrTexNameBtn = {text};
    // Comes last, once the collider, the face and the label are handed over, so that switching off
    // has them to work on.
    onOff->OnOffBtn(false);
  }
}

// The board's card names have to be built before this call, as they are looked up by name. The
// play label belongs to the caller and is passed on for ShowInfoMap to use.
void BuildMapPanel(GameObject* board, TextInObj* playLabel) {
  // The panel lies over the two cards of the board's lower half, which stay empty until the
  // player picks a tower or an item; from then on the cards show and the panel steps aside.
  // It holds no collider, so a tap on it reaches nothing under it.
  constexpr int kO = kOrderBoard;
  const Color edge{0.3f, 0.36f, 0.5f, 1};
  GameObject* panel = Child(board, "PanelMap");
  panel->transform->SetLocalPosition({0, 0, -0.05f});
  Box(panel, "Edge", {-0.7f, -2.65f, 0.1f}, {15.78f, 3.98f}, edge, kO + 2);
  Box(panel, "BG", {-0.7f, -2.65f, 0.05f}, {15.7f, 3.9f}, {0.12f, 0.15f, 0.23f, 1}, kO + 3);
  auto* shown = panel->AddComponent<ShownUntilACardIsChosen>();
  // A name that is not found is left out of the watch. Without either card the panel would stay
  // visible.
  if (engine::Transform* name = board->transform->Find("CardCannonName"))
    shown->cards.emplace_back(name->gameObject->GetComponent<TextInObj>());
  if (engine::Transform* name = board->transform->Find("CardItemName"))
    shown->cards.emplace_back(name->gameObject->GetComponent<TextInObj>());
  // The behaviour above switches the panel's direct children. Gathering the contents under one of
  // them lets a single switch take the info, preview, cards and tip along.
  GameObject* pieces = Child(panel, "Pieces");

  auto* info = pieces->AddComponent<ShowInfoMap>();
  info->colorZulonNormal = Color::White();
  info->colorZulonX = {1.0f, 0.55f, 0.2f, 1};
  info->tex_NameMap = Label(pieces, "NameMap", {-5.6f, -1.05f, -0.1f}, 0.36f, "", kO + 6, kGold);
  info->tex_BtnPlay = playLabel;
  // A whole map drawn small: templates are one screen across.
  GameObject* preview = Child(pieces, "PosMapAppear");
  preview->transform->SetLocalPosition({-5.6f, -2.85f, -0.2f});
  // Shrinks a full screen width to 4.9 units, which fits inside the frame's 5.02. The same factor
  // is used for y, so the map keeps its shape.
  const float previewScale = 4.9f / (2 * kHalfWidth);
  preview->transform->SetLocalScale({previewScale, previewScale, 1});
  Box(pieces, "PreviewFrame", {-5.6f, -2.85f, 0.02f}, {5.02f, 2.88f}, edge, kO + 4);
  info->tra_PosMapAppear = preview->transform;
  // One above the preview frame's order of kO + 4.
  info->previewSortingLift = kO + 5;
  // A banner three times as wide as high: its picture keeps that shape.
  info->srLevelMap = Sheet(pieces, "LevelMap", {-1.3f, -1.2f, -0.1f}, {2.1f, 2.1f}, nullptr, kO + 6);
  for (int d = 1; d <= 3; ++d)
    info->arr_SprLevelMap.push_back(Art("Level" + std::to_string(d), d == 1   ? Color{0.3f, 0.65f, 0.3f, 1}
                                                                    : d == 2 ? Color{0.85f, 0.55f, 0.15f, 1}
                                                                             : Color{0.8f, 0.2f, 0.2f, 1}));
  info->texNameGift = Label(pieces, "NameGift", {-1.3f, -1.95f, -0.1f}, 0.3f, "", kO + 6, kGold);
  GameObject* stars = Child(pieces, "Stars");
  // Spaced 0.5 apart from x = -2.3 to -0.3, so the row is centred on -1.3 like the banner and the
  // gift name.
  for (int i = 0; i < 5; ++i)
    GameArt::Wear(Box(stars, "Star" + std::to_string(i + 1), {-2.3f + 0.5f * static_cast<float>(i), -2.5f, -0.1f},
                      {0.4f, 0.4f}, kGold, kO + 6),
                  GameArt::HudIcon("Star"));
  info->objStar = stars;
  // Takes the same spot as the row of stars, centred on (-1.3, -2.5), so it starts switched off to
  // keep the two from covering each other.
  TextInObj* branch = Label(pieces, "WinMapBrain", {-1.3f, -2.5f, -0.1f}, 0.28f, "", kO + 6);
  branch->gameObject->SetActive(false);
  info->textWinMapBrain = branch;
  GameArt::Wear(Box(pieces, "ExpIcon", {-2.3f, -3.1f, -0.1f}, {0.4f, 0.4f}, {0.6f, 0.9f, 0.4f, 1}, kO + 6),
                GameArt::HudIcon("Exp"));
  info->texExp = Label(pieces, "Exp", {-1.1f, -3.1f, -0.1f}, 0.32f, "0", kO + 6);
  GameArt::Wear(Box(pieces, "ZulonIcon", {-2.3f, -3.65f, -0.1f}, {0.4f, 0.4f}, kGold, kO + 6),
                GameArt::HudIcon("Zulon"));
  info->texZulon = Label(pieces, "Zulon", {-1.1f, -3.65f, -0.1f}, 0.32f, "0", kO + 6);
  GameObject* row = Child(pieces, "Cards");
  auto* cards = row->AddComponent<UIShowItemCard>();
  cards->objTemplate = "Boards/ItemCard";
  cards->sizeObjGift = 0.6f;
  // Sprites are appended in id order, so item id sits at index id - 1. The fallback colours run
  // from bluish to reddish: id 1 gives red 0.34 and blue 0.81, id 14 gives 0.86 and 0.29, so the
  // channels stay between 0 and 1.
  for (int id = 1; id <= 14; ++id)
    cards->arrSprItem.push_back(GameArt::Backdrop(
        GameArt::Item(id), ColourSprite({0.3f + 0.04f * static_cast<float>(id), 0.55f,
                                         0.85f - 0.04f * static_cast<float>(id), 1})));
  // The two ends of the card row, level with each other and 5.4 apart.
  cards->traPosLeft = Child(pieces, "CardsLeft")->transform;
  cards->traPosLeft->SetLocalPosition({1.2f, -2.4f, -0.1f});
  cards->traPosRight = Child(pieces, "CardsRight")->transform;
  cards->traPosRight->SetLocalPosition({6.6f, -2.4f, -0.1f});
  info->uiShowItem = cards;
  // Campaign only: the difficulty banner.
  info->objCampaign = {info->srLevelMap->gameObject};

  TextInObj* tip = Label(pieces, "Tip", {2.1f, -4.2f, -0.1f}, 0.26f, "", kO + 6);
  tip->gameObject->GetComponent<engine::TextMesh>()->SetAnchor(engine::TextAnchor::MiddleCenter);
  // The tip is wired like the bubble's text: the TextMesh goes into RunTex, and RunTex into the
  // component that supplies the tips.
  auto* run = tip->gameObject->AddComponent<RunTex>();
  run->texMesh = tip->gameObject->GetComponent<engine::TextMesh>();
  auto* tips = pieces->AddComponent<TexInforViewMap>();
  tips->runTex = run;
}

// The order of steps matters: sprites and content come first, then the marker and map buttons that
// use them, then the side maps that refer back to those buttons, and last the manager and the
// swipe, which need the finished map list and the content.
void BuildCampaignMap() {
  const MapLayout layout = MapLayout::Load();
  Pictures art;
  art.locked = GameArt::Backdrop(GameArt::Shot("FlagLocked"), ColourSprite({0.35f, 0.35f, 0.38f, 1}));
  art.open = GameArt::Backdrop(GameArt::Shot("FlagOpen"), ColourSprite(kGold));
  art.target = Art("FlagTarget", {1.0f, 0.85f, 0.3f, 1});
  art.box = Art("Box", {0.16f, 0.2f, 0.3f, 1});
  art.boxSuggested = Art("BoxSuggested", {0.3f, 0.5f, 0.3f, 1});
  art.star = Art("Star", kGold);
  art.starDim = Art("StarDim", {0.3f, 0.3f, 0.35f, 1});
  art.hand = Art("Hand", {1, 1, 1, 1});

  // The content the player drags, with its world drawn on it.
  GameObject* content = GameObject::Create("SelectMapObject");
  auto* body = content->AddComponent<engine::Rigidbody2D>();
  // Damping makes the content coast to a stop once it has been given a velocity, instead of
  // gliding on.
  body->SetLinearDamping(3.0f);
  const float left = -kHalfWidth;
  // Rounds up so that the ground reaches the world's far end: a world 2.3 screens wide gets 3
  // tiles.
  const int tiles = static_cast<int>(std::ceil(layout.worldWidth / (2 * kHalfWidth)));
  // The null fallback is deliberate. It makes a missing tile picture detectable, so the next step
  // can try the screen background before settling for plain green; a colour here would hide the
  // miss.
  const auto ground = GameArt::Backdrop(Picture("MapTile"), nullptr);
  const auto backdrop =
      ground ? ground : GameArt::Backdrop(GameArt::Screen("MapBg"), ColourSprite({0.16f, 0.3f, 0.18f, 1}));
  // The land lies between the top bar and the bottom row; above and below it the far
  // background shows.
  std::vector<engine::Handle<engine::SpriteRenderer>> land;
  // Tile i is centred at left + kHalfWidth * (2i + 1), which puts tile 0 on x = 0 and tile 1 a
  // full screen to the right. The extra 0.02 of width makes neighbours overlap slightly, so no
  // seam shows between them.
  for (int i = 0; i < tiles; ++i)
    land.emplace_back(Sheet(content, "Ground" + std::to_string(i),
                            {left + kHalfWidth * (2.0f * static_cast<float>(i) + 1.0f), kLandMiddle, 5},
                            {2 * kHalfWidth + 0.02f, kLandHeight}, backdrop, kOrderBackground));
  // The top bar is made first; its start gives the land the art of the difficulty.
  GameObject* barObj = engine::Engine::Find("UIChooseMap");
  // If the bar's object or its component is not found, the land simply keeps the backdrop it was
  // built with.
  if (UIChooseMap* bar = barObj ? barObj->GetComponent<UIChooseMap>() : nullptr) {
    // Three entries, one per difficulty, which begin with the same backdrop.
    bar->arrSprMap = {backdrop, backdrop, backdrop};
    bar->arrSrMap = land;
  }
  GameObject* far = Child(nullptr, "BgSelectMap3d");
  far->transform->SetLocalPosition({0, 0, 8});
  auto* bg = far->AddComponent<BgSelectMap3d>();
  bg->renderThis = Sheet(far, "Pattern", {0, 0, 0}, {2 * kHalfWidth + 0.1f, 2 * kHalfHeight + 0.1f},
                         Art("BgTile", {0.12f, 0.25f, 0.4f, 1}), kOrderBackground - 1);
  // The far background is not a child of the content, so dragging does not carry it along; it is
  // given the content's transform instead.
  bg->traBG = content->transform;
  bg->arrColor = {Color::White(), {1.0f, 0.8f, 0.6f, 1}, {1.0f, 0.6f, 0.62f, 1}};
  // Called after the renderer and the colours are set, so the defaults are taken from a finished
  // setup.
  bg->TakeDefault();

  // Belongs to the content, so it moves with the map when dragged. There is one such marker, and
  // its animator is handed to the buttons below.
  GameObject* markerObj = Child(content, "EfxTarget");
  markerObj->transform->SetLocalPosition({0, 0, -0.5f});
  Sheet(markerObj, "Ring", {0, -0.55f, 0}, {1.9f, 0.8f}, Art("Marker", {1, 0.9f, 0.4f, 0.5f}), kOrderScene + 5);
  auto* marker = markerObj->AddComponent<engine::Animator>();
  marker->SetController(MarkerStates());

  GameObject* maps = Child(content, "Maps");
  auto* ui = maps->AddComponent<SelectMap_UI>();
  ui->arrSprLevelMap = {art.locked, art.locked, art.locked};
  ui->arrSprState = {art.locked, art.open, art.target};
  // Kept in layout order. The side maps index this list by map number, so the layout has to list
  // map n at position n - 1.
  std::vector<MapToSelect*> buttons;
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    // The last button has no follower and passes null. The pointer goes into the layout's own
    // list, which is constant and outlives the loop.
    const MapLayout::Button* next = i + 1 < layout.buttons.size() ? &layout.buttons[i + 1] : nullptr;
    buttons.push_back(BuildButton(maps, content, layout.buttons[i], next, art, marker));
  }
  for (const MapLayout::SideMap& s : layout.sideMaps) {
    GameObject* side = Child(content, "MapBranch" + std::to_string(s.map));
    side->transform->SetLocalPosition({s.at.x, s.at.y, -1});
    // Wide enough for flag and name together: the flag reaches up to 0.8 and the name sits at
    // -0.6, inside a box that spans -0.95 to 0.95.
    side->AddComponent<engine::BoxCollider2D>()->SetSize({2.4f, 1.9f});
    Sheet(side, "State", {0, 0.25f, 0}, {1.1f, 1.1f}, Art("FlagSide", {0.4f, 0.6f, 0.9f, 1}), kOrderScene + 10);
    TextInObj* name = Label(side, "Name", {0, -0.6f, -0.1f}, 0.26f, s.name, kOrderScene + 12);
    auto* branch = side->AddComponent<MapBranch>();
    // Map numbers count from 1, so a side map with number 5 takes buttons[4]. The number has to
    // lie between 1 and the count of buttons.
    branch->mapToSelectScript = buttons[static_cast<size_t>(s.map - 1)];
    branch->textNameThis = name->gameObject->GetComponent<engine::TextMesh>();
    engine::SpriteRenderer* play =
        Sheet(side, "Play", {0.5f, 0.5f, -0.2f}, {0.5f, 0.5f}, Art("PlayMark", kGold), kOrderScene + 13);
    play->gameObject->SetActive(false);
    branch->objSprPlay = play->gameObject;
    auto* tap = side->AddComponent<Event_Button>();
    // Leaves out the Tutorial type that the main map buttons accept, so the tutorial cannot be led
    // off through a side map.
    tap->arrCanTypeClick = {TypePobup::None};
    tap->myEvent.Add(branch, &MapBranch::ChooseMapBrach);
  }

  auto* manager = GameObject::Create("SelectMap_Manager")->AddComponent<SelectMap_Manager>();
  manager->selectMapUIScript = ui;
  auto* swipe = GameObject::Create("SwipeMapLarge")->AddComponent<SwipeMapLarge>();
  swipe->isNotMoveWhenTutorial = true;
  swipe->selectMapObject = content;
  // The anchors and move limits take just an x from the layout and stand at y = 0, while the rest
  // point uses both coordinates.
  swipe->posAnchorLeft = Marker("PosAnchorLeft", layout.anchorLeft, 0);
  swipe->posAnchorRight = Marker("PosAnchorRight", layout.anchorRight, 0);
  swipe->posMoveLeft = Marker("PosMoveLeft", layout.moveLeft, 0);
  swipe->posMoveRight = Marker("PosMoveRight", layout.moveRight, 0);
  swipe->posWhenOn = Marker("PosWhenOn", layout.restPoint.x, layout.restPoint.y);
  BuildBubble();
}

}  // namespace game::ChooseMapScene
