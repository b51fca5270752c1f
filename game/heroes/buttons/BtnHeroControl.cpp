#include "game/heroes/buttons/BtnHeroControl.h"

#include <algorithm>
#include <string>

#include "game/heroes/Sub_Hero.h"

namespace game {

engine::Handle<BtnHeroControl> BtnHeroControl::instan;

void LoadToBtnCanUse::Load(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack) {
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  gameObject->SetActive(true);
  if (loadCor_.IsRunning()) StopRoutine(loadCor_);
  loadCor_ = StartRoutine(LoadIE(timeLoad, typeBtn, std::move(callBack)));
}

engine::Routine LoadToBtnCanUse::LoadIE(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack) {
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  float step = 1.0f;
  // A reload time of 0 or less ends at the first step.
  const float speed = timeLoad > 0.0f ? 0.01f / timeLoad : 1.0f;
  while (true) {
    step -= speed;
    if (TextInObj* label = texPercentLoad.Get())
      label->SetTex(std::to_string(static_cast<int>(100.0f - step * 100.0f)) + "%");
    const engine::Vector3 s = transform->LocalScale();
    transform->SetLocalScale({std::max(step, 0.0f), s.y, s.z});
    co_await engine::WaitForSeconds(0.01f);
    if (step <= 0.01f) break;
  }
  LoadFinish(typeBtn, std::move(callBack));
}

void LoadToBtnCanUse::LoadFinish(TypeBtnHero /*typeBtn*/, std::function<void()> callBack) {
  if (engine::Collider2D* box = boxBtn.Get()) box->SetEnabled(true);
  gameObject->SetActive(false);
  if (callBack) callBack();
}

void LoadToBtnCanUse::SetOnLoadWhenHeroDie() {
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  gameObject->SetActive(true);
}

void BtnHeroControl::Awake() {
  if (!instan) instan = this;
  if (const engine::Transform* bar = traHeartHero.Get()) scaleDefault = bar->LocalScale().x;
}

void BtnHeroControl::Start() {
  if (const engine::Transform* bar = traHeartHero.Get()) scaleDefault = bar->LocalScale().x;
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hearDefault = hero->GetHeart();
  for (LoadToBtnCanUse* overlay : {loadBtnNormalScript.Get(), loadSkill1Script.Get(), loadSkill2Script.Get()})
    if (overlay) overlay->gameObject->SetActive(false);
}

void BtnHeroControl::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnHeroControl::LoadWhenDie(std::function<void()> callBack) {
  for (LoadToBtnCanUse* overlay : {loadSkill1Script.Get(), loadSkill2Script.Get()}) {
    if (!overlay) continue;
    overlay->SetOnLoadWhenHeroDie();
    if (engine::Collider2D* box = overlay->boxBtn.Get()) box->SetEnabled(false);
  }
  LoadToBtnCanUse* move = loadBtnNormalScript.Get();
  if (!move) {
    // No overlay to wait on: the hero comes back at once.
    if (callBack) callBack();
    return;
  }
  move->Load(timeLoadWhenHeroDie, TypeBtnHero::normal, std::move(callBack));
}

void BtnHeroControl::OpenSkill1() {
  if (LoadToBtnCanUse* overlay = loadSkill1Script.Get()) overlay->LoadFinish(TypeBtnHero::skill1, nullptr);
}

void BtnHeroControl::OpenSkill2() {
  if (LoadToBtnCanUse* overlay = loadSkill2Script.Get()) overlay->LoadFinish(TypeBtnHero::skill2, nullptr);
}

void BtnHeroControl::ScaleHeart() {
  engine::Transform* bar = traHeartHero.Get();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!bar || !hero || hearDefault <= 0.0f) return;
  const engine::Vector3 s = bar->LocalScale();
  bar->SetLocalScale({scaleDefault * std::max(hero->GetHeart(), 0.0f) / hearDefault, s.y, s.z});
}

}  // namespace game
