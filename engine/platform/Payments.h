#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A product of the store: used up when bought (it can be bought again once delivered) or
// lasting (bought once, restorable on another install).
enum class ProductKind { UsedUp, Lasting };

struct PaymentProduct {
  std::string id;
  ProductKind kind = ProductKind::UsedUp;
  // The price as the store shows it, in the player's currency.
  std::string priceText;
  std::string title;
};

enum class PurchaseStatus { Approved, Refused, Failed };

// The answer to one purchase. An approved purchase carries the store's transaction id.
struct PurchaseResult {
  PurchaseStatus status = PurchaseStatus::Failed;
  std::string productId;
  std::string transactionId;
  std::string message;
};

// One approved purchase as the store keeps it.
struct PurchaseRecord {
  std::string transactionId;
  std::string productId;
  // When the store approved it, seconds since 1970 (UTC).
  int64_t approvedUnix = 0;
  // The game has delivered it and told the store so.
  bool finished = false;
};

// The platform's payment service. Answers come on the main thread, exactly once per
// purchase started; a purchase the game has not finished stays in Undelivered() across
// restarts, so nothing paid for is lost when the game dies between approval and grant.
class IPaymentProvider {
 public:
  virtual ~IPaymentProvider() = default;
  virtual void SetCatalogue(std::vector<PaymentProduct> products) = 0;
  virtual std::optional<PaymentProduct> Product(const std::string& productId) const = 0;
  // False (and no answer) when another purchase is still open or the product is unknown.
  virtual bool Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) = 0;
  virtual bool IsPurchaseOpen() const = 0;
  // Approved and not finished, oldest first.
  virtual std::vector<PurchaseRecord> Undelivered() const = 0;
  // The game has delivered the purchase.
  virtual void Finish(const std::string& transactionId) = 0;
  // Every approved purchase of a lasting product, the first of each product only.
  virtual std::vector<PurchaseRecord> Restore() const = 0;
};

// The local stand-in: no money changes hands. A purchase waits for a decision, taken on
// its visible "TEST PURCHASE" board or scripted ahead (headless runs and tests). Its ledger
// is a file of its own, so a wipe of the settings store keeps it as a real store would.
class LocalTestPaymentProvider : public IPaymentProvider {
 public:
  // An empty path keeps the ledger in memory only.
  explicit LocalTestPaymentProvider(std::string ledgerPath);

  void SetCatalogue(std::vector<PaymentProduct> products) override;
  std::optional<PaymentProduct> Product(const std::string& productId) const override;
  bool Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) override;
  bool IsPurchaseOpen() const override { return pending_.has_value(); }
  std::vector<PurchaseRecord> Undelivered() const override;
  void Finish(const std::string& transactionId) override;
  std::vector<PurchaseRecord> Restore() const override;

  // The open purchase's product, for the board.
  std::optional<PaymentProduct> PendingProduct() const;
  // The player's answer on the board; nothing without an open purchase.
  void Decide(PurchaseStatus status);
  // Decisions taken in turn by the next purchases, at once, without a board.
  void ScriptDecisions(std::deque<PurchaseStatus> decisions) { scripted_ = std::move(decisions); }
  bool HasScriptedDecision() const { return !scripted_.empty(); }
  const std::vector<PurchaseRecord>& Ledger() const { return ledger_; }
  const std::string& LedgerPath() const { return path_; }

  static constexpr const char* kLedgerFile = "test-payments.json";

 private:
  void Load();
  void Save() const;

  std::string path_;
  std::vector<PaymentProduct> catalogue_;
  std::vector<PurchaseRecord> ledger_;
  int64_t nextId_ = 1;
  struct Pending {
    std::string productId;
    std::function<void(const PurchaseResult&)> done;
  };
  std::optional<Pending> pending_;
  std::deque<PurchaseStatus> scripted_;
};

// The payment service in use: by default the local stand-in over the ledger file in the
// user's data folder.
class Payments {
 public:
  static IPaymentProvider& Current();
  // The local stand-in when it is the one in use, else null.
  static LocalTestPaymentProvider* Local();
  // Installs a provider (tests); null goes back to the default on the next call.
  static void Set(std::shared_ptr<IPaymentProvider> provider);
};

}  // namespace engine
