/*
 * Keeps the battle hero's hit points and answers questions from its static level record. Changes
 * made through AddHeart respect isAction and end in AddHeartAuto, which applies the damage refusal
 * and the limits. FixHeart prices the missing hit points, takes the money and heals through
 * AddHeart.
 */
#include "game/heroes/battle/DataHeroInObj.h"

#include <algorithm>
#include <cmath>

#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/startup/Test_Morvane3.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/data/Sub_DataHero.h"

namespace game {

engine::Handle<DataHeroInObj> DataHeroInObj::instan;
IntityHero DataHeroInObj::intityHero;

void DataHeroInObj::Awake() {
  // The first live component stays the shared instance, and OnDestroy clears it only if it is that
  // one.
  if (!instan) instan = this;
  intityHero = Sub_DataHero::GetIntityHero(indexHerro);
}

void DataHeroInObj::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

float DataHeroInObj::GetDamage() const {
  return Data_Hero_Parent::RoundDamage(intityHero.damageNormal * Test_Morvane3::rateDamageHero);
}

float DataHeroInObj::GetDamageSkill1() const {
  return Data_Hero_Parent::RoundDamage(intityHero.skill1.damageSkill * Test_Morvane3::rateDamageSkill);
}

float DataHeroInObj::GetDamageSkill2() const {
  return Data_Hero_Parent::RoundDamage(intityHero.skill2.damageSkill * Test_Morvane3::rateDamageSkill);
}

int DataHeroInObj::GetNumberMaxSkill(TypeSkillHero type) const {
  // Any type other than skill1 reads skill 2's record; the two getters below choose the same way.
  return type == TypeSkillHero::skill1 ? intityHero.skill1.numberAttackMax : intityHero.skill2.numberAttackMax;
}

float DataHeroInObj::GetRangerSkill(TypeSkillHero type) const {
  return type == TypeSkillHero::skill1 ? intityHero.skill1.ranger : intityHero.skill2.ranger;
}

bool DataHeroInObj::IsCheckPutLand(TypeGetDamage type) const {
  return type == TypeGetDamage::damageSkill1 ? intityHero.skill1.isCheckPutOnLand : intityHero.skill2.isCheckPutOnLand;
}

// kHeartNotSet stands for a full hero, so the first change in AddHeartAuto starts from the
// record's hit points and not from -10000.
float DataHeroInObj::GetHeart() const { return heart == kHeartNotSet ? intityHero.heart : heart; }

void DataHeroInObj::SetHeartDefault() {
  heart = GetHeartDefault();
  deleHeartWhenAttacked.Invoke();
}

void DataHeroInObj::AddHeart(float amount) {
  // A NaN or infinite amount is dropped before it can reach the stored hit points or the
  // listeners.
  if (!std::isfinite(amount)) return;
  if (isAction) AddHeartAuto(amount);
  if (amount <= 0.0f) deleHeartWhenAttacked.Invoke();
}

void DataHeroInObj::AddHeartAuto(float amount) {
  if (!std::isfinite(amount)) return;
  if (amount < 0.0f) {
    const Sub_Hero* hero = Sub_Hero::instan.Get();
    // Only damage is refused here; healing goes through in either state.
    if (hero && (!hero->isCanAttacked || hero->isNotMinusHeart)) return;
  }
  // With 100 as full, 95 plus 10 stops at 100, and 3 minus 10 stops at 0.
  heart = std::min(std::max(GetHeart() + amount, 0.0f), GetHeartDefault());
}

int DataHeroInObj::GetMoneyFixFullHeart() const {
  const float missing = std::max(GetHeartToFull(), 0.0f);
  // 0.125 is one coin per 8 hit points, and the cast drops the fraction: 100 missing gives 12.5,
  // so 12 coins.
  return static_cast<int>(missing * 0.125f);
}

int DataHeroInObj::GetMoneyToFixHeart() const { return std::min(Data_MoneyGame::GetMoney(), GetMoneyFixFullHeart()); }

void DataHeroInObj::FixHeart(const std::function<void(bool)>& callBack) {
  const auto answer = [&](bool ok) {
    if (callBack) callBack(ok);
  };
  // While a skill has the hero the heal would be dropped: nothing is sold.
  if (GetHeart() >= GetHeartDefault() || !isAction) {
    answer(false);
    return;
  }
  const int cost = GetMoneyFixFullHeart();
  const int money = std::max(Data_MoneyGame::GetMoney(), 0);
  // Taken before any payment as the full gap, and cut down only when the money falls short. With
  // 100 missing and a cost of 12, a player with 12 coins pays 12 and heals 100, while one with 5
  // pays all 5 and heals 40.
  float heal = GetHeartToFull();
  if (money < cost) {
    Sub_GamePlay::AddMoneyControlStatic(-money, nullptr);
    heal = static_cast<float>(GetHeartFromMoney(money));
  } else {
    Sub_GamePlay::AddMoneyControlStatic(-cost, nullptr);
  }
  AddHeart(heal);
  answer(true);
}

}  // namespace game
