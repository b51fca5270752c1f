/*
 * Checks the VIP ladder: stored points select a row of the table, and the row decides benefits and
 * the next goal. Points are static and kept in Settings, while the table belongs to the manager
 * component, of which the first one created stays registered in Ins. Most tests create a manager,
 * replace its table with a small one and ask for results at and around the thresholds.
 */
#include "game/progression/VipManager.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
  // Held by a handle, because the copy is gone after the next frame and a raw pointer would
  // dangle.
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
  // Assigned after AddComponent, since a new manager already holds the shipped table and would
  // otherwise answer from that.
  vip->data.lstVipInfo = {{1, 100, {{5, TypeBenefit::FreeSpin}}},
                          {2, 300, {{2, TypeBenefit::TicketTournament}}},
                          {3, 600, {{9, TypeBenefit::FreeSpin}, {20, TypeBenefit::DecreaseCoinBuyItem}}}};
  struct Case {
    int points;
    int level;
    float freeSpin, itemDiscount;
  };
  // At 300 points row 2 has no FreeSpin, so the 5 of row 1 still applies. At 600 row 3 gives 9,
  // which replaces the 5 and is not added to it. Below 100 no row is reached and everything is 0.
  for (const Case c : {Case{0, 0, 0, 0}, Case{99, 0, 0, 0}, Case{100, 1, 5, 0}, Case{300, 2, 5, 0}, Case{599, 2, 5, 0},
                       Case{600, 3, 9, 20}, Case{5000, 3, 9, 20}}) {
    VipManager::SetVipPoint(c.points);
    const auto row = vip->GetVip(c.points);
    EXPECT_EQ(row ? row->index : 0, c.level) << c.points;
    EXPECT_FLOAT_EQ(vip->GetValueBenefit(TypeBenefit::FreeSpin), c.freeSpin) << c.points;
    // The static form has no manager argument and answers through the registered one, which is the
    // manager filled above.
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
  // 333 at 15 percent is 283.05 and gives 283. 500 at 7 percent is exactly 465, so a float product
  // slightly below it must not be cut to 464.
  for (const Case c : {Case{1000, 10, 900}, Case{333, 15, 283}, Case{500, 7, 465}, Case{999, 10, 899},
                       Case{1250, 10, 1125}, Case{350, 20, 280}, Case{777, 0, 777}})
    EXPECT_EQ(VipManager::PriceAfterDiscount(c.price, c.v), c.result) << c.price << " at " << c.v;
}

TEST_F(VipManagerTest, TheNextLevelToReachAndTheTopOfTheLadder) {
  auto* vip = engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  vip->data.lstVipInfo = {{1, 100, {}}, {2, 300, {}}, {3, 600, {}}};
  struct Case {
    int points;
    int nearest;
    int indexNearest;
  };
  // Reaching a threshold exactly counts: at 100 points level 1 is done and level 2 is next. From
  // 600 on there is no next level and the last row is returned, so callers get a row at the top as
  // well.
  for (const Case c : {Case{0, 1, 0}, Case{99, 1, 0}, Case{100, 2, 1}, Case{300, 3, 2}, Case{599, 3, 2},
                       Case{600, 3, 2}, Case{9999, 3, 2}}) {
    EXPECT_EQ(vip->GetVipNearest(c.points)->index, c.nearest) << c.points;
    // A position in the list, counted from 0, whereas the index field of a row starts at 1.
    EXPECT_EQ(vip->GetIndexVipNearest(c.points), c.indexNearest) << c.points;
  }
  EXPECT_EQ(vip->GetMaxVip()->index, 3);
}

// The shipped table keeps its rules and describes every benefit it grants.
TEST_F(VipManagerTest, TheShippedTableLoadsWithADescriptionForEachBenefit) {
  auto* vip = engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  ASSERT_GE(vip->data.lstVipInfo.size(), 3u);
  // An empty string from Check means that the table keeps the rules.
  EXPECT_EQ(game::DataVip::Check(vip->data), "");
  for (const auto& row : vip->data.lstVipInfo)
    for (const auto& b : row.benefits2) EXPECT_NE(vip->data.FindBenefit(b.type), "") << row.index;
  EXPECT_EQ(vip->data.FindBenefit(game::TypeBenefit::IncludeVip), "");
}

TEST_F(VipManagerTest, ATableBreakingItsRulesGivesNoBenefit) {
  using game::TypeBenefit;
  struct Case {
    const char* name;
    game::DataVip table;
  };
  // Each name is a fragment expected in the message. The tables break one rule each: a level
  // number skipped, equal points in two rows, and discounts of 101 and -5.
  const Case cases[] = {
      {"index", {{{1, 10, {}}, {3, 20, {}}}, {}}},
      {"does not rise", {{{1, 10, {}}, {2, 10, {}}}, {}}},
      {"discount", {{{1, 10, {{101, TypeBenefit::DecreaseBuyExp}}}}, {}}},
      {"discount", {{{1, 10, {{-5, TypeBenefit::DecreaseCostCannon}}}}, {}}},
  };
  for (const Case& c : cases) EXPECT_NE(game::DataVip::Check(c.table).find(c.name), std::string::npos) << c.name;
  // The edges that still pass: a discount of exactly 100 and points that rise by just 1.
  EXPECT_EQ(game::DataVip::Check({{{1, 10, {{100, TypeBenefit::DecreaseBuyExp}}}, {2, 11, {}}}, {}}), "");
  // A table file that breaks them loads as an empty table.
  int errors = 0;
  const int id = engine::Log::AddListener([&](const std::string&, const std::string&, engine::LogKind k) {
    errors += k == engine::LogKind::Error ? 1 : 0;
  });
  // A failed load is reported as an error and gives a table without rows, so the caller gets no
  // benefits rather than a crash.
  EXPECT_TRUE(game::DataVip::Load("progression/NoSuchTable").lstVipInfo.empty());
  engine::Log::RemoveListener(id);
  EXPECT_GE(errors, 1);
}

}  // namespace
