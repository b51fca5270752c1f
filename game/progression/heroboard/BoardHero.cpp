/*
 * Drives the hero board: choosing, using and buying a hero, raising its level and spending upgrade
 * points on three damage rows. Taps reach ControlBoardHero, which changes the stored data through
 * Sub_DataHero first and then has the display parts redraw from it. The main button, level, rows
 * and name read the chosen hero from Sub_DataHero instead of taking it as an argument, so the
 * choice must be stored before they refresh. Slides, payments and effects end later, and their
 * callbacks hold handles that they test before use.
 */
#include "game/progression/heroboard/BoardHero.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/CardText.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/Test_Morvane3.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/data/IntityHero.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/heroboard/CheckHeroUpStatic.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/PlayerNeed.h"

namespace game::BoardHero {

namespace {

constexpr int kHeroes = 6;
constexpr const char* kProductHero6 = "hero6_pack";

bool IsOwned(int indexHero) { return Sub_DataHero::GetDataHero(indexHero).GetIsBuyThisHero(); }

void SetLabel(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}

// Heroes count from 1 and the list from 0, so hero 6 is entry 5. An index outside the list, or a
// list not filled yet, gives null, and the callers then leave the present picture alone.
std::shared_ptr<const engine::Sprite> Portrait(int indexHero) {
  const auto& list = Sub_DataHero::lisSprHero;
  if (indexHero < 1 || static_cast<size_t>(indexHero) > list.size()) return nullptr;
  return list[static_cast<size_t>(indexHero - 1)];
}

}  // namespace

// --- hero buttons ---

void BtnChooseHero::Start() {
  if (indexHero > indexHeroMax)
    if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(false);
  // The marker is made only for a hero not owned yet, and a set objStateBuy means it already
  // exists.
  if (IsOwned(indexHero) || objStateBuy) return;
  UICommondBoardHero* common = UICommondBoardHero::instan.Get();
  if (!common || common->objTemplateStateBuy.empty()) return;
  engine::GameObject* marker = engine::Engine::InstantiateUnder(common->objTemplateStateBuy, gameObject->transform);
  if (!marker) return;
  marker->transform->SetLocalPosition({0, 0, -0.1f});
  marker->transform->SetLocalScale({1, 1, 1});
  objStateBuy = marker;
}

void BtnChooseHero::ChooseHero() {
  if (EfxSprite* efx = efxSprite.Get())
    if (engine::SpriteRenderer* sr = srThis.Get()) efx->ShowSprite(sr->GetSprite());
  ControlBoardHero* control = ControlBoardHero::instan.Get();
  if (!control) return;
  engine::Handle<BtnChooseHero> self(this);
  // The callback does not run on the choice itself: the controller keeps it and runs it when a
  // purchase is finished, which then hides this button's marker.
  control->ChooseBtnHero(indexHero, false, [self] {
    if (BtnChooseHero* b = self.Get())
      if (engine::GameObject* m = b->objStateBuy.Get()) m->SetActive(false);
  });
}

// --- main button ---

void UIBtnStateHero::Start() { SetLabel(texBtnReset, Tex::Reset()); }

int UIBtnStateHero::PriceOfShownHero() {
  // A price of 1000 with a benefit of 15 gives 1000 + 15 * 1000 / -100 = 850. The label and the
  // purchase both take the price from here, so the player is charged what the button shows.
  return VipManager::PriceAfterDiscount(Sub_DataHero::GetMoneyToBuyHero(),
                                        VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseBuyHero));
}

std::string UIBtnStateHero::LabelBuy() const {
  // Hero 6 is sold as a store product and not for zulon, so its label carries the offer's text and
  // Refresh hides the zulon icon.
  if (Sub_DataHero::GetIndexHeroChoosed() == 6) return Tex::Buy() + " " + labelOfferHero6;
  return Tex::Buy() + " " + std::to_string(PriceOfShownHero());
}

void UIBtnStateHero::Refresh() {
  TextInObj* label = texBtn.Get();
  // The label's place is read once, on the first refresh. centre() moves the label later, and
  // reading again would keep the centred position as the default.
  if (label && !isPosTexKnown) {
    posTexDefault = label->transform->LocalPosition();
    isPosTexKnown = true;
  }
  for (auto* h : {&objStateLock, &objStateUnlockPrepare, &objStateUnlockFinish})
    if (engine::GameObject* o = h->Get()) o->SetActive(false);
  // At 1 a tap acts straight away; the buy state below sets 0, so that the first tap there only
  // prepares the purchase.
  indexClick = 1;
  auto sprite = [this](size_t i) {
    if (engine::SpriteRenderer* sr = srBtn.Get(); sr && i < arrSprBtn.size()) sr->SetSprite(arrSprBtn[i]);
  };
  // Used where the zulon icon is hidden: only x goes to 0, while y and z keep the label's default.
  auto centre = [label, this] {
    if (label) label->transform->SetLocalPosition({0, posTexDefault.y, posTexDefault.z});
  };
  switch (Sub_DataHero::GetTypeStateHero()) {
    case TypeStateBtnHero::thisUsing:
      sprite(0);
      if (label) label->SetTex(Tex::Ok());
      centre();
      if (engine::GameObject* z = objZulon.Get()) z->SetActive(false);
      break;
    case TypeStateBtnHero::selectToUse:
      sprite(1);
      if (label) label->SetTex(Tex::Select());
      centre();
      if (engine::GameObject* z = objZulon.Get()) z->SetActive(false);
      break;
    case TypeStateBtnHero::buy:
      indexClick = 0;
      if (engine::GameObject* o = objStateLock.Get()) o->SetActive(true);
      sprite(0);
      if (label) {
        label->transform->SetLocalPosition(posTexDefault);
        label->SetTex(LabelBuy());
      }
      if (engine::GameObject* z = objZulon.Get()) z->SetActive(Sub_DataHero::GetIndexHeroChoosed() != 6);
      break;
  }
}

void UIBtnStateHero::BuyOrSelect() {
  ControlBoardHero* control = ControlBoardHero::instan.Get();
  // The first tap on a hero for sale only changes the look and sets 1; the second tap buys. A
  // Refresh in between brings back 0, so choosing another hero for sale asks for two taps again.
  if (indexClick == 0) {
    if (engine::SpriteRenderer* sr = srBtn.Get(); sr && arrSprBtn.size() > 1) sr->SetSprite(arrSprBtn[1]);
    if (engine::GameObject* o = objStateLock.Get()) o->SetActive(false);
    if (engine::GameObject* o = objStateUnlockPrepare.Get()) o->SetActive(true);
    indexClick = 1;
    return;
  }
  if (!control) return;
  switch (Sub_DataHero::GetTypeStateHero()) {
    case TypeStateBtnHero::selectToUse:
      control->SetHeroUse(Sub_DataHero::GetIndexHeroChoosed());
      break;
    case TypeStateBtnHero::buy: {
      // FinishBuy refreshes this button before it runs the callback, and Refresh hides all three
      // state objects. The finished state can therefore be turned on only from here, not before
      // BuyHero.
      engine::Handle<UIBtnStateHero> self(this);
      control->BuyHero([self] {
        if (UIBtnStateHero* b = self.Get())
          if (engine::GameObject* o = b->objStateUnlockFinish.Get()) o->SetActive(true);
      });
      break;
    }
    case TypeStateBtnHero::thisUsing:
      control->OffBoard();
      break;
  }
}

// --- level ---

void UILevelHero::SetBar(float x) {
  if (engine::Transform* bar = traLevel.Get()) {
    engine::Vector3 s = bar->LocalScale();
    s.x = x;
    bar->SetLocalScale(s);
  }
}

void UILevelHero::Show() {
  const int level = Sub_DataHero::GetLevelHero();
  if (level >= CheckLevelHeroMax::levelMax) {
    SetLabel(texLevel, Tex::LevelMax());
    SetLabel(texExp, "");
    SetLabel(texExpNeed, "");
    // During a fill the bar is left to FillBar, which empties it at its end. Without this test a
    // redraw at the top level would cut the animation short.
    if (!animating_) SetBar(0);
    return;
  }
  const int need = Sub_DataHero::GetIntityHero().expToUp;
  const int current = Sub_DataHero::GetDataHeroScript().GetExpCurrent();
  SetLabel(texLevel, std::to_string(level));
  SetLabel(texExp, std::to_string(current) + "/" + std::to_string(need));
  SetLabel(texExpNeed, std::to_string(need - current));
  // With 30 of 120 exp the bar gets a quarter of scaleDefault; a need of 0 gives an empty bar
  // instead of a division by zero.
  SetBar(need > 0 ? scaleDefault * static_cast<float>(current) / static_cast<float>(need) : 0.0f);
}

void UILevelHero::ShowAnimated(std::function<void()> done) {
  // A level-up during a running fill replaces the routine, so the interrupted one does not reach
  // its `done`.
  if (corBar.IsSet()) StopRoutine(corBar);
  animating_ = true;
  corBar = StartRoutine(FillBar(std::move(done)));
}

engine::Routine UILevelHero::FillBar(std::function<void()> done) {
  // The need is read back from the label, as it stood before the level rose.
  int need = 0;
  if (TextInObj* t = texExp.Get()) {
    const std::string text = t->GetTex();
    const size_t slash = text.find('/');
    // From "40/120" the part after the slash gives 120. A label without a slash, as at the top
    // level, leaves the need at 0.
    if (slash != std::string::npos) need = std::atoi(text.c_str() + slash + 1);
  }
  for (;;) {
    engine::Transform* bar = traLevel.Get();
    if (!bar) break;
    float x = bar->LocalScale().x;
    if (x >= 1.0f) break;
    // The fill goes on from the bar's present scale by kStep a frame, so it takes fewer frames the
    // fuller the bar was. The clamp makes the last step land on exactly 1, which ends the loop.
    x = std::min(1.0f, x + kStep);
    SetLabel(texExp, std::to_string(static_cast<int>(x * static_cast<float>(need))) + "/" + std::to_string(need));
    SetBar(x);
    co_await engine::NextFrame();
  }
  // Dropped before Show(), which otherwise would leave the bar alone at the top level.
  animating_ = false;
  Show();
  if (done) done();
  // The level-up has put the hero's own exp back to 0, so the bar ends empty.
  SetBar(0);
}

// --- upgrade rows ---

void DisplayLisStepUp::Show(int n, const std::shared_ptr<const engine::Sprite>& on,
                            const std::shared_ptr<const engine::Sprite>& off) {
  // The first n steps are lit: n = 3 lights entries 0 to 2, 0 lights none, and an n past the list
  // lights them all.
  for (size_t i = 0; i < lisStep.size(); ++i)
    if (engine::SpriteRenderer* sr = lisStep[i].Get()) sr->SetSprite(static_cast<int>(i) < n ? on : off);
}

std::string UINumberToUp::DamageLabel(int row) {
  // Row 0 is the hero's own damage, rows 1 and 2 its skills. The value is multiplied by the hero
  // or skill rate first and rounded after that, so the label shows the scaled figure.
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  if (row == 0)
    return Tex::Damage() + ": " +
           std::to_string(
               static_cast<int>(Data_Hero_Parent::RoundDamage(hero.GetDamageHero() * Test_Morvane3::rateDamageHero)));
  if (row == 1)
    return Tex::Damage() + ": " +
           std::to_string(static_cast<int>(
               Data_Hero_Parent::RoundDamage(hero.GetDamageSkill1() * Test_Morvane3::rateDamageSkill)));
  // Hero 1's second skill multiplies the damage it takes, shown as the factor itself.
  if (Sub_DataHero::GetIndexHeroChoosed() == 1)
    return Tex::Damage() + ": x" + SeleceObjBeginGame::FloatText(hero.GetDamageSkill2()) + " dmg";
  return Tex::Damage() + ": " +
         std::to_string(
             static_cast<int>(Data_Hero_Parent::RoundDamage(hero.GetDamageSkill2() * Test_Morvane3::rateDamageSkill)));
}

void UINumberToUp::ShowNumber() { SetLabel(texNumberToUp, std::to_string(Sub_DataHero::GetNumberToUpDate())); }

void UINumberToUp::ShowRow(int row) {
  if (row < 0 || row > 2) return;
  Row& r = rows[static_cast<size_t>(row)];
  const int level = row == 0   ? Sub_DataHero::GetLevelDamageHero()
                    : row == 1 ? Sub_DataHero::GetLevelDamageSkill1()
                               : Sub_DataHero::GetLevelDamageSkill2();
  UICommondBoardHero* common = UICommondBoardHero::instan.Get();
  if (DisplayLisStepUp* steps = r.steps.Get(); steps && common)
    steps->Show(level, common->sprStepOn, common->sprStepOff);
  SetLabel(r.texDamage, DamageLabel(row));
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  // The picture is picked by hero number - 1; a row with no picture for this hero keeps the one it
  // has.
  if (engine::SpriteRenderer* sr = r.srPicture.Get();
      sr && hero >= 1 && static_cast<size_t>(hero) <= r.arrSprHero.size())
    sr->SetSprite(r.arrSprHero[static_cast<size_t>(hero - 1)]);
}

void UINumberToUp::ShowRows() {
  for (int row = 0; row < 3; ++row) ShowRow(row);
}

void UINameHero::Show() {
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  const auto& names = Tex::nameHero;
  if (hero >= 1 && static_cast<size_t>(hero) <= names.size()) SetLabel(texName, names[static_cast<size_t>(hero - 1)]);
}

void UISprHero::Show(int indexHero) {
  auto portrait = Portrait(indexHero);
  if (!portrait) return;
  if (EfxSprite* efx = efxSprite.Get()) {
    efx->ShowSprite(portrait);
  } else if (engine::SpriteRenderer* sr = srHero.Get()) {
    sr->SetSprite(portrait);
  }
  // The flying icon gets the same portrait on each choice, so it is ready before the board closes.
  if (engine::SpriteRenderer* icon = srIconFly.Get()) icon->SetSprite(portrait);
}

void UISprHero::Flash() {
  if (EfxSprite* efx = efxSprite.Get())
    if (auto portrait = Portrait(Sub_DataHero::GetIndexHeroChoosed())) efx->ShowSprite(portrait);
}

// --- shared pieces ---

engine::Handle<UICommondBoardHero> UICommondBoardHero::instan;

void UICommondBoardHero::Awake() {
  if (!instan) instan = this;
}

void UICommondBoardHero::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void EfxUpHeroOnBoard::Fire(int row, const std::string& trigger) {
  if (row < 0 || row > 2) return;
  for (const auto& h : arrAni[static_cast<size_t>(row)]) {
    engine::Animator* a = h.Get();
    if (!a) continue;
    a->gameObject->SetActive(false);
    a->gameObject->SetActive(true);
    // Set last, after the object has been switched on, because it may have been off until now.
    a->SetTrigger(trigger);
  }
}

void EfxSprIconHeroMoveWhenOffBoard::Fly() {
  MoveObjToPos* move = moveScript.Get();
  if (!move) return;
  // Detached first, so that switching a former parent off does not take the icon with it in
  // mid-flight.
  move->transform->SetParent(nullptr);
  move->gameObject->SetActive(true);
  move->StartMoveAndScale(true, posEnd, posStart, scaleStart, scaleEnd, speedScale);
}

void Notice_BoardHero::Start() {
  if (!CheckHeroUpStatic::isHeroUped) return;
  // Reading the flag uses it up, so one upgrade notice lights the note in one Start only.
  CheckHeroUpStatic::isHeroUped = false;
  if (engine::GameObject* o = objNote.Get()) o->SetActive(true);
}

void ChangeSprHeroUse::Start() {
  Sub_BoardHero::SetActionWhenChooseNewHeroUse(this, [this] { Draw(); });
  // The listener runs only on later changes, so the first picture is drawn here. With no hero
  // board in the scene nothing is registered and this stays the only draw.
  Draw();
}

void ChangeSprHeroUse::Draw() {
  const auto& list = Sub_DataHero::lisSprHero;
  if (list.empty()) return;
  const int hero =
      typeIndexHero == TypeIndexHero::HeroUse ? Sub_DataHero::GetIndexHeroUse() : Sub_DataHero::GetIndexHeroChoosed();
  if (auto portrait = Portrait(hero)) {
    if (EfxSprite* efx = efxSprite.Get()) {
      efx->ShowSprite(portrait);
    } else if (engine::SpriteRenderer* sr = srHero.Get()) {
      sr->SetSprite(portrait);
    }
  }
  SetLabel(texLevel, std::to_string(Sub_DataHero::GetLevelHeroUse()));
}

// --- skill information board ---

engine::Handle<Sub_ShowInfoDetailSkill> Sub_ShowInfoDetailSkill::instan;

void Sub_ShowInfoDetailSkill::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardInfoSkillHero, this, [] {
    if (Sub_ShowInfoDetailSkill* b = instan.Get()) b->OffBoardInfoSkill();
  });
}

void Sub_ShowInfoDetailSkill::Start() {
  // The board may have been opened before Start runs; isShown keeps it from being switched off
  // then.
  if (engine::GameObject* board = objBoard.Get(); board && !isShown) board->SetActive(false);
}

void Sub_ShowInfoDetailSkill::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

std::string Sub_ShowInfoDetailSkill::DamageLabel(int entry) {
  // Entry 0 is the normal attack with the hero rate, entries 1 and 2 are skills with the skill
  // rate. The cast cuts the fraction off: 37.9 shows as 37.
  const float damage = entry == 0 ? Sub_DataHero::GetIntityHero().damageNormal * Test_Morvane3::rateDamageHero
                                  : Sub_DataHero::GetIntitySkill(entry).damageSkill * Test_Morvane3::rateDamageSkill;
  return Tex::Damage() + ": " + std::to_string(static_cast<int>(damage));
}

std::string Sub_ShowInfoDetailSkill::TimeLabel(int entry) {
  if (entry == 0) return "";
  return Tex::TimeLoad() + ": " + SeleceObjBeginGame::FloatText(Sub_DataHero::GetIntitySkill(entry).timeLoadSkill) +
         "s";
}

// Turns the last space of an overlong line into a line break, so the text keeps its length. With
// 10, "fast strong hero" breaks after "fast", as "fast strong" has 11 characters, and again after
// "strong". A word longer than the line is not split; the break comes at the next space.
std::string Sub_ShowInfoDetailSkill::Wrap(const std::string& text, int lineLength) {
  if (lineLength <= 0) return text;
  std::string out;
  size_t lineStart = 0;
  size_t lastSpace = std::string::npos;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == ' ') lastSpace = out.size() - 1;
    if (out.size() - lineStart > static_cast<size_t>(lineLength) && lastSpace != std::string::npos &&
        lastSpace > lineStart) {
      out[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      // The old space now lies before the new line's start, so a fresh one must be found before
      // the next break.
      lastSpace = std::string::npos;
    }
  }
  return out;
}

// Expects an entry from 0 to 2, which ShowInfoSkill has checked, since the anchors and pictures
// are indexed with it directly. It reads the chosen hero, so the choice must be stored beforehand.
void Sub_ShowInfoDetailSkill::Fill(int entry) {
  entryShown = entry;
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  const auto infor = Tex::lisInforSkillHero();
  if (hero >= 1 && static_cast<size_t>(hero) <= infor.size()) {
    const auto& entries = infor[static_cast<size_t>(hero - 1)];
    if (static_cast<size_t>(entry) < entries.size() && entries[static_cast<size_t>(entry)].size() >= 2) {
      SetLabel(texName, entries[static_cast<size_t>(entry)][0]);
      SetLabel(texDes, Wrap(entries[static_cast<size_t>(entry)][1], lineLength));
    }
  }
  SetLabel(texDamage, DamageLabel(entry));
  SetLabel(texTime, TimeLabel(entry));
  // Placed in the board's own frame: the board may be scaled to nothing while it opens.
  if (engine::Transform* arrow = traArrow.Get())
    if (engine::Transform* anchor = arrTraAnchor[static_cast<size_t>(entry)].Get())
      if (engine::GameObject* board = objBoard.Get()) {
        // With the anchor at x = 3 and the board at x = 1 the arrow goes to 2; its own z is kept.
        const engine::Vector3 p = anchor->Position();
        const engine::Vector3 b = board->transform->Position();
        arrow->SetLocalPosition({p.x - b.x, p.y - b.y, arrow->LocalPosition().z});
      }
  if (engine::SpriteRenderer* sr = srPicture.Get(); sr && hero >= 1 && static_cast<size_t>(hero) <= lisSprHero.size())
    sr->SetSprite(lisSprHero[static_cast<size_t>(hero - 1)][static_cast<size_t>(entry)]);
}

void Sub_ShowInfoDetailSkill::ShowInfoSkill(int entry) {
  if (entry < 0 || entry > 2) return;
  engine::GameObject* board = objBoard.Get();
  ScaleObj* scale = scaleBoard.Get();
  if (!board) return;
  engine::Handle<Sub_ShowInfoDetailSkill> self(this);
  // The opening steps are held in one place because they run either at once or after the shown
  // board has shrunk.
  auto open = [self, entry] {
    Sub_ShowInfoDetailSkill* s = self.Get();
    if (!s) return;
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInfoSkillHero);
    if (engine::GameObject* b = s->objBoard.Get()) b->SetActive(true);
    s->isShown = true;
    if (ScaleObj* sc = s->scaleBoard.Get()) sc->ScaleToDefault();
    s->Fill(entry);
  };
  // Going from one entry to another closes the board first: its popup entry is taken off, it
  // shrinks, and `open` runs at the end of the shrink with the new entry. Without a scaler it is
  // switched off and opened again in this call.
  if (isShown) {
    ControlClickPobup::OffPobup(TypePobup::BoardInfoSkillHero);
    isShown = false;
    if (scale) {
      scale->ScaleToZero(ScaleObj::CallBack(this, [self, open] {
        if (Sub_ShowInfoDetailSkill* s = self.Get())
          if (engine::GameObject* b = s->objBoard.Get()) b->SetActive(false);
        open();
      }));
      return;
    }
    board->SetActive(false);
  }
  // Put to nothing first, so that ScaleToDefault grows the board from there.
  if (scale) scale->SetScale(0);
  open();
}

void Sub_ShowInfoDetailSkill::OffBoardInfoSkill() {
  if (!isShown) return;
  isShown = false;
  ControlClickPobup::OffPobup(TypePobup::BoardInfoSkillHero);
  engine::Handle<Sub_ShowInfoDetailSkill> self(this);
  if (ScaleObj* scale = scaleBoard.Get()) {
    scale->ScaleToZero(ScaleObj::CallBack(this, [self] {
      // Tested again when the shrink ends: the board may have been opened anew in the meantime and
      // must then stay on.
      if (Sub_ShowInfoDetailSkill* s = self.Get(); s && !s->isShown)
        if (engine::GameObject* b = s->objBoard.Get()) b->SetActive(false);
    }));
  } else if (engine::GameObject* b = objBoard.Get()) {
    b->SetActive(false);
  }
}

// --- the controller ---

engine::Handle<ControlBoardHero> ControlBoardHero::instan;

void ControlBoardHero::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::Herro, this, [] { Sub_BoardHero::OffBoard(); });
  // The shared portraits come from the six buttons, once per run.
  if (Sub_DataHero::lisSprHero.empty()) {
    std::vector<std::shared_ptr<const engine::Sprite>> list;
    for (const auto& h : arrTraBtnHero) {
      BtnChooseHero* b = h.Get();
      engine::SpriteRenderer* sr = b ? b->srThis.Get() : nullptr;
      // A missing button or renderer still takes its place as null, because Portrait finds a hero
      // by position.
      list.push_back(sr ? sr->GetSprite() : nullptr);
    }
    // A list of another length is dropped and the shared one stays empty, so a later board can
    // still fill it.
    if (list.size() == kHeroes) Sub_DataHero::lisSprHero = list;
  }
  if (engine::GameObject* content = objContent.Get(); content && !isBoardOn) content->SetActive(false);
  if (engine::GameObject* dark = objBGDark.Get(); dark && !isBoardOn) dark->SetActive(false);
}

void ControlBoardHero::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ControlBoardHero::Play(const engine::AudioClipPtr& clip) {
  if (clip) Sub_Sound::PlaySoundSingleStatic(clip, true);
}

void ControlBoardHero::PlayNotOk() {
  if (GetAudioClip* clips = GetAudioClip::instan.Get()) Play(clips->clickNotOk);
}

// Switches the level button and the three row buttons together; they are on for an owned hero and
// off for one still for sale.
void ControlBoardHero::SetUpButtons(bool tappable) {
  for (auto* h : {&boxBtnUp, &boxBtnUpDamage, &boxBtnUpSkill1, &boxBtnUpSkill2})
    if (engine::BoxCollider2D* box = h->Get()) box->SetEnabled(tappable);
}

void ControlBoardHero::PutMarker(engine::Handle<engine::GameObject>& marker, int indexHero, float z) {
  engine::GameObject* m = marker.Get();
  if (!m || indexHero < 1 || static_cast<size_t>(indexHero) > arrTraBtnHero.size()) return;
  BtnChooseHero* b = arrTraBtnHero[static_cast<size_t>(indexHero - 1)].Get();
  if (!b) return;
  // One marker is moved from button to button. The parent is changed before the local position,
  // which counts from the new parent.
  m->transform->SetParent(b->transform, false);
  m->transform->SetLocalPosition({0, 0, z});
  m->SetActive(true);
}

void ControlBoardHero::RefreshAll() {
  if (UIBtnStateHero* b = uiBtnState.Get()) b->Refresh();
  if (UILevelHero* l = uiLevel.Get()) l->Show();
  if (UINumberToUp* n = uiNumber.Get()) {
    n->ShowNumber();
    n->ShowRows();
  }
  if (UINameHero* n = uiName.Get()) n->Show();
}

void ControlBoardHero::AppearBoardHero() {
  if (isBoardOn) return;
  isOffing_ = false;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Herro);
  if (engine::GameObject* dark = objBGDark.Get()) dark->SetActive(true);
  if (Notice_BoardHero* n = notice.Get())
    if (engine::GameObject* o = n->objNote.Get()) o->SetActive(false);
  if (!Sub_UISelectBeginPlay::isOffUISelect) {
    Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(idOnOffUISelect);
    // Remembers that this board closed the selection, so OffBoard brings it back only in that
    // case.
    isAutoOffBoardSelect = true;
  }
  if (engine::GameObject* content = objContent.Get()) content->SetActive(true);
  isBoardOn = true;
  if (engine::Settings::GetInt(kKeyBoardHeroOnFirst, -1) == -1) {
    engine::Settings::SetInt(kKeyBoardHeroOnFirst, 1);
    UICommondBoardHero* common = UICommondBoardHero::instan.Get();
    if (common) PutMarker(common->objUsing, Sub_DataHero::GetIndexHeroUse(), -0.03f);
    // -1 stands for no choice, and ChooseBtnHero then takes the full redraw path whichever hero
    // comes in.
    Sub_DataHero::indexHeroChoosed(-1);
    // A change of hero draws every figure in the next step.
    const int use = Sub_DataHero::GetIndexHeroUse();
    // Picks a neighbour of the hero in use: 2 when hero 1 is in use, 3 when it is hero 4. The
    // later call for the hero in use is then a real change. `true` keeps this call from putting
    // the neighbour in use.
    ChooseBtnHero(use == 1 ? 2 : use - 1, true, nullptr);
  }
  for (auto* h : {&moveBoardSelectScript, &moveBoardInfoScript})
    if (MoveObjToPos* m = h->Get()) {
      m->gameObject->SetActive(true);
      m->StartMoveFromPosOrigin(false);
    }
  ChooseBtnHero(Sub_DataHero::GetIndexHeroUse(), false, nullptr);
  if (UICommondBoardHero* common = UICommondBoardHero::instan.Get())
    PutMarker(common->objUsing, Sub_DataHero::GetIndexHeroUse(), -0.03f);
  // When the hero in use was still chosen from last time, ChooseBtnHero above redraws nothing, so
  // the figures are brought up to date here.
  RefreshAll();
}

// The first tap on a hero shows it; a second tap on the same hero puts it in use if it is owned
// and not in use yet. isAppeartBoard switches that second step off. A number outside 1 to 6
// changes nothing.
void ControlBoardHero::ChooseBtnHero(int indexHero, bool isAppeartBoard, std::function<void()> callBackWhenBuyOk) {
  if (indexHero < 1 || indexHero > kHeroes) return;
  // Replaced on each choice, also by null, so a purchase runs the callback of the button chosen
  // last and not that of an earlier one.
  WhenBuyItemOk = std::move(callBackWhenBuyOk);
  if (UISprHero* s = uiSpr.Get()) s->Show(indexHero);
  if (UICommondBoardHero* common = UICommondBoardHero::instan.Get()) PutMarker(common->objChoosed, indexHero, -0.02f);
  if (Sub_DataHero::IsHeroChoosedNew(indexHero) || Sub_DataHero::indexHeroChoosed() == -1) {
    Sub_DataHero::SetIndexHeroChoosed(indexHero);
    RefreshAll();
    if (Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::buy) {
      Play(clipHeroToBuy);
      // Upgrades need an owned hero; FinishBuy turns the buttons on again once this one is bought.
      SetUpButtons(false);
    } else {
      Play(clipChooseHero);
      SetUpButtons(true);
    }
  } else if (!isAppeartBoard && Sub_DataHero::GetTypeStateHero() == TypeStateBtnHero::selectToUse) {
    SetHeroUse(indexHero);
  }
  RunListeners();
}

void ControlBoardHero::SetHeroUse(int indexHero) {
  Play(clipSelectHeroToUse);
  Sub_DataHero::SetIndexHeroUsing(indexHero);
  // The stored hero has changed by now, so the button moves from its select state to the in-use
  // one.
  if (UIBtnStateHero* b = uiBtnState.Get()) b->Refresh();
  if (UICommondBoardHero* common = UICommondBoardHero::instan.Get()) PutMarker(common->objUsing, indexHero, -0.03f);
  RunListeners();
}

void ControlBoardHero::BuyHero(std::function<void()> callBack) {
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  engine::Handle<ControlBoardHero> self(this);
  if (hero == 6) {
    // Hero 6 comes with its offer, granted only on an approved payment.
    InAppPurchase::Buy(kProductHero6, [self, callBack, hero](bool granted) {
      ControlBoardHero* c = self.Get();
      if (!c || !granted) return;
      // The offer itself owns the hero; the board only finishes when it still shows hero 6.
      if (Sub_DataHero::GetIndexHeroChoosed() == hero) c->FinishBuy(callBack);
    });
    return;
  }
  const int price = UIBtnStateHero::PriceOfShownHero();
  // An exact amount is enough: 500 zulon buys at a price of 500. Too little opens the zulon offer
  // and changes nothing.
  if (Data_MoneyGame::GetZulon() < price) {
    PlayNotOk();
    PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
    return;
  }
  // The charge itself can still fail, so the hero is handed over only in the callback, after `ok`.
  Data_MoneyGame::AddZulon(-price, [self, callBack](bool ok) {
    ControlBoardHero* c = self.Get();
    if (!c) return;
    if (!ok) {
      c->PlayNotOk();
      return;
    }
    c->FinishBuy(callBack);
  });
}

void ControlBoardHero::FinishBuy(std::function<void()> callBack) {
  Play(clipBuyHeroOk);
  // Takes no index and so marks the chosen hero, which is why the hero 6 path compares the choice
  // before it comes here. It runs before Refresh, which reads the new state.
  Sub_DataHero::SetHeroIsBuyed();
  if (UIBtnStateHero* b = uiBtnState.Get()) b->Refresh();
  // Two callbacks follow the refresh: the hero button hides its buy marker, then the main button
  // shows its finished state.
  if (WhenBuyItemOk) WhenBuyItemOk();
  if (callBack) callBack();
  Play(clipChooseHero);
  SetUpButtons(true);
}

void ControlBoardHero::UpLevelHero() {
  if (!CheckLevelHeroMax::IsCanUpLevel(Sub_DataHero::GetLevelHero())) {
    PlayNotOk();
    return;
  }
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  // Only the missing part is paid: with 120 to reach and 30 on the hero, 90 leave the player's
  // exp. It is read before UplevelHero, because the need belongs to the level being left.
  const int need = Sub_DataHero::GetIntityHero().expToUp - hero.GetExpCurrent();
  if (Data_MapExpStar::GetExp() < need) {
    PlayNotOk();
    PlayerNeed::PNeed(TypePlayerNeed::moreExp);
    return;
  }
  Data_MapExpStar::AddExp(-need);
  Sub_DataHero::UplevelHero();
  hero.SetExpCurrent(0);
  engine::Handle<ControlBoardHero> self(this);
  if (UILevelHero* l = uiLevel.Get()) {
    // Show() must not run ahead of this: the fill takes the old need from the exp label and calls
    // Show() itself when it is done.
    l->ShowAnimated([self] {
      if (ControlBoardHero* c = self.Get())
        if (UISprHero* s = c->uiSpr.Get()) s->Flash();
    });
  }
  if (UINumberToUp* n = uiNumber.Get()) n->ShowNumber();
  Play(clipUpLevelAllOk);
  RunListeners();
}

void ControlBoardHero::UpRow(int row) {
  const int level = row == 0   ? Sub_DataHero::GetLevelDamageHero()
                    : row == 1 ? Sub_DataHero::GetLevelDamageSkill1()
                               : Sub_DataHero::GetLevelDamageSkill2();
  const bool below = row == 0   ? CheckLevelHeroMax::IsCanUpDamage(level)
                     : row == 1 ? CheckLevelHeroMax::IsCanUpLevelSkill1(level)
                                : CheckLevelHeroMax::IsCanUpLevelSkill2(level);
  // Both a point to spend and a row below its own cap are needed. The test comes before anything
  // is stored, so a refusal costs no point.
  if (!Sub_DataHero::IsCanUpLevelNumberDamage() || !below) {
    PlayNotOk();
    return;
  }
  Play(clipUpNumberOk);
  Sub_DataHero::AddNumberToUpDate(-1);
  if (row == 0) Sub_DataHero::UplevelDamageHero();
  if (row == 1) Sub_DataHero::UplevelDamageSkill1();
  if (row == 2) Sub_DataHero::UplevelDamageSkill2();
  if (UINumberToUp* n = uiNumber.Get()) {
    n->ShowRow(row);
    n->ShowNumber();
  }
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  // The effects are listed by hero, so hero 3 uses entry 2; a hero without an entry is upgraded
  // with no effect.
  if (hero >= 1 && static_cast<size_t>(hero) <= arrEfxUp.size())
    if (EfxUpHeroOnBoard* efx = arrEfxUp[static_cast<size_t>(hero - 1)].Get()) efx->Fire(row, "isUpOk");
}

void ControlBoardHero::UpLevelDamageHero() { UpRow(0); }
void ControlBoardHero::UpLevelSkill1() { UpRow(1); }
void ControlBoardHero::UpLevelSkill2() { UpRow(2); }

void ControlBoardHero::ResetNumberLevel() {
  const bool any = Sub_DataHero::GetLevelDamageHero() > 0 || Sub_DataHero::GetLevelDamageSkill1() > 0 ||
                   Sub_DataHero::GetLevelDamageSkill2() > 0;
  if (any) {
    Play(clipResetOk);
  } else {
    PlayNotOk();
  }
  // Runs whether or not a row was raised; with nothing to reset only the sound differs.
  Sub_DataHero::ResetNumberToUpDate();
  if (UINumberToUp* n = uiNumber.Get()) {
    n->ShowNumber();
    n->ShowRows();
  }
  const int hero = Sub_DataHero::GetIndexHeroChoosed();
  if (hero >= 1 && static_cast<size_t>(hero) <= arrEfxUp.size())
    if (EfxUpHeroOnBoard* efx = arrEfxUp[static_cast<size_t>(hero - 1)].Get())
      for (int row = 0; row < 3; ++row) efx->Fire(row, "isResetOk");
}

void ControlBoardHero::OffBoard() {
  if (!isBoardOn || isOffing_) return;
  isOffing_ = true;
  Play(clipOffBoardHero);
  // The portrait flies out only when the hero shown is the one in use, so looking at another hero
  // and closing does not suggest a change.
  if (Sub_DataHero::GetIndexHeroChoosed() == Sub_DataHero::GetIndexHeroUse())
    if (EfxSprIconHeroMoveWhenOffBoard* fly = efxIconFly.Get()) fly->Fly();
  if (engine::GameObject* dark = objBGDark.Get()) dark->SetActive(false);
  slidesEnded_ = 0;
  engine::Handle<ControlBoardHero> self(this);
  int slides = 0;
  for (auto* h : {&moveBoardSelectScript, &moveBoardInfoScript}) {
    MoveObjToPos* m = h->Get();
    if (!m) continue;
    ++slides;
    m->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self, slides](engine::GameObject&) {
                                        ControlBoardHero* c = self.Get();
                                        if (!c) return;
                                        // The content goes off once both panels are out, unless the board opened again.
                                        if (++c->slidesEnded_ >= 2 && !c->isBoardOn)
                                          if (engine::GameObject* content = c->objContent.Get())
                                            content->SetActive(false);
                                        (void)slides;
                                      }));
  }
  // With no panel to slide no callback will come, so the content is switched off here.
  if (slides == 0)
    if (engine::GameObject* content = objContent.Get()) content->SetActive(false);
  // Cleared at once and not when the slides end: an opening during the slides sets it to true
  // again, and the late callbacks then leave the content on.
  isBoardOn = false;
  isOffing_ = false;
  ControlClickPobup::OffPobup();
  if (isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = false;
  }
  // Pictures registered through Sub_BoardHero are drawn once more, as the hero in use may have
  // changed while the board was open.
  RunListeners();
}

}  // namespace game::BoardHero

namespace game {

// Sub_BoardHero lets other code use the board without holding it. With no controller in the scene
// opening logs a warning, closing does nothing and IsBoardOn answers false.
void Sub_BoardHero::AppearBoardHero() {
  if (BoardHero::ControlBoardHero* c = BoardHero::ControlBoardHero::instan.Get()) {
    c->AppearBoardHero();
  } else {
    engine::Log::Warning("There is no hero board in this scene");
  }
}

void Sub_BoardHero::OffBoard() {
  if (BoardHero::ControlBoardHero* c = BoardHero::ControlBoardHero::instan.Get()) c->OffBoard();
}

bool Sub_BoardHero::IsBoardOn() {
  BoardHero::ControlBoardHero* c = BoardHero::ControlBoardHero::instan.Get();
  return c && c->isBoardOn;
}

void Sub_BoardHero::SetActionWhenChooseNewHeroUse(const engine::Object* owner, std::function<void()> callBack) {
  // The controller sets `instan` in its Awake, so listeners have to register after that, as
  // ChangeSprHeroUse does in Start.
  if (BoardHero::ControlBoardHero* c = BoardHero::ControlBoardHero::instan.Get())
    c->WhenSetHeroNewChoosedOnBoardHero.Add(owner, std::move(callBack));
}

}  // namespace game
