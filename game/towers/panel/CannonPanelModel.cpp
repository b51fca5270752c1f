/*
 * Turns a tower's runtime state and the money at hand into the texts, bar fractions and label
 * states of the panel, without touching a label or bar itself. Build returns a new set of figures,
 * while Fill overwrites one the caller keeps. Fill assigns every figure on each path, so nothing
 * of an earlier tower survives in a reused set; a new figure has to keep to that.
 */
#include "game/towers/panel/CannonPanelModel.h"

#include <algorithm>
#include <cstdio>

#include "game/presentation/text/Tex.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

std::string CannonPanelModel::Number(float value) {
  char buf[32];
  // Seven significant digits hide the rounding error of a float: 0.9f is really 0.89999998, yet
  // prints as 0.9.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

std::string CannonPanelModel::SpecialSuffix(int kind) {
  switch (kind) {
    case 1:
    case 6:
      return Tex::Laze();
    case 3:
      return Tex::X2();
    case 4:
      return Tex::ExplosiveSpread();
    case 5:
      return Tex::Burn();
    default:
      return "";
  }
}

std::string CannonPanelModel::XDamageText(Cannon_Data_InObj& data) {
  return Tex::XDamage() + ": " + Number(data.GetXDamageHellFire());
}

int CannonPanelModel::PercentToGo(float progress) {
  // The upper clamp keeps a just started upgrade at 99, and the lower one gives 0 once progress
  // passes 1. Progress 0.25 leaves 0.75 and gives 75.
  const float rest = std::clamp(1.0f - progress, 0.0f, 0.99f);
  return static_cast<int>(100.0f * rest);
}

CannonPanelFigures CannonPanelModel::Build(Cannon_Data_InObj& data, int money, bool isFirstInstall) {
  CannonPanelFigures f;
  Fill(f, data, money, isFirstInstall);
  return f;
}

void CannonPanelModel::Fill(CannonPanelFigures& f, Cannon_Data_InObj& data, int money, bool isFirstInstall) {
  f.isChangePosition = data.isChangePosition;
  f.sell = Tex::Sell() + " +" + std::to_string(data.GetMoneySell()) + "$";
  f.mode = data.GetTypeTargetAttack();
  f.levelNormal = data.GetLevelCannon();
  f.levelPro = isFirstInstall ? 0 : data.GetLevelProCannon();
  f.upBar = data.timeUpLevel;

  // The order of the tests matters: a tower at its maximum shows no price, an idle one shows the
  // upgrade's price, and a running upgrade shows either the price to finish now or, when the money
  // falls short, the percent left.
  if (data.CheckLevelMax(-1)) {
    f.upLevel = Tex::LevelMax();
    f.upLevelState = PanelLabelState::dark;
  } else if (!data.GetIsUpLeveling()) {
    const int price = data.GetMoneyUpLevel();
    f.upLevel = Tex::UpLevel() + " - " + std::to_string(price) + "$";
    f.upLevelState = money >= price ? PanelLabelState::canChoose : PanelLabelState::dark;
  } else if (const int upNow = data.GetMoneyUpNow(); money >= upNow) {
    f.upLevel = Tex::UpNow() + " - " + std::to_string(upNow) + "$";
    f.upLevelState = PanelLabelState::canChoose;
  } else {
    f.upLevel = Tex::PercentUp() + ": " + std::to_string(PercentToGo(data.timeUpLevel)) + "%";
    f.upLevelState = PanelLabelState::dark;
  }

  const int up = data.GetLevelCannonUp();
  f.damage = Number(data.GetDamage(-1));
  f.ranger = Number(data.GetRangerShort(-1));
  f.speed = Number(data.GetSpeedGun(-1));
  f.rangerUp = Number(data.GetRangerShort(up));
  f.speedUp = Number(data.GetSpeedGun(up));
  f.damageUp = Number(data.GetDamage(up));
  if (up >= 3) {
    const std::string suffix = SpecialSuffix(data.indexCannonToGetData);
    // The test keeps a lone plus sign off the figure when the kind has no suffix.
    if (!suffix.empty()) f.damageUp += "+" + suffix;
  }

  f.isHellfiring = data.isHellfiring;
  if (data.GetLevelCannon() == 0) {
    f.hellFire = Tex::HellFire();
    f.hellFireBar = 0.0f;
    f.hellFireState = PanelLabelState::notChoose;
    f.factorColour = PanelFactorColour::keep;
  } else if (data.TimeHoldHellFire > 1.0f) {
    f.hellFireBar = data.TimeHoldHellFire / 100.0f;
    f.hellFire = Tex::HellFiring();
    f.hellFireState = PanelLabelState::notChoose;
    f.factorColour = PanelFactorColour::hellfire;
  } else {
    f.factorColour = PanelFactorColour::normal;
    // Either the click flag or enough charge makes the button ready; a charge of 45 without the
    // flag shows 45% and an empty bar.
    if (!data.isCanClickHellfire && data.GetPersentHellFire() < kChargedPercent) {
      f.hellFireBar = 0.0f;
      f.hellFire = Tex::HellFire() + " " + Number(data.GetPersentHellFire()) + "%";
      f.hellFireState = PanelLabelState::notChoose;
    } else {
      f.hellFireBar = 1.0f;
      f.hellFire = Tex::HellFire();
      f.hellFireState = PanelLabelState::canChoose;
    }
  }
  f.isAutoHellFire = data.GetIsAutoHellFire();

  // The label shows the smaller of the full repair price and the money: price 50 with money 30
  // gives 30. Negative money counts as 0, and below 1 the plain label stands instead.
  const int fix = std::min(data.GetMoneyToFixFullHeart(), std::max(money, 0));
  f.fixHeart = fix < 1 ? Tex::FixHeart() : "  -" + std::to_string(fix) + "$";
  const float hp = data.GetHeart();
  const float maxHp = data.GetHeartDefault();
  // An hp of 1 or less shows as empty, and the second test prevents a division by zero. An hp of
  // 30 out of 120 gives 0.25.
  f.hpBar = (hp <= 1.0f || maxHp <= 0.0f) ? 0.0f : hp / maxHp;

  const TypeTerrain def = data.GetTypeTerrainDefault();
  const TypeTerrain now = data.GetTypeTerrain(false);
  f.fly = {def.isFly, now.isFly};
  f.land = {def.isLand, now.isLand};
  f.sea = {def.isSea, now.isSea};
}

}  // namespace game::Cannon
