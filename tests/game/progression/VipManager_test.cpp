#include "game/progression/VipManager.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"

using game::VipManager;

namespace {

class VipManagerTest : public TestWorld {};

TEST_F(VipManagerTest, PointsAreKeyLevelAndTheFirstManagerLivesForTheRun) {
  EXPECT_EQ(VipManager::vipPoint(), 0);
  VipManager::AddVip(150);
  VipManager::AddVip(50);
  EXPECT_EQ(engine::Settings::GetInt("VipPoint"), 200);
  VipManager::SetVipPoint(7);
  EXPECT_EQ(VipManager::vipPoint(), 7);

  auto* first = engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  engine::Handle<VipManager> second = engine::GameObject::Create("Vip2")->AddComponent<VipManager>();
  EXPECT_EQ(VipManager::Ins.Get(), first);
  Frames(1);
  EXPECT_FALSE(second) << "a later copy destroys itself";
  EXPECT_EQ(VipManager::Ins.Get(), first);
}

// Thresholds 100, 300 and 600; FreeSpin only in rows 1 and 3, the item discount only in row 3.
TEST_F(VipManagerTest, ABenefitComesFromTheLevelReachedOrTheNearestLowerRowThatListsIt) {
  using game::TypeBenefit;
  auto* vip = engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  vip->data.lstVipInfo = {{1, 100, {{5, TypeBenefit::FreeSpin}}},
                          {2, 300, {{2, TypeBenefit::TicketTournament}}},
                          {3, 600, {{9, TypeBenefit::FreeSpin}, {20, TypeBenefit::DecreaseCoinBuyItem}}}};
  struct Case {
    int points;
    int level;
    float freeSpin, itemDiscount;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{99, 0, 0, 0}, Case{100, 1, 5, 0}, Case{300, 2, 5, 0}, Case{599, 2, 5, 0},
                       Case{600, 3, 9, 20}, Case{5000, 3, 9, 20}}) {
    VipManager::SetVipPoint(c.points);
    const auto row = vip->GetVip(c.points);
    EXPECT_EQ(row ? row->index : 0, c.level) << c.points;
    EXPECT_FLOAT_EQ(vip->GetValueBenefit(TypeBenefit::FreeSpin), c.freeSpin) << c.points;
    EXPECT_FLOAT_EQ(VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseCoinBuyItem), c.itemDiscount) << c.points;
  }
  EXPECT_FLOAT_EQ(vip->GetValueBenefit(TypeBenefit::IncludeVip), 0.0f);
}

TEST_F(VipManagerTest, DiscountedPricesAreTruncatedNeverRoundedUp) {
  struct Case {
    int price;
    float v;
    int result;
  };
  for (const Case c : {Case{1000, 10, 900}, Case{333, 15, 283}, Case{500, 7, 465}, Case{999, 10, 899},
                       Case{1250, 10, 1125}, Case{350, 20, 280}, Case{777, 0, 777}})
    EXPECT_EQ(VipManager::PriceAfterDiscount(c.price, c.v), c.result) << c.price << " at " << c.v;
}

}  // namespace
