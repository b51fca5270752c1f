/*
 * Checks the texts, bars and label states the tower panel shows, worked out from a tower's data
 * and the player's money. The tests place a tower, set its fields by hand and build the figures
 * again after each change, without running frames in between, so the tower's own updates do not
 * disturb the state under test. Money matters to the figures themselves: it decides whether a
 * label is lit, which upgrade text appears and how large a repair is offered.
 */
#include "game/towers/panel/CannonPanelModel.h"

#include <string>

#include "TowerBattleWorld.h"
#include "engine/core/GameObject.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/panel/Cannon_UI_Button_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using namespace game::Cannon;

namespace {

class CannonPanelModelTest : public TowerBattleWorld {
 protected:
  Cannon_Data_InObj* Tower(int kind) { return Place(kind)->GetComponent<Cannon_Data_InObj>(); }
  static CannonPanelFigures Figures(Cannon_Data_InObj* d, int money) {
    // The last argument is the first-install form, which shows the permanent level as 0; it stays
    // off except in the test for it.
    return CannonPanelModel::Build(*d, money, false);
  }
};

TEST_F(CannonPanelModelTest, NumbersInGeneralFormat) {
  const struct {
    float v;
    // The shortest text that reads well: 2.26 without the float's trailing digits, and 1234567
    // written out, where the usual six-digit format would turn to an exponent.
    const char* text;
  } rows[] = {{60.0f, "60"}, {0.9f, "0.9"}, {2.26f, "2.26"}, {1234567.0f, "1234567"}, {0.25f, "0.25"}, {0.0f, "0"}};
  for (const auto& row : rows) EXPECT_EQ(CannonPanelModel::Number(row.v), row.text) << row.text;
}

TEST_F(CannonPanelModelTest, TheUpgradeLabelByState) {
  Cannon_Data_InObj* d = Tower(1);
  const int price = d->GetMoneyUpLevel();
  // Exactly the price is enough; one less turns the label dark but keeps its text.
  CannonPanelFigures f = Figures(d, price);
  EXPECT_EQ(f.upLevel, "Level Up - " + std::to_string(price) + "$");
  EXPECT_EQ(f.upLevelState, PanelLabelState::canChoose);
  f = Figures(d, price - 1);
  EXPECT_EQ(f.upLevelState, PanelLabelState::dark);

  d->isUpLeveling = true;
  // The share of the upgrade still to go. The bar shows it as it is, while the text shows the part
  // done: 1 - 0.4 gives 60%.
  d->timeUpLevel = 0.4f;
  const int upNow = d->GetMoneyUpNow();
  f = Figures(d, upNow);
  EXPECT_EQ(f.upLevel, "Up Now - " + std::to_string(upNow) + "$");
  EXPECT_EQ(f.upLevelState, PanelLabelState::canChoose);
  EXPECT_FLOAT_EQ(f.upBar, 0.4f);
  // One short of the price for finishing now, so the label falls back to the progress.
  f = Figures(d, upNow - 1);
  EXPECT_EQ(f.upLevel, "Percent Up: 60%");
  EXPECT_EQ(f.upLevelState, PanelLabelState::dark);
  // Nothing left to go would read 100%, but the text is held at 99 while the upgrade still counts
  // as running.
  d->timeUpLevel = 0.0f;
  EXPECT_EQ(Figures(d, 0).upLevel, "Percent Up: 99%") << "never 100";

  d->isUpLeveling = false;
  d->SetLevelCannon(4);
  f = Figures(d, 100000);
  EXPECT_EQ(f.upLevel, "Max");
  EXPECT_EQ(f.upLevelState, PanelLabelState::dark);
  // Only the start is compared, because kind 1 may carry a "+Laser" suffix after the number.
  EXPECT_EQ(f.damageUp.substr(0, f.damage.size()), f.damage) << "the next level repeats the current one";
  EXPECT_EQ(f.rangerUp, f.ranger);
  EXPECT_EQ(f.speedUp, f.speed);
}

TEST_F(CannonPanelModelTest, TheHellfireLabelByState) {
  Cannon_Data_InObj* d = Tower(2);
  CannonPanelFigures f = Figures(d, 0);
  EXPECT_EQ(f.hellFire, "HellFire");
  EXPECT_EQ(f.hellFireState, PanelLabelState::notChoose) << "level 0 cannot boost";
  EXPECT_FLOAT_EQ(f.hellFireBar, 0.0f);
  EXPECT_EQ(f.factorColour, PanelFactorColour::keep);

  // From level 1 on a boost is possible, but the label lights up only with the click flag set as
  // well.
  d->SetLevelCannon(1);
  d->isCanClickHellfire = true;
  f = Figures(d, 0);
  EXPECT_EQ(f.hellFire, "HellFire");
  EXPECT_EQ(f.hellFireState, PanelLabelState::canChoose);
  EXPECT_FLOAT_EQ(f.hellFireBar, 1.0f);
  EXPECT_EQ(f.factorColour, PanelFactorColour::normal);

  d->isHellfiring = true;
  // Counts in percent, so 50 fills half of the bar.
  d->TimeHoldHellFire = 50.0f;
  d->persentHellFire = 0.0f;
  d->isCanClickHellfire = false;
  f = Figures(d, 0);
  EXPECT_EQ(f.hellFire, "HellFiring");
  EXPECT_EQ(f.hellFireState, PanelLabelState::notChoose);
  EXPECT_FLOAT_EQ(f.hellFireBar, 0.5f);
  EXPECT_EQ(f.factorColour, PanelFactorColour::hellfire);
  EXPECT_TRUE(f.isHellfiring);

  d->isHellfiring = false;
  d->TimeHoldHellFire = 0.0f;
  // The recharge appears in the text alone; the bar stays at 0 until the boost is ready and then
  // jumps to full.
  d->persentHellFire = 37.0f;
  f = Figures(d, 0);
  EXPECT_EQ(f.hellFire, "HellFire 37%");
  EXPECT_EQ(f.hellFireState, PanelLabelState::notChoose);
  EXPECT_FLOAT_EQ(f.hellFireBar, 0.0f);
}

TEST_F(CannonPanelModelTest, RepairAndSaleLabels) {
  Cannon_Data_InObj* d = Tower(1);
  EXPECT_EQ(Figures(d, 1000).fixHeart, "Full Blood");
  EXPECT_EQ(Figures(d, 1000).sell, "Sell +" + std::to_string(d->GetMoneySell()) + "$");
  d->AddHeart(-300.0f);
  // The full repair costs 9, as the next line shows, so with 5 in hand a part repair for 5 is
  // offered.
  EXPECT_EQ(Figures(d, 5).fixHeart, "  -5$") << "no more than the money";
  EXPECT_EQ(Figures(d, 1000).fixHeart, "  -9$");
  // The text is the same as for an unhurt tower, so it cannot be used to tell whether the tower is
  // damaged; the bar can.
  EXPECT_EQ(Figures(d, 0).fixHeart, "Full Blood") << "nothing to pay with";
  EXPECT_NEAR(Figures(d, 0).hpBar, (d->GetHeartDefault() - 300.0f) / d->GetHeartDefault(), 1e-5f);
  d->SetHeart(1.0f);
  // The last point of health counts as empty here, not as 1 over the full value.
  EXPECT_FLOAT_EQ(Figures(d, 0).hpBar, 0.0f);
}

TEST_F(CannonPanelModelTest, TheSpecialSuffixByKindFromTheNextLevelThree) {
  const struct {
    int kind;
    const char* suffix;
  } rows[] = {{1, "+Laser"}, {2, ""}, {3, "+X2"}, {4, "+H-S"}, {5, "+Burn"},
              {6, "+Laser"}, {7, ""}, {8, ""},    {9, ""},     {10, ""}};
  for (const auto& row : rows) {
    Cannon_Data_InObj* d = Tower(row.kind);
    // The suffix depends on the level being offered, not on the current one: level 1 offers 2 and
    // shows the bare number, level 2 offers 3 and shows the suffix.
    d->SetLevelCannon(1);
    CannonPanelFigures f = Figures(d, 0);
    EXPECT_EQ(f.damageUp, CannonPanelModel::Number(d->GetDamage(2))) << "next level 2: no suffix, kind " << row.kind;
    d->SetLevelCannon(2);
    f = Figures(d, 0);
    EXPECT_EQ(f.damageUp, CannonPanelModel::Number(d->GetDamage(3)) + row.suffix) << row.kind;
  }
}

TEST_F(CannonPanelModelTest, PermanentLevelZeroInTheFirstInstallForm) {
  Cannon_Data_InObj* d = Tower(1);
  // Set on the tower and left there; the two builds differ only in what they show.
  d->levelProCannon = 3;
  EXPECT_EQ(CannonPanelModel::Build(*d, 0, false).levelPro, 3);
  EXPECT_EQ(CannonPanelModel::Build(*d, 0, true).levelPro, 0);
}

TEST_F(CannonPanelModelTest, TerrainTogglesFollowTheDefaultAndTheFilter) {
  GameObject* tower = Place(2);
  Cannon_Data_InObj* d = tower->GetComponent<Cannon_Data_InObj>();
  // The buttons carry no tower of their own and act on the chosen one, so this has to come before
  // the first press.
  game::InfoCannonChoosed::SetDataCannonChoosed(tower);
  auto* buttons = GameObject::Create("Buttons")->AddComponent<Cannon_UI_Button_Common>();
  const game::TypeTerrain def = d->GetTypeTerrainDefault();
  CannonPanelFigures f = Figures(d, 0);
  EXPECT_EQ(f.land.shown, def.isLand);
  EXPECT_EQ(f.sea.shown, def.isSea);
  EXPECT_EQ(f.fly.shown, def.isFly);
  EXPECT_EQ(f.land.on, def.isLand);
  // Switching land off proves something only for a kind that can hit land at all.
  ASSERT_TRUE(def.isLand);
  buttons->ChooseTargetLandOff();
  f = Figures(d, 0);
  // A toggle stays visible after it is switched off, as visibility comes from the kind's default
  // and only the on state from the filter. Otherwise it could not be switched back on.
  EXPECT_TRUE(f.land.shown);
  EXPECT_FALSE(f.land.on);
  EXPECT_EQ(f.sea.on, def.isSea) << "the other flags are kept";
  EXPECT_EQ(f.fly.on, def.isFly);
  buttons->ChooseTargetLandOn();
  EXPECT_TRUE(Figures(d, 0).land.on);
  buttons->ChooseTargetFarthest();
  // The farthest choice means the enemy nearest the exit, not the one farthest from the tower.
  EXPECT_EQ(Figures(d, 0).mode, game::TypeTarget::TargetNearExitMost);
  buttons->ChooseTargetStrongest();
  EXPECT_EQ(Figures(d, 0).mode, game::TypeTarget::TargetStrong);
}

TEST_F(CannonPanelModelTest, AKindWithoutFlyShowsNoFlyToggle) {
  for (int kind : game::TowerTemplates::Kinds()) {
    Cannon_Data_InObj* d = Tower(kind);
    // Kinds that can hit flyers are passed over, so the loop checks only those whose default lacks
    // it.
    if (d->GetTypeTerrainDefault().isFly) continue;
    EXPECT_FALSE(Figures(d, 0).fly.shown) << kind;
  }
}

}  // namespace
