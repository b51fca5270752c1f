/*
 * Carries one placing from the choice of a button to its end. ObjBtnChoosed works out the kind of
 * button and sets the flags, the ghost and the callbacks. Update then follows the pointer and
 * passes control to DragStep, which moves the ghost and, on a release away from the button, calls
 * Drop. objToCreat is the switch for all this: Update does nothing while it is empty, and
 * ResetClick empties it. Sub_CreatNewObj::isPuttingObj tells other code that a placing is under
 * way, so it must be cleared on every way out.
 */
#include "game/battle/ChooseObjOnToPlayPutMap.h"

#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/interfaces/I_IndexOnToPlay.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/heroes/freeitems/WhenPutItemFreeOk.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/progression/shop/PlayerNeed.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using SeleceObjBeginGame::ObjButtonOnToPlayItem;

engine::Handle<ChooseObjOnToPlayPutMap> ChooseObjOnToPlayPutMap::instan;
engine::Slot<TypeObjMoving, Vector3> ChooseObjOnToPlayPutMap::deleWhenMoveMouse;
engine::Slot<> ChooseObjOnToPlayPutMap::deleWhenCancel;
TypeObjMoving ChooseObjOnToPlayPutMap::typeObjMoving = TypeObjMoving::none;

namespace {

// Leaves z out, since the pointer, the buttons and the ghosts need not share a depth.
float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

void DeselectHero() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->ResetChoose();
}

// An index outside the list gives null, which ObjBtnChoosed takes as a slot with nothing to place.
GameObject* GhostAt(const std::vector<engine::Handle<GameObject>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}

// The first permanent-level range of a tower kind, at its stored level.
float RangeOfKind(int kind) {
  const IntityCannon c = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1);
  return c.ranger.empty() ? 0.0f : c.ranger.front();
}

}  // namespace

void ChooseObjOnToPlayPutMap::Awake() {
  if (!instan) {
    instan = this;
    // Nothing is being placed in a new battle, whatever the last one left.
    Sub_CreatNewObj::isPuttingObj = false;
  }
}

void ChooseObjOnToPlayPutMap::OnDestroy() {
  // Only the registered instance clears the shared flag, so the end of a duplicate does not
  // disturb a placing in progress.
  if (instan.Get() == this) {
    instan.Reset();
    Sub_CreatNewObj::isPuttingObj = false;
  }
}

engine::Camera* ChooseObjOnToPlayPutMap::UiCamera() const {
  if (engine::Camera* c = cameraUI.Get()) return c;
  if (engine::Camera* c = CameraUI::CamUI()) return c;
  return BattleCamera();
}

engine::Camera* ChooseObjOnToPlayPutMap::BattleCamera() const {
  if (engine::Camera* c = cameraMain.Get()) return c;
  return engine::Camera::Main();
}

Vector3 ChooseObjOnToPlayPutMap::PointerOn(engine::Camera* cam) const {
  const Vector2 m = engine::Input::MousePosition();
  // Without a camera the raw screen point stands in for the world point.
  if (!cam) return {m.x, m.y, 0.0f};
  return cam->ScreenToWorldPoint(Vector3(m.x, m.y, 0.0f));
}

void ChooseObjOnToPlayPutMap::ShowHighlight(bool on) {
  if (GameObject* h = traEfxObjChoosed.Get()) h->SetActive(on);
}

void ChooseObjOnToPlayPutMap::ObjBtnChoosed(GameObject* objChoosed) {
  if (!objChoosed) return;
  typeObjMoving = TypeObjMoving::none;
  posDefault = objChoosed->transform->Position();
  isLandOn = false;
  isSetPosEfxObjChoosed = true;
  // Cleared at the start of each choice, because ResetClick keeps it. A callback left from an item
  // would run after the next tower is placed, and Drop would also take that tower for an item.
  CallBackWhenPutFinish = nullptr;

  int highlight = 1;
  BtnHeroOnToPlay* heroButton = objChoosed->GetComponent<BtnHeroOnToPlay>();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  ObjButtonOnToPlayItem* itemSlot =
      objChoosed->Name() == kNameBtnOnToPlayCannon ? nullptr : objChoosed->GetComponent<ObjButtonOnToPlayItem>();
  GameObject* ghost = nullptr;
  if (itemSlot) {
    // An item without stock opens the shortage route instead.
    if (itemSlot->GetNumberItemThis() <= 0) {
      PlayerNeed::PNeed(TypePlayerNeed::item);
      return;
    }
    highlight = 0;
    // The callback holds a handle and not the pointer, because the button may be gone by the time
    // the ghost is placed.
    engine::Handle<ObjButtonOnToPlayItem> slot(itemSlot);
    CallBackWhenPutFinish = [slot] {
      if (ObjButtonOnToPlayItem* s = slot.Get()) s->DisplayNumberItem();
    };
  } else if (heroButton) {
    isHero = true;
    isSetPosEfxObjChoosed = false;
    if (hero) hero->ChooseThis();
    ghost = heroButton->objToSetPos.Get();
    heroCheckPosScript = ghost ? ghost->GetComponent<HeroCheckPosMouse>() : nullptr;
    engine::Handle<BtnHeroOnToPlay> button(heroButton);
    CallBackControlHero = [button](Vector3 p) {
      if (BtnHeroOnToPlay* b = button.Get()) b->ControlHeroInMap(p);
    };
    // A plain move is the default; the two skill branches below replace it.
    typeObjMoving = TypeObjMoving::posToHeroMove;
    if (heroButton->typeBtn == TypeBtnHero::normal) {
      highlight = 2;
    } else if (heroButton->typeBtn == TypeBtnHero::skill1) {
      typeObjMoving = TypeObjMoving::skill1;
      highlight = 3;
      rangerSkillHero = hero ? hero->GetRangerSkill(TypeSkillHero::skill1) : 0.0f;
      isLandOn = hero && hero->CheckIsPutOnLand(TypeGetDamage::damageSkill1);
    } else {
      typeObjMoving = TypeObjMoving::skill2;
      highlight = 4;
      rangerSkillHero = hero ? hero->GetRangerSkill(TypeSkillHero::skill2) : 0.0f;
      isLandOn = hero && hero->CheckIsPutOnLand(TypeGetDamage::damageSkill2);
    }
    // Only a skill that has to be put on land counts as isSkillHero. Drop then demands a spot for
    // it, while other skills go by the pointer's position test alone.
    if (isLandOn) isSkillHero = true;
  } else if (WhenPutItemFreeOk* free = objChoosed->GetComponent<WhenPutItemFreeOk>()) {
    engine::Handle<WhenPutItemFreeOk> button(free);
    CallBackWhenPutFinish = [button] {
      if (WhenPutItemFreeOk* b = button.Get()) b->PutOk();
    };
  }
  traEfxObjChoosed = arr_traEfxObjChoosed[static_cast<size_t>(highlight)];

  // A tap on the button whose highlight is shown is the second tap: the choice ends.
  if (GameObject* h = traEfxObjChoosed.Get(); h && h->ActiveSelf()) {
    DeselectHero();
    ResetClick();
    return;
  }

  Sub_CreatNewObj::isPuttingObj = true;
  frameChoosed_ = engine::Time::FrameCount();
  objClicked = objChoosed;
  if (objClicked.Get() != objclickedOld.Get()) {
    indexClick = 0;
    objclickedOld = objChoosed;
  }
  if (!heroButton) {
    heroCheckPosScript.Reset();
    DeselectHero();
  } else if (heroButton->typeBtn != TypeBtnHero::normal) {
    DeselectHero();
  }
  // A fresh choice stands at 1 after this. DragStep adds 1 for each frame in which the pointer is
  // far enough away, so 2 or more means that the drag has left the button at least once.
  ++indexClick;
  if (!objChoosed->GetComponent<Sub_Hero>()) {
    ShowHighlight(true);
    isHerMove = false;
  } else {
    isHerMove = true;
  }
  if (isSetPosEfxObjChoosed)
    if (GameObject* h = traEfxObjChoosed.Get()) {
      // Only x and y come from the button; the highlight keeps its own depth.
      const Vector3 p = h->transform->Position();
      h->transform->SetPosition({posDefault.x, posDefault.y, p.z});
    }
  posMouseDown = posDefault;

  if (isHero) {
    if (isSkillHero)
      if (engine::SpriteRenderer* r = srRanger.Get())
        r->transform->SetLocalScale({rangerSkillHero, rangerSkillHero, 0.0f});
    srObjChoosed.Reset();
    if (HeroCheckPosMouse* pointer = heroCheckPosScript.Get()) srObjChoosed = pointer->srBar;
  } else {
    I_IndexOnToPlay* slot = objChoosed->GetComponent<I_IndexOnToPlay>();
    // A button without I_IndexOnToPlay gets -2, which is in no ghost list, so the choice ends at
    // the test for a missing ghost.
    const int index = slot ? slot->GetIndexObj() : -2;
    indexToGetData = index;
    MyDebug::Log("indexToGetData=" + std::to_string(index));
    if (objChoosed->Name() == kNameBtnOnToPlayCannon) {
      typeObjMoving = TypeObjMoving::cannon;
      isItem = false;
      MyDebug::Log("indexToGetData=" + std::to_string(lisCannonMoveFlowHand.size()));
      ghost = GhostAt(lisCannonMoveFlowHand, index);
      // Slot indexes start at 0 and tower kinds at 1: index 2 takes the third ghost and reads the
      // range of kind 3.
      indexToGetData = index + 1;
      const float r = RangeOfKind(indexToGetData);
      if (engine::SpriteRenderer* ranger = srRanger.Get()) ranger->transform->SetLocalScale({r, r, 0.0f});
      isLandOn = true;
    } else {
      typeObjMoving = TypeObjMoving::item;
      // Free items start at index 110: 110 gives entry 0 and 111 gives entry 1. Indexes 100 to 109
      // turn negative and find no ghost.
      ghost = index < 100 ? GhostAt(lisItemMoveFlowHand, index) : GhostAt(lisItemFreeMoveFlowHand, index - 110);
      indexToGetData = index + 1;
      // Indexes 5 to 7 are items that need a build spot. For them isItem is false, so they snap
      // and are refused without a spot as a tower is, although typeObjMoving still says item.
      isItem = !(index >= 5 && index <= 7);
      isLandOn = !isItem;
    }
    if (!ghost) {
      // A slot that holds nothing placeable (an empty slot, a kind without a ghost).
      MyDebug::Log("ChooseObjOnToPlayPutMap: no ghost for index " + std::to_string(index));
      // The highlight and isPuttingObj are already on at this point, so a plain return would leave
      // them set.
      ResetClick();
      return;
    }
    ghost->transform->SetPosition(posDefault);
    CreatObjBase* creator = ghost->GetComponent<CreatObjBase>();
    srObjChoosed = creator ? creator->sr : engine::Handle<engine::SpriteRenderer>();
  }
  objToCreat = ghost;
  if (isLandOn) {
    if (engine::SpriteRenderer* ranger = srRanger.Get(); ranger && ghost) {
      // As a child of the ghost, the range circle follows each later move and snap without code of
      // its own.
      ranger->transform->SetParent(ghost->transform, true);
      const Vector3 g = ghost->transform->Position();
      ranger->transform->SetPosition({g.x, g.y, g.z});
      ranger->gameObject->SetActive(true);
    }
    Sub_CreatNewObj::OnOffSprLand(true);
  }
}

void ChooseObjOnToPlayPutMap::Update() {
  if (!objToCreat) return;
  // The first-battle tutorial lets a drag through only from inside its current zone.
  if (Tutorial_PlayGame::IsTutorialPlayGame() && !Tutorial_PlayGame::isTutorialClickOk) return;
  posMouseOnScreen = PointerOn(BattleCamera());
  // The hero may walk during the choice, so the point that DragStep measures from follows the
  // clicked object.
  if (isHerMove)
    if (GameObject* clicked = objClicked.Get()) {
      const Vector3 p = clicked->transform->Position();
      posMouseDown.x = p.x;
      posMouseDown.y = p.y;
    }
  deleWhenMoveMouse.Invoke(typeObjMoving, posMouseOnScreen);

  // The press that took the choice is not a new press of it.
  if (engine::Input::GetMouseButtonDown(0) && engine::Time::FrameCount() != frameChoosed_) {
    deleWhenCancel.Invoke();
    isFixPos = false;
    // A press on the chosen button is only noted here and decided at its release. A press on an
    // object outside the PutCannon layer ends the choice. A press on nothing, or on that layer,
    // keeps it, so a tap on the button can be followed by a second press that drags the ghost.
    GameObject* touched = GetObjTouch();
    if (touched && touched == objClicked.Get()) {
      isSameButton = true;
    } else if (touched && touched->Layer() != Static_Function::GetNameToLayer(TypeLayer::PutCannon)) {
      DeselectHero();
      ResetClick();
    }
    return;
  }
  if (isSameButton && engine::Input::GetMouseButtonUp(0)) {
    isSameButton = false;
    // A release on the same button ends the choice. Anywhere else the press has become a drag, and
    // this same release may still place the ghost through DragStep.
    GameObject* touched = GetObjTouch();
    if (touched && touched == objClicked.Get()) {
      deleWhenCancel.Invoke();
      DeselectHero();
      objclickedOld.Reset();
      ResetClick();
      return;
    }
    DragStep();
    return;
  }
  DragStep();
}

void ChooseObjOnToPlayPutMap::DragStep() {
  GameObject* ghost = objToCreat.Get();
  if (!ghost) return;
  const Vector3 pointerUi = PointerOn(UiCamera());
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  // Without a hero the distance is the largest float, so the test against the hero's position
  // passes.
  disMHero = hero ? Distance2D(posMouseOnScreen, hero->transform->Position()) : std::numeric_limits<float>::max();
  disMHeroBtn = Distance2D(pointerUi, posMouseDown);
  // With the default 0.68, a pointer 0.9 from the button is live for a tower. A hero order is not
  // live there: it needs more than 1.28 from the button and more than 0.5 from the hero.
  bool live = disMHeroBtn > distanSetMove;
  if (isHero || isHerMove) live = live && disMHero > kDistanceHero && disMHeroBtn > kDistanceHeroButton;
  const bool held = engine::Input::GetMouseButton(0);
  const bool released = engine::Input::GetMouseButtonUp(0);
  engine::SpriteRenderer* sr = srObjChoosed.Get();
  engine::SpriteRenderer* ranger = srRanger.Get();

  if (!live) {
    // The pointer has not left the button yet, so a release here does not cancel: the choice stays
    // open for a second press.
    if (indexClick < 2) {
      // A tap on the hero or its button leaves the move waiting and opens the hero's board.
      if (released && IsHeroBoardRelease())
        if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->OnBoard();
      return;
    }
    if (held) {
      ghost->transform->SetPosition({posMouseOnScreen.x, posMouseOnScreen.y, 0.0f});
      if (isHero || isHerMove || isItem) {
        ghost->SetActive(false);
      } else {
        // Back over the bar the tower ghost fades out; letting go here cancels.
        if (sr) {
          engine::Color c = sr->GetColor();
          c.a = 0.0f;
          sr->SetColor(c);
        }
        if (ranger) {
          // The circle copies the ghost's colour, which is already transparent; without a ghost
          // sprite it becomes transparent only through its parent's state, so it is set to red.
          engine::Color c = sr ? sr->GetColor() : engine::Color{1, 0, 0, 1};
          if (sr) c.a = 0.0f;
          ranger->SetColor(c);
        }
      }
    }
    if (released) {
      deleWhenCancel.Invoke();
      // Must come before ResetClick, which clears the isHero flag that the board test reads.
      EndHeroChoice();
      ResetClick();
    }
    return;
  }

  ++indexClick;
  // Undoes the fade that the branch above applies near the button.
  if (!isHero && sr) sr->SetColor(engine::Color::White());
  if (held) {
    // A snapped ghost stays on its spot, and objCanPut with it, until the pointer is farther away
    // than disFix. With disFix at 1, a pointer 0.8 away changes nothing; at 1.1 the snap ends, and
    // the ghost follows the pointer again from the next held frame.
    if (isFixPos) {
      if (Distance2D(posMouseOnScreen, ghost->transform->Position()) > disFix) isFixPos = false;
    } else {
      ghost->transform->SetPosition({posMouseOnScreen.x, posMouseOnScreen.y, 0.0f});
      ghost->SetActive(true);
      if (isLandOn) Sub_CreatNewObj::OnOffLandStatic(true);
      if (HeroCheckPosMouse* pointer = heroCheckPosScript.Get()) pointer->SetSprite(-1);
      // A hero's move and a skill without a land spot skip the search, so objCanPut stays empty
      // for them.
      if (!isHero || isSkillHero) {
        const std::optional<ObjCanPut> can = Sub_CreatNewObj::GetObjCanPutCannonStatic(ghost);
        if (can && can->objLand) {
          objCanPut = can->objLand;
          disFix = can->disCheck;
          // Items that go down anywhere do not snap, though a spot found under them is still kept
          // in objCanPut.
          if (!isItem && can->isFixPos) {
            const Vector3 spot = can->objLand->transform->Position();
            ghost->transform->SetPosition({spot.x, spot.y, ghost->transform->Position().z});
            isFixPos = true;
          }
        } else {
          objCanPut.Reset();
        }
        // White means that letting go here finds a spot, red that it does not.
        if (ranger) ranger->SetColor(objCanPut ? engine::Color::White() : engine::Color{1, 0, 0, 1});
      }
    }
  }
  if (released) Drop();
}

void ChooseObjOnToPlayPutMap::Cancel() {
  deleWhenCancel.Invoke();
  if (isHero || isHerMove) EndHeroChoice();
  ResetClick();
}

bool ChooseObjOnToPlayPutMap::IsHeroBoardRelease() {
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!isHero || typeObjMoving != TypeObjMoving::posToHeroMove || !hero || !hero->IsChoosed() ||
      !engine::Input::GetMouseButtonUp(0))
    return false;
  // The hero stands in the battle view and the button in the interface view, so each is measured
  // with its own camera's point. Being within 1 of either is enough.
  return Distance2D(PointerOn(BattleCamera()), hero->transform->Position()) <= kDistanceOpenBoard ||
         Distance2D(PointerOn(UiCamera()), posDefault) <= kDistanceOpenBoard;
}

void ChooseObjOnToPlayPutMap::EndHeroChoice() {
  // A move let go close to the hero, or back on its button, opens the hero's board.
  const bool open = IsHeroBoardRelease();
  // Runs after the board test, which needs the hero to be still chosen.
  DeselectHero();
  if (open)
    if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->OnBoard();
}

// Makes no search of its own: it relies on the spot that the last held frame left in objCanPut.
void ChooseObjOnToPlayPutMap::Drop() {
  // Measured from where the button stood when it was chosen, while DragStep measures from
  // posMouseDown, which can move with the hero.
  if (Distance2D(PointerOn(UiCamera()), posDefault) < distanSetMove) {
    Cancel();
    return;
  }
  isFixPos = false;
  GameObject* ghost = objToCreat.Get();
  if (isHero) {
    if (isSkillHero && !objCanPut) {
      Cancel();
      return;
    }
    // The spot is handed over before the order below, so the hero has it when the order runs.
    if (GameObject* spot = objCanPut.Get())
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->objToSkillSetParentWhenPutLand = spot;
    HeroCheckPosMouse* pointer = heroCheckPosScript.Get();
    // Without a position checker any point is accepted.
    if (!pointer || pointer->IsPosCanMove(posMouseOnScreen)) {
      if (CallBackControlHero) CallBackControlHero(posMouseOnScreen);
      ResetClick();
    } else {
      Cancel();
    }
    return;
  }
  // An item that needs no spot may go down without one; a tower may not.
  if (!ghost || (!isItem && !objCanPut)) {
    Cancel();
    return;
  }
  CreatObjBase* creator = ghost->GetComponent<CreatObjBase>();
  GameObject* spot = objCanPut.Get();
  // Stock items and free items set this callback and towers do not, so its presence tells the
  // creator which kind of data to use.
  const TypeObjToSetData kind = CallBackWhenPutFinish ? TypeObjToSetData::item : TypeObjToSetData::cannon;
  GameObject* placed = creator ? creator->CreatObjPrefabInThisPos(kind, spot ? spot->transform : nullptr) : nullptr;
  // A creator that places nothing (a refused price) is a cancel: nothing taken, speed back.
  if (!placed) {
    Cancel();
    return;
  }
  // Runs only after something was placed, so a refused placing does not reach the item's button.
  if (CallBackWhenPutFinish) CallBackWhenPutFinish();
  ResetClick();
}

void ChooseObjOnToPlayPutMap::ResetClick() {
  // The ghost is switched off and not destroyed, because the next choice of the same kind takes it
  // from the list again.
  if (GameObject* ghost = objToCreat.Get()) ghost->SetActive(false);
  isHerMove = false;
  isHero = false;
  isSkillHero = false;
  Sub_CreatNewObj::isPuttingObj = false;
  isFixPos = false;
  ShowHighlight(false);
  objCanPut.Reset();
  objToCreat.Reset();
  Sub_CreatNewObj::OnOffLandStatic(false);
  indexClick = 0;
  if (engine::SpriteRenderer* ranger = srRanger.Get()) ranger->gameObject->SetActive(false);
}

GameObject* ChooseObjOnToPlayPutMap::GetObjTouch() {
  const Vector2 m = engine::Input::MousePosition();
  const Vector3 screen(m.x, m.y, 0.0f);
  engine::Camera* ui = UiCamera();
  engine::Camera* battle = BattleCamera();
  GameObject* hit = nullptr;
  if (ui) hit = CheckClickDownBtnWhenPlayGame::GetHit2D(ui->ScreenPointToRay(screen));
  // On a scene whose interface and map share one camera the map's rules apply to its hits.
  const bool mapHit = !hit || ui == battle;
  // The battle view is tried only when the interface was not hit, so a button covers whatever lies
  // behind it on the map.
  if (!hit && battle && battle != ui) hit = CheckClickDownBtnWhenPlayGame::GetHit2D(battle->ScreenPointToRay(screen));
  if (!hit || !mapHit) return hit;
  if (hit->Layer() == Static_Function::GetNameToLayer(TypeLayer::Enemy)) return nullptr;
  // A hit on the hero is reported as the move button's object, so Update can match it with
  // objClicked when that button was the one chosen.
  if (hit->GetComponent<Sub_Hero>())
    if (ChooseHero* move = ChooseHero::instan.Get()) return move->gameObject;
  return hit;
}

}  // namespace game
