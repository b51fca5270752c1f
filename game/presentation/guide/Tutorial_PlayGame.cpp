/*
 * Walks the player through the first battle as a fixed list of steps. Start builds the list and
 * opens the hero's zone; each ClickOkay raises indexNext and runs the next step, which moves the
 * circle, switches on its click zone and restarts the hand. Tutorial_ClickNotBox turns presses
 * into events, and two of the step scripts call ClickOkay after their own work. The index, the
 * finished flag and the accepted-press flag are static, so these scripts share them. Awake must
 * clear the finished flag before Start asks whether the tutorial applies.
 */
#include "game/presentation/guide/Tutorial_PlayGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/PlayerOld.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

engine::Handle<Tutorial_PlayGame> Tutorial_PlayGame::instan;
int Tutorial_PlayGame::indexNext = -1;
bool Tutorial_PlayGame::isTutoFinish = true;
bool Tutorial_PlayGame::isTutorialClickOk = false;

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Goes through screen coordinates, which both cameras share, to find where the second camera shows
// what the first shows at p. With either camera missing, the point comes back unconverted.
Vector3 Convert(const engine::Camera* from, const engine::Camera* to, Vector3 p) {
  if (!from || !to) return p;
  return to->ScreenToWorldPoint(from->WorldToScreenPoint(p));
}

// The pointer's point on the layer a camera shows.
Vector3 PointerUnder(const engine::Camera* cam) {
  const Vector2 m = engine::Input::MousePosition();
  const Vector3 screen(m.x, m.y, 0.0f);
  return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

}  // namespace

bool Tutorial_PlayGame::IsTutorialPlayGame() {
  return !isTutoFinish && Sub_DataMapPlay::GetLevelMapPlay() == 1 && Data_MapExpStar::typeLevelPlay() == 1;
}

void Tutorial_PlayGame::Awake() {
  // Each battle decides afresh, before any other part asks.
  isTutoFinish = false;
}

void Tutorial_PlayGame::Start() {
  if (IsTutorialPlayGame()) {
    if (!instan) {
      instan = this;
      indexNext = -1;
    }
    BuildSteps();
    // The hero's zone is opened here and not from the list, so the first ClickOkay, from -1 to 0,
    // already runs the step for the hero's target.
    if (engine::Transform* hero = posBtnHero.Get()) PutCircle(hero->Position());
    SetOnOnlyClick(posBtnHero.Get());
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Tutorial);
  }
  // The map-1 spaceship shows it when it has landed.
  OnOffThis(false);
}

void Tutorial_PlayGame::OnDestroy() {
  // If another live tutorial owns instan, the shared state is left alone. If this one does, or
  // nobody does, as after FinishTutorialPlayGame, the state is reset.
  if (instan.Get() == this)
    instan.Reset();
  else if (instan)
    return;
  indexNext = -1;
  // Outside its battle nothing is restricted by a tutorial left unfinished.
  isTutoFinish = true;
  isTutorialClickOk = false;
}

// The order of these six entries is the tutorial itself: indexNext 0 to 5 picks them, and the
// seventh ClickOkay makes it 6, which finishes. Zones on the battle map pass false for
// isPosInCamUI to have their position converted.
void Tutorial_PlayGame::BuildSteps() {
  lisActionTutorial.clear();
  // Move the hero.
  lisActionTutorial.push_back([this] { Step(posTargetHeroMove.Get(), true, false); });
  // Take the machine gun.
  lisActionTutorial.push_back([this] { Step(posBtnCannonMachineGun.Get(), true, false); });
  // Drag it onto its spot.
  lisActionTutorial.push_back([this] {
    Step(posPutCannon1.Get(), false, true);
    isPuttingCannon = true;
  });
  // Choose the built tower.
  lisActionTutorial.push_back([this] {
    Step(posClickCannon1.Get(), false, false);
    SetOnCheckPutCannon(false);
  });
  // Automatic hellfire.
  lisActionTutorial.push_back([this] { Step(posAutoHellfire.Get(), true, false); });
  // Level up.
  lisActionTutorial.push_back([this] {
    // A release does not clear the flag, so a press accepted by an earlier zone would otherwise
    // still stand when this one opens.
    isTutorialClickOk = false;
    Step(posPutUplevelCannon.Get(), true, false);
  });
}

// The circle is placed once, with a converted point; the hand gets the zone itself and converts
// its position after a first wait.
void Tutorial_PlayGame::Step(engine::Transform* zone, bool isPosInCamUI, bool isMoveHand) {
  if (zone) PutCircle(isPosInCamUI ? zone->Position() : PosCovertToCamUI(zone->Position()));
  SetOnAndMoveHand(zone, isPosInCamUI, isMoveHand);
}

void Tutorial_PlayGame::PutCircle(Vector3 at) {
  engine::Transform* circle = traCircle.Get();
  if (!circle) return;
  circle->SetPosition({at.x, at.y, circle->Position().z});
}

// The list is empty when Start found no tutorial to run, and calls are then ignored. The index is
// raised before the step runs, so the step already sees its own number.
void Tutorial_PlayGame::ClickOkay() {
  if (lisActionTutorial.empty()) return;
  ++indexNext;
  if (indexNext < static_cast<int>(lisActionTutorial.size())) {
    // Copied: a step may rebuild the list.
    std::function<void()> action = lisActionTutorial[static_cast<size_t>(indexNext)];
    action();
  } else {
    FinishTutorialPlayGame();
  }
}

// isTutoFinish is set first, so IsTutorialPlayGame already answers false during the calls below.
void Tutorial_PlayGame::FinishTutorialPlayGame() {
  isTutoFinish = true;
  ControlClickPobup::OffPobup(TypePobup::Tutorial);
  isTutorialClickOk = false;
  instan.Reset();
  if (PlayerOld* old = PlayerOld::instan.Get()) old->OffThis();
  StopRoutine(moveHandIE);
  OnOffThis(false);
}

void Tutorial_PlayGame::OnOffThis(bool isOn) { gameObject->SetActive(isOn); }

void Tutorial_PlayGame::SetOnCheckPutCannon(bool isOn) {
  // Switching the check on does not show the marker; UpdateMarker does that during a press.
  isPuttingCannon = isOn;
  if (!isOn)
    if (engine::GameObject* marker = objCheckPutCannon.Get()) marker->SetActive(false);
}

void Tutorial_PlayGame::SetOnOnlyClick(engine::Transform* zone) {
  for (engine::Transform* t : {posBtnCannonMachineGun.Get(), posBtnHero.Get(), posPutCannon1.Get(),
                               posPutUplevelCannon.Get(), posTargetHeroMove.Get(), posAutoHellfire.Get()})
    if (t) t->gameObject->SetActive(false);
  if (zone) zone->gameObject->SetActive(true);
}

void Tutorial_PlayGame::SetOnAndMoveHand(engine::Transform* target, bool isPosInCamUI, bool isMoveHand) {
  SetOnOnlyClick(target);
  // The drag gesture never ends by itself, so the old routine must stop first, or two routines
  // would pull the same hand to different places.
  StopRoutine(moveHandIE);
  if (!target) return;
  moveHandIE = StartRoutine(MoveHandToPos(target, isPosInCamUI, isMoveHand));
}

Vector3 Tutorial_PlayGame::PosCovertToCamUI(Vector3 mapPosition) const {
  return Convert(camMove.Get(), camUI.Get(), mapPosition);
}

void Tutorial_PlayGame::SetActiveCircleParent(bool isOn) {
  if (engine::Transform* circle = traCircle.Get())
    if (engine::Transform* parent = circle->Parent()) parent->gameObject->SetActive(isOn);
}

void Tutorial_PlayGame::ShowHand(bool isOn) {
  if (engine::Transform* hand = traHand.Get()) hand->gameObject->SetActive(isOn);
}

engine::Routine Tutorial_PlayGame::MoveHandToPos(engine::Handle<engine::Transform> target, bool isPosInCamUI,
                                                 bool isMoveHand) {
  ShowHand(true);
  co_await engine::WaitForSeconds(0.2f);
  engine::Transform* t = target.Get();
  // The target is looked up again after the wait, as it may have been destroyed meanwhile.
  if (!t) co_return;
  Vector3 point = t->Position();
  if (!isPosInCamUI) {
    point = PosCovertToCamUI(point);
    point.z = 1.0f;
  }
  // The tap gesture: the hand vanishes, reappears on the point with its click animation, and the
  // routine ends.
  if (!isMoveHand) {
    ShowHand(false);
    co_await engine::WaitForSeconds(0.2f);
    if (engine::Transform* hand = traHand.Get()) hand->SetPosition(point);
    ShowHand(true);
    if (engine::Animator* ani = aniHand.Get()) ani->SetBool(kHandClick, true);
    co_return;
  }
  if (engine::Animator* ani = aniHand.Get()) ani->SetBool(kHandClick, false);
  ShowHand(false);
  for (int i = 0; i < 3; ++i) co_await engine::WaitForSeconds(0.2f);
  ShowHand(true);
  engine::Transform* hand = traHand.Get();
  if (!hand) co_return;
  // The first glide starts where the hand was left, later ones halfway: from x 0 to a point at x
  // 4, the repeats start at x 2.
  const Vector3 from = hand->Position();
  const Vector3 restart{(from.x + point.x) / 2.0f, (from.y + point.y) / 2.0f, from.z};
  Vector3 glide = from;
  ShowHand(!engine::Input::GetMouseButton(0));
  // Ends with the step: the next step stops this routine.
  for (;;) {
    hand = traHand.Get();
    if (!hand) co_return;
    // Glides 0.1 units per frame until at most 0.1 from the point. On arrival, or while the button
    // is held, it pauses 0.6 seconds, goes back to the halfway point and hides if the button is
    // down, so the hand does not cover the player's own drag.
    if (!engine::Input::GetMouseButton(0) && Vector2::Distance(Flat(glide), Flat(point)) > 0.1f) {
      const Vector2 next = Vector2::MoveTowards(Flat(glide), Flat(point), 0.1f);
      glide = {next.x, next.y, glide.z};
      hand->SetPosition(glide);
      co_await engine::NextFrame{};
    } else {
      co_await engine::WaitForSeconds(0.6f);
      glide = restart;
      if (engine::Transform* h = traHand.Get()) h->SetPosition(glide);
      ShowHand(!engine::Input::GetMouseButton(0));
    }
  }
}

void Tutorial_PlayGame::Update() {
  if (isPuttingCannon) UpdateMarker();
}

void Tutorial_PlayGame::UpdateMarker() {
  engine::GameObject* marker = objCheckPutCannon.Get();
  if (!marker) return;
  // A release only hides the marker; isPuttingCannon stays set, so the next press brings it back.
  if (engine::Input::GetMouseButtonUp(0)) {
    marker->SetActive(false);
    return;
  }
  if (!engine::Input::GetMouseButton(0)) return;
  const Vector3 p = PointerUnder(engine::Camera::Main());
  marker->transform->SetPosition({p.x, p.y, 5.0f});
  engine::SpriteRenderer* range = srRangerCannon.Get();
  if (Sub_CreatNewObj::GetObjCanPutCannonStatic(marker)) {
    if (range) range->SetColor(arrColorRangerCannon[0]);
    engine::Transform* spot = posPutCannon1.Get();
    // With kNearSpot at 0.5, a pointer 0.4 from the spot has arrived: the marker goes and the
    // check ends for this step.
    if (spot && Vector2::Distance(Flat(p), Flat(spot->Position())) < kNearSpot) {
      marker->SetActive(false);
      SetOnCheckPutCannon(false);
    } else {
      marker->SetActive(true);
    }
  } else {
    marker->SetActive(true);
    if (range) range->SetColor(arrColorRangerCannon[1]);
  }
}

// The zone is judged in each frame of a press, not just the first: sliding out clears the flag,
// sliding in can set it. Inside a zone that needs a tower, with none chosen, the flag keeps its
// earlier value.
void Tutorial_ClickNotBox::Update() {
  if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0)) {
    const Vector3 p = PointerUnder(cam.Get());
    if (Vector2::Distance(Flat(p), Flat(transform->Position())) >= rangerCheckClik) {
      Tutorial_PlayGame::isTutorialClickOk = false;
    } else if (!isCheckClickCannon || InfoCannonChoosed::objCannonChoosed) {
      Tutorial_PlayGame::isTutorialClickOk = true;
    }
  }
  if (engine::Input::GetMouseButtonUp(0) && Tutorial_PlayGame::isTutorialClickOk && evenClick.Count() > 0) {
    evenClick.Invoke();
    if (isCheckClickCannon && InfoCannonChoosed::objCannonChoosed) gameObject->SetActive(false);
  }
}

// The choice is checked 0.05 seconds after the call, which leaves the same tap time to take
// effect. If the check fails, the step stays and can be tried again.
void TutorialBtnChooseCannon::ChooseThis() {
  Invoke("ChooseThis", 0.05f, [this] {
    if (!InfoCannonChoosed::control) return;
    if (Tutorial_PlayGame* t = tutoScript.Get()) t->ClickOkay();
  });
}

bool Tutorial_PosPutCannon::IsCannonStanding() {
  // Towers and the hero share the tag; a tower carries the tower facade.
  for (engine::GameObject* obj : engine::Engine::FindGameObjectsWithTag("Cannon"))
    if (obj->GetComponent<Sub_Cannon>()) return true;
  return false;
}

// ClickOkay follows whether or not a tower was built, so a standing tower or a missing builder
// cannot hold the tutorial at this step.
void Tutorial_PosPutCannon::ChooseThis() {
  Invoke("ChooseThis", 0.05f, [this] {
    if (!IsCannonStanding()) {
      if (CreatObjBase* creator = creatObjScript.Get())
        creator->CreatCannonTutorial(transform->Position());
      else
        engine::Log::Warning("Tutorial_PosPutCannon: no tower builder, the tutorial tower is not built");
    }
    if (Tutorial_PlayGame* t = tutoScript.Get()) t->ClickOkay();
  });
}

engine::Handle<Tutorial_StepClickBtnMachineGun> Tutorial_StepClickBtnMachineGun::instan;

void Tutorial_StepClickBtnMachineGun::Awake() {
  if (!instan) instan = this;
}

void Tutorial_StepClickBtnMachineGun::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Tutorial_StepClickBtnMachineGun::WhenClickCannon() {
  engine::Transform* parent = traParentBtnCannon.Get();
  ChooseObjOnToPlayPutMap* choose = chooseObjScript.Get();
  // The child count is checked before child 0 is taken, so an empty bar makes the click do
  // nothing.
  if (!parent || !choose || parent->ChildCount() == 0) return;
  if (engine::Transform* first = parent->GetChild(0)) choose->ObjBtnChoosed(first->gameObject);
}

// Laid out once per enabling, so it does not follow later camera movement. With the button at (0,
// 0) and the converted spot at (0, 6), d is 6, the arrow is placed at (0, 3) and 3 is passed on
// for its scale.
void DirectSprite::OnEnable() {
  engine::Transform* spot = posPutCannon.Get();
  engine::Transform* btn = posBtn.Get();
  if (!spot || !btn) return;
  const Vector3 target = Convert(camMove.Get(), camUI.Get(), spot->Position());
  const Vector3 from = btn->Position();
  const float d = Vector2::Distance(Flat(from), Flat(target));
  const Vector2 mid = d > 0.0f ? Vector2::MoveTowards(Flat(from), Flat(target), d / 2.0f) : Flat(from);
  transform->SetPosition({mid.x, mid.y, 0.0f});
  Static_Function::ScaleObjFlowTarget(transform, d / 2.0f, target);
  const float heading = GetAnglePlugin::AngleFromObjToPos(btn->gameObject, target);
  transform->SetEulerAngles({0.0f, 0.0f, heading + 90.0f});
}

}  // namespace game
