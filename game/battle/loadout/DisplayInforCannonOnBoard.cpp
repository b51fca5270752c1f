/*
 * Draws the loadout board's tower card and runs its two-step purchase. Selecting a tower stores
 * its data, level and colours in statics, and the card is redrawn from them. The first tap on the
 * up button previews the next level and shows the No button; the second asks for the payment, and
 * a successful answer raises the stored level, runs the owner's refresh callback and disarms. No,
 * or handing the button another tower, disarms without paying. Because the state is static, it
 * must be set before each redraw.
 */
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"

#include <climits>
#include <string>

#include "engine/core/Transform.h"
#include "game/battle/loadout/CardText.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/shop/PlayerNeed.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game::SeleceObjBeginGame {

using engine::Color;

namespace {
// A missing renderer or an index past the list leaves the current sprite in place, so short editor
// lists are tolerated.
void SetSprite(engine::SpriteRenderer* sr, const SpriteList& list, size_t i) {
  if (sr && i < list.size()) sr->SetSprite(list[i]);
}

// Labels and values are paired up to the shorter list; with 4 labels and 3 values the fourth label
// is not touched.
void FillRow(const Labels& labels, const std::vector<float>& values, const Color& colour) {
  for (size_t i = 0; i < labels.size() && i < values.size(); ++i)
    if (TextInObj* t = labels[i].Get()) {
      t->SetTex(FloatText(values[i]));
      t->SetColorText(colour);
    }
}

TextInObj* UpLabel(const UICannonChoosed& ui) {
  engine::GameObject* up = ui.objButtonTextUp.Get();
  return up ? up->GetComponentInChildren<TextInObj>(true) : nullptr;
}

void SetUpTappable(const UICannonChoosed& ui, bool on) {
  if (engine::GameObject* up = ui.objButtonTextUp.Get())
    if (auto* box = up->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

void HideNo() {
  if (ObjBtnNoNotShowInfoUp* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanNotClick();
}

}  // namespace

int DisplayInforCannonOnBoard::levelCannon = 1;
Color DisplayInforCannonOnBoard::colorTexUp{0.0f, 1.0f, 0.0f, 1.0f};
engine::Handle<DisplayInforCannonOnBoard> DisplayInforCannonOnBoard::instan;
int DisplayInforCannonOnBoard::checkLock = 1;
bool DisplayInforCannonOnBoard::isShowInForUp = false;
std::shared_ptr<const engine::Sprite> DisplayInforCannonOnBoard::sprCannonChoosed;
Color DisplayInforCannonOnBoard::colorSprite = Color::White();
std::shared_ptr<Data_Cannon_Parent> DisplayInforCannonOnBoard::dataCannon;
// Compared by equality in DisplayInforCannon, so a real picture colour with exactly these
// components would be ignored.
const Color DisplayInforCannonOnBoard::colorNull{0.2f, 0.33333f, 0.6666f, 1.0f};

// The instance handle is left alone, since it follows the life of the card object and not the run.
void DisplayInforCannonOnBoard::ResetForNewRun() {
  levelCannon = 1;
  colorTexUp = {0.0f, 1.0f, 0.0f, 1.0f};
  checkLock = 1;
  isShowInForUp = false;
  sprCannonChoosed.reset();
  colorSprite = Color::White();
  dataCannon.reset();
}

// Only the caption labels are coloured here; the figures take colorTexUp on each redraw.
void DisplayInforCannonOnBoard::Start() {
  if (!instan) instan = this;
  for (const auto& h : uiCannonChoosed.arr_texInfor)
    if (TextInObj* t = h.Get()) t->SetColorText(colorTexNameInfo);
}

void DisplayInforCannonOnBoard::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

// Both the label and the charge go through this discount, which keeps the shown and the paid price
// on the same rule.
int DisplayInforCannonOnBoard::CheckVipMoneyUpCanon(int cost) {
  return VipManager::PriceAfterDiscount(cost, VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseCostCannon));
}

int DisplayInforCannonOnBoard::CheckVipMoneyUnlockCanon(int cost) { return CheckVipMoneyUpCanon(cost); }

// The statics are set before the draw because DisplayInforCannon reads levelCannon, colorTexUp and
// isShowInForUp. Without a card those statics still change, but the tower data is not stored, as
// only the card's own method keeps it.
void DisplayInforCannonOnBoard::ShowInforCannonStatic(std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                                                      std::shared_ptr<const engine::Sprite> _sprCannonChoosed,
                                                      const Color& _colorSprite, TypeStateOnBoard _typeState) {
  // Each selection brings a new kind: an armed upgrade is dropped.
  HideNo();
  isShowInForUp = false;
  DisplayInforCannonOnBoard* card = instan.Get();
  colorTexUp = card ? card->colorNormal : Color::White();
  levelCannon = _dataCannon ? _dataCannon->GetLevelCannon() : -1;
  checkLock = _typeState == TypeStateOnBoard::typeLock ? 0 : 1;
  if (card) card->DisplayInforCannon(_colorSprite, checkLock, std::move(_dataCannon), std::move(_sprCannonChoosed));
}

// A tower stored at level 2 is drawn with the figures of level 3, and a locked one at -1 with
// those of level 0. The lock value 1 gives the preview the unlocked background, while checkLock
// itself stays unchanged so that ShowInforCannonLevelNormal can restore the real one.
void DisplayInforCannonOnBoard::ShowInforCannonLevelUp() {
  if (!dataCannon) return;
  isShowInForUp = true;
  DisplayInforCannonOnBoard* card = instan.Get();
  colorTexUp = card ? card->colorTexInfoUp : Color{0.0f, 1.0f, 0.0f, 1.0f};
  const int level = dataCannon->GetLevelCannon();
  // A stored level at the top of the integer range previews itself rather than wrapping.
  levelCannon = level < INT_MAX ? level + 1 : level;
  Redraw(colorNull, 1);
}

void DisplayInforCannonOnBoard::ShowInforCannonLevelNormal() {
  if (!dataCannon) return;
  isShowInForUp = false;
  DisplayInforCannonOnBoard* card = instan.Get();
  colorTexUp = card ? card->colorNormal : Color::White();
  levelCannon = dataCannon->GetLevelCannon();
  Redraw(colorNull, checkLock);
}

// The two null pointers make the card keep the tower and picture it already holds.
void DisplayInforCannonOnBoard::Redraw(const Color& colour, int lock) {
  if (DisplayInforCannonOnBoard* card = instan.Get()) card->DisplayInforCannon(colour, lock, nullptr, nullptr);
}

// Null data, a null sprite or colorNull means "keep the stored one", so the same method serves a
// new selection and a redraw. Nothing is drawn until a first tower has been stored.
void DisplayInforCannonOnBoard::DisplayInforCannon(const Color& _colorSprite, int _checkLock,
                                                   std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                                                   std::shared_ptr<const engine::Sprite> _sprCannonChoosed) {
  if (_dataCannon) dataCannon = std::move(_dataCannon);
  if (_sprCannonChoosed) sprCannonChoosed = std::move(_sprCannonChoosed);
  if (!(_colorSprite == colorNull)) colorSprite = _colorSprite;
  if (!dataCannon) return;
  UICannonChoosed& ui = uiCannonChoosed;
  SetSprite(ui.srBG.Get(), ui.arrSprBG, static_cast<size_t>(_checkLock == 0 ? 0 : 1));
  const IntityCannon c = dataCannon->GetIntityCannon(levelCannon);

  const auto& markers = ui.arrSrTargetTypeterrain;
  auto marker = [&markers](size_t i) { return i < markers.size() ? markers[i].Get() : nullptr; };
  // The sprite list holds off/on pairs, so a tower of another kind than 1 that reaches land and
  // sea but not air gets sprites 1, 2 and 5.
  SetSprite(marker(0), ui.arrSprTypeTerrain, c.typeTerrain.isLand ? 1 : 0);
  // Kind 1 lights the air marker whatever its terrain says, and it alone shows the extra marker.
  const bool kind1 = c.indexCannon == 1;
  SetSprite(marker(1), ui.arrSprTypeTerrain, (c.typeTerrain.isFly || kind1) ? 3 : 2);
  SetSprite(marker(2), ui.arrSprTypeTerrain, c.typeTerrain.isSea ? 5 : 4);
  if (engine::SpriteRenderer* extra = marker(3)) extra->gameObject->SetActive(kind1);

  // Kinds count from 1 and logos from 0, so kind 3 takes entry 2. The check keeps kind 0 from
  // turning into a huge unsigned index.
  if (c.indexCannon >= 1) SetSprite(ui.srLogoCannon.Get(), ui.arrSprLogoCannon, static_cast<size_t>(c.indexCannon - 1));
  if (engine::GameObject* soon = ui.objBgCommingSoon.Get()) soon->SetActive(false);
  if (engine::SpriteRenderer* picture = ui.srPictureChoosed.Get()) picture->SetSprite(sprCannonChoosed);
  if (TextInObj* t = ui.texMoneyToBuy.Get())
    t->SetTex(std::to_string(c.moneyUpNormal.empty() ? 0 : c.moneyUpNormal.front()));
  if (TextInObj* t = ui.texName.Get()) t->SetTex(c.nameCannon);
  if (TextInObj* t = ui.texXDamage.Get()) t->SetTex(Tex::HellFire() + ": x" + FloatText(c.xDamageHellFire));
  if (TextInObj* t = ui.texInforCannon.Get()) t->SetTex(c.infoCannon);
  FillRow(ui.arr_texDamage, c.damage, colorTexUp);
  FillRow(ui.arr_texSpeedGun, c.speedGun, colorTexUp);
  FillRow(ui.arr_texRanger, c.ranger, colorTexUp);
  FillRow(ui.arr_texHP, c.hp, colorTexUp);

  TextInObj* upLabel = UpLabel(ui);
  // The name "NULL" marks a tower without data: its picture keeps the handed-in tint, and the
  // return skips the price and level logic below.
  if (c.nameCannon == "NULL") {
    if (engine::SpriteRenderer* picture = ui.srPictureChoosed.Get()) picture->SetColor(colorSprite);
    if (engine::GameObject* soon = ui.objBgCommingSoon.Get()) soon->SetActive(true);
    if (upLabel) upLabel->SetTex(Tex::ComingSoon());
    SetUpTappable(ui, true);
    DisplayLevelCannon::ShowLevelStatic(-1, ui.arr_srLevel);
    return;
  }
  // Clears the tint a coming-soon tower may have left on the shared picture.
  if (engine::SpriteRenderer* picture = ui.srPictureChoosed.Get()) picture->SetColor(Color::White());
  DisplayLevelCannon::ShowLevelStatic(c.levelCannonSave, ui.arr_srLevel);
  // The button's state follows the stored level and not levelCannon, which is one higher during a
  // preview.
  const int stored = c.levelCannonSave;
  if (stored < 0) {
    const int price = CheckVipMoneyUnlockCanon(dataCannon->GetIntityCannon(levelCannon - 1).moneyUpSave);
    if (upLabel) upLabel->SetTex(Tex::Unlock() + " " + std::to_string(price));
    SetUpTappable(ui, true);
  } else if (stored >= Data_Cannon_Parent::LevelCannonMax) {
    // At the top level there is nothing left to arm or cancel, so No is hidden and the up button
    // stops taking taps.
    HideNo();
    if (upLabel) upLabel->SetTex(Tex::LevelMax());
    SetUpTappable(ui, false);
  } else {
    // A preview has already raised levelCannon, so one is taken off again: stored 2 previews 3 and
    // is priced from 2, the same as before arming.
    const int level = isShowInForUp ? levelCannon - 1 : levelCannon;
    const int price = CheckVipMoneyUpCanon(dataCannon->GetIntityCannon(level).moneyUpSave);
    if (upLabel) upLabel->SetTex(Tex::Up() + " " + std::to_string(price));
    SetUpTappable(ui, true);
  }
}

engine::Handle<ObjButtonUpCannonChoosed> ObjButtonUpCannonChoosed::instan;
std::shared_ptr<Data_Cannon_Parent> ObjButtonUpCannonChoosed::dataCannon;
std::function<void()> ObjButtonUpCannonChoosed::actionShowInforWhenUpFinish;
bool ObjButtonUpCannonChoosed::isChooseThisOld = false;
int ObjButtonUpCannonChoosed::indexClick = 0;
bool ObjButtonUpCannonChoosed::isJustUpdate = false;

void ObjButtonUpCannonChoosed::ResetForNewRun() {
  dataCannon.reset();
  actionShowInforWhenUpFinish = nullptr;
  isChooseThisOld = false;
  indexClick = 0;
  isJustUpdate = false;
}

void ObjButtonUpCannonChoosed::Awake() {
  if (!instan) instan = this;
}

// Only the registered button clears the callback, so destroying a duplicate leaves the live button
// working.
void ObjButtonUpCannonChoosed::OnDestroy() {
  if (instan.Get() == this) {
    instan.Reset();
    actionShowInforWhenUpFinish = nullptr;
  }
}

// The glow effects are only switched off here, when disarmed; ChooseThis switches on the one that
// fits.
void ObjButtonUpCannonChoosed::RefreshLook() {
  SetSprite(srIconMoney.Get(), arrSprMoney, 0);
  SetSprite(srBtn.Get(), arrSprBtn, static_cast<size_t>(indexClick));
  if (indexClick == 0) {
    if (engine::GameObject* e = efxBGUPCannon.Get()) e->SetActive(false);
    if (engine::GameObject* e = efxBGUnLock.Get()) e->SetActive(false);
  }
}

// Changing the tower disarms the button; otherwise the first tap on the new tower would go
// straight to payment.
void ObjButtonUpCannonChoosed::SetDataCannon(std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                                             std::function<void()> _showInforWhenUpFinish) {
  dataCannon = std::move(_dataCannon);
  actionShowInforWhenUpFinish = std::move(_showInforWhenUpFinish);
  ResetClick();
}

// Both values must be cleared, since ChooseThis arms only when indexClick is 0 and isChooseThisOld
// is false. It also works with no button present, because the state is static.
void ObjButtonUpCannonChoosed::ResetClick() {
  indexClick = 0;
  isChooseThisOld = false;
  if (ObjButtonUpCannonChoosed* up = instan.Get()) up->RefreshLook();
}

void ObjButtonUpCannonChoosed::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  if (!dataCannon) return;
  if (indexClick == 0 && !isChooseThisOld) {
    if (GetAudioClip* clips = GetAudioClip::instan.Get()) PlayCardClip(clips->click);
    indexClick = 1;
    isChooseThisOld = true;
    RefreshLook();
    DisplayInforCannonOnBoard::ShowInforCannonLevelUp();
    if (ObjBtnNoNotShowInfoUp* no = ObjBtnNoNotShowInfoUp::instan.Get()) no->CanClick();
    // A negative level means the tower is still locked, which selects the unlock glow instead of
    // the upgrade one.
    engine::GameObject* efx = dataCannon->GetLevelCannon() < 0 ? efxBGUnLock.Get() : efxBGUPCannon.Get();
    if (efx) efx->SetActive(true);
    return;
  }
  indexClick = 1;
  const int price = DisplayInforCannonOnBoard::CheckVipMoneyUpCanon(dataCannon->GetIntityCannon(-1).moneyUpSave);
  // The answer arrives through a callback, so a handle is captured instead of the raw pointer; a
  // destroyed button is then not called.
  engine::Handle<ObjButtonUpCannonChoosed> self(this);
  Data_MoneyGame::AddZulon(-price, [self](bool ok) {
    if (ObjButtonUpCannonChoosed* up = self.Get()) up->BuyDone(ok);
  });
}

// A refused payment returns with the button still armed, so the next tap tries to pay again.
void ObjButtonUpCannonChoosed::BuyDone(bool ok) {
  if (!ok) {
    if (GetAudioClip* clips = GetAudioClip::instan.Get()) PlayCardClip(clips->clickNotOk);
    PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
    return;
  }
  if (!dataCannon) return;
  // Read before UpLevelForever changes it; -1 selects the unlock effects and other levels the
  // upgrade effects.
  const int old = dataCannon->GetLevelCannon();
  if (old == -1) {
    PlayCardClip(ClipUnlock2_OK);
    if (engine::GameObject* e = efxBGUnLockFinish.Get()) e->SetActive(true);
  } else {
    PlayCardClip(clipClickUp2_Ok);
    if (engine::GameObject* e = efxBGUPCannonFinish.Get()) e->SetActive(true);
    isJustUpdate = true;
    // The emblem index is the level being reached: an upgrade from 2 shows entry 3. The routine is
    // started only while the object is active in the scene.
    if (gameObject->ActiveInHierarchy()) StartRoutine(ShowArmorial(old + 1));
  }
  if (engine::GameObject* e = objAppearWhenBuy1.Get()) e->SetActive(true);
  // The level is stored before the callback runs, so a refresh made there reads the new one.
  dataCannon->UpLevelForever();
  if (actionShowInforWhenUpFinish) {
    // The callback may hand in a new one through SetDataCannon; running a copy keeps the function
    // alive while the static is replaced.
    auto call = actionShowInforWhenUpFinish;
    call();
  }
  ResetClick();
}

// The emblem appears half a second after the purchase; a level without an entry in the list shows
// none.
engine::Routine ObjButtonUpCannonChoosed::ShowArmorial(int index) {
  co_await engine::WaitForSeconds(0.5f);
  if (index >= 0 && index < static_cast<int>(arrObjArmorial.size()))
    if (engine::GameObject* emblem = arrObjArmorial[static_cast<size_t>(index)].Get()) emblem->SetActive(true);
}

engine::Handle<ObjBtnNoNotShowInfoUp> ObjBtnNoNotShowInfoUp::instan;

void ObjBtnNoNotShowInfoUp::Awake() {
  if (!instan) instan = this;
}

void ObjBtnNoNotShowInfoUp::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ObjBtnNoNotShowInfoUp::CanClick() {
  if (engine::BoxCollider* box = boxThis.Get()) box->SetEnabled(true);
  if (engine::SpriteRenderer* sr = srThis.Get()) {
    SetSprite(sr, arr_Spr, 0);
    sr->SetEnabled(true);
  }
  if (TextInObj* t = texNo.Get()) t->SetTex(Tex::No());
}

// The collider goes off along with the picture and text, so the hidden button cannot take a tap.
void ObjBtnNoNotShowInfoUp::CanNotClick() {
  if (engine::BoxCollider* box = boxThis.Get()) box->SetEnabled(false);
  if (engine::SpriteRenderer* sr = srThis.Get()) {
    SetSprite(sr, arr_Spr, 1);
    sr->SetEnabled(false);
  }
  if (TextInObj* t = texNo.Get()) t->SetTex("");
}

// Redrawing the stored level is not enough: without ResetClick the next tap on the up button would
// pay for an upgrade that was just refused.
void ObjBtnNoNotShowInfoUp::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  PlayCardClip(clipNotShowUp);
  DisplayInforCannonOnBoard::ShowInforCannonLevelNormal();
  ObjButtonUpCannonChoosed::ResetClick();
  CanNotClick();
}

}  // namespace game::SeleceObjBeginGame
