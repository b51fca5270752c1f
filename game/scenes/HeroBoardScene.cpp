/*
 * Builds the map screen's hero board in code: two sliding panels, a skill information board, the
 * dark ground behind them and, in a separate call, the button that opens the board. BuildHeroBoard
 * reads the layout and passes it to the panel builders, which create the objects and tie their
 * components and tap events to one ControlBoardHero on the root. The order of the calls matters:
 * the skill board must exist before BuildInfoPanel hangs anchors and an arrow on it, and
 * BuildSelectPanel must set uiBtnState before BuildInfoPanel gives it the reset button's text.
 * BuildHeroButton comes later, finds the root by its name and hands its control the notice badge.
 */
#include "game/scenes/HeroBoardScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/heroboard/BoardHero.h"
#include "game/progression/offers/DataProducts.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"

namespace game::HeroBoardScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using namespace BoardHero;

namespace {

// Base sorting order of the board. The dark ground is at kO - 1, the panels start at kO, the skill
// board at kO + 40 and its arrow is at kO + 45, so a new layer has to fit between these steps.
constexpr int kO = kOrderBoardTop + 20;
constexpr const char* kTemplateStateBuy = "BoardHero/StateBuy";
const Color kPanel{0.12f, 0.15f, 0.22f, 1};
const Color kEdge{0.85f, 0.65f, 0.2f, 1};
const Color kCard{0.19f, 0.24f, 0.35f, 1};
const Color kGold{0.95f, 0.78f, 0.25f, 1};
const Color kGreen{0.25f, 0.6f, 0.3f, 1};
const Color kBlue{0.2f, 0.45f, 0.75f, 1};
const Color kRed{0.7f, 0.25f, 0.2f, 1};
const Color kDim{0.75f, 0.8f, 0.9f, 1};

// The board's layout, read from its data file; the defaults are the file's own values.
struct Layout {
  // Where the panel's centre stands when the board is open, in world units. The points of the
  // buttons, portrait and main button below are relative to this centre.
  Vector2 selectAt{-4.0f, -0.55f}, selectSize{5.1f, 8.5f};
  // The x at which the panel is built, off to the left. Only x differs from selectAt, so the slide
  // into place is level, from -16 to -4 by these defaults.
  float selectRestX = -16;
  Vector2 infoAt{2.65f, -0.55f}, infoSize{7.8f, 8.5f};
  float infoRestX = 16;
  // Centre of hero 1's button and the distance to the next column and row. The y step is negative
  // because rows go downwards.
  Vector2 buttonFirst{-1.6f, 2.7f}, buttonStep{1.6f, -1.75f};
  int columns = 3;
  float buttonSide = 1.45f;
  // Passed to each hero button as indexHeroMax. It does not change how many buttons are built: the
  // loop makes six whatever this says.
  int heroMax = 6;
  Vector2 portraitAt{-1.25f, -1.6f};
  float portraitSide = 1.9f;
  Vector2 mainAt{1.15f, -3.1f}, mainSize{2.6f, 0.85f};
  int steps = 10;
  // World position where the flying portrait ends. By default it equals openAt, so the portrait
  // flies to the opening button; the two are separate keys in the file, and moving one does not
  // move the other.
  Vector2 flyEnd{-7.75f, -3.2f};
  float flyScaleStart = 1.0f, flyScaleEnd = 0.5f, flySpeedScale = 0.05f;
  Vector2 openAt{-7.75f, -3.2f};
  float openSide = 1.4f;
  // Product id looked up in DataProducts; the price found there becomes the label for hero 6's
  // offer.
  std::string hero6Offer = "hero6_pack";
};

// Takes a point only from an array of exactly two numbers. A missing name gives the fallback
// silently, since leaving a key out is normal, while a present but malformed value also logs a
// warning.
Vector2 ReadPoint(const engine::JsonValue& obj, const char* name, Vector2 fallback) {
  if (!obj.is_object() || !obj.contains(name)) return fallback;
  const engine::JsonValue& p = obj[name];
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
    engine::Log::Warning(std::string("Hero board layout: \"") + name + "\" is not a point; its default is used");
    return fallback;
  }
  return {p[0].get<float>(), p[1].get<float>()};
}

// Each field is passed as its own fallback, so a file that names only some keys changes only those
// and the rest keep the defaults of Layout. An unreadable file gives the defaults whole.
Layout LoadLayout() {
  Layout l;
  const auto json = engine::Assets::LoadJson("progression/HeroBoard");
  if (!json || !json->is_object()) {
    engine::Log::Error("The hero board's layout (progression/HeroBoard) is missing; its defaults are used");
    return l;
  }
  const engine::JsonValue& j = *json;
  // A missing section becomes an empty object, so the reads below need no check of their own and
  // simply fall back.
  auto part = [&j](const char* name) { return j.contains(name) ? j[name] : engine::JsonValue::object(); };
  const auto select = part("selectPanel"), info = part("infoPanel"), buttons = part("heroButtons");
  const auto portrait = part("portrait"), main = part("mainButton"), fly = part("flyIcon"), open = part("openButton");
  l.selectAt = ReadPoint(select, "at", l.selectAt);
  l.selectSize = ReadPoint(select, "size", l.selectSize);
  l.selectRestX = engine::Json::GetFloat(select, "restX", l.selectRestX);
  l.infoAt = ReadPoint(info, "at", l.infoAt);
  l.infoSize = ReadPoint(info, "size", l.infoSize);
  l.infoRestX = engine::Json::GetFloat(info, "restX", l.infoRestX);
  l.buttonFirst = ReadPoint(buttons, "first", l.buttonFirst);
  l.buttonStep = ReadPoint(buttons, "step", l.buttonStep);
  // At least one column, because BuildSelectPanel divides and takes the remainder by this number.
  l.columns = std::max(1, engine::Json::GetInt(buttons, "columns", l.columns));
  l.buttonSide = engine::Json::GetFloat(buttons, "side", l.buttonSide);
  l.heroMax = engine::Json::GetInt(buttons, "heroMax", l.heroMax);
  l.portraitAt = ReadPoint(portrait, "at", l.portraitAt);
  l.portraitSide = engine::Json::GetFloat(portrait, "side", l.portraitSide);
  l.mainAt = ReadPoint(main, "at", l.mainAt);
  l.mainSize = ReadPoint(main, "size", l.mainSize);
  // Each step is a picture in each of the three rows, so the count is held to 1 to 20: a 0 in the
  // file becomes 1 and a 35 becomes 20.
  l.steps = std::clamp(engine::Json::GetInt(j, "steps", l.steps), 1, 20);
  l.flyEnd = ReadPoint(fly, "end", l.flyEnd);
  l.flyScaleStart = engine::Json::GetFloat(fly, "scaleStart", l.flyScaleStart);
  l.flyScaleEnd = engine::Json::GetFloat(fly, "scaleEnd", l.flyScaleEnd);
  l.flySpeedScale = engine::Json::GetFloat(fly, "speedScale", l.flySpeedScale);
  l.openAt = ReadPoint(open, "at", l.openAt);
  l.openSide = engine::Json::GetFloat(open, "side", l.openSide);
  l.hero6Offer = engine::Json::GetString(j, "hero6Offer", l.hero6Offer);
  return l;
}

// Joins the name to the board's own art folder and sends along a one-colour sprite made from
// plain, so callers give just the short name and a colour.
std::shared_ptr<const engine::Sprite> Art(const std::string& name, const Color& plain) {
  return GameArt::Backdrop("Art/HeroBoard/" + name, ColourSprite(plain));
}

std::shared_ptr<const engine::Sprite> PortraitOf(int hero) {
  return GameArt::Backdrop(GameArt::HeroPart(hero, "Portrait"), ColourSprite({0.4f, 0.45f, 0.6f, 1}));
}

// The skill number is 1 or 2. The damage row has number 0 and shows the hero's portrait instead,
// so callers must not pass its row here.
std::shared_ptr<const engine::Sprite> SkillOf(int hero, int skill) {
  return GameArt::Backdrop(GameArt::HeroSkillIcon(hero, skill), ColourSprite({0.35f, 0.4f, 0.6f, 1}));
}

engine::SpriteRenderer* Sheet(GameObject* parent, const std::string& name, Vector3 at, float side,
                              const std::shared_ptr<const engine::Sprite>& sprite, int order) {
  return LoadoutArt::Picture(parent, name, at, sprite, side, order);
}

// Works only on a button that has a child named "Text" with a TextInObj, as SceneKit's Button
// makes it; the result of Find is used without a check.
TextInObj* ButtonText(Event_Button* b) {
  return b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

// Starts over on each trigger: a short flash of the row it lies on.
std::shared_ptr<engine::AnimatorController> RowFlash() {
  // Up and Reset have no condition on their way back: they return to Idle by exit time alone, so
  // nobody has to end the flash. The controller holds just the definition, which is why
  // BuildInfoPanel can share one among the three rows' animators.
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = "Idle";
  c->AddState("Idle", 1.0f, true);
  c->AddState("Up", 0.35f);
  c->AddState("Reset", 0.35f);
  c->AddParameter("isUpOk", engine::AnimatorParameterKind::Trigger);
  c->AddParameter("isResetOk", engine::AnimatorParameterKind::Trigger);
  c->AddTransition("Idle", "Up", {engine::AnimatorCondition::Trigger("isUpOk")});
  c->AddTransition("Idle", "Reset", {engine::AnimatorCondition::Trigger("isResetOk")});
  for (const char* s : {"Up", "Reset"}) {
    auto& back = c->AddTransition(s, "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
  }
  c->Validate();
  return c;
}

// Shows its flash only while its animator plays Up or Reset.
class RowFlashLook : public engine::Behaviour {
 public:
  // Both handles are filled by BuildInfoPanel right after the component is added. Until both
  // resolve, Update leaves the picture alone.
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SpriteRenderer> sr;
  void Update() override {
    engine::Animator* a = animator.Get();
    engine::SpriteRenderer* s = sr.Get();
    if (!a || !s) return;
    const bool up = a->IsInState("Up"), reset = a->IsInState("Reset");
    // Set on each update, so the flash goes out by itself once the animator is back in Idle.
    s->SetEnabled(up || reset);
    // Green for an upgrade, orange for a reset. In Idle the orange is set too, but the renderer is
    // disabled then and it is not seen. The low alpha keeps the row's card visible under the
    // flash.
    s->SetColor(up ? Color{0.4f, 1, 0.5f, 0.35f} : Color{1, 0.5f, 0.3f, 0.35f});
  }
};

void RegisterStateBuy() {
  // The template is registered by name, so a second building of the board leaves the first
  // registration in place.
  if (engine::Engine::HasTemplate(kTemplateStateBuy)) return;
  engine::Engine::RegisterTemplate(kTemplateStateBuy, [](GameObject& root) {
    // The size is fixed here and does not follow buttonSide: 1.62 covers a button of the default
    // 1.45 with a small margin. The orders 13 and 14 lie over the face at 12 and under the "Using"
    // tag at 15.
    Box(&root, "Dim", {0, 0, 0}, {1.62f, 1.62f}, {0, 0, 0, 0.5f}, kO + 13);
    Sheet(&root, "Lock", {0.45f, -0.45f, -0.01f}, 0.6f,
          GameArt::Backdrop(GameArt::Mark("Padlock"), ColourSprite({0.6f, 0.6f, 0.65f, 1})), kO + 14);
  });
}

// The left panel: the six heroes, the big portrait, the name and the main button.
void BuildSelectPanel(GameObject* content, const Layout& l, ControlBoardHero* control, UICommondBoardHero* common) {
  GameObject* panel = Child(content, "BoardSelect");
  // Built at the rest position; BoardSlide at the end of this function receives the open position.
  // z -6 lies between the dark ground at -5 and the skill board at -7.
  panel->transform->SetPosition({l.selectRestX, l.selectAt.y, -6});
  Box(panel, "Border", {0, 0, 0.1f}, {l.selectSize.x + 0.16f, l.selectSize.y + 0.16f}, kEdge, kO);
  Box(panel, "Panel", {0, 0, 0.09f}, l.selectSize, kPanel, kO + 1);
  Label(panel, "Title", {0, l.selectSize.y / 2 - 0.5f, -0.1f}, 0.45f, Tex::Heros(), kO + 5, kGold);

  // One frame serves the six buttons. It is 0.22 larger than a button and one order below the
  // button's card, so only a rim of 0.11 shows on each side.
  GameObject* chosen =
      Box(panel, "MarkChosen", {0, 0, 0}, {l.buttonSide + 0.22f, l.buttonSide + 0.22f}, Color::White(), kO + 10)
          ->gameObject;
  chosen->GetComponent<engine::SpriteRenderer>()->SetSprite(Art("Chosen", kGold));
  chosen->SetActive(false);
  common->objChoosed = chosen;
  // The tag hangs near the lower edge, at y -0.675 for a side of 1.45, so the holder belongs at a
  // button's centre to put the tag in its place.
  GameObject* using_ = Child(panel, "MarkUsing", false);
  Sheet(using_, "Tag", {0, -l.buttonSide / 2 + 0.05f, 0}, 0.62f, Art("Using", kGreen), kO + 15);
  common->objUsing = using_;

  // Heroes count from 1, the grid from 0. With the default layout hero 5 gets column 1 and row 1,
  // which is x -1.6 + 1.6 = 0 and y 2.7 - 1.75 = 0.95.
  for (int k = 1; k <= 6; ++k) {
    const int col = (k - 1) % l.columns, row = (k - 1) / l.columns;
    const Vector3 at{l.buttonFirst.x + l.buttonStep.x * static_cast<float>(col),
                     l.buttonFirst.y + l.buttonStep.y * static_cast<float>(row), -0.1f};
    GameObject* obj = Child(panel, "BtnHero" + std::to_string(k));
    obj->transform->SetLocalPosition(at);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->SetSize({l.buttonSide, l.buttonSide});
    Box(obj, "Back", {0, 0, 0.02f}, {l.buttonSide, l.buttonSide}, kCard, kO + 11);
    engine::SpriteRenderer* face = Sheet(obj, "Face", {0, 0, 0}, l.buttonSide - 0.12f, PortraitOf(k), kO + 12);
    auto* efx = face->gameObject->AddComponent<EfxSprite>();
    efx->myRenderer = face;
    efx->sr1 = face;
    auto* btn = obj->AddComponent<BtnChooseHero>();
    btn->indexHero = k;
    btn->indexHeroMax = l.heroMax;
    btn->srThis = face;
    btn->efxSprite = efx;
    btn->boxThis = box;
    auto* tap = obj->AddComponent<Event_Button>();
    // The panels' buttons list Herro, while those of the skill board list BoardInfoSkillHero. A
    // new button on a panel needs the same entry as its neighbours.
    tap->arrCanTypeClick = {TypePobup::Herro};
    tap->myEvent.Add(btn, &BtnChooseHero::ChooseHero);
    // Added in hero order, so hero k is at index k - 1, the same as in arrEfxUp.
    control->arrTraBtnHero.emplace_back(btn);
  }

  GameObject* portraitObj = Child(panel, "Portrait");
  portraitObj->transform->SetLocalPosition({l.portraitAt.x, l.portraitAt.y, -0.1f});
  Box(portraitObj, "Back", {0, 0, 0.02f}, {l.portraitSide + 0.1f, l.portraitSide + 0.1f}, kCard, kO + 3);
  // Hero 1 is just the starting picture; the control reaches the renderer through uiSpr to show
  // another.
  engine::SpriteRenderer* big = Sheet(portraitObj, "Picture", {0, 0, 0}, l.portraitSide, PortraitOf(1), kO + 4);
  auto* bigEfx = big->gameObject->AddComponent<EfxSprite>();
  bigEfx->myRenderer = big;
  bigEfx->sr1 = big;
  auto* spr = panel->AddComponent<UISprHero>();
  spr->srHero = big;
  spr->efxSprite = bigEfx;
  control->uiSpr = spr;

  auto* name = panel->AddComponent<UINameHero>();
  // Takes x from the main button and y from the portrait, so the name stands above the button and
  // beside the portrait: (1.15, -0.85) by default.
  name->texName = Label(panel, "Name", {l.mainAt.x, l.portraitAt.y + 0.75f, -0.1f}, 0.34f, "", kO + 5, kGold);
  control->uiName = name;

  Event_Button* main =
      Button(panel, "BtnState", {l.mainAt.x, l.mainAt.y, -0.1f}, l.mainSize, kGreen, "", TypePobup::Herro, kO + 5);
  auto* state = main->gameObject->AddComponent<UIBtnStateHero>();
  state->srBtn = main->gameObject->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  // Index 0 is the usual look, index 1 the armed one.
  state->arrSprBtn = {Art("BtnMain", kGreen), Art("BtnMainArmed", {0.85f, 0.55f, 0.15f, 1})};
  {
    // Both looks share one size; the face is stretched from it to the button's.
    engine::SpriteRenderer* faceSr = state->srBtn.Get();
    // Scale is the wanted size divided by the sprite's own. A picture 1.3 wide on a button 2.6
    // wide gets an x scale of 2. Only the first look is measured, so art of another size for the
    // second would be drawn at the wrong size.
    const Vector2 own = state->arrSprBtn[0]->WorldSize();
    faceSr->transform->SetLocalScale({l.mainSize.x / own.x, l.mainSize.y / own.y, 1});
    // White leaves the sprite's own colours as they are, where the green given to Button would
    // tint them.
    faceSr->SetColor(Color::White());
    faceSr->SetSprite(state->arrSprBtn[0]);
  }
  TextInObj* text = ButtonText(main);
  // Moved right to make room for the icon at the button's left end.
  text->transform->SetLocalPosition({0.25f, 0, -0.05f});
  state->texBtn = text;
  GameObject* zulon = Sheet(main->gameObject, "Zulon", {-l.mainSize.x / 2 + 0.38f, 0, -0.05f}, 0.46f,
                            engine::Sprite::Load(GameArt::HudIcon("Zulon")), kO + 7)
                          ->gameObject;
  state->objZulon = zulon;
  // The three marks share one spot at the button's upper right corner and start off; two shown
  // together would cover each other.
  auto stateMark = [&](const char* n, const std::string& pic, const Color& plain) {
    GameObject* o = Sheet(main->gameObject, n, {l.mainSize.x / 2 - 0.02f, l.mainSize.y / 2 - 0.05f, -0.06f}, 0.5f,
                          Art(pic, plain), kO + 8)
                        ->gameObject;
    o->SetActive(false);
    return o;
  };
  state->objStateLock = stateMark("Lock", "Lock", {0.6f, 0.6f, 0.65f, 1});
  state->objStateUnlockPrepare = stateMark("UnlockPrepare", "Unlock", {0.95f, 0.85f, 0.4f, 1});
  state->objStateUnlockFinish = stateMark("UnlockFinish", "Bought", kGreen);
  // If the product is not found, the label keeps the value it had from its own type.
  if (const ProductInfo* offer = DataProducts::Find(l.hero6Offer)) state->labelOfferHero6 = offer->price;
  main->myEvent.Add(state, &UIBtnStateHero::BuyOrSelect);
  control->uiBtnState = state;

  // A child of content and not of the panel, so it does not slide away with it. The position is
  // worked out from selectAt, the open place, and not from the rest place: x -4 - 1.25 = -5.25, y
  // -0.55 - 1.6 = -2.15 by default.
  GameObject* fly = Child(content, "EfxIconFly", false);
  fly->transform->SetPosition({l.selectAt.x + l.portraitAt.x, l.selectAt.y + l.portraitAt.y, -7});
  // Equal to kO + 60, above both panels and the skill board, so the portrait stays in sight along
  // its whole way.
  engine::SpriteRenderer* flyPic = Sheet(fly, "Picture", {0, 0, 0}, l.portraitSide, PortraitOf(1), kOrderBoardTop + 80);
  spr->srIconFly = flyPic;
  auto* flyMove = fly->AddComponent<MoveObjToPos>();
  flyMove->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
  flyMove->speedMove = 0.25f;
  auto* flyEfx = fly->AddComponent<EfxSprIconHeroMoveWhenOffBoard>();
  flyEfx->moveScript = flyMove;
  // Read back from the transform, so it must stay after SetPosition above. posEnd uses the same z,
  // which keeps the flight at one depth.
  flyEfx->posStart = fly->transform->Position();
  flyEfx->posEnd = {l.flyEnd.x, l.flyEnd.y, -7};
  flyEfx->scaleStart = l.flyScaleStart;
  flyEfx->scaleEnd = l.flyScaleEnd;
  flyEfx->speedScale = l.flySpeedScale;
  control->efxIconFly = flyEfx;
  control->moveBoardSelectScript = BoardSlide(panel, {l.selectAt.x, l.selectAt.y, -6});
}

// The skill information board, over the top of the right panel.
Sub_ShowInfoDetailSkill* BuildSkillBoard(GameObject* root, const Layout& l) {
  constexpr int kI = kO + 40;
  // The component sits on this holder, which stays active while the board under it is switched on
  // and off. It hangs on the root, outside the content object of the hero board.
  GameObject* holder = Child(root, "Sub_ShowInfoDetailSkill");
  GameObject* board = Child(holder, "BoardInfoSkill", false);
  board->transform->SetPosition({l.infoAt.x, l.infoAt.y + 2.7f, -7});
  const Vector2 size{l.infoSize.x - 0.3f, 2.9f};
  Box(board, "Border", {0, 0, 0.1f}, {size.x + 0.12f, size.y + 0.12f}, kGold, kI);
  Box(board, "Panel", {0, 0, 0.09f}, size, {0.08f, 0.1f, 0.16f, 0.98f}, kI + 1);
  auto* info = holder->AddComponent<Sub_ShowInfoDetailSkill>();
  info->objBoard = board;
  auto* scale = board->AddComponent<ScaleObj>();
  scale->speedScale = 0.2f;
  info->scaleBoard = scale;
  info->srPicture = Sheet(board, "Picture", {-3.3f, 0.15f, -0.05f}, 1.5f, PortraitOf(1), kI + 2);
  info->texName = Label(board, "Name", {0.7f, 1.0f, -0.05f}, 0.34f, "", kI + 3, kGold);
  info->texDes = Label(board, "Des", {0.7f, 0.2f, -0.05f}, 0.2f, "", kI + 3, kDim);
  info->lineLength = 46;
  info->texDamage = Label(board, "Damage", {-0.8f, -0.95f, -0.05f}, 0.26f, "", kI + 3);
  info->texTime = Label(board, "Time", {2.4f, -0.95f, -0.05f}, 0.26f, "", kI + 3);
  // Hero h is at index h - 1, and its three pictures are in row order: portrait, skill 1, skill 2.
  // The row number passed to ShowInfoSkill relies on that order.
  for (int h = 1; h <= 6; ++h) info->lisSprHero.push_back({PortraitOf(h), SkillOf(h, 1), SkillOf(h, 2)});
  Event_Button* close = Button(board, "BtnOff", {size.x / 2 - 0.35f, size.y / 2 - 0.32f, -0.1f}, {0.55f, 0.5f}, kRed,
                               "X", TypePobup::BoardInfoSkillHero, kI + 4);
  close->myEvent.Add(info, &Sub_ShowInfoDetailSkill::OffBoardInfoSkill);
  // A tap anywhere else closes it too, and reaches nothing under it.
  GameObject* outside = Child(board, "Outside");
  // Lies behind the close button, which is at z -0.1, and is far larger than the board.
  outside->transform->SetLocalPosition({0, 0, 0.05f});
  outside->AddComponent<engine::BoxCollider2D>()->SetSize({60, 40});
  auto* tap = outside->AddComponent<Event_Button>();
  tap->arrCanTypeClick = {TypePobup::BoardInfoSkillHero};
  tap->isOnSound = false;
  tap->myEvent.Add(info, &Sub_ShowInfoDetailSkill::OffBoardInfoSkill);
  return info;
}

// The right panel: level and its bar, the points, the three upgrade rows and reset.
void BuildInfoPanel(GameObject* content, const Layout& l, ControlBoardHero* control, Sub_ShowInfoDetailSkill* info) {
  GameObject* panel = Child(content, "BoardInfo");
  // Built at its rest place to the right; the slide set up at the end brings it from x 16 to 2.65
  // by default.
  panel->transform->SetPosition({l.infoRestX, l.infoAt.y, -6});
  const Vector2 s = l.infoSize;
  Box(panel, "Border", {0, 0, 0.1f}, {s.x + 0.16f, s.y + 0.16f}, kEdge, kO);
  Box(panel, "Panel", {0, 0, 0.09f}, s, kPanel, kO + 1);
  // The parts are placed from the panel's edges, here 4.25 and -3.9 by default, so they follow
  // when the file changes the size.
  const float top = s.y / 2;
  const float left = -s.x / 2;

  auto* level = panel->AddComponent<UILevelHero>();
  Box(panel, "LevelBadge", {left + 0.85f, top - 1.1f, 0}, {1.2f, 1.0f}, kBlue, kO + 2);
  Label(panel, "LevelWord", {left + 0.85f, top - 0.8f, -0.05f}, 0.2f, "LEVEL", kO + 3, kDim);
  level->texLevel = Label(panel, "Level", {left + 0.85f, top - 1.2f, -0.05f}, 0.4f, "", kO + 3);
  // The bar runs from the level badge to the level-up button.
  const float barLeft = left + 1.7f, barWidth = s.x - 5.1f;
  // By default the bar starts at -3.9 + 1.7 = -2.2, is 7.8 - 5.1 = 2.7 wide and ends at 0.5. The
  // level-up button begins at 0.75, so a wider button needs a narrower bar.
  Box(panel, "BarBack", {barLeft + barWidth / 2, top - 1.1f, 0}, {barWidth, 0.5f}, {0.05f, 0.06f, 0.1f, 1}, kO + 2);
  // The pivot stands on the bar's left end and the fill is shifted by half its width. Scaling the
  // pivot in x therefore shortens the fill from the right: at 0.5 it covers just the left half.
  GameObject* pivot = Child(panel, "BarLevel");
  pivot->transform->SetLocalPosition({barLeft, top - 1.1f, -0.02f});
  Box(pivot, "Fill", {barWidth / 2, 0, 0}, {barWidth, 0.4f}, {0.3f, 0.75f, 0.95f, 1}, kO + 3);
  level->traLevel = pivot->transform;
  level->scaleDefault = 1.0f;
  level->texExp = Label(panel, "Exp", {barLeft + barWidth / 2, top - 1.1f, -0.05f}, 0.26f, "", kO + 4);
  Event_Button* up = Button(panel, "BtnUpLevel", {s.x / 2 - 1.9f, top - 1.1f, -0.1f}, {2.5f, 0.8f}, kGreen, "",
                            TypePobup::Herro, kO + 3);
  Sheet(up->gameObject, "Exp", {-0.85f, 0, -0.05f}, 0.5f, engine::Sprite::Load(GameArt::HudIcon("Exp")), kO + 6);
  TextInObj* need = ButtonText(up);
  need->transform->SetLocalPosition({0.25f, 0, -0.05f});
  level->texExpNeed = need;
  Label(up->gameObject, "Up", {0, 0.6f, -0.05f}, 0.2f, "LEVEL UP", kO + 6, kDim);
  up->myEvent.Add(control, &ControlBoardHero::UpLevelHero);
  control->boxBtnUp = up->gameObject->GetComponent<engine::BoxCollider2D>();
  control->uiLevel = level;

  auto* number = panel->AddComponent<UINumberToUp>();
  Label(panel, "PointsWord", {left + 1.6f, top - 2.05f, -0.05f}, 0.26f, "POINTS", kO + 3, kDim);
  number->texNumberToUp = Label(panel, "Points", {left + 2.9f, top - 2.05f, -0.05f}, 0.36f, "", kO + 3, kGold);
  Event_Button* reset =
      Button(panel, "BtnReset", {s.x / 2 - 1.45f, top - 2.1f, -0.1f}, {2.5f, 0.7f}, kRed, "", TypePobup::Herro, kO + 3);
  reset->myEvent.Add(control, &ControlBoardHero::ResetNumberLevel);
  // uiBtnState was set by BuildSelectPanel. Without it the reset button's text would not be
  // reached by the state script.
  if (UIBtnStateHero* state = control->uiBtnState.Get()) state->texBtnReset = ButtonText(reset);

  auto shared = RowFlash();
  std::array<std::vector<engine::Handle<engine::Animator>>, 3> flashes;
  // Both tables are in row order: 0 for damage, 1 for skill 1, 2 for skill 2. They must be changed
  // together, or a plus button would raise one value while the control holds the collider of
  // another.
  engine::Handle<engine::BoxCollider2D>* upBoxes[] = {&control->boxBtnUpDamage, &control->boxBtnUpSkill1,
                                                      &control->boxBtnUpSkill2};
  void (ControlBoardHero::*ups[])() = {&ControlBoardHero::UpLevelDamageHero, &ControlBoardHero::UpLevelSkill1,
                                       &ControlBoardHero::UpLevelSkill2};
  for (int row = 0; row < 3; ++row) {
    // Rows are 1.72 apart and 1.55 high, which leaves a gap of 0.17. By default their centres are
    // at 0.95, -0.77 and -2.49.
    const float y = top - 3.3f - 1.72f * static_cast<float>(row);
    GameObject* rowObj = Child(panel, "Row" + std::to_string(row));
    rowObj->transform->SetLocalPosition({0, y, -0.02f});
    Box(rowObj, "Back", {0, 0, 0.02f}, {s.x - 0.4f, 1.55f}, kCard, kO + 2);
    engine::SpriteRenderer* flash = Box(rowObj, "Flash", {0, 0, 0.01f}, {s.x - 0.4f, 1.55f}, Color::White(), kO + 3);
    auto* ani = flash->gameObject->AddComponent<engine::Animator>();
    ani->SetController(shared);
    auto* look = flash->gameObject->AddComponent<RowFlashLook>();
    look->animator = ani;
    look->sr = flash;
    // Hidden from the start, before RowFlashLook has had its first update.
    flash->SetEnabled(false);
    flashes[static_cast<size_t>(row)].emplace_back(ani);

    UINumberToUp::Row& r = number->rows[static_cast<size_t>(row)];
    GameObject* pic = Child(rowObj, "Picture");
    pic->transform->SetLocalPosition({left + 1.0f, 0, -0.05f});
    pic->AddComponent<engine::BoxCollider2D>()->SetSize({1.3f, 1.3f});
    // Row 0 has no skill of its own, so it starts with skill 1's icon; its list below holds
    // portraits.
    r.srPicture = Sheet(pic, "Icon", {0, 0, 0}, 1.25f, SkillOf(1, std::max(1, row)), kO + 4);
    Label(pic, "Info", {0.5f, 0.5f, -0.05f}, 0.26f, "?", kO + 6, kGold);
    auto* infoTap = pic->AddComponent<Event_Button>();
    infoTap->arrCanTypeClick = {TypePobup::Herro};
    // The row is captured by value, since the tap comes long after the loop has ended.
    infoTap->myEvent.Add(info, [row](Sub_ShowInfoDetailSkill& b) { b.ShowInfoSkill(row); });
    for (int h = 1; h <= 6; ++h) r.arrSprHero.push_back(row == 0 ? PortraitOf(h) : SkillOf(h, row));
    // The anchor the information board's arrow points from, right of the picture.
    GameObject* anchor = Child(rowObj, "Anchor");
    anchor->transform->SetLocalPosition({left + 1.85f, 0, -0.1f});
    if (Sub_ShowInfoDetailSkill* i = info) i->arrTraAnchor[static_cast<size_t>(row)] = anchor->transform;

    auto* steps = rowObj->AddComponent<DisplayLisStepUp>();
    // The steps share the row between the picture and the plus button.
    const float stepGap = std::min(0.46f, (s.x - 4.6f) / static_cast<float>(std::max(1, l.steps)));
    for (int k = 0; k < l.steps; ++k)
      steps->lisStep.emplace_back(Sheet(rowObj, "Step" + std::to_string(k),
                                        {left + 2.35f + stepGap * static_cast<float>(k), 0.28f, -0.05f}, 0.36f,
                                        Art("StepOff", {0.3f, 0.32f, 0.4f, 1}), kO + 4));
    r.steps = steps;
    // Centred under the steps: half of the distance between the first and the last, for 10 steps
    // 0.32 * 4.5 = 1.44 from the first.
    r.texDamage =
        Label(rowObj, "Damage", {left + 2.35f + stepGap * 0.5f * static_cast<float>(l.steps - 1), -0.4f, -0.05f}, 0.26f,
              "", kO + 4);
    Event_Button* plus =
        Button(rowObj, "BtnUp", {s.x / 2 - 0.95f, 0, -0.1f}, {1.2f, 1.0f}, kGreen, "+", TypePobup::Herro, kO + 4);
    plus->myEvent.Add(control, ups[row]);
    *upBoxes[row] = plus->gameObject->GetComponent<engine::BoxCollider2D>();
  }
  // One effect per hero, each with the same three animators, because the heroes share the rows on
  // the panel. The loop runs after the rows so that flashes is complete when it is copied.
  for (int h = 1; h <= 6; ++h) {
    auto* efx = panel->AddComponent<EfxUpHeroOnBoard>();
    efx->arrAni = flashes;
    control->arrEfxUp.emplace_back(efx);
  }
  control->uiNumber = number;

  if (Sub_ShowInfoDetailSkill* i = info) {
    // Under the board object, so it appears and vanishes with it.
    GameObject* arrow = Child(i->objBoard.Get(), "Arrow");
    Sheet(arrow, "Picture", {0, 0, 0}, 0.5f, Art("Arrow", kGold), kO + 45);
    i->traArrow = arrow->transform;
  }
  // Clear of the settings button above the board, which would take the tap first.
  Event_Button* close = Button(panel, "BtnOff", {s.x / 2 - 0.42f, top - 0.35f, -0.15f}, {0.6f, 0.55f}, kRed, "X",
                               TypePobup::Herro, kO + 8);
  close->myEvent.Add(control, &ControlBoardHero::OffBoard);
  control->moveBoardInfoScript = BoardSlide(panel, {l.infoAt.x, l.infoAt.y, -6});
}

}  // namespace

// Call it before BuildHeroButton, which looks for the root made here.
void BuildHeroBoard() {
  const Layout l = LoadLayout();
  RegisterStateBuy();
  GameObject* root = GameObject::Create("Sub_BoardHero");
  auto* control = root->AddComponent<ControlBoardHero>();
  control->clipChooseHero = Clip("ChooseHero");
  control->clipHeroToBuy = Clip("HeroToBuy");
  control->clipBuyHeroOk = Clip("BuyHeroOk");
  control->clipSelectHeroToUse = Clip("SelectHeroToUse");
  control->clipOffBoardHero = Clip("OffBoardHero");
  control->clipUpLevelAllOk = Clip("UpLevelAllOk");
  control->clipUpNumberOk = Clip("UpNumberOk");
  control->clipResetOk = Clip("ResetOk");
  auto* common = root->AddComponent<UICommondBoardHero>();
  common->objTemplateStateBuy = kTemplateStateBuy;
  common->sprStepOn = Art("StepOn", kGold);
  // The same picture and colour with which BuildInfoPanel draws the empty steps; change both
  // together.
  common->sprStepOff = Art("StepOff", {0.3f, 0.32f, 0.4f, 1});

  // The skill board comes first: its taps go before the hero board's under it.
  Sub_ShowInfoDetailSkill* info = BuildSkillBoard(root, l);
  GameObject* content = Child(root, "BoardHero");
  // The two panels, the dark ground and the flying portrait hang under this object, so one switch
  // covers them.
  control->objContent = content;
  BuildSelectPanel(content, l, control, common);
  BuildInfoPanel(content, l, control, info);
  // The screen behind dims whole and takes the taps that miss the panels.
  GameObject* dark = Child(content, "BGDark");
  // Behind the panels at z -6, so that it takes just the taps that miss them.
  dark->transform->SetPosition({0, 0, -5});
  Box(dark, "Dim", {0, 0, 0}, {40, 30}, {0, 0, 0, 0.6f}, kO - 1);
  dark->AddComponent<engine::BoxCollider2D>()->SetSize({40, 30});
  control->objBGDark = dark;
}

void BuildHeroButton() {
  // The layout is not kept between the two build calls, so the file is read again.
  const Layout l = LoadLayout();
  Event_Button* b = Button(nullptr, "BtnHero", {l.openAt.x, l.openAt.y, -3}, {l.openSide, l.openSide},
                           {0.2f, 0.45f, 0.75f, 1}, "", TypePobup::None, kOrderScene + 45);
  KeepToSide(b->gameObject);
  engine::SpriteRenderer* face =
      Sheet(b->gameObject, "Portrait", {0, 0.15f, -0.05f}, l.openSide - 0.45f, PortraitOf(1), kOrderScene + 46);
  auto* portrait = b->gameObject->AddComponent<ChangeSprHeroUse>();
  portrait->typeIndexHero = TypeIndexHero::HeroUse;
  portrait->srHero = face;
  Box(b->gameObject, "LevelBack", {-l.openSide / 2 + 0.27f, l.openSide / 2 - 0.22f, -0.08f}, {0.46f, 0.36f},
      {0.05f, 0.06f, 0.1f, 0.9f}, kOrderScene + 47);
  portrait->texLevel = Label(b->gameObject, "Level", {-l.openSide / 2 + 0.27f, l.openSide / 2 - 0.22f, -0.1f}, 0.22f,
                             "", kOrderScene + 48);
  Label(b->gameObject, "Name", {0, -l.openSide / 2 + 0.2f, -0.1f}, 0.22f, Tex::Heros(), kOrderScene + 48);
  GameObject* badge = Box(b->gameObject, "Notice", {l.openSide / 2 - 0.12f, l.openSide / 2 - 0.12f, -0.12f},
                          {0.34f, 0.34f}, kRed, kOrderScene + 49)
                          ->gameObject;
  // Notice_BoardHero sits on the button and not on the badge, so it stays active while the badge
  // is off.
  badge->SetActive(false);
  auto* notice = b->gameObject->AddComponent<Notice_BoardHero>();
  notice->objNote = badge;
  b->myEvent.Add(b, [](Event_Button&) { Sub_BoardHero::AppearBoardHero(); });
  // The name must match the one in BuildHeroBoard. Without a board the button is still built, only
  // the control gets no notice.
  if (GameObject* root = engine::Engine::Find("Sub_BoardHero"))
    if (auto* control = root->GetComponent<ControlBoardHero>()) control->notice = notice;
}

}  // namespace game::HeroBoardScene
