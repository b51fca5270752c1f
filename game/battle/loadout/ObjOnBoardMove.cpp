/*
 * Flies icons between the loadout board and the battle bar. SetPosTarget or OnMoveToPosDefault
 * sets a goal, and Update then moves the icon one step per call until its position equals that
 * goal. A flying step calls DisplayOnToPlay(false), which clears the slot left behind; arrival
 * calls DisplayOnToPlay(true), which fills the new slot and links the board button's callback to
 * it. The order in ListOnToPlay decides which slot an icon belongs to. Tower movers also share one
 * static list of icons in slots, from which BtnPlay gets its count.
 */
#include "game/battle/loadout/ObjOnBoardMove.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/ObjButtonOnBoard.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

namespace game::SeleceObjBeginGame {

using engine::GameObject;
using engine::Vector3;

namespace {
// Exact comparison works for the flights because MoveTowards ends on the target itself, not merely
// near it.
bool SamePlace(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
  const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // With a step of 0.5 and 1.2 to go, two calls leave 0.7 and then 0.2, and the third returns the
  // target. Without this the icon would overshoot and SamePlace might never become true.
  if (length <= step || length == 0.0f) return to;
  const float k = step / length;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

void ShowEffectAt(GameObject* efx, Vector3 at) {
  if (!efx) return;
  // Keeps the effect's own z and moves it before switching it on, so it does not start at its
  // previous place.
  efx->transform->SetPosition({at.x, at.y, efx->transform->Position().z});
  efx->SetActive(true);
}
}  // namespace

void ObjOnBoardMove_Parent::Awake() {
  engine::Handle<ObjOnBoardMove_Parent> self(this);
  // A derived class that overrides Awake has to call this one, or its sprite is not handed over
  // when play begins.
  BtnPlay::deleWhenPlayGame.Add(this, [self] {
    if (ObjOnBoardMove_Parent* m = self.Get()) m->SetAddSpriteThisToLis();
  });
}

void ObjOnBoardMove_Parent::CreatObjMove(std::shared_ptr<const engine::Sprite> spr) {
  // Reads indexObjToGetData, scaleIcon and sortingOrderIcon, so they must be set before the call;
  // later changes do not reach the icon. It starts hidden, and Update decides when it shows.
  GameObject* icon = GameObject::Create(std::to_string(indexObjToGetData));
  const Vector3 p = transform->Position();
  icon->transform->SetPosition(p);
  icon->transform->SetLocalScale(scaleIcon);
  auto* sr = icon->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(spr);
  sr->SetSortingOrder(sortingOrderIcon);
  icon->SetActive(false);
  objMove = icon;
  sprObjMove = std::move(spr);
}

void ObjOnBoardMove_Parent::SetPosTarget(Vector3 p) {
  posTarget = {p.x, p.y, p.z - 0.5f};
  isStopMove = false;
  gameObject->SetActive(true);
  // Compares x and y alone, so the z shift above does not matter: a goal at z 2 is stored as 1.5
  // and can still count as home. The result replaces whatever the flag held before the call.
  isMoveToPosDefault = engine::Vector2::Distance({p.x, p.y}, {posDefault.x, posDefault.y}) < 0.01f;
  isSetPosToMoveWhenStart = true;
}

void ObjOnBoardMove_Parent::SetObjMoveBegin() {
  if (GameObject* icon = objMove.Get()) icon->transform->SetPosition(transform->Position());
}

void ObjOnBoardMove_Parent::OnMoveToPosDefault() {
  isMoveToPosDefault = true;
  SetPosTarget(posDefault);
  ListOnToPlay* list = lisOnToPlayScript.Get();
  if (!list) return;
  // Removal comes first because the loop hands out rest places by position in the list: with A, B
  // and C listed and A gone, B gets rests[0] and C gets rests[1].
  list->Remove(transform);
  // The movers behind it close the gap.
  const auto& rests = list->GetlisPosOnToPlay();
  // A copy, so a change to the list during the loop cannot disturb the iteration.
  const auto chosen = list->lisTraOnToPlay;
  for (size_t i = 0; i < chosen.size() && i < rests.size(); ++i)
    if (engine::Transform* t = chosen[i].Get())
      if (auto* other = t->gameObject->GetComponent<ObjOnBoardMove_Parent>()) other->SetPosTarget(rests[i]);
}

void ObjOnBoardMove_Parent::MoveToTarget(Vector3 p) {
  if (GameObject* icon = objMove.Get())
    icon->transform->SetPosition(MoveTowards(icon->transform->Position(), p, speedMove));
  // Must run before the two resets, since it clears the slot that indexThisOld names. From the
  // second flying step on that index is -1, so nothing is cleared and a slot that another icon has
  // filled meanwhile is left alone.
  DisplayOnToPlay(false);
  indexThisInLisTraMoveOnToPlay = -1;
  indexThisOld = -1;
}

// Null covers each way of having no slot: no list, a negative index, an index past the last slot,
// or a slot that no longer exists.
GameObject* ObjOnBoardMove_Parent::SlotAt(int index) const {
  const ListOnToPlay* list = lisOnToPlayScript.Get();
  if (!list || index < 0) return nullptr;
  const auto& slots = list->GetLisTraButtonOnToPlay();
  if (index >= static_cast<int>(slots.size())) return nullptr;
  engine::Transform* t = slots[static_cast<size_t>(index)].Get();
  return t ? t->gameObject : nullptr;
}

void ObjOnBoardMove_Parent::Update() {
  GameObject* icon = objMove.Get();
  if (!icon) return;
  // Hides the icon without touching its flight state, so the flight goes on from the same point
  // once the flag is cleared.
  if (Sub_UISelectBeginPlay::isOffTemporary) {
    icon->SetActive(false);
    return;
  }
  // An icon that never had a target stays out of sight.
  if (!isSetPosToMoveWhenStart) {
    icon->transform->SetPosition(posDefault);
    icon->SetActive(false);
    return;
  }
  icon->SetActive(!Sub_UISelectBeginPlay::isOffUISelect);
  if (isStopMove) {
    // Repeated on each call, so a settled icon stays on its target even if the slot it hangs under
    // moves.
    icon->transform->SetPosition(posTarget);
    return;
  }
  // Home is read afresh during a flight, so the icon returns to where its mover is now, not to
  // where it was at takeoff.
  posDefault = transform->Position();
  gameObject->SetActive(true);
  ListOnToPlay* list = lisOnToPlayScript.Get();
  // Looked up on each step of a flight, because MoveToTarget resets it to -1 and the order can
  // change when another icon leaves.
  if (list) indexThisInLisTraMoveOnToPlay = list->IndexOf(transform);
  if (isMoveToPosDefault) {
    if (!SamePlace(icon->transform->Position(), posDefault)) {
      MoveToTarget(posDefault);
      return;
    }
    // Undoes the parenting to a slot made on arrival, before icon and mover are switched off.
    // SetPosTarget switches the mover on again.
    icon->transform->SetParent(nullptr, true);
    icon->transform->SetPosition(transform->Position());
    icon->SetActive(false);
    gameObject->SetActive(false);
    return;
  }
  if (list) list->SetOffObjDisplayWhenFull();
  if (!SamePlace(icon->transform->Position(), posTarget)) {
    MoveToTarget(posTarget);
    return;
  }
  DisplayOnToPlay(true);
  // Remembers the slot being filled, so that the first step of the next flight knows which one to
  // clear.
  indexThisOld = indexThisInLisTraMoveOnToPlay;
  if (GameObject* slot = SlotAt(indexThisInLisTraMoveOnToPlay)) icon->transform->SetParent(slot->transform, true);
  isStopMove = true;
}

std::vector<engine::Handle<GameObject>> ObjMoveOnBoardCannon::lisObjMoveOnToPlay;

void ObjMoveOnBoardCannon::Awake() {
  ObjOnBoardMove_Parent::Awake();
  // The list is static and outlives a single mover, so it is emptied here; entries come back
  // through DisplayOnToPlay(true).
  lisObjMoveOnToPlay.clear();
}

int ObjMoveOnBoardCannon::CountOnToPlay() {
  std::erase_if(lisObjMoveOnToPlay, [](const engine::Handle<GameObject>& h) { return !h; });
  return static_cast<int>(lisObjMoveOnToPlay.size());
}

ObjButtonOnBoardCannon* ObjMoveOnBoardCannon::Button() const {
  engine::Transform* parent = transform->Parent();
  return parent ? parent->gameObject->GetComponent<ObjButtonOnBoardCannon>() : nullptr;
}

void ObjMoveOnBoardCannon::Update() {
  ObjOnBoardMove_Parent::Update();
  BtnPlay::NumberCannonChoosedStatic(CountOnToPlay());
}

void ObjMoveOnBoardCannon::DisplayOnToPlay(bool _isOn) {
  GameObject* icon = objMove.Get();
  ObjButtonOnBoardCannon* button = Button();
  if (_isOn) {
    // Arrival can be reported twice without a takeoff between, as when OnMoveToPosDefault gives a
    // mover the place it already has. A second entry would count as a second tower.
    const bool listed = std::any_of(lisObjMoveOnToPlay.begin(), lisObjMoveOnToPlay.end(),
                                    [icon](const engine::Handle<GameObject>& h) { return h.Get() == icon; });
    if (icon && !listed) lisObjMoveOnToPlay.emplace_back(icon);
    if (button) {
      engine::Handle<ObjMoveOnBoardCannon> self(this);
      button->deleShowLevelCannon = [self] {
        if (ObjMoveOnBoardCannon* m = self.Get()) m->ShowLevelCannonOnToPlay();
      };
    }
    ShowLevelCannonOnToPlay();
  } else {
    std::erase_if(lisObjMoveOnToPlay, [icon](const engine::Handle<GameObject>& h) { return !h || h.Get() == icon; });
    if (button) button->deleShowLevelCannon = nullptr;
    // Uses the old index because Update has already looked up the new one: an icon shifting from
    // slot 2 to slot 1 has to clear 2.
    if (GameObject* slot = SlotAt(indexThisOld))
      if (auto* s = slot->GetComponent<ObjButtonOnToPlayCannon>()) s->NotShowlevelCannon();
  }
  BtnPlay::NumberCannonChoosedStatic(CountOnToPlay());
}

void ObjMoveOnBoardCannon::ShowLevelCannonOnToPlay() {
  // Leaves before the click is used up, so without a slot indexClick keeps its 1 for a later call.
  if (indexThisInLisTraMoveOnToPlay < 0 || !lisOnToPlayScript) return;
  if (GameObject* slot = SlotAt(indexThisInLisTraMoveOnToPlay))
    if (auto* s = slot->GetComponent<ObjButtonOnToPlayCannon>()) s->ShowLevelCannon(indexObjToGetData);
  if (ObjButtonUpCannonChoosed::indexClick == 1) {
    if (ObjButtonUpCannonChoosed* up = ObjButtonUpCannonChoosed::instan.Get())
      if (GameObject* icon = objMove.Get()) ShowEffectAt(up->objAppearWhenBuy3.Get(), icon->transform->Position());
    // Back to 0, so that one click shows the effect once.
    ObjButtonUpCannonChoosed::indexClick = 0;
  }
}

void ObjMoveOnBoardCannon::SetAddSpriteThisToLis() {
  // The flag starts false, so a mover that never flew adds its entry too. Slots search by index,
  // so an entry for an unchosen kind is simply not asked for.
  if (!isMoveToPosDefault) Sub_DoorLoading::lisSprCannonToPlay.push_back({sprObjMove, indexObjToGetData});
}

ObjButtonOnBoardItem* ObjMoveOnBoardItem::Button() const {
  engine::Transform* parent = transform->Parent();
  return parent ? parent->gameObject->GetComponent<ObjButtonOnBoardItem>() : nullptr;
}

void ObjMoveOnBoardItem::DisplayOnToPlay(bool _isOn) {
  ObjButtonOnBoardItem* button = Button();
  if (_isOn) {
    if (button) {
      engine::Handle<ObjMoveOnBoardItem> self(this);
      button->deleShowNumberItem = [self] {
        if (ObjMoveOnBoardItem* m = self.Get()) m->ShowLevelCannonOnToPlay();
      };
    }
    ShowLevelCannonOnToPlay();
    return;
  }
  if (button) button->deleShowNumberItem = nullptr;
  if (GameObject* slot = SlotAt(indexThisOld))
    if (auto* s = slot->GetComponent<ObjButtonOnToPlayItem>()) s->NotShowNumberItem();
}

void ObjMoveOnBoardItem::ShowLevelCannonOnToPlay() {
  if (GameObject* slot = SlotAt(indexThisInLisTraMoveOnToPlay))
    if (auto* s = slot->GetComponent<ObjButtonOnToPlayItem>()) {
      // Stored first, because DisplayNumberItem reads the id back from the store to find the
      // count.
      s->SetIndexItem(indexObjToGetData);
      s->DisplayNumberItem();
    }
  if (ObjButtonBuyItemChoosed::indexClick == 1) {
    ObjButtonBuyItemChoosed::SetIndexToMove(3);
    if (ObjButtonBuyItemChoosed* buy = ObjButtonBuyItemChoosed::instan.Get())
      if (GameObject* icon = objMove.Get()) ShowEffectAt(buy->objAppearWhenBuy3.Get(), icon->transform->Position());
    ObjButtonBuyItemChoosed::indexClick = 0;
  }
}

void ObjMoveOnBoardItem::SetAddSpriteThisToLis() {
  if (!isMoveToPosDefault) Sub_DoorLoading::lisSprItemToPlay.push_back({sprObjMove, indexObjToGetData});
}

}  // namespace game::SeleceObjBeginGame
