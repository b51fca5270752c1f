#include "game/scenes/GuideScene.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/RunTex.h"
#include "game/scenes/SceneKit.h"

namespace game::GuideScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;

void GuidePin::Apply() {
  if (!find || (keep && !keep())) return;
  engine::Transform* target = findEachFrame ? nullptr : found_.Get();
  if (!target) {
    target = find();
    if (!findEachFrame) found_ = target;
  }
  engine::Transform* self = moved ? moved.Get() : transform;
  if (!target || !self) return;
  const Vector3 p = target->Position();
  self->SetPosition({p.x + offset.x, p.y + offset.y, self->Position().z});
}

void ShowWith::LateUpdate() {
  GameObject* a = shown.Get();
  GameObject* b = with.Get();
  if (!a || !b) return;
  const bool on = b->ActiveInHierarchy();
  if (a->ActiveSelf() != on) a->SetActive(on);
}

std::string WrapLines::Wrap(const std::string& text, int maxChars) {
  if (maxChars < 1) return text;
  std::string out = text;
  int column = 0;
  size_t lastSpace = std::string::npos;
  int columnAtSpace = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == '\n') {
      column = 0;
      lastSpace = std::string::npos;
      continue;
    }
    // Continuation bytes belong to the code point before them.
    if ((c & 0xC0) == 0x80) continue;
    if (c == ' ') {
      lastSpace = i;
      columnAtSpace = column;
    }
    ++column;
    if (column > maxChars && lastSpace != std::string::npos) {
      out[lastSpace] = '\n';
      column -= columnAtSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return out;
}

void WrapLines::LateUpdate() {
  engine::TextMesh* m = mesh.Get();
  if (!m || m->Text() == last_) return;
  last_ = Wrap(m->Text(), maxChars);
  if (last_ != m->Text()) m->SetText(last_);
}

namespace {

constexpr int kOrderGuide = kOrderBoardTop + 40;
const Color kBubble{0.96f, 0.95f, 0.88f, 0.97f};
const Color kInk{0.12f, 0.12f, 0.16f, 1};
const Color kGuideGold{1.0f, 0.82f, 0.25f, 1};

// A picture of the game's art, or a plain box of the colour when the picture is missing.
engine::SpriteRenderer* Art(GameObject* parent, const std::string& name, const std::string& path, Vector3 at,
                            Vector2 size, const Color& fallback, int order) {
  GameObject* holder = Child(parent, name);
  holder->transform->SetLocalPosition(at);
  if (engine::SpriteRenderer* drawn = GameArt::AddPicture(holder, "Picture", path, size, order)) return drawn;
  return Box(holder, "Picture", {0, 0, 0}, size, fallback, order);
}

// The spot the tutorial builds on: one near the hero's place on the map.
constexpr int kTutorialSpot = 4;

engine::Transform* TutorialSpot() {
  Control_LandPutCannon* spots = Control_LandPutCannon::instan.Get();
  LandToPutCannon* land = spots ? spots->landUse.Get() : nullptr;
  if (!land || land->lisLand.empty()) return nullptr;
  const size_t i = std::min(static_cast<size_t>(kTutorialSpot), land->lisLand.size() - 1);
  GameObject* spot = land->lisLand[i].Get();
  return spot ? spot->transform : nullptr;
}

engine::Transform* Under(const char* root, const char* path) {
  GameObject* obj = engine::Engine::Find(root);
  return obj ? obj->transform->Find(path) : nullptr;
}

engine::Transform* HeroButton() {
  GameObject* obj = engine::Engine::Find("BtnHeroMove");
  return obj ? obj->transform : nullptr;
}

// A pin on the holder (which stays on) that keeps the object on its control, switched
// on or not, so a step finds its zone in place the moment it starts.
// The controls the tutorial leads to take taps while its popup kind is up.
void AcceptTutorial(engine::Transform* control) {
  if (!control) return;
  if (auto* button = control->gameObject->GetComponent<Event_Button>()) {
    auto& kinds = button->arrCanTypeClick;
    if (std::find(kinds.begin(), kinds.end(), TypePobup::Tutorial) == kinds.end()) kinds.push_back(TypePobup::Tutorial);
  }
}

GuidePin* Pin(GameObject* holder, GameObject* obj, std::function<engine::Transform*()> find, Vector2 offset = {}) {
  auto* pin = holder->AddComponent<GuidePin>();
  pin->moved = obj->transform;
  pin->find = std::move(find);
  pin->offset = offset;
  pin->Apply();
  return pin;
}

Tutorial_ClickNotBox* Zone(GameObject* root, const std::string& name, float radius, engine::Camera* cam) {
  GameObject* obj = Child(root, name, false);
  auto* zone = obj->AddComponent<Tutorial_ClickNotBox>();
  zone->rangerCheckClik = radius;
  zone->cam = cam;
  return zone;
}

// One speech bubble: rests above the view and slides down to its place to speak.
ObjTalk Bubble(GameObject* root, const std::string& name, Vector3 onScreen, Vector2 size, int wrap) {
  GameObject* obj = Child(root, name, false);
  obj->transform->SetLocalPosition({onScreen.x, onScreen.y + 8.0f, onScreen.z});
  Box(obj, "Edge", {0, 0, 0.02f}, {size.x + 0.12f, size.y + 0.12f}, kInk, kOrderGuide + 2);
  Box(obj, "Face", {0, 0, 0.01f}, size, kBubble, kOrderGuide + 3);
  TextInObj* label = Label(obj, "Text", {0, 0, -0.05f}, 0.3f, "", kOrderGuide + 4, kInk);
  auto* run = label->gameObject->AddComponent<RunTex>();
  run->texMesh = label->gameObject->GetComponent<engine::TextMesh>();
  run->clipText = Clip("Text");
  auto* wrapper = label->gameObject->AddComponent<WrapLines>();
  wrapper->maxChars = wrap;
  wrapper->mesh = run->texMesh;
  GameObject* place = Child(root, name + "Place");
  place->transform->SetLocalPosition(onScreen);
  auto* move = obj->AddComponent<MoveObjToPos>();
  move->traPosTarget = place->transform;
  move->speedMove = 0.25f;
  return {move, label, run};
}

// The story: a veil over the field, the enemy leader and the hero with their bubbles, the
// hand that invites a tap, the skip button and the tap area over the whole view.
void BuildStory(engine::Camera* cam) {
  GameObject* root = GameObject::Create("LoadSceenWhenFirstPlay");
  root->SetActive(false);
  root->transform->SetPosition({0, 0, -7.5f});
  GameObject* holder = Child(root, "Holder");
  GameObject* talkObj = Child(holder, "Talk");

  GameObject* veil = Child(root, "Veil");
  Box(veil, "Dim", {0, 0, 0.3f}, {4 * kHalfWidth, 4 * kHalfHeight}, {0, 0, 0, 0.5f}, kOrderGuide);
  GameObject* leader = Child(root, "Leader");
  Art(leader, "Portrait", GameArt::Screen("StoryLeader"), {-6.2f, 0.9f, 0.1f}, {3.2f, 3.2f}, {0.6f, 0.15f, 0.15f, 1},
      kOrderGuide + 1);
  GameObject* hero = Child(root, "Hero");
  Art(hero, "Portrait", GameArt::HeroPart(Sub_DataHero::GetIndexHeroUse(), "Portrait"), {6.2f, -0.6f, 0.1f},
      {2.6f, 2.6f}, {0.3f, 0.5f, 0.8f, 1}, kOrderGuide + 1);

  auto* story = talkObj->AddComponent<LoadSceenWhenFirstPlay>();
  // One place for both bubbles, between the portraits and clear of the counters, the wave
  // banner and the tips.
  story->enemyTalk = Bubble(root, "BubbleEnemy", {0.4f, -0.9f, 0}, {9.0f, 2.0f}, 44);
  story->heroTalk = Bubble(root, "BubbleHero", {0.4f, -0.9f, 0}, {7.2f, 1.4f}, 34);
  story->clipHeroFinish = Clip("HeroFinish");
  story->arrObjEfx = {veil};
  story->arrObjEfx2 = {leader, hero};

  // The hand taps at the bubble's lower right corner while a typed line waits, clear of the
  // battle's tips below it.
  GameObject* hand = Child(root, "Hand", false);
  Art(hand, "Look", GameArt::ItemPart("Hand"), {4.4f, -1.95f, -0.1f}, {0.9f, 0.9f}, kGuideGold, kOrderGuide + 6);
  story->objHand = hand;

  // The skip button, in front of the tap area.
  GameObject* skip = Child(root, "BtnSkip", false);
  skip->transform->SetLocalPosition({kHalfWidth - 1.3f, kHalfHeight - 1.75f, -0.4f});
  Box(skip, "Face", {0, 0, 0}, {1.8f, 0.7f}, {0.2f, 0.45f, 0.75f, 1}, kOrderGuide + 7);
  Label(skip, "Text", {0, 0, -0.05f}, 0.32f, "▶▶", kOrderGuide + 8);
  skip->AddComponent<engine::BoxCollider2D>()->SetSize({1.8f, 0.7f});
  KeepToSide(skip);
  auto* skipBtn = skip->AddComponent<BtnLoadScreen>();
  skipBtn->isBtnSkipp = true;
  skipBtn->cam = cam;
  const engine::Handle<LoadSceenWhenFirstPlay> self(story);
  skipBtn->myEvent.Add(skip, [self] {
    LoadSceenWhenFirstPlay* s = self.Get();
    if (!s) return;
    // No line comes any more; the hero's end plays at once.
    s->isStartTalk = false;
    s->EndTalk();
  });
  story->objBtnSkipp = skip;

  // A tap anywhere goes on once a line has been typed and waits.
  GameObject* area = Child(root, "TapArea");
  area->transform->SetLocalPosition({0, 0, -0.2f});
  area->AddComponent<engine::BoxCollider2D>()->SetSize({4 * kHalfWidth, 4 * kHalfHeight});
  auto* tap = area->AddComponent<BtnLoadScreen>();
  tap->cam = cam;
  tap->myEvent.Add(area, [self] {
    LoadSceenWhenFirstPlay* s = self.Get();
    if (s && s->isTalk && !s->isRunningTex) s->NextTalk();
  });
  // Once the talk ends the field takes taps again, while the hero's end still plays.
  story->arrObjEfx.emplace_back(area);

  auto* ani = talkObj->AddComponent<engine::Animator>();
  if (auto timeline = engine::AnimatorController::Load(kStoryTimeline))
    ani->SetController(timeline);
  else
    engine::Log::Error("GuideScene: the hero's story timeline is missing; the story cannot end by itself");
  story->aniHero = ani;
  root->SetActive(true);
}

// The first-battle tutorial: circle, hand, marker, arrow and the click zones of its steps,
// each kept on its control.
void BuildTutorial(engine::Camera* cam) {
  GameObject* placingObj = engine::Engine::Find("ChooseObjOnToPlayPutMap");
  auto* placing = placingObj ? placingObj->GetComponent<ChooseObjOnToPlayPutMap>() : nullptr;
  AcceptTutorial(HeroButton());
  if (GameObject* bar = engine::Engine::Find("BtnOnToPlay"))
    for (engine::Transform* slot : bar->transform->Children()) AcceptTutorial(slot);
  AcceptTutorial(Under("TowerPanel", "Board/AutoHellfireOff"));
  AcceptTutorial(Under("TowerPanel", "Board/BtnUpLevel"));

  GameObject* root = GameObject::Create("Tutorial_PlayGame");
  root->SetActive(false);
  root->transform->SetPosition({0, 0, -6.0f});
  auto* t = root->AddComponent<Tutorial_PlayGame>();
  t->camUI = cam;
  t->camMove = cam;

  GameObject* circleParent = Child(root, "CircleParent");
  GameObject* circle = Child(circleParent, "Circle");
  Art(circle, "Ring", GameArt::Mark("GuideCircle"), {0, 0, 0}, {1.9f, 1.9f}, {1, 0.85f, 0.3f, 0.45f}, kOrderGuide);
  t->traCircle = circle->transform;
  GameObject* hand = Child(root, "Hand");
  // The finger's tip is the picture's upper left; the hand stands a little below the point.
  Art(hand, "Look", GameArt::ItemPart("Hand"), {0.25f, -0.35f, 0}, {0.9f, 0.9f}, kGuideGold, kOrderGuide + 2);
  t->traHand = hand->transform;
  // The hand waits at the hero's button until the first step moves it.
  Pin(root, hand, HeroButton)->keep = [] { return Tutorial_PlayGame::indexTutorial() == -1; };

  // The marker that follows a dragged tower: its range turns red off the spots.
  GameObject* marker = Child(root, "CheckPutCannon", false);
  t->srRangerCannon = Art(marker, "Range", GameArt::Mark("GuideCircle"), {0, 0, 0}, {2.4f, 2.4f}, Color::White(),
                          kOrderGuide - 1);
  t->objCheckPutCannon = marker;

  auto barFirst = [] {
    GameObject* bar = engine::Engine::Find("BtnOnToPlay");
    return bar && bar->transform->ChildCount() > 0 ? bar->transform->GetChild(0) : nullptr;
  };
  auto panel = [](const char* button) {
    return [button] { return Under("TowerPanel", button); };
  };

  Tutorial_ClickNotBox* zoneHero = Zone(root, "ZoneBtnHero", 0.8f, cam);
  Pin(root, zoneHero->gameObject, HeroButton);
  zoneHero->evenClick.Add(root, [t] { t->ClickOkay(); });
  t->posBtnHero = zoneHero->transform;

  // The hero is sent beside the spot the tower will take.
  Tutorial_ClickNotBox* zoneTarget = Zone(root, "ZoneHeroTarget", 0.9f, cam);
  Pin(root, zoneTarget->gameObject, TutorialSpot, {-1.6f, -0.4f});
  zoneTarget->evenClick.Add(root, [t] { t->ClickOkay(); });
  t->posTargetHeroMove = zoneTarget->transform;

  Tutorial_ClickNotBox* zoneGun = Zone(root, "ZoneBtnMachineGun", 0.75f, cam);
  Pin(root, zoneGun->gameObject, barFirst);
  auto* gunStep = zoneGun->gameObject->AddComponent<Tutorial_StepClickBtnMachineGun>();
  gunStep->chooseObjScript = placing;
  if (GameObject* bar = engine::Engine::Find("BtnOnToPlay")) gunStep->traParentBtnCannon = bar->transform;
  zoneGun->evenClick.Add(root, [t, gunStep] {
    gunStep->WhenClickCannon();
    t->ClickOkay();
  });
  t->posBtnCannonMachineGun = zoneGun->transform;

  // The drag starts on the bar, far from the spot: the zone takes the whole field.
  Tutorial_ClickNotBox* zoneSpot = Zone(root, "ZonePutCannon", 2.0f * kHalfWidth, cam);
  Pin(root, zoneSpot->gameObject, TutorialSpot);
  auto* spotStep = zoneSpot->gameObject->AddComponent<Tutorial_PosPutCannon>();
  spotStep->tutoScript = t;
  if (placing && !placing->lisCannonMoveFlowHand.empty())
    if (GameObject* ghost = placing->lisCannonMoveFlowHand[0].Get())
      spotStep->creatObjScript = ghost->GetComponent<CreatObjBase>();
  zoneSpot->evenClick.Add(root, [spotStep] { spotStep->ChooseThis(); });
  t->posPutCannon1 = zoneSpot->transform;
  // The arrow from the machine gun to its spot shows while the tower is dragged there.
  GameObject* arrow = Child(root, "DirectSprite", false);
  Art(arrow, "Look", GameArt::Mark("GuideArrow"), {0, 0, 0}, {1.0f, 1.0f}, {1, 0.85f, 0.3f, 0.7f}, kOrderGuide - 2);
  auto* direct = arrow->AddComponent<DirectSprite>();
  direct->posPutCannon = zoneSpot->transform;
  direct->posBtn = zoneGun->transform;
  direct->camUI = cam;
  direct->camMove = cam;
  auto* arrowShown = root->AddComponent<ShowWith>();
  arrowShown->shown = arrow;
  arrowShown->with = zoneSpot->gameObject;

  Tutorial_ClickNotBox* zoneTower = Zone(root, "ZoneClickCannon", 0.8f, cam);
  zoneTower->isCheckClickCannon = true;
  Pin(root, zoneTower->gameObject, TutorialSpot);
  auto* chooseStep = zoneTower->gameObject->AddComponent<TutorialBtnChooseCannon>();
  chooseStep->tutoScript = t;
  zoneTower->evenClick.Add(root, [chooseStep] { chooseStep->ChooseThis(); });
  t->posClickCannon1 = zoneTower->transform;

  Tutorial_ClickNotBox* zoneAuto = Zone(root, "ZoneAutoHellfire", 0.6f, cam);
  Pin(root, zoneAuto->gameObject, panel("Board/AutoHellfireOff"));
  zoneAuto->evenClick.Add(root, [t] { t->ClickOkay(); });
  t->posAutoHellfire = zoneAuto->transform;

  Tutorial_ClickNotBox* zoneUp = Zone(root, "ZoneUpLevel", 0.8f, cam);
  Pin(root, zoneUp->gameObject, panel("Board/BtnUpLevel"));
  zoneUp->evenClick.Add(root, [t] { t->ClickOkay(); });
  t->posPutUplevelCannon = zoneUp->transform;

  // The circle stays on the current step's zone while its control moves (the panel slides in).
  auto* circlePin = root->AddComponent<GuidePin>();
  circlePin->moved = circle->transform;
  std::vector<engine::Handle<engine::Transform>> zones;
  for (Tutorial_ClickNotBox* z : {zoneHero, zoneTarget, zoneGun, zoneSpot, zoneTower, zoneAuto, zoneUp})
    zones.emplace_back(z->transform);
  circlePin->findEachFrame = true;  // the live step's zone
  circlePin->find = [zones]() -> engine::Transform* {
    for (const auto& z : zones)
      if (engine::Transform* t = z.Get(); t && t->gameObject->ActiveSelf()) return t;
    return nullptr;
  };

  root->SetActive(true);
}

// A blocker over the loadout board with a hole where its one control stays pressable.
GameObject* Blocker(GameObject* board, const std::string& name, Vector2 at, Vector2 hole) {
  GameObject* obj = Child(board, name, false);
  obj->transform->SetLocalPosition({0, 0, -0.8f});
  constexpr float kFar = 40.0f;
  const float left = at.x - hole.x * 0.5f, right = at.x + hole.x * 0.5f;
  const float bottom = at.y - hole.y * 0.5f, top = at.y + hole.y * 0.5f;
  struct Piece {
    float x0, y0, x1, y1;
  };
  for (const Piece& p : {Piece{-kFar, -kFar, left, kFar}, Piece{right, -kFar, kFar, kFar},
                         Piece{left, top, right, kFar}, Piece{left, -kFar, right, bottom}}) {
    GameObject* piece = Child(obj, "Piece");
    piece->transform->SetLocalPosition({(p.x0 + p.x1) * 0.5f, (p.y0 + p.y1) * 0.5f, 0});
    piece->AddComponent<engine::BoxCollider>()->SetSize({p.x1 - p.x0, p.y1 - p.y0, 0.2f});
  }
  // The hole's rim, so the eye finds it.
  Box(obj, "Rim", {at.x, at.y, 0.05f}, {hole.x + 0.16f, hole.y + 0.16f}, {1, 0.85f, 0.3f, 0.35f}, kOrderBoard + 2);
  return obj;
}

// The map tutorial's first advance: the loadout board has opened.
class AdvanceWhenBoardOpens : public engine::Behaviour {
 public:
  void Update() override {
    Tutorial_ChooseMap* t = Tutorial_ChooseMap::instan.Get();
    if (!t || t->indexNext != -1 || Sub_UISelectBeginPlay::isOffUISelect) return;
    t->ClickOkay();
  }
};

}  // namespace

void BuildBattleGuide(engine::Camera* cam) {
  if (Data_MapExpStar::GetMapCurrent() != 1) return;
  BuildStory(cam);
  BuildTutorial(cam);
}

void BuildMapGuide() {
  GameObject* boardRoot = engine::Engine::Find("UISelectBeginPlay");
  engine::Transform* boardT = boardRoot ? boardRoot->transform->Find("Board") : nullptr;
  if (!boardT) {
    engine::Log::Warning("GuideScene: no loadout board, the map tutorial is left out");
    return;
  }
  GameObject* board = boardT->gameObject;
  GameObject* root = GameObject::Create("Tutorial_ChooseMap");
  auto* t = root->AddComponent<Tutorial_ChooseMap>();
  root->AddComponent<AdvanceWhenBoardOpens>();

  // The hand first points at the newest open map, then rides with the board.
  GameObject* hand = Child(root, "Hand", false);
  hand->transform->SetPosition({0, 0, -4.0f});
  Art(hand, "Look", GameArt::ItemPart("Hand"), {0.25f, -0.35f, 0}, {0.9f, 0.9f}, kGuideGold, kOrderBoardTop + 60);
  t->traHand = hand->transform;
  const int newest = std::max(1, Data_MapExpStar::GetMapMax());
  GuidePin* handPin = Pin(root, hand, [newest]() -> engine::Transform* {
    GameObject* flag = engine::Engine::Find("BtnMap" + std::to_string(newest));
    return flag ? flag->transform : nullptr;
  });
  handPin->keep = [] {
    const Tutorial_ChooseMap* running = Tutorial_ChooseMap::instan.Get();
    return !running || running->indexNext == -1;
  };

  // Targets and blockers, in the board's own coordinates.
  struct Step {
    const char* control;
    Vector2 at, size;
  };
  const Step machineGun{"BtnCannon1", {-7.35f, 3.25f}, {1.35f, 1.35f}};
  const Step slow{"BtnCannon2", {-5.9f, 3.25f}, {1.35f, 1.35f}};
  const Step unlock{"BtnUpCannon", {-2.6f, -4.05f}, {2.8f, 0.72f}};
  const Step item{"BtnItem1", {1.1f, 3.25f}, {1.35f, 1.35f}};
  const Step play{"BtnPlay", {7.3f, 0.1f}, {2.1f, 1.1f}};
  auto target = [board](const Step& s) {
    engine::Transform* c = board->transform->Find(s.control);
    return c;
  };
  t->posBtnMachineGun = target(machineGun);
  t->objOnlyClickMachineGun = Blocker(board, "OnlyClickMachineGun", machineGun.at, machineGun.size);
  t->posBtnSlow = target(slow);
  t->objOnlyClickSlow = Blocker(board, "OnlyClickSlow", slow.at, slow.size);
  t->posUnlockOrUpCannon = target(unlock);
  t->objOnlyClickUnlockOrUp = Blocker(board, "OnlyClickUnlockOrUp", unlock.at, unlock.size);
  t->posUseItem = target(item);
  t->objOnlyClickItem = Blocker(board, "OnlyClickItem", item.at, item.size);
  t->posBtnPlay = target(play);
  t->objOnlyClickPlay = Blocker(board, "OnlyClickPlay", play.at, play.size);
}

}  // namespace game::GuideScene
