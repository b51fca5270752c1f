/*
 * Keeps what each battle-bar slot holds in engine::Settings and shows it on the slot. On the
 * loadout board, arriving and leaving icons fill or empty a slot, and the index is stored before
 * the slot is drawn. In the battle, Start reads the index back, finds the picture the board
 * carried over and shows price or stock, or takes a slot that holds -1 off the bar. Writes go
 * through WriteSlot, which also updates Sub_OnToPlay on the same button. A tap runs the other way,
 * from the slot through ListOnToPlay to the board button that owns the icon.
 */
#include "game/battle/loadout/ObjButtonOnToPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "game/battle/hud/CheckMoneyToOnOffBtn.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/ObjButtonOnBoard.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game::SeleceObjBeginGame {

namespace {
void PlayClick() {
  if (GetAudioClip* clips = GetAudioClip::instan.Get()) Sub_Sound::PlaySoundSingleStatic(clips->click, false);
}

// The build price shown on slots: the first in-battle price of the kind's level-0 record.
int PriceLevel0(int kind) {
  const IntityCannon c = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(0);
  return c.moneyUpNormal.empty() ? 0 : c.moneyUpNormal.front();
}

// A slot's picture: the one the board's icon carried in, else the kind's own drawn picture
// (a battle started without the board, such as one opened straight onto a map).
std::shared_ptr<const engine::Sprite> CarriedOrDrawn(const std::vector<IntitySpriteObj>& carried, int index,
                                                     const std::string& drawn) {
  // An entry with the right index but a null sprite counts as no picture, so it falls through to
  // the drawn one as well.
  if (auto spr = ObjButtonOnToPlay_Parent::GetSprFromIndex(carried, index)) return spr;
  return drawn.empty() ? nullptr : engine::Sprite::Load(drawn);
}

// The slot's picture is its second child.
engine::SpriteRenderer* PictureOf(engine::Transform* slot) {
  if (slot->ChildCount() <= 1) return nullptr;
  return slot->GetChild(1)->gameObject->GetComponent<engine::SpriteRenderer>();
}
}  // namespace

int ObjButtonOnToPlay_Parent::SlotNumber() const { return transform->GetSiblingIndex(); }

// Slot 2 with the key idCannonBtnOnToPlay reads idCannonBtnOnToPlay2. A slot that was never
// written gives -1, the same value that marks an emptied one, so callers need one test for both.
int ObjButtonOnToPlay_Parent::ReadSlot(const char* key) const {
  return engine::Settings::GetInt(key + std::to_string(SlotNumber()), -1);
}

void ObjButtonOnToPlay_Parent::WriteSlot(const char* key, int value) {
  engine::Settings::SetInt(key + std::to_string(SlotNumber()), value);
  // Sub_OnToPlay::GetIndexObj answers from this copy, so a write to Settings alone would leave it
  // with the old index. A value of 4 written here gives 3 there.
  if (Sub_OnToPlay* on = GetComponent<Sub_OnToPlay>()) on->indexThis = value;
}

bool ObjButtonOnToPlay_Parent::InBattleScene() { return engine::Engine::ActiveSceneName() == "PlayGame"; }

std::shared_ptr<const engine::Sprite> ObjButtonOnToPlay_Parent::GetSprFromIndex(const std::vector<IntitySpriteObj>& lis,
                                                                                int index) {
  for (const IntitySpriteObj& e : lis)
    if (e.index == index) return e.spr;
  return nullptr;
}

void ObjButtonOnToPlay_Parent::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  PlayClick();
  ListOnToPlay* list = lisOnToPlayScript.Get();
  if (!list) return;
  // The slot number doubles as the index into the list of movers: with two movers listed, slots 0
  // and 1 go on and slot 2 stops at the range test. The click has already sounded by then.
  const int i = SlotNumber();
  const auto& chosen = list->GetlisTraMoveOnToPlay();
  if (i < 0 || i >= static_cast<int>(chosen.size())) return;
  engine::Transform* mover = chosen[static_cast<size_t>(i)].Get();
  if (!mover || !mover->Parent()) return;
  if (auto* button = mover->Parent()->gameObject->GetComponent<ObjButtonOnBoard_Parent>()) button->ChooseThis(true);
}

void ObjButtonOnToPlayCannon::Start() {
  const bool firstInstall = InBattleScene() && LoadSceneStart::IsFirstInstallApp();
  // On a first run slot 0 gets kind 1 and slot 1 gets kind 4, written before indexCannon reads the
  // store below. The other slots keep what is stored, or -1 when nothing is.
  if (firstInstall) {
    if (SlotNumber() == 0) SetIndexCannon(1);
    if (SlotNumber() == 1) SetIndexCannon(4);
  } else if (!BtnPlay::isPlayGame()) {
    // On the board a slot is filled later, when a flying icon arrives and calls ShowLevelCannon.
    return;
  }
  const int kind = indexCannon();
  if (kind == -1) {
    // An empty slot leaves the bar.
    if (MoveObjToPos* move = GetComponent<MoveObjToPos>())
      move->StartMoveFromPosOrigin(true);
    else
      gameObject->SetActive(false);
    return;
  }
  if (transform->ChildCount() > 1) {
    if (!firstInstall)
      if (engine::SpriteRenderer* picture = PictureOf(transform))
        picture->SetSprite(CarriedOrDrawn(Sub_DoorLoading::lisSprCannonToPlay, kind, GameArt::Tower(kind, 0)));
    // The gate gets the same level-0 price that ShowLevelCannon prints, so the number seen and the
    // number checked agree.
    if (CheckMoneyToOnOffBtn* gate = GetComponent<CheckMoneyToOnOffBtn>()) gate->moneyToCheck = PriceLevel0(kind);
  }
  // This stores the kind that was just read, which is what fills Sub_OnToPlay::indexThis in a
  // fresh scene, where it starts at -1.
  ShowLevelCannon(kind);
}

void ObjButtonOnToPlayCannon::ShowLevelCannon(int _idToGetDataCannon) {
  SetIndexCannon(_idToGetDataCannon);
  if (TextInObj* t = texMoneyToBuy.Get()) t->SetTex(std::to_string(PriceLevel0(_idToGetDataCannon)));
  DisplayLevelCannon::ShowLevelStatic(Sub_DataCannon::GetLevelCannon(_idToGetDataCannon), arr_srLevelCannon);
}

void ObjButtonOnToPlayCannon::NotShowlevelCannon() {
  SetIndexCannon(-1);
  if (TextInObj* t = texMoneyToBuy.Get()) t->SetTex("");
  DisplayLevelCannon::ShowLevelStatic(-1, arr_srLevelCannon);
}

void ObjButtonOnToPlayItem::Start() {
  const bool firstInstall = InBattleScene() && LoadSceneStart::IsFirstInstallApp();
  if (firstInstall) {
    if (SlotNumber() == 0) SetIndexItem(1);
  } else if (!BtnPlay::isPlayGame()) {
    // On the board the restored item buttons refill the slots.
    NotShowNumberItem();
    return;
  }
  const int id = indexItem();
  if (id == -1) {
    gameObject->SetActive(false);
    return;
  }
  // Fetched on a first run too, although the slot's picture is not replaced then, because the item
  // board below is given the same sprite.
  std::shared_ptr<const engine::Sprite> spr = CarriedOrDrawn(Sub_DoorLoading::lisSprItemToPlay, id, GameArt::Item(id));
  if (!firstInstall)
    if (engine::SpriteRenderer* picture = PictureOf(transform)) picture->SetSprite(spr);
  if (Sub_BoardBuyitem* board = Sub_BoardBuyitem::instan.Get()) {
    // The callback is handed to the board and may run when this slot is gone, so it holds a handle
    // and looks the slot up again.
    engine::Handle<ObjButtonOnToPlayItem> self(this);
    board->AddInfoItemChoosed(id, spr, transform, [self] {
      if (ObjButtonOnToPlayItem* slot = self.Get()) slot->DisplayNumberItem();
    });
  }
  SetIndexItem(id);
  DisplayNumberItem();
}

void ObjButtonOnToPlayItem::ShowNumberItem(int _indexItem) {
  SetIndexItem(_indexItem);
  DisplayNumberItem();
}

void ObjButtonOnToPlayItem::DisplayNumberItem() {
  // The count belongs to the stored id, so a caller has to set the index first, as ShowNumberItem
  // does.
  const int n = GetNumberItemThis();
  if (TextInObj* t = texNumberItem.Get()) t->SetTex(n <= 0 ? "+" : std::to_string(n));
}

int ObjButtonOnToPlayItem::GetNumberItemThis() const { return Data_Item::GetIntityItem(indexItem()).numberItem; }

void ObjButtonOnToPlayItem::NotShowNumberItem() {
  SetIndexItem(-1);
  if (TextInObj* t = texNumberItem.Get()) t->SetTex("");
}

}  // namespace game::SeleceObjBeginGame
