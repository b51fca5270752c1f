/*
 * Runs the tower and item buttons of the loadout board: choosing, releasing, locking and showing
 * details. State is read from the settings on each query rather than cached, so every change must
 * go through StoreState or SetState. Start checks the data and schedules DelayStart, which equips
 * the flying icon and replays a saved choice. A tap enters the derived ChooseThis, which sets the
 * bar's limit, lets the base move the icon and change the state, then refreshes the info card and
 * hands the upgrade or buy button a callback for later refreshes.
 */
#include "game/battle/loadout/ObjButtonOnBoard.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/LoadoutBoard.h"
#include "game/battle/loadout/ObjOnBoardMove.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Data_Item.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game::SeleceObjBeginGame {

using engine::Color;

namespace {
const Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

void PlayClick() {
  if (GetAudioClip* clips = GetAudioClip::instan.Get()) Sub_Sound::PlaySoundSingleStatic(clips->click, false);
}

// Locked and chosen buttons share the grey; only a free one is white.
Color StateColour(TypeStateOnBoard s) { return s == TypeStateOnBoard::typeToChoose ? Color::White() : kGray; }
}  // namespace

// These texts are what the settings hold. Changing one here or in ParseState alone would make
// saved locks or choices read back as free.
std::string ObjButtonOnBoard_Parent::StateName(TypeStateOnBoard s) {
  switch (s) {
    case TypeStateOnBoard::typeLock:
      return "typeLock";
    case TypeStateOnBoard::typeChoosed:
      return "typeChoosed";
    case TypeStateOnBoard::typeToChoose:
      break;
  }
  return "typeToChoose";
}

TypeStateOnBoard ObjButtonOnBoard_Parent::ParseState(const std::string& text) {
  if (text == "typeChoosed") return TypeStateOnBoard::typeChoosed;
  if (text == "typeLock") return TypeStateOnBoard::typeLock;
  return TypeStateOnBoard::typeToChoose;
}

// The key is the prefix plus idSetStateObj, so two buttons with the same id would share one state.
// A button with nothing stored starts free.
TypeStateOnBoard ObjButtonOnBoard_Parent::GetState() const {
  return ParseState(engine::Settings::GetString(kKeyState + GetNameObj(), "typeToChoose"));
}

void ObjButtonOnBoard_Parent::StoreState(TypeStateOnBoard s) {
  engine::Settings::SetString(kKeyState + GetNameObj(), StateName(s));
}

// SetColorObj is virtual, so a tower's price text is recoloured along with its pictures.
void ObjButtonOnBoard_Parent::SetState(TypeStateOnBoard s) {
  StoreState(s);
  SetColorObj();
}

std::shared_ptr<const engine::Sprite> ObjButtonOnBoard_Parent::Icon() const {
  if (arr_srToChangColor.empty()) return nullptr;
  const engine::SpriteRenderer* sr = arr_srToChangColor.front().Get();
  return sr ? sr->GetSprite() : nullptr;
}

Color ObjButtonOnBoard_Parent::PictureColour() const {
  if (arr_srToChangColor.empty()) return Color::White();
  const engine::SpriteRenderer* sr = arr_srToChangColor.front().Get();
  return sr ? sr->GetColor() : Color::White();
}

// Used for entries whose data is named "NULL". With both colliders off, rays no longer reach the
// button. The black must come after SetState, which paints every picture grey.
void ObjButtonOnBoard_Parent::LockNull() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* box2 = GetComponent<engine::Collider2D>()) box2->SetEnabled(false);
  SetState(TypeStateOnBoard::typeLock);
  if (!arr_srToChangColor.empty())
    if (engine::SpriteRenderer* sr = arr_srToChangColor.front().Get()) sr->SetColor(Color::Black());
}

// The callback holds a handle, not a bare pointer, so it does nothing if the button is destroyed
// during the delay.
void ObjButtonOnBoard_Parent::CommonStart() {
  engine::Handle<ObjButtonOnBoard_Parent> self(this);
  Invoke("DelayStart", kDelayStart, [self] {
    if (ObjButtonOnBoard_Parent* b = self.Get()) b->DelayStart();
  });
}

void ObjButtonOnBoard_Parent::DelayStart() {
  if (engine::Transform* move = traMove.Get())
    objMoveParentScript = move->gameObject->GetComponent<ObjOnBoardMove_Parent>();
  // The mover needs its list, data index and icon before a saved choice is replayed below, because
  // that replay sends it to a slot at once.
  if (ObjOnBoardMove_Parent* mover = objMoveParentScript.Get()) {
    mover->SetLisOnToPlay(lisOnToPlayScript.Get());
    mover->indexObjToGetData = indexObjToGetData;
    mover->CreatObjMove(Icon());
  }
  if (GetState() == TypeStateOnBoard::typeChoosed) {
    // ChooseThis takes a slot only from the free state, so the saved choice is first written back
    // as free. The call is virtual and runs the full tap of the derived class, including sound,
    // border and info card.
    StoreState(TypeStateOnBoard::typeToChoose);
    ChooseThis(false);
  }
  SetColorObj();
}

void ObjButtonOnBoard_Parent::ChooseThis(bool _isClickInBtnOnToPlay) {
  const TypeStateOnBoard state = GetState();
  if (state == TypeStateOnBoard::typeLock) return;
  ListOnToPlay* list = lisOnToPlayScript.Get();
  ObjOnBoardMove_Parent* mover = objMoveParentScript.Get();
  if (state == TypeStateOnBoard::typeToChoose && list && mover) {
    // This is a reference to the bar's own list, so the append below changes the bar. Fetching it
    // also starts the full warning when the limit is already reached.
    auto& chosen = list->GetlisTraMoveOnToPlay();
    const int n = static_cast<int>(chosen.size());
    const auto& rests = list->GetlisPosOnToPlay();
    const int slots = static_cast<int>(rests.size());
    // The list size is the index of the next free slot: with 3 icons chosen and 6 rest positions,
    // the new icon flies to position 3 and becomes the fourth entry. With 6 chosen nothing moves
    // and the button stays free.
    if (n < slots) {
      SetState(TypeStateOnBoard::typeChoosed);
      mover->SetPosTarget(rests[static_cast<size_t>(n)]);
      mover->SetObjMoveBegin();
      // The lookup keeps one icon from holding two entries in the list.
      if (list->IndexOf(traMove.Get()) < 0) chosen.emplace_back(traMove.Get());
    }
  } else if (state == TypeStateOnBoard::typeChoosed && _isClickInBtnOnToPlay && mover) {
    // Release happens only when a bar slot passes the tap on. A direct tap on a chosen button
    // leaves its state alone and just refreshes what is shown.
    SetState(TypeStateOnBoard::typeToChoose);
    mover->OnMoveToPosDefault();
  }
  SetColorObj();
}

void ObjButtonOnBoard_Parent::SetColorObj() {
  const Color c = StateColour(GetState());
  for (const auto& h : arr_srToChangColor)
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetColor(c);
}

std::shared_ptr<Data_Cannon_Parent> ObjButtonOnBoardCannon::GetDataThisCannon() const {
  return std::shared_ptr<Data_Cannon_Parent>(Sub_DataCannon::GetDataCannon(indexObjToGetData));
}

void ObjButtonOnBoardCannon::Start() {
  // A placeholder entry returns before CommonStart, so it gets no flying icon and its black
  // picture is not repainted by DelayStart.
  const IntityCannon cannon = GetDataThisCannon()->GetIntityCannon(-1);
  if (cannon.nameCannon == "NULL") {
    LockNull();
    return;
  }
  // A negative level means the tower is not unlocked. The lock is stored before DelayStart runs,
  // so a saved choice of such a tower is not replayed.
  if (Sub_DataCannon::GetLevelCannon(indexObjToGetData) < 0) SetState(TypeStateOnBoard::typeLock);
  // The price shown is the first upgrade cost, or 0 when the list is empty.
  if (TextInObj* t = tex_MoneyToBuy.Get())
    t->SetTex(std::to_string(cannon.moneyUpNormal.empty() ? 0 : cannon.moneyUpNormal.front()));
  ShowLevelThis();
  CommonStart();
}

void ObjButtonOnBoardCannon::ChooseThis(bool _isClickInBtnOnToPlay) {
  PlayClick();
  BodeBtnSelectBegin::SetPosBorder(transform, BodeBtnSelectBegin::typeBorderSelectBegin::Cannon);
  // Must precede the base call, which fetches the chosen list and so compares it with this limit.
  if (ListOnToPlay* list = lisOnToPlayScript.Get()) list->numberCheckFullOnToPLay = 5;
  // Tells ShowLevelThis, reached through ShowInforThis below, that this refresh comes from a tap;
  // it clears the flag again.
  isChooseThis = true;
  ObjButtonOnBoard_Parent::ChooseThis(_isClickInBtnOnToPlay);
  ShowInforThis();
  engine::Handle<ObjButtonOnBoardCannon> self(this);
  // The upgrade button gets a way to refresh this tower's card; the handle makes a late call
  // harmless once the button is gone.
  ObjButtonUpCannonChoosed::SetDataCannon(GetDataThisCannon(), [self] {
    if (ObjButtonOnBoardCannon* b = self.Get()) b->ShowInforThis();
  });
}

void ObjButtonOnBoardCannon::SetColorObj() {
  ObjButtonOnBoard_Parent::SetColorObj();
  if (TextInObj* t = tex_MoneyToBuy.Get()) t->SetColorText(StateColour(GetState()));
}

void ObjButtonOnBoardCannon::ShowLevelThis() {
  const TypeStateOnBoard state = GetState();
  DisplayLevelCannon::ShowLevelStatic(GetDataThisCannon()->GetIntityCannon(-1).levelCannonSave, arr_srLevelCannon);
  DisplayLevelCannon::SetColorSrLevel(arr_srLevelCannon, StateColour(state));
  // The effect moves here only when the upgrade button's click index is 1 and the refresh did not
  // start from a tap on this button. Its own z is kept, so its depth does not change.
  if (ObjButtonUpCannonChoosed::indexClick == 1 && !isChooseThis)
    if (ObjButtonUpCannonChoosed* up = ObjButtonUpCannonChoosed::instan.Get())
      if (engine::GameObject* efx = up->objAppearWhenBuy2.Get()) {
        const engine::Vector3 p = transform->Position();
        efx->transform->SetPosition({p.x, p.y, efx->transform->Position().z});
        efx->SetActive(true);
      }
  // The lock picture needs both the locked state and a negative level, so it disappears as soon as
  // the level reaches 0.
  if (engine::GameObject* lock = objLock.Get())
    lock->SetActive(state == TypeStateOnBoard::typeLock && Sub_DataCannon::GetLevelCannon(indexObjToGetData) < 0);
  isChooseThis = false;
}

// The unlock check comes first because the card and the level marks below both read the stored
// state.
void ObjButtonOnBoardCannon::ShowInforThis() {
  // A tower just unlocked becomes available.
  if (Sub_DataCannon::GetLevelCannon(indexObjToGetData) >= 0 && GetState() == TypeStateOnBoard::typeLock)
    StoreState(TypeStateOnBoard::typeToChoose);
  DisplayInforCannonOnBoard::ShowInforCannonStatic(GetDataThisCannon(), Icon(), PictureColour(), GetState());
  ShowLevelThis();
  if (deleShowLevelCannon) {
    // Calls a copy, since the callback may replace or clear the member while it is still running.
    auto call = deleShowLevelCannon;
    call();
  }
}

void ObjButtonOnBoardItem::Start() {
  const IntityItem item = Data_Item::GetIntityItem(indexObjToGetData);
  // Subscribes once even if Start runs again, and before the placeholder check, so placeholder
  // items are refreshed on board opening too.
  if (isAwakeFirst) {
    isAwakeFirst = false;
    engine::Handle<ObjButtonOnBoardItem> self(this);
    Sub_UISelectBeginPlay::deleWhenAppear.Add(this, [self] {
      if (ObjButtonOnBoardItem* b = self.Get()) b->ShowInforItem();
    });
  }
  if (item.nameItem == "NULL") {
    LockNull();
    return;
  }
  if (TextInObj* t = textNumberItem.Get()) t->SetColorText(Color::White());
  // Real items are not kept locked: a stored lock is turned back into free here, whatever the
  // stock.
  if (GetState() == TypeStateOnBoard::typeLock) StoreState(TypeStateOnBoard::typeToChoose);
  // A negative stored count is written back as 0, and the text below reads the count again, so -1
  // shows as 0.
  if (item.numberItem < 0) Data_Item::SetNumberItem(indexObjToGetData, 0);
  if (TextInObj* t = textNumberItem.Get()) t->SetTex(std::to_string(Data_Item::GetNumberItem(indexObjToGetData)));
  CommonStart();
}

void ObjButtonOnBoardItem::ChooseThis(bool _isClickInBtnOnToPlay) {
  PlayClick();
  BodeBtnSelectBegin::SetPosBorder(transform, BodeBtnSelectBegin::typeBorderSelectBegin::Item);
  // Set before the base call for the same reason as the tower limit of 5.
  if (ListOnToPlay* list = lisOnToPlayScript.Get()) list->numberCheckFullOnToPLay = 6;
  ObjButtonOnBoard_Parent::ChooseThis(_isClickInBtnOnToPlay);
  ShowInforItem();
  engine::Handle<ObjButtonOnBoardItem> self(this);
  // Makes this item the buy button's current one and gives it the refresh to run for this button.
  ObjButtonBuyItemChoosed::SetDataItemChoosed(indexObjToGetData, [self] {
    if (ObjButtonOnBoardItem* b = self.Get()) b->ShowInforItem();
  });
}

void ObjButtonOnBoardItem::ShowInforItem() {
  // The shared sprite is replaced only by the item the buy button currently points to, since
  // opening the board refreshes other item buttons as well.
  if (ObjButtonBuyItemChoosed::GetIndexItemChoosed() == indexObjToGetData) DisplayInforItemOnBoard::SetSprite(Icon());
  DisplayInforItemOnBoard::ShowInforItemChooseStatic(indexObjToGetData, Icon(), PictureColour());
  const TypeStateOnBoard state = GetState();
  if (TextInObj* t = textNumberItem.Get()) {
    if (state == TypeStateOnBoard::typeChoosed) t->SetColorText(kGray);
    if (state == TypeStateOnBoard::typeToChoose) t->SetColorText(Color::White());
  }
  const int stock = Data_Item::GetNumberItem(indexObjToGetData);
  if (stock > 0) {
    if (TextInObj* t = textNumberItem.Get()) t->SetTex(std::to_string(stock));
    if (state == TypeStateOnBoard::typeLock) StoreState(TypeStateOnBoard::typeToChoose);
    // After the arming tap the effect is attached to this button and centred on it, keeping its
    // local z so that its depth offset survives the new parent.
    if (ObjButtonBuyItemChoosed::indexClick == 1) {
      ObjButtonBuyItemChoosed::SetIndexToMove(2);
      if (ObjButtonBuyItemChoosed* buy = ObjButtonBuyItemChoosed::instan.Get())
        if (engine::GameObject* efx = buy->objAppearWhenBuy2.Get()) {
          const float z = efx->transform->LocalPosition().z;
          efx->transform->SetParent(transform, false);
          efx->transform->SetLocalPosition({0.0f, 0.0f, z});
          efx->SetActive(true);
        }
    }
  }
  if (deleShowNumberItem) {
    // Copied for the same reason as the tower callback.
    auto call = deleShowNumberItem;
    call();
  }
}

}  // namespace game::SeleceObjBeginGame
