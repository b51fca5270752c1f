/*
 * Buys products on a local test store with scripted answers and checks what each purchase leaves
 * in money, Exp, items, heroes, ads and VIP. A purchase goes from InAppPurchase::Buy to the
 * payment provider, and the store is told of the delivery only once the grant is stored. A
 * purchase still undelivered is picked up by DeliverUndelivered, and a lasting one lost from
 * Settings by Restore. Clock and provider are reached through statics, so each test installs its
 * own. Time moves only when a test advances the manual clock, which makes the end of a premium
 * exact.
 */
#include "game/progression/offers/InAppPurchase.h"

#include <memory>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Payments.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/UserBackUp.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_Ads.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/OfferKeys.h"

namespace {

using engine::PurchaseStatus;
using engine::Settings;
using game::InAppPurchase;

// The shipped catalogue on the local test store, its ledger in memory; the VIP manager and
// the ad layer up as in the game.
class InAppPurchaseTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 1, 12, 0, 0});
    engine::Clock::Set(clock_);
    store_ = std::make_shared<engine::LocalTestPaymentProvider>("");
    engine::Payments::Set(store_);
    game::DataProducts::Reset();
    engine::GameObject::Create("VipManager")->AddComponent<game::VipManager>();
    ads_ = engine::GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
  }
  void TearDown() override {
    // Both statics would otherwise hold this test's store and clock after it has ended.
    engine::Payments::Set(nullptr);
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }
  // Buys through the game's path with the store's answer scripted.
  bool Buy(const std::string& product, PurchaseStatus answer) {
    // The answer has to be queued first, because the store gives it during the call to Buy.
    store_->ScriptDecisions({answer});
    bool granted = false;
    int calls = 0;
    // The callback must run exactly once and before Buy returns, as it writes to locals of this
    // helper by reference.
    EXPECT_TRUE(InAppPurchase::Buy(product, [&](bool g) {
      granted = g;
      ++calls;
    }));
    EXPECT_EQ(calls, 1);
    return granted;
  }
  static int FirstInapp() { return Settings::GetInt(game::OfferKeys::kFirstInapp, 0); }

  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::LocalTestPaymentProvider> store_;
  game::Advertisements* ads_ = nullptr;
};

TEST_F(InAppPurchaseTest, AnApprovedZulonPackGrantsInOrderAndMarksTheFirstPurchase) {
  // zulon_pack_large: no ads, 70000 Zulon, 70 VIP points.
  EXPECT_TRUE(Buy("zulon_pack_large", PurchaseStatus::Approved));
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 70000);
  EXPECT_EQ(game::VipManager::vipPoint(), 70);
  EXPECT_TRUE(game::Sub_Ads::IsNeverShowAds());
  EXPECT_FALSE(game::Advertisements::CanShowAds());
  EXPECT_EQ(FirstInapp(), 1);
  EXPECT_TRUE(store_->Undelivered().empty()) << "the store is told once the grant is stored";
  // Set by hand to a later state, to show that a second purchase does not put it back to 1.
  Settings::SetInt(game::OfferKeys::kFirstInapp, 2);
  EXPECT_TRUE(Buy("zulon_pack_small", PurchaseStatus::Approved));
  EXPECT_EQ(FirstInapp(), 2) << "only the first approval moves it from 0 to 1";
}

TEST_F(InAppPurchaseTest, ARefusedOrFailedPurchaseGrantsNothingAndLeavesTheFirstGiftAlone) {
  for (PurchaseStatus answer : {PurchaseStatus::Refused, PurchaseStatus::Failed}) {
    // Comparing the whole store as text catches a change to any key, not just to the balances.
    const std::string before = Settings::DumpForTesting();
    EXPECT_FALSE(Buy("zulon_pack_medium", answer));
    EXPECT_FALSE(Buy("starter_pack", answer));
    EXPECT_EQ(Settings::DumpForTesting(), before);
  }
  EXPECT_EQ(FirstInapp(), 0);
}

TEST_F(InAppPurchaseTest, OneApprovalGrantsOnceEvenWhenDeliveredTwice) {
  store_->ScriptDecisions({PurchaseStatus::Approved});
  engine::PurchaseRecord seen;
  // The game dies right after the approval: the grant has not run.
  game::DataProducts::All();
  InAppPurchase::SetUp();
  // Goes to the store directly, past InAppPurchase::Buy, so the callback only notes the ids and no
  // grant runs.
  store_->Purchase("zulon_pack_small", [&](const engine::PurchaseResult& r) {
    seen.transactionId = r.transactionId;
    seen.productId = r.productId;
  });
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  // Next start.
  EXPECT_EQ(InAppPurchase::DeliverUndelivered(), 1);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(InAppPurchase::DeliverUndelivered(), 0);
  EXPECT_FALSE(InAppPurchase::Deliver(seen)) << "a delivered transaction never grants again";
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(game::VipManager::vipPoint(), 5);
}

TEST_F(InAppPurchaseTest, AGrantTheStoreCannotWriteIsTakenBackAndComesAtTheNextStart) {
  Settings::FailWriteForTesting(2);
  // The store approved, yet the answer is false, because the grant could not be written. Zulon,
  // VIP points and the first-purchase mark are then all taken back together.
  EXPECT_FALSE(Buy("zulon_pack_small", PurchaseStatus::Approved));
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  EXPECT_EQ(game::VipManager::vipPoint(), 0);
  EXPECT_EQ(FirstInapp(), 0);
  // The purchase stays open at the store, which is what lets the next start grant it in full.
  ASSERT_EQ(store_->Undelivered().size(), 1u);
  EXPECT_EQ(InAppPurchase::DeliverUndelivered(), 1);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(game::VipManager::vipPoint(), 5);
}

TEST_F(InAppPurchaseTest, TheStarterPackGrantsItsLinesAndIsTakenOnce) {
  EXPECT_TRUE(Buy("starter_pack", PurchaseStatus::Approved));
  // 10 VIP points, 5000 Zulon, 3000 Exp, two of item 3, three more of item 1, no ads.
  EXPECT_EQ(game::VipManager::vipPoint(), 10);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 3000);
  // In each sum the first number is what a fresh install already holds and the second is the
  // grant.
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), 1 + 2);
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), 6 + 3);
  EXPECT_TRUE(game::Sub_Ads::IsNeverShowAds());
  game::DataBackup backup;
  backup.LoadIAP();
  EXPECT_EQ(backup.dataIAP.listIAP, std::vector<std::string>{"starter_pack"});
}

TEST_F(InAppPurchaseTest, AnOfferItemGrantsBothVipFieldsAndItsHero) {
  EXPECT_TRUE(Buy("hero6_pack", PurchaseStatus::Approved));
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 20000);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 5000);
  // The product carries VIP points in two fields, and both count: 20 and 10 make 30.
  EXPECT_EQ(game::VipManager::vipPoint(), 20 + 10);
  EXPECT_EQ(game::Data_Hero_Parent::GetStored(game::Data_Hero_Parent::kKeyCanUseHero, 6), 1);
}

TEST_F(InAppPurchaseTest, APremiumRunsItsFullTermFromTheApproval) {
  EXPECT_TRUE(Buy("premium_long", PurchaseStatus::Approved));
  EXPECT_EQ(game::Data_MoneyGame::GetVip(), 1);
  EXPECT_EQ(game::Data_MoneyGame::GetXZulonVip(), 5);
  const game::IntityTime end = game::TimeInGame::GetIntityTimeStatic(game::OfferKeys::kTimeBuyVip);
  // 201 days after 1 March 2026 noon.
  EXPECT_EQ(end.year, 2026);
  // From 1 March, 183 days lead to 31 August and the other 18 to 18 September; the hour stays that
  // of the approval.
  EXPECT_EQ(end.month, 9);
  EXPECT_EQ(end.date, 18);
  EXPECT_EQ(end.hour, 12);
}

// Restarted on an emptied store: only what lasts comes back.
TEST_F(InAppPurchaseTest, RestoreGivesBackOnlyLastingEntitlements) {
  EXPECT_TRUE(Buy("zulon_pack_medium", PurchaseStatus::Approved));
  EXPECT_TRUE(Buy("starter_pack", PurchaseStatus::Approved));
  EXPECT_TRUE(Buy("hero6_pack", PurchaseStatus::Approved));
  EXPECT_TRUE(Buy("premium_short", PurchaseStatus::Approved));
  // Ten days pass before the loss, so a term counted from the restore would end ten days too late.
  clock_->AdvanceSeconds(10 * 86400);
  Settings::DeleteAll();
  // All four were delivered when bought, so emptying Settings leaves nothing for this path to
  // grant again.
  EXPECT_EQ(InAppPurchase::DeliverUndelivered(), 0);
  // Four products were bought and three come back. Zulon, Exp, VIP points and items stay at their
  // fresh values.
  EXPECT_EQ(InAppPurchase::Restore(), 3);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(game::VipManager::vipPoint(), 0);
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), 1);
  EXPECT_TRUE(game::Sub_Ads::IsNeverShowAds());
  EXPECT_EQ(game::Data_Hero_Parent::GetStored(game::Data_Hero_Parent::kKeyCanUseHero, 6), 1);
  // The short premium is stored as 2, the long one as 1.
  EXPECT_EQ(game::Data_MoneyGame::GetVip(), 2);
  // The short term still ends 61 days after its approval, on 1 May at noon.
  const game::IntityTime end = game::TimeInGame::GetIntityTimeStatic(game::OfferKeys::kTimeBuyVip);
  // From 1 March, 30 days lead to 31 March, 30 more to 30 April, and the last one to 1 May.
  EXPECT_EQ(end.month, 5);
  EXPECT_EQ(end.date, 1);
  EXPECT_EQ(end.hour, 12);
  EXPECT_EQ(InAppPurchase::Restore(), 0) << "nothing is missing any more";
  // A premium whose term has passed is not restored.
  Settings::DeleteAll();
  // This makes 70 days since the approval, past the term of 61.
  clock_->AdvanceSeconds(60 * 86400);
  // The count is not checked, since other entitlements may come back here; only the premium must
  // not.
  InAppPurchase::Restore();
  EXPECT_EQ(game::Data_MoneyGame::GetVip(), 0);
}

}  // namespace
