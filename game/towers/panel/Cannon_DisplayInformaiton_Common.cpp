/*
 * Brings the tower panel up to date: Refresh picks the tower, has its figures computed into next_,
 * applies them if they differ from shown_, then swaps the two. Beneath that, labels_ remembers the
 * text, colour and collider state last sent to each label, so Write, Paint and SetButton skip
 * repeats even when Apply runs in full. With no tower to show, Refresh goes to Hide, which does
 * most of its work once and then waits for a tower. The bars' full widths must be read in Awake
 * and Start before a refresh scales the bars, because later widths are fractions of them.
 */
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"

#include "engine/core/Transform.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/presentation/text/Tex.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

// Full bar widths shared by all instances; the value 1 stays in use when Awake finds no bar to
// measure.
float Cannon_DisplayInformaiton_Common::scaleXTimeHoldHellFire = 1.0f;
float Cannon_DisplayInformaiton_Common::scaleXTimeUp = 1.0f;

namespace {

// The label's own collider, or its button's when the label is the button's text.
engine::Collider2D* ButtonCollider(TextInObj* label) {
  if (engine::Collider2D* c = label->GetComponent<engine::Collider2D>()) return c;
  engine::Transform* parent = label->transform->Parent();
  return parent ? parent->gameObject->GetComponent<engine::Collider2D>() : nullptr;
}

// The not-set marker counts as no money, so it is never compared with a price as if it were a real
// sum.
int MoneyNow() { return Data_MoneyGame::moneyGame == Data_MoneyGame::kMoneyNotSet ? 0 : Data_MoneyGame::moneyGame; }

}  // namespace

void Cannon_DisplayInformaiton_Common::Awake() {
  if (engine::Transform* bar = cannonUI.tra_TimeHoldHellFire.Get()) scaleXTimeHoldHellFire = bar->LocalScale().x;
  if (engine::Transform* bar = cannonUI.tra_TimeUplevel.Get()) scaleXTimeUp = bar->LocalScale().x;
}

void Cannon_DisplayInformaiton_Common::Start() {
  // The click dispatcher ends the selection through the panel on a tap elsewhere.
  CheckClickDownBtnWhenPlayGame::deleResetChooseCannon.Set(this, [] { InfoCannonChoosed::ResetCannonChoosed(); });
  Write(kHellFire, Tex::HellFire());
  Write(kTargetNearest, Tex::TargetNeargest());
  Write(kTargetNearExitMost, Tex::TargetNearExitMost());
  Write(kTargetStrongest, Tex::TargetStrongest());
  Write(kTargetWeakest, Tex::TargetWeakest());
  Write(kChangePosition, Tex::Move());
  SetButton(kChangePosition, true);
  // A negative value means the heart bar's full width has not been read yet; a width set before
  // Start is kept.
  if (scaleDefault < 0.0f) {
    if (engine::Transform* bar = cannonUI.tra_ScaleHeart.Get()) scaleDefault = bar->LocalScale().x;
  }
}

void Cannon_DisplayInformaiton_Common::Update() { Refresh(); }

TextInObj* Cannon_DisplayInformaiton_Common::LabelAt(Label i) const {
  const Cannon_UI_ObjComponent& u = cannonUI;
  // The entries must stand in the order of the Label enum, since the label's number is the index.
  // An entry too few would leave a null pointer at the end, which the return line would then
  // dereference.
  const engine::Handle<TextInObj>* all[kLabelCount] = {
      &u.tex_Name,          &u.tex_Sell,           &u.tex_ChangePosition,
      &u.tex_FixHeart,      &u.tex_UpLevel,        &u.tex_Damage,
      &u.tex_Speed,         &u.tex_Ranger,         &u.tex_DamageUp,
      &u.tex_SpeedUp,       &u.tex_RangerUp,       &u.tex_HellFire,
      &u.tex_XDamage,       &u.tex_TargetNeargest, &u.tex_TargetNearExitMost,
      &u.tex_TargetWeakest, &u.tex_TargetStrongest};
  return all[i]->Get();
}

void Cannon_DisplayInformaiton_Common::Write(Label i, const std::string& text) {
  LabelShown& s = labels_[i];
  // hasText tells a label not yet written from one whose last text was empty, so the first write
  // always goes through.
  if (s.hasText && s.text == text) return;
  TextInObj* label = LabelAt(i);
  // Returning before the record is updated means a label that is absent now still gets its text on
  // a later call.
  if (!label) return;
  label->SetTex(text);
  s.text = text;
  s.hasText = true;
}

void Cannon_DisplayInformaiton_Common::Paint(Label i, const engine::Color& colour) {
  LabelShown& s = labels_[i];
  if (s.hasColour && s.colour == colour) return;
  TextInObj* label = LabelAt(i);
  if (!label) return;
  label->SetColorText(colour);
  s.colour = colour;
  s.hasColour = true;
}

void Cannon_DisplayInformaiton_Common::SetButton(Label i, bool isOn) {
  LabelShown& s = labels_[i];
  // The record starts at -1, which matches neither state, so the first call always reaches the
  // collider.
  if (s.collider == (isOn ? 1 : 0)) return;
  TextInObj* label = LabelAt(i);
  if (!label) return;
  if (engine::Collider2D* c = ButtonCollider(label)) c->SetEnabled(isOn);
  // Recorded even when no collider was found, so the search is not repeated until the wanted state
  // changes.
  s.collider = isOn ? 1 : 0;
}

void Cannon_DisplayInformaiton_Common::SetState(Label i, PanelLabelState state) {
  switch (state) {
    case PanelLabelState::canChoose:
      Paint(i, cannonUIData.colorTargetCanChoose);
      break;
    case PanelLabelState::notChoose:
      Paint(i, cannonUIData.colorTargetNotChoose);
      break;
    case PanelLabelState::dark:
      Paint(i, cannonUIData.colorTexUplevelDark);
      break;
  }
  SetButton(i, state == PanelLabelState::canChoose);
}

void Cannon_DisplayInformaiton_Common::SetBarX(engine::Transform* bar, float x) {
  if (!bar) return;
  const engine::Vector3 s = bar->LocalScale();
  // The height is kept and the depth forced to 0, so a bar with another depth is written once even
  // if its width already fits.
  if (s.x != x || s.z != 0.0f) bar->SetLocalScale({x, s.y, 0.0f});
}

void Cannon_DisplayInformaiton_Common::Show(engine::GameObject* obj, bool isOn) {
  // Compares with the object's own state and not with a cache, so a switch made elsewhere is
  // corrected the next time this is called.
  if (obj && obj->ActiveSelf() != isOn) obj->SetActive(isOn);
}

void Cannon_DisplayInformaiton_Common::SetColliderOn(engine::Collider2D* c, bool isOn) {
  if (c && c->Enabled() != isOn) c->SetEnabled(isOn);
}

void Cannon_DisplayInformaiton_Common::ApplyToggle(engine::GameObject* parent, engine::Collider2D* onFace,
                                                   engine::Collider2D* offFace, const PanelToggle& t) {
  Show(parent, t.shown);
  // With the parent hidden, the two faces keep their last state; they are set again when the
  // toggle is next shown.
  if (!t.shown) return;
  if (onFace) Show(onFace->gameObject, t.on);
  if (offFace) Show(offFace->gameObject, !t.on);
  // Only the visible face needs its collider on, as the other face's object has just been switched
  // off.
  SetColliderOn(t.on ? onFace : offFace, true);
}

void Cannon_DisplayInformaiton_Common::SetUpWhenChooseNewCannon() {
  engine::GameObject* chosen = InfoCannonChoosed::objCannonChoosed.Get();
  // Choosing the same tower again skips this block, so its range circle is left alone.
  if (chosen != objCannonChoosedOld.Get()) {
    if (engine::GameObject* old = objCannonChoosedOld.Get()) {
      if (Cannon_Control_Base* control = old->GetComponent<Cannon_Control_Base>()) control->OffRanger();
    }
    objCannonChoosedOld = chosen;
  }
  cannonData = InfoCannonChoosed::cannonData;
  if (Cannon_Data_InObj* data = cannonData.Get()) {
    Write(kXDamage, CannonPanelModel::XDamageText(*data));
    Write(kName, data->GetName());
  }
  Show(cannonUI.objFlyParent.Get(), false);
  Show(cannonUI.objLandParent.Get(), false);
  Show(cannonUI.objSeaParent.Get(), false);
  // Makes the next Refresh apply everything. Without it, a tower whose figures equal the last ones
  // would leave the terrain toggles hidden.
  hasShown_ = false;
  isHidden_ = false;
}

void Cannon_DisplayInformaiton_Common::Hide() {
  // Stands before the early return so that the flag is cleared on every call, also while the panel
  // is already hidden.
  CheckClickDownBtnWhenPlayGame::isChangPosCannon = false;
  if (isHidden_) return;
  isHidden_ = true;
  hasShown_ = false;
  // Neither this handle nor cannonData is cleared here: the tutorial case in Refresh still reads
  // cannonData after the selection has ended.
  if (engine::GameObject* old = objCannonChoosedOld.Get()) {
    if (Cannon_Control_Base* control = old->GetComponent<Cannon_Control_Base>()) control->OffRanger();
  }
  Show(cannonUI.objBtnCancelPos.Get(), false);
  SetBarX(cannonUI.tra_TimeUplevel.Get(), 0.0f);
  if (Cannon_UI_Control_Common* ui = GetComponent<Cannon_UI_Control_Common>()) ui->OnOffObjUI(false);
}

void Cannon_DisplayInformaiton_Common::Refresh() {
  Cannon_Data_InObj* data = InfoCannonChoosed::objCannonChoosed ? InfoCannonChoosed::cannonData.Get() : nullptr;
  // From its hellfire step on, the first-battle tutorial keeps the panel on the tower it built.
  if (!data && Tutorial_PlayGame::IsTutorialPlayGame() && Tutorial_PlayGame::indexTutorial() >= 4)
    data = cannonData.Get();
  if (!data) {
    Hide();
    return;
  }
  // A selection that already went through SetUpWhenChooseNewCannon matches here and is not set up
  // twice.
  if (data != cannonData.Get()) SetUpWhenChooseNewCannon();
  isHidden_ = false;
  CheckClickDownBtnWhenPlayGame::isChangPosCannon = data->isChangePosition;
  CannonPanelModel::Fill(next_, *data, MoneyNow(), LoadSceneStart::IsFirstInstallApp());
  const bool force = !hasShown_;
  if (force || !(next_ == shown_)) Apply(next_, force);
  // Swapping hands the old strings to the next Fill for reuse. It must follow Apply, which still
  // compares with the previous figures in shown_.
  std::swap(shown_, next_);
  hasShown_ = true;
}

void Cannon_DisplayInformaiton_Common::Apply(const CannonPanelFigures& f, bool force) {
  const CannonPanelFigures& was = shown_;
  const Cannon_UI_Data& c = cannonUIData;
  Show(cannonUI.objBtnCancelPos.Get(), f.isChangePosition);
  Write(kSell, f.sell);
  Paint(kTargetNearest, f.mode == TypeTarget::TargetNearest ? c.colorTargetCanChoose : c.colorTargetNotChoose);
  Paint(kTargetNearExitMost,
        f.mode == TypeTarget::TargetNearExitMost ? c.colorTargetCanChoose : c.colorTargetNotChoose);
  Paint(kTargetWeakest, f.mode == TypeTarget::TargetWeak ? c.colorTargetCanChoose : c.colorTargetNotChoose);
  Paint(kTargetStrongest, f.mode == TypeTarget::TargetStrong ? c.colorTargetCanChoose : c.colorTargetNotChoose);
  // The sprites have no record of their own like the labels, so the level is compared with the
  // last figures; force covers those left from another tower.
  if (force || f.levelNormal != was.levelNormal) {
    if (engine::SpriteRenderer* sr = cannonUI.sr_LevelNormal.Get()) {
      // A level outside the list leaves the sprite as it was: a list of four accepts 0 to 3.
      if (f.levelNormal >= 0 && f.levelNormal < static_cast<int>(c.spr_LevelNormal.size()))
        sr->SetSprite(c.spr_LevelNormal[static_cast<size_t>(f.levelNormal)]);
    }
  }
  if (force || f.levelPro != was.levelPro) {
    if (engine::SpriteRenderer* sr = cannonUI.sr_LevelProCannon.Get()) {
      if (f.levelPro >= 0 && f.levelPro < static_cast<int>(c.spr_LevelPro.size()))
        sr->SetSprite(c.spr_LevelPro[static_cast<size_t>(f.levelPro)]);
    }
  }
  // A full width of 2 at progress 0.25 gives 0.5.
  SetBarX(cannonUI.tra_TimeUplevel.Get(), scaleXTimeUp * f.upBar);
  Write(kUpLevel, f.upLevel);
  SetState(kUpLevel, f.upLevelState);
  Write(kDamage, f.damage);
  Write(kRanger, f.ranger);
  Write(kSpeed, f.speed);
  Write(kRangerUp, f.rangerUp);
  Write(kSpeedUp, f.speedUp);
  Write(kDamageUp, f.damageUp);
  Write(kHellFire, f.hellFire);
  SetState(kHellFire, f.hellFireState);
  if (engine::Transform* bar = cannonUI.tra_TimeHoldHellFire.Get()) {
    const float x = f.hellFireBar * scaleXTimeHoldHellFire;
    // An empty bar loses its height too, so the other branch has to put it back to 1. SetBarX
    // would keep the height at 0 and the bar would stay invisible.
    if (f.hellFireBar <= 0.0f) {
      bar->SetLocalScale({0.0f, 0.0f, 0.0f});
    } else {
      bar->SetLocalScale({x, 1.0f, 0.0f});
    }
  }
  // With keep, neither line applies and the factor label retains the colour it had.
  if (f.factorColour == PanelFactorColour::hellfire) Paint(kXDamage, c.colorTexDamageHellFire);
  if (f.factorColour == PanelFactorColour::normal) Paint(kXDamage, c.colorTexNormal);
  Paint(kDamage, f.isHellfiring ? c.colorTexDamageHellFire : c.colorTexNormal);
  Paint(kSpeed, f.isHellfiring ? c.colorTexDamageHellFire : c.colorTexNormal);
  Show(cannonUI.objBtnAutoHellfireOn.Get(), f.isAutoHellFire);
  Show(cannonUI.objBtnAutoHellfireOff.Get(), !f.isAutoHellFire);
  Write(kFixHeart, f.fixHeart);
  SetBarX(cannonUI.tra_ScaleHeart.Get(), scaleDefault * f.hpBar);
  ApplyToggle(cannonUI.objFlyParent.Get(), cannonUI.objFlyOn.Get(), cannonUI.objFlyOff.Get(), f.fly);
  ApplyToggle(cannonUI.objLandParent.Get(), cannonUI.objLandOn.Get(), cannonUI.objLandOff.Get(), f.land);
  ApplyToggle(cannonUI.objSeaParent.Get(), cannonUI.objSeaOn.Get(), cannonUI.objSeaOff.Get(), f.sea);
}

}  // namespace game::Cannon
