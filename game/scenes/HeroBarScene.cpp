/*
 * Builds the battle screen's controls for the chosen hero: a column of move and skill buttons, and
 * a board with the hero's numbers, repair and targeting choices. BuildHeroBar makes plain game
 * objects, adds components to them and hands those components pointers to the labels, bars and
 * buttons they work with. Presses run through Event_Button: the move and drag buttons pass
 * themselves to the placing component, the tap buttons call their own BtnHeroOnToPlay, and the
 * board's buttons call BtnBoardHerroChoosed. The hero index is read from Sub_DataHero while
 * building, so portraits and skill icons are picked at that moment.
 */
#include "game/scenes/HeroBarScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/TowerTemplates.h"
#include "game/scenes/SceneKit.h"

namespace game::HeroBarScene {

using engine::Color;
using engine::GameObject;
using namespace SceneKit;

namespace {

// The height of the move button, the lowest of the column.
constexpr float kBarY = -4.25f;
// The hero's column of buttons; at the view's edge on a narrow screen.
float ButtonX() { return NarrowSideX(7.45f, 0.7f); }
constexpr float kSize = 1.25f;
// The two skill buttons stand above the move button.
constexpr float kSkillSize = 1.15f;
// Indexed by skill - 1. With kSize 1.25 the move button's top edge is at -3.625; skill 1 covers
// -3.475 to -2.325 and skill 2 covers -2.175 to -1.025, so 0.15 is left between neighbours. A
// change to kSize or kSkillSize eats into these gaps unless the heights move too.
constexpr float kSkillY[2] = {-2.9f, -1.6f};

// The move button's frame in BuildHeroBar repeats these numbers, so both need the same edit to
// stay alike.
const Color kFrame{0.1f, 0.12f, 0.18f, 0.92f};

// One of a skill's two buttons: the tap button casts where it stands, the drag button is
// carried to the map by the placing.
GameObject* SkillButton(ChooseObjOnToPlayPutMap* placing, int skill, bool drag, GameObject*& aim) {
  // skill counts from 1 and must be 1 or 2, because skill - 1 indexes kSkillY. The aim object
  // comes back through the reference parameter, still without a look; AimLook gives it one.
  const int hero = Sub_DataHero::GetIndexHeroUse();
  GameObject* button =
      GameObject::Create(std::string("BtnHeroSkill") + std::to_string(skill) + (drag ? "Drag" : "Tap"));
  button->transform->SetPosition({ButtonX(), kSkillY[skill - 1], -1});
  // What the placing drags: the skill's icon under the finger, ringed by its reach.
  aim = GameObject::Create("AimSkill" + std::to_string(skill));
  // Starts as a child centred on its button; BtnHeroOnToPlay receives it below as objToSetPos.
  aim->transform->SetParent(button->transform, false);
  aim->transform->SetLocalPosition({0, 0, 0});
  Box(button, "Frame", {0, 0, 0.1f}, {kSkillSize, kSkillSize}, kFrame, kOrderScene + 20);
  GameArt::Wear(Box(button, "Icon", {0, 0, 0}, {kSkillSize * 0.82f, kSkillSize * 0.82f}, {0.7f, 0.7f, 0.9f, 1},
                    kOrderScene + 21),
                GameArt::HeroSkillIcon(hero, skill));
  auto* box = button->AddComponent<engine::BoxCollider2D>();
  box->SetSize({kSkillSize, kSkillSize});
  auto* b = button->AddComponent<BtnHeroOnToPlay>();
  b->typeBtn = skill == 1 ? TypeBtnHero::skill1 : TypeBtnHero::skill2;
  b->objToSetPos = aim;
  auto* tap = button->AddComponent<Event_Button>();
  tap->isOnSound = false;
  // The click handler outlives this function, so it captures a handle and asks it for the button
  // at the moment of the click.
  engine::Handle<GameObject> self(button);
  if (drag) {
    // Carrying has to begin with the finger still down, so the drag button answers the press,
    // while the tap button below waits for the release.
    tap->typeClick = TypeClick::ClickDown;
    tap->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  } else {
    tap->typeClick = TypeClick::ClickUp;
    tap->myEvent.Add(b, [](BtnHeroOnToPlay& on) { on.ControlHeroInMap(); });
  }
  // The reload cover: dark over the button, its width the reload left, and the percent.
  GameObject* cover = Child(button, "Load", false);
  auto* load = cover->AddComponent<LoadToBtnCanUse>();
  GameObject* fill = Child(cover, "Fill");
  // Fill sits on the button's left edge and Look is pushed half a width to the right, so scaling
  // Fill in x shrinks the cover towards that edge. At scale 0.5 the dark part runs from -0.575 to
  // 0 instead of to 0.575.
  fill->transform->SetLocalPosition({-kSkillSize * 0.5f, 0, 0});
  load->srLoad =
      Box(fill, "Look", {kSkillSize * 0.5f, 0, -0.2f}, {kSkillSize, kSkillSize}, {0, 0, 0, 0.62f}, kOrderScene + 24);
  load->traFill = fill->transform;
  load->texPercentLoad = Label(cover, "Percent", {0, -0.02f, -0.3f}, 0.28f, "", kOrderScene + 25);
  // The same collider that takes the button's clicks, handed to the reload component.
  load->boxBtn = box;
  load->clipLoadSkillFinish = engine::AudioClip::Load(GameClips::Path("Hero/SkillReady"));
  b->loadScript = load;
  KeepToSide(button);
  return button;
}

// Dresses the aim object SkillButton made and leaves it inactive, so no second icon lies over the
// button until something activates it.
void AimLook(GameObject* aim, int skill) {
  GameArt::Wear(Box(aim, "Icon", {0, 0, -0.5f}, {0.6f, 0.6f}, {1, 1, 1, 0.85f}, kOrderScene + 30),
                GameArt::HeroSkillIcon(Sub_DataHero::GetIndexHeroUse(), skill));
  aim->SetActive(false);
}

// The selected-hero board: slides in beside the battle bar.
void BuildHeroBoard() {
  GameObject* root = GameObject::Create("BoardHerroChoosed");
  auto* access = root->AddComponent<Sub_BoardHerroChoosed>();
  GameObject* board = Child(root, "Board", false);
  // Starts far to the right, its left edge at 11.3. The slide's target centre 4.35 puts the 4.4
  // wide board between 2.15 and 6.55, clear of a button column at 7.45, whose left edge is 6.825.
  board->transform->SetPosition({13.5f, -1.35f, -2});
  KeepToSide(board);
  const int order = kOrderBoard;
  Box(board, "Frame", {0, 0, 0.1f}, {4.4f, 3.3f}, {0.11f, 0.13f, 0.19f, 0.95f}, order);
  Box(board, "Header", {0, 1.32f, 0.05f}, {4.3f, 0.5f}, {0.23f, 0.27f, 0.38f, 1}, order + 1);
  // Covers the whole frame, not just the buttons on it.
  board->AddComponent<engine::BoxCollider2D>()->SetSize({4.4f, 3.3f});
  auto* display = board->AddComponent<DisplayInfoBoardHeroChoosed>();
  auto* handlers = board->AddComponent<BtnBoardHerroChoosed>();
  access->displayInfoScript = display;
  access->objMoveScript = BoardSlide(board, {4.35f, -1.35f, -2});

  const Color gold{0.98f, 0.85f, 0.3f, 1};
  display->texNameHero = Label(board, "Name", {-1.0f, 1.32f, 0}, 0.3f, "", order + 3, gold);
  display->texLevel = Label(board, "Level", {1.35f, 1.32f, 0}, 0.22f, "", order + 3);
  GameArt::Wear(Box(board, "DamageIcon", {-1.95f, 0.85f, 0}, {0.3f, 0.3f}, {1, 1, 1, 1}, order + 2),
                GameArt::Shot("MuzzleFlash"));
  display->texDamage = Label(board, "Damage", {-1.3f, 0.85f, 0}, 0.24f, "", order + 3);
  const int hero = Sub_DataHero::GetIndexHeroUse();
  for (int skill = 1; skill <= 2; ++skill) {
    // x is the middle of an icon and number pair: skill 1 has its icon at -0.7 and its number at
    // 0, skill 2 at 0.7 and 1.4.
    const float x = skill == 1 ? -0.35f : 1.05f;
    GameArt::Wear(Box(board, "SkillIcon" + std::to_string(skill), {x - 0.35f, 0.85f, 0}, {0.34f, 0.34f},
                      {1, 1, 1, 1}, order + 2),
                  GameArt::HeroSkillIcon(hero, skill));
    (skill == 1 ? display->texSkill1 : display->texSkill2) =
        Label(board, "Skill" + std::to_string(skill), {x + 0.35f, 0.85f, 0}, 0.22f, "", order + 3);
  }
  // The heart bar and the paid repair.
  GameObject* heart = Child(board, "HeartBar");
  // The bar's origin is its left end, so scaling it in x empties it from the right. Fill runs from
  // -2.0 to 0.3; the frame is a child of the board, not of the bar, so it keeps its full width and
  // shows a 0.02 rim at each end.
  heart->transform->SetLocalPosition({-2.0f, 0.35f, 0});
  Box(board, "HeartFrame", {-0.85f, 0.35f, 0.05f}, {2.34f, 0.16f}, {0.05f, 0.05f, 0.07f, 1}, order + 1);
  Box(heart, "Fill", {1.15f, 0, 0}, {2.3f, 0.12f}, {0.2f, 0.85f, 0.25f, 1}, order + 2);
  display->traRestoreHP = heart->transform;
  Event_Button* fix = Button(board, "BtnFixHeart", {1.35f, 0.35f, 0}, {1.5f, 0.42f}, {0.2f, 0.55f, 0.3f, 1}, "",
                             TypePobup::None, order + 2);
  display->texHeartHero = Label(fix->gameObject, "Price", {0, 0, -0.1f}, 0.18f, "", order + 4);
  fix->myEvent.Add(handlers, [](BtnBoardHerroChoosed& h) { h.FixHeart(); });

  // The terrain toggles: the dim face turns a terrain on, the lit one turns it off.
  struct Terrain {
    const char* name;
    const char* icon;
    // Points at the display's own array, so the loop below fills it directly: index 0 is the dim
    // face, index 1 the lit one.
    std::array<engine::Handle<GameObject>, 2>* toggle;
    void (BtnBoardHerroChoosed::*on)();
    void (BtnBoardHerroChoosed::*off)();
  } terrains[] = {
      {"Land", "TargetLand", &display->objBtnLand, &BtnBoardHerroChoosed::OnLandTarget,
       &BtnBoardHerroChoosed::OffLandTarget},
      {"Sea", "TargetSea", &display->objBtnSea, &BtnBoardHerroChoosed::OnSeaTarget, &BtnBoardHerroChoosed::OffSeaTarget},
      {"Fly", "TargetFly", &display->objBtnFly, &BtnBoardHerroChoosed::OnFlyTarget, &BtnBoardHerroChoosed::OffFlyTarget},
  };
  for (int i = 0; i < 3; ++i) {
    const Terrain& t = terrains[i];
    const float x = -0.82f + static_cast<float>(i) * 0.82f;
    // Both faces of a terrain are built on the same spot; the display holds the pair.
    for (int lit = 0; lit <= 1; ++lit) {
      Event_Button* face = Button(board, std::string("Btn") + t.name + (lit ? "On" : "Off"), {x, -0.2f, 0},
                                  {0.7f, 0.5f}, lit ? Color{0.2f, 0.55f, 0.85f, 1} : Color{0.3f, 0.3f, 0.33f, 1}, "",
                                  TypePobup::None, order + 2);
      GameArt::Wear(Box(face->gameObject, "Icon", {0, 0, -0.1f}, {0.38f, 0.38f}, {1, 1, 1, lit ? 1.0f : 0.45f},
                        order + 4),
                    GameArt::HudIcon(t.icon));
      // Copied into the handler by value, since the terrains table is gone by the time a click
      // arrives.
      auto op = lit ? t.off : t.on;
      face->myEvent.Add(handlers, [op](BtnBoardHerroChoosed& h) { (h.*op)(); });
      (*t.toggle)[static_cast<size_t>(lit)] = face->gameObject;
    }
  }
  // The five target modes, in the board's order.
  void (BtnBoardHerroChoosed::*modes[5])() = {
      &BtnBoardHerroChoosed::ChooseNearExitMostTarget, &BtnBoardHerroChoosed::ChooseFarestTarget,
      &BtnBoardHerroChoosed::ChooseNeargestTarget, &BtnBoardHerroChoosed::ChooseStrongestTarget,
      &BtnBoardHerroChoosed::ChooseWeakestTarget};
  // Must keep the order of modes: the same index picks the handler, the object name and the slot
  // in arrTexTypeTarget.
  const char* modeNames[5] = {"NearExitMost", "Farest", "Neargest", "Strongest", "Weakest"};
  for (int i = 0; i < 5; ++i) {
    // Three in the upper row, two centred below.
    const float x = i < 3 ? -1.42f + static_cast<float>(i) * 1.42f : -0.71f + static_cast<float>(i - 3) * 1.42f;
    // The upper row stands at x -1.42, 0 and 1.42; i = 3 and 4 give -0.71 and 0.71, half a step
    // in, which centres the pair.
    const float y = i < 3 ? -0.78f : -1.32f;
    Event_Button* mode = Button(board, std::string("BtnTarget") + modeNames[i], {x, y, 0}, {1.36f, 0.46f},
                                {0.22f, 0.26f, 0.36f, 1}, "", TypePobup::None, order + 2);
    display->arrTexTypeTarget[static_cast<size_t>(i)] =
        Label(mode->gameObject, "Label", {0, 0, -0.1f}, 0.11f, "", order + 4);
    auto op = modes[i];
    mode->myEvent.Add(handlers, [op](BtnBoardHerroChoosed& h) { (h.*op)(); });
  }
  // GameClips::Load takes a list of paths; here each list holds a single one.
  auto clips = [](const std::string& name) { return GameClips::Load({GameClips::Path(name)}); };
  handlers->clipFixHeart = clips("Tower/FixHeart");
  handlers->clipTargetNearest = clips("Tower/TargetNearest");
  handlers->clipTargetNearExitMost = clips("Tower/TargetNearExitMost");
  handlers->clipTargetWeakest = clips("Tower/TargetWeakest");
  handlers->clipTargetStrongest = clips("Tower/TargetStrongest");
  handlers->clipTargetFar = clips("Tower/TargetFar");
  handlers->clipTargetLand = clips("Tower/TargetLand");
  handlers->clipTargetFly = clips("Tower/TargetFly");
  handlers->clipTargetSea = clips("Tower/TargetSea");
}

}  // namespace

// Builds the whole bar in one call. The placing component must already hold its highlight objects
// in arr_traEfxObjChoosed, because they are moved onto the buttons here; an empty slot is skipped.
void BuildHeroBar(ChooseObjOnToPlayPutMap* placing) {
  // The pointer drawn from the finger to the hero while a move is dragged.
  GameObject* pointer = GameObject::Create("HeroCheckPosMouse");
  GameObject* barObj = Child(pointer, "Bar");
  engine::SpriteRenderer* bar = Box(barObj, "Look", {0, 0, 0}, {1.0f, 0.06f}, {1, 1, 1, 0.7f}, kOrderScene + 26);
  auto* check = pointer->AddComponent<HeroCheckPosMouse>();
  // Look is 1.0 wide, so the x scale of Bar is the pointer's length: a scale of 3 gives 3 units,
  // with the thickness still 0.06.
  check->traScale = barObj->transform;
  check->srBar = bar;

  GameObject* button = GameObject::Create("BtnHeroMove");
  button->transform->SetPosition({ButtonX(), kBarY, -1});
  Box(button, "Frame", {0, 0, 0.1f}, {kSize, kSize}, {0.1f, 0.12f, 0.18f, 0.92f}, kOrderScene + 20);
  engine::SpriteRenderer* portrait = GameArt::Wear(
      Box(button, "Portrait", {0, 0.08f, 0}, {kSize * 0.7f, kSize * 0.7f}, {0.8f, 0.3f, 0.3f, 1}, kOrderScene + 21),
      GameArt::HeroPart(Sub_DataHero::GetIndexHeroUse(), "Portrait"));
  TextInObj* level =
      Label(button, "Level", {-0.4f, -0.26f, -0.1f}, 0.26f, "", kOrderScene + 23, {0.98f, 0.85f, 0.3f, 1});
  GameObject* heart = Child(button, "HeartBar");
  // Anchored at the left end like the board's heart bar: the fill runs from -0.5 to 0.5 and
  // shrinks towards the left.
  heart->transform->SetLocalPosition({-kSize * 0.4f, -0.52f, -0.1f});
  Box(heart, "Fill", {kSize * 0.4f, 0, 0}, {kSize * 0.8f, 0.08f}, {0.2f, 0.85f, 0.25f, 1}, kOrderScene + 23);
  button->AddComponent<engine::BoxCollider2D>()->SetSize({kSize, kSize});
  button->AddComponent<ChooseHero>();
  button->AddComponent<BtnHeroOnToPlay>()->typeBtn = TypeBtnHero::normal;
  auto* tap = button->AddComponent<Event_Button>();
  tap->isOnSound = false;
  // Answers the press, like the skills' drag buttons, so a move can be dragged in the same
  // gesture.
  tap->typeClick = TypeClick::ClickDown;
  engine::Handle<GameObject> self(button);
  tap->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  KeepToSide(button);
  // The move button's highlight while a hero move is out rides on the button, not on the map.
  if (GameObject* glow = placing ? placing->arr_traEfxObjChoosed[2].Get() : nullptr) {
    glow->transform->SetParent(button->transform, false);
    glow->transform->SetLocalPosition({0, 0, 0.2f});
  }

  // The move button's cover while the hero is away.
  GameObject* cover = Child(button, "LoadHero", false);
  Box(cover, "Look", {0, 0, -0.2f}, {kSize, kSize}, {0, 0, 0, 0.6f}, kOrderScene + 24);
  auto* load = cover->AddComponent<LoadToBtnCanUse>();
  // Only the percent label is handed over; unlike on the skill buttons, Look hangs straight on the
  // cover with no left-anchored parent to scale.
  load->texPercentLoad = Label(cover, "Percent", {0, 0, -0.3f}, 0.3f, "", kOrderScene + 25);

  // The hero comes in before the buttons start: they read its full heart.
  auto* call = GameObject::Create("CallHeroAppear")->AddComponent<CallHeroAppear>();
  call->srIconHero = portrait;
  call->texLevel = level;
  auto* control = GameObject::Create("BtnHeroControl")->AddComponent<BtnHeroControl>();
  control->loadBtnNormalScript = load;
  control->traHeartHero = heart->transform;
  control->scaleDefault = 1.0f;

  // Each skill has a tap button and a drag button; the skill's click kind shows one.
  for (int skill = 1; skill <= 2; ++skill) {
    // A reference, so the assignments below land in the control's own array: index 0 is the tap
    // button, index 1 the drag button.
    auto& buttons = skill == 1 ? control->arrBtnSkill1 : control->arrBtnSkill2;
    for (int drag = 0; drag <= 1; ++drag) {
      GameObject* aim = nullptr;
      GameObject* b = SkillButton(placing, skill, drag == 1, aim);
      // Has to follow SkillButton, which fills in aim; until then it is null.
      AimLook(aim, skill);
      buttons[static_cast<size_t>(drag)] = b;
      // There is one highlight per skill and it can have only one parent, so it goes to the button
      // that is carried. Slot 2 belongs to the move button, which makes skill 1 slot 3 and skill 2
      // slot 4.
      if (drag == 1)
        if (GameObject* glow = placing ? placing->arr_traEfxObjChoosed[static_cast<size_t>(skill + 2)].Get() : nullptr) {
          glow->transform->SetParent(b->transform, false);
          glow->transform->SetLocalPosition({0, 0, 0.2f});
        }
    }
    // The charge count stands over whichever of the two buttons shows.
    GameObject* charges = GameObject::Create("ChargesSkill" + std::to_string(skill));
    // An object of its own rather than a child of either button, so hiding one of them does not
    // hide the count. Its draw order, 26, is above the reload cover's 24 and 25, which keeps it
    // readable during a reload.
    charges->transform->SetPosition({ButtonX(), kSkillY[skill - 1], -1.6f});
    KeepToSide(charges);
    TextInObj* count =
        Label(charges, "Count", {0.36f, 0.36f, 0}, 0.26f, "", kOrderScene + 26, {0.98f, 0.85f, 0.3f, 1});
    (skill == 1 ? control->texNumberSkill1 : control->texNumberSkill2) = count;
  }
  // The mark over the first skill while a drop skill aims.
  GameObject* aiming = GameObject::Create("EfxObjChoosedSkill1");
  aiming->transform->SetPosition({ButtonX(), kSkillY[0], -1.5f});
  // Drawn one order below the button's frame and 0.2 larger, so only a rim of 0.1 shows on each
  // side.
  Box(aiming, "Look", {0, 0, 0}, {kSkillSize + 0.2f, kSkillSize + 0.2f}, {1, 0.6f, 0.2f, 0.55f}, kOrderScene + 19);
  KeepToSide(aiming);
  aiming->AddComponent<EfxObjChoosedSkill1>();

  BuildHeroBoard();
}

}  // namespace game::HeroBarScene
