/*
 * Runs the reload covers of the hero buttons and counts the skills' charges. A cast or a gained
 * charge starts a reload routine; its finish hides the cover, adds a charge through the shared
 * control and opens the button. Adding a charge below the limit starts the next reload, so the
 * chain feeds itself until the skill is full. The hero's death covers the skill buttons and uses
 * the move button's reload as the wait before the callback runs. Hero times and heart are read
 * from the current hero.
 */
#include "game/heroes/buttons/BtnHeroControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Sub_Hero.h"

namespace game {

engine::Handle<BtnHeroControl> BtnHeroControl::instan;
engine::Handle<EfxObjChoosedSkill1> EfxObjChoosedSkill1::instan;

namespace {

bool IsSkill(TypeBtnHero type) { return type == TypeBtnHero::skill1 || type == TypeBtnHero::skill2; }

}  // namespace

void LoadToBtnCanUse::Load(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack) {
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  gameObject->SetActive(true);
  // One reload at a time per overlay: the running one is stopped, and the callback it carried is
  // then not called.
  if (loadCor_.IsRunning()) StopRoutine(loadCor_);
  loadCor_ = StartRoutine(LoadIE(timeLoad, typeBtn, std::move(callBack)));
}

// Takes the fraction of the reload still left and limits it to 0..1; only the width changes.
void LoadToBtnCanUse::SetFill(float left) {
  if (engine::Transform* fill = traFill.Get()) {
    const engine::Vector3 s = fill->LocalScale();
    fill->SetLocalScale({std::clamp(left, 0.0f, 1.0f), s.y, s.z});
  }
}

engine::Routine LoadToBtnCanUse::LoadIE(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack) {
  // A skill that acts over time holds the reload while it acts; the cover grows with it.
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  // The move button has no acting time, so it goes straight to the reload.
  const float acting = !hero                             ? 0.0f
                       : typeBtn == TypeBtnHero::skill1 ? hero->GetTimeAttackSkill1()
                       : typeBtn == TypeBtnHero::skill2 ? hero->GetTimeAttackSkill2()
                                                        : 0.0f;
  if (acting > 0.1f) {
    co_await engine::WaitForSecondsRealtime(kWaitProgress);
    while (true) {
      // Fetched again on each pass, since the hero may be gone after a wait; that reads as
      // progress 0 and ends the hold.
      hero = Sub_Hero::instan.Get();
      const float t = hero ? hero->GetTimeSkillAttack() : 0.0f;
      // Progress lies between 0 and 1 while the skill acts. Zero means it is not acting and a
      // value practically at 1 means it is done; either lets the reload begin.
      if (t <= 0.0f || t > 0.999999f) break;
      const engine::Vector3 s = transform->LocalScale();
      transform->SetLocalScale({t, 1.0f, s.z});
      co_await engine::NextFrame();
    }
  }
  // The hold may stop at any width, so the cover is set back to full before the reload counts
  // down.
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  // The reload runs on game time, so a pause freezes it and double speed halves it; the
  // label reads 1% to 99% on the way.
  float elapsed = 0.0f;
  // The percentage is never below 1, so -1 makes the first pass write the label.
  int shown = -1;
  // A time of zero or less skips the loop and finishes directly.
  while (timeLoad > 0.0f && elapsed < timeLoad) {
    // The share left, which sets the cover's width, while the label shows the share done. At 2 of
    // 8 seconds, step is 0.75 and the label reads 25%.
    const float step = 1.0f - elapsed / timeLoad;
    const int percent = std::clamp(static_cast<int>(100.0f - step * 100.0f), 1, 99);
    // A label is rewritten only when its figure changes: each write fits the text again.
    if (TextInObj* label = texPercentLoad.Get(); label && percent != shown) {
      label->SetTex(std::to_string(percent) + "%");
      shown = percent;
    }
    SetFill(step);
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  LoadFinish(typeBtn, std::move(callBack));
}

void LoadToBtnCanUse::LoadFinish(TypeBtnHero typeBtn, std::function<void()> callBack) {
  // Hiding must come before the charge is added: a charge below the limit calls Load on this same
  // overlay, which shows it again for the next reload. Hidden afterwards, that reload would run
  // unseen.
  gameObject->SetActive(false);
  if (TextInObj* label = texPercentLoad.Get()) label->SetTex("");
  SetFill(1.0f);
  if (IsSkill(typeBtn)) {
    if (clipLoadSkillFinish) Sub_Sound::PlaySoundSingleStatic(clipLoadSkillFinish, true);
    if (BtnHeroControl* control = BtnHeroControl::instan.Get())
      control->AddIndexAttackSkill(typeBtn == TypeBtnHero::skill1 ? TypeSkillHero::skill1 : TypeSkillHero::skill2, 1);
  }
  // The button opens even when the next reload has just begun, because there is now a charge to
  // spend.
  OnOffBox(true);
  if (callBack) callBack();
}

void LoadToBtnCanUse::SetOnOffLoad(bool on) { gameObject->SetActive(on); }

void LoadToBtnCanUse::OnOffBox(bool on) {
  if (engine::Collider2D* box = boxBtn.Get()) box->SetEnabled(on);
}

void LoadToBtnCanUse::SetOnLoadWhenHeroDie() {
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  gameObject->SetActive(true);
}

void EfxObjChoosedSkill1::Awake() {
  // The first object to register keeps the handle; later ones leave it alone.
  if (!instan) instan = this;
}

void EfxObjChoosedSkill1::Start() {
  // Tried again in case the handle has become free since Awake.
  if (!instan) instan = this;
  // Shown only while a drop skill aims.
  if (instan.Get() == this) gameObject->SetActive(false);
}

void EfxObjChoosedSkill1::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnHeroControl::Awake() {
  if (!instan) instan = this;
  if (const engine::Transform* bar = traHeartHero.Get()) scaleDefault = bar->LocalScale().x;
}

void BtnHeroControl::Start() {
  if (const engine::Transform* bar = traHeartHero.Get()) scaleDefault = bar->LocalScale().x;
  for (TextInObj* label : {texNumberSkill1.Get(), texNumberSkill2.Get()})
    if (label) label->SetTex("");
  // The heart at this moment counts as a full bar in ScaleHeart; without a hero the default of 1
  // stays.
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hearDefault = hero->GetHeart();
  // All four buttons go off first, then SetUpSkill switches on the one that fits each skill's
  // click kind.
  for (auto* buttons : {&arrBtnSkill1, &arrBtnSkill2})
    for (const engine::Handle<engine::GameObject>& b : *buttons)
      if (engine::GameObject* obj = b.Get()) obj->SetActive(false);
  // Has to run before the steps below, because it may replace the skill overlays with those of the
  // chosen buttons, and these are the ones to hide and to take the darkening from.
  SetUpSkill(TypeSkillHero::skill1);
  SetUpSkill(TypeSkillHero::skill2);
  for (LoadToBtnCanUse* overlay : {loadBtnNormalScript.Get(), loadSkill1Script.Get(), loadSkill2Script.Get()})
    if (overlay) overlay->gameObject->SetActive(false);
  if (!srLoadSkill1)
    if (LoadToBtnCanUse* o = loadSkill1Script.Get()) srLoadSkill1 = o->srLoad;
  if (!srLoadSkill2)
    if (LoadToBtnCanUse* o = loadSkill2Script.Get()) srLoadSkill2 = o->srLoad;
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  // The limit is set before the first charge, as AddIndexAttackSkill ignores a skill whose limit
  // is 0. With a limit of 3 the first charge also starts a reload; with a limit of 1 the skill is
  // already full.
  numberMaxSkill1 = hero ? hero->GetNumberMaxSkill(TypeSkillHero::skill1) : 0;
  if (numberMaxSkill1 > 0) AddIndexAttackSkill(TypeSkillHero::skill1, 1);
  numberMaxSkill2 = hero ? hero->GetNumberMaxSkill(TypeSkillHero::skill2) : 0;
  if (numberMaxSkill2 > 0) AddIndexAttackSkill(TypeSkillHero::skill2, 1);
}

void BtnHeroControl::SetUpSkill(TypeSkillHero skill) {
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  const bool first = skill == TypeSkillHero::skill1;
  // Without a hero both skills get their tap button.
  TypeClickSkill click = TypeClickSkill::oneClickUse;
  if (hero) click = first ? hero->GetTypeClickBtnSkill1() : hero->GetTypeClickBtnSkill2();
  const auto& buttons = first ? arrBtnSkill1 : arrBtnSkill2;
  engine::GameObject* button = buttons[click == TypeClickSkill::twoClickUse ? 1 : 0].Get();
  if (!button) return;
  if (BtnHeroOnToPlay* b = button->GetComponent<BtnHeroOnToPlay>()) (first ? loadSkill1Script : loadSkill2Script) = b->loadScript;
  button->SetActive(true);
}

void BtnHeroControl::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

// With a limit of 3, a gain from 1 to 2 starts another reload and a gain from 2 to 3 does not.
// Spending, a negative numberAdd, changes the count and the display but starts no reload here.
void BtnHeroControl::AddIndexAttackSkill(TypeSkillHero typeSkill, int numberAdd) {
  const bool second = typeSkill == TypeSkillHero::skill2;
  const int limit = second ? numberMaxSkill2 : numberMaxSkill1;
  if (limit <= 0) return;
  int& number = second ? numberAttackSkil2 : numberAttackSkil1;
  number += numberAdd;
  if (numberAdd > 0 && number < limit) {
    const Sub_Hero* hero = Sub_Hero::instan.Get();
    LoadToBtnCanUse* overlay = (second ? loadSkill2Script : loadSkill1Script).Get();
    const float timeLoad = !hero ? 0.0f : second ? hero->GetTimeLoadSkill2() : hero->GetTimeLoadSkill1();
    if (overlay) overlay->Load(timeLoad, second ? TypeBtnHero::skill2 : TypeBtnHero::skill1, nullptr);
  }
  DisplayNumber();
}

int BtnHeroControl::GetIndexAttackSkill(TypeSkillHero typeSkill) const {
  return typeSkill == TypeSkillHero::skill1 ? numberAttackSkil1 : numberAttackSkil2;
}

void BtnHeroControl::DisplayNumber() {
  const struct {
    int number;
    engine::SpriteRenderer* sr;
    TextInObj* label;
  } skills[] = {{numberAttackSkil1, srLoadSkill1.Get(), texNumberSkill1.Get()},
                {numberAttackSkil2, srLoadSkill2.Get(), texNumberSkill2.Get()}};
  for (const auto& s : skills) {
    // The darkening shows at zero charges. A skill that keeps no charges stays at 0, so its
    // darkening remains on and its number blank.
    if (s.sr) s.sr->gameObject->SetActive(s.number <= 0);
    if (s.label) s.label->SetTex(s.number <= 0 ? "" : std::to_string(s.number));
  }
}

void BtnHeroControl::LoadSkill1() {
  LoadToBtnCanUse* overlay = loadSkill1Script.Get();
  if (!overlay) return;
  // A skill that keeps no charges has a count of 0, so every cast shuts its button until the
  // reload ends. With charges left the button stays usable during the reload.
  if (numberAttackSkil1 <= 0) overlay->OnOffBox(false);
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  overlay->Load(hero ? hero->GetTimeLoadSkill1() : 0.0f, TypeBtnHero::skill1, nullptr);
}

void BtnHeroControl::LoadSkill2() {
  LoadToBtnCanUse* overlay = loadSkill2Script.Get();
  if (!overlay) return;
  if (numberAttackSkil2 <= 0) overlay->OnOffBox(false);
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  overlay->Load(hero ? hero->GetTimeLoadSkill2() : 0.0f, TypeBtnHero::skill2, nullptr);
}

void BtnHeroControl::OpenSkill1() {
  // Uses the ordinary finish, so the sound, the charge and the opened button come as they do when
  // the time runs out.
  if (LoadToBtnCanUse* overlay = loadSkill1Script.Get()) overlay->LoadFinish(TypeBtnHero::skill1, nullptr);
}

void BtnHeroControl::OpenSkill2() {
  if (LoadToBtnCanUse* overlay = loadSkill2Script.Get()) overlay->LoadFinish(TypeBtnHero::skill2, nullptr);
}

void BtnHeroControl::LoadWhenDie(std::function<void()> callBack) {
  // The skill covers get no reload here, and the finish of the move button's reload opens only the
  // move button.
  for (LoadToBtnCanUse* overlay : {loadSkill1Script.Get(), loadSkill2Script.Get()}) {
    if (!overlay) continue;
    overlay->SetOnLoadWhenHeroDie();
    overlay->OnOffBox(false);
  }
  LoadToBtnCanUse* move = loadBtnNormalScript.Get();
  if (!move) {
    // No overlay to wait on: the hero comes back at once.
    if (callBack) callBack();
    return;
  }
  // The normal type means no skill to wait for and no charge at the end, just the timed wait and
  // then the callback.
  move->Load(timeLoadWhenHeroDie, TypeBtnHero::normal, std::move(callBack));
}

void BtnHeroControl::ScaleHeart() {
  engine::Transform* bar = traHeartHero.Get();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!bar || !hero || hearDefault <= 0.0f) return;
  const engine::Vector3 s = bar->LocalScale();
  // A heart below zero gives an empty bar, not a mirrored one. With scaleDefault 0.8 and 50 of 200
  // heart, x becomes 0.2.
  bar->SetLocalScale({scaleDefault * std::max(hero->GetHeart(), 0.0f) / hearDefault, s.y, 0.0f});
}

}  // namespace game
