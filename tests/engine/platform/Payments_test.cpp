/*
 * Drives the local test store through purchases, with decisions given by hand or scripted in
 * advance, and checks what ends up in its ledger file. Each test works on a ledger in its own
 * temporary folder, and opening a second store on the same path stands for restarting the game.
 */
#include "engine/platform/Payments.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace {

using engine::LocalTestPaymentProvider;
using engine::PurchaseResult;
using engine::PurchaseStatus;

class PaymentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The echo setting is shared by the whole program, so TearDown turns it back on.
    engine::Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() /
           ("payments_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Approvals left by an earlier run would otherwise be loaded and upset the ledger counts.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    engine::Log::SetEcho(true);
  }
  // Only the path is made here. The folder may not exist yet when a store is opened on it.
  std::string Ledger() const { return (dir_ / "ledger.json").string(); }
  static void Catalogue(LocalTestPaymentProvider& store) {
    store.SetCatalogue({{"coins", engine::ProductKind::UsedUp, "$0.99", "Coins"},
                        {"noads", engine::ProductKind::Lasting, "$1.99", "No ads"}});
  }
  std::filesystem::path dir_;
};

TEST_F(PaymentsTest, APurchaseWaitsForOneDecisionAndOnlyAnApprovalIsKept) {
  LocalTestPaymentProvider store(Ledger());
  Catalogue(store);
  // Approved comes last, so the single ledger entry found after the loop also shows that the
  // refused and failed purchases left none.
  for (PurchaseStatus decision : {PurchaseStatus::Refused, PurchaseStatus::Failed, PurchaseStatus::Approved}) {
    std::vector<PurchaseResult> answers;
    // Answers are collected in a list so that a second call for the same purchase would show up in
    // the size.
    ASSERT_TRUE(store.Purchase("coins", [&](const PurchaseResult& r) { answers.push_back(r); }));
    EXPECT_TRUE(store.IsPurchaseOpen());
    EXPECT_EQ(store.PendingProduct()->priceText, "$0.99");
    EXPECT_FALSE(store.Purchase("noads", nullptr)) << "one purchase at a time";
    store.Decide(decision);
    store.Decide(PurchaseStatus::Approved);  // no purchase open any more: nothing
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, decision);
    EXPECT_EQ(answers[0].transactionId.empty(), decision != PurchaseStatus::Approved);
  }
  ASSERT_EQ(store.Ledger().size(), 1u);
  // Approved but never passed to Finish, so it still counts as undelivered.
  EXPECT_EQ(store.Undelivered().size(), 1u);
  EXPECT_FALSE(store.Purchase("nothing", nullptr)) << "an unknown product";
}

TEST_F(PaymentsTest, TheLedgerOutlivesTheGameAndRestoreNamesEachLastingProductOnce) {
  {
    LocalTestPaymentProvider store(Ledger());
    Catalogue(store);
    // One decision for each of the three purchases below. Scripted answers arrive during Purchase
    // itself, which is why first is already filled when Finish is called.
    store.ScriptDecisions({PurchaseStatus::Approved, PurchaseStatus::Approved, PurchaseStatus::Approved});
    std::string first;
    store.Purchase("coins", [&](const PurchaseResult& r) { first = r.transactionId; });
    store.Purchase("noads", nullptr);
    store.Purchase("noads", nullptr);
    store.Finish(first);
  }
  // The first store is gone by now, so all that this one knows comes from the file.
  LocalTestPaymentProvider again(Ledger());
  Catalogue(again);
  ASSERT_EQ(again.Ledger().size(), 3u);
  EXPECT_EQ(again.Undelivered().size(), 2u) << "the two no-ads approvals were never finished";
  const auto restore = again.Restore();
  // Two approvals of "noads" give one entry, and "coins" is left out because it is used up.
  ASSERT_EQ(restore.size(), 1u);
  EXPECT_EQ(restore[0].productId, "noads");
  // A new approval never reuses an id.
  std::string id;
  again.ScriptDecisions({PurchaseStatus::Approved});
  again.Purchase("coins", [&](const PurchaseResult& r) { id = r.transactionId; });
  // Stops before the last entry, which is the new approval itself: with four entries it compares 0
  // to 2.
  for (size_t i = 0; i + 1 < again.Ledger().size(); ++i) EXPECT_NE(again.Ledger()[i].transactionId, id);
}

TEST_F(PaymentsTest, AnUnreadableLedgerStartsEmpty) {
  std::filesystem::create_directories(dir_);
  {
    std::FILE* f = std::fopen(Ledger().c_str(), "w");
    // Broken JSON must neither throw nor stop the store from opening.
    std::fputs("{ not json", f);
    std::fclose(f);
  }
  LocalTestPaymentProvider store(Ledger());
  EXPECT_TRUE(store.Ledger().empty());
}

}  // namespace
