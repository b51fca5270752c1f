/*
 * Plays the part of a store on the local machine and picks which payment provider the game talks
 * to. A purchase becomes the single open one, a decision closes it, an approval is added to the
 * ledger and saved, and then the caller's callback hears the result. An approved record counts as
 * undelivered until Finish marks it, so the game should grant the product first and finish the
 * transaction afterwards. The ledger is loaded once in the constructor and rewritten whole on each
 * change.
 */
#include "engine/platform/Payments.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/codecs/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

LocalTestPaymentProvider::LocalTestPaymentProvider(std::string ledgerPath) : path_(std::move(ledgerPath)) { Load(); }

void LocalTestPaymentProvider::SetCatalogue(std::vector<PaymentProduct> products) { catalogue_ = std::move(products); }

std::optional<PaymentProduct> LocalTestPaymentProvider::Product(const std::string& productId) const {
  for (const PaymentProduct& p : catalogue_)
    if (p.id == productId) return p;
  return std::nullopt;
}

bool LocalTestPaymentProvider::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) {
  if (pending_) {
    Log::Warning("Test purchase of \"" + productId + "\" refused: another purchase is still open");
    return false;
  }
  if (!Product(productId)) {
    Log::Warning("Test purchase of \"" + productId + "\" refused: no such product");
    return false;
  }
  // Must be in place before a scripted decision is taken, because Decide works on the open
  // purchase and does nothing without one.
  pending_ = Pending{productId, std::move(done)};
  // A scripted decision is applied at once, so the callback runs before this method returns. With
  // no script left, the purchase stays open until Decide is called from outside.
  if (!scripted_.empty()) {
    const PurchaseStatus decision = scripted_.front();
    scripted_.pop_front();
    Decide(decision);
  }
  return true;
}

std::optional<PaymentProduct> LocalTestPaymentProvider::PendingProduct() const {
  if (!pending_) return std::nullopt;
  // Looked up in the catalogue again, so it is also empty if the catalogue was replaced and no
  // longer holds the product.
  return Product(pending_->productId);
}

void LocalTestPaymentProvider::Decide(PurchaseStatus status) {
  if (!pending_) return;
  // The purchase is taken out and the slot cleared before the callback runs, so the callback may
  // start another purchase without being refused.
  Pending open = std::move(*pending_);
  pending_.reset();
  PurchaseResult result;
  result.status = status;
  result.productId = open.productId;
  if (status == PurchaseStatus::Approved) {
    PurchaseRecord record;
    record.transactionId = "TEST-" + std::to_string(nextId_++);
    record.productId = open.productId;
    record.approvedUnix = Clock::NowUtc().ToUnixSeconds();
    ledger_.push_back(record);
    // The approval is on file before the game hears of it: a game killed now gets it at
    // its next start.
    Save();
    result.transactionId = record.transactionId;
  } else {
    result.message = status == PurchaseStatus::Refused ? "refused by the player" : "the store failed";
  }
  if (open.done) open.done(result);
}

std::vector<PurchaseRecord> LocalTestPaymentProvider::Undelivered() const {
  std::vector<PurchaseRecord> out;
  for (const PurchaseRecord& r : ledger_)
    if (!r.finished) out.push_back(r);
  return out;
}

void LocalTestPaymentProvider::Finish(const std::string& transactionId) {
  // Records are marked, not removed, because Restore still needs finished ones. An unknown id or
  // one already finished changes nothing and causes no write.
  for (PurchaseRecord& r : ledger_)
    if (r.transactionId == transactionId && !r.finished) {
      r.finished = true;
      Save();
      return;
    }
}

std::vector<PurchaseRecord> LocalTestPaymentProvider::Restore() const {
  std::vector<PurchaseRecord> out;
  for (const PurchaseRecord& r : ledger_) {
    const auto product = Product(r.productId);
    // A product that has left the catalogue is skipped too, as its kind can no longer be told.
    if (!product || product->kind != ProductKind::Lasting) continue;
    // Each product is listed once, by its earliest record in the ledger: two approvals of the same
    // lasting product restore as one. Finished or not makes no difference here.
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const PurchaseRecord& o) { return o.productId == r.productId; });
    if (!seen) out.push_back(r);
  }
  return out;
}

void LocalTestPaymentProvider::Load() {
  ledger_.clear();
  nextId_ = 1;
  // An empty path means a ledger held in memory only; Save skips the disk in the same way.
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const auto json = Json::Parse(text.str());
  if (!json || !json->is_object() || !json->contains("purchases") || !(*json)["purchases"].is_array()) {
    Log::Error("The test store's ledger " + path_ + " is unreadable; it starts empty");
    return;
  }
  for (const JsonValue& row : (*json)["purchases"]) {
    PurchaseRecord r;
    r.transactionId = Json::GetString(row, "transaction");
    r.productId = Json::GetString(row, "product");
    r.approvedUnix = Json::GetInt64(row, "approved");
    r.finished = Json::GetBool(row, "finished");
    // A row without a transaction or product id could be neither finished nor matched to a
    // product, so it is left out.
    if (r.transactionId.empty() || r.productId.empty()) continue;
    ledger_.push_back(r);
  }
  // The stored counter is only a starting point: a missing one reads as 1, and the number of rows
  // can raise it. With five rows kept and a counter of 3, the next purchase gets number 6.
  nextId_ = std::max<int64_t>(1, Json::GetInt64(*json, "next", 1));
  // Never hand out an id twice, whatever the file says.
  nextId_ = std::max<int64_t>(nextId_, static_cast<int64_t>(ledger_.size()) + 1);
}

void LocalTestPaymentProvider::Save() const {
  if (path_.empty()) return;
  JsonValue json = JsonValue::object();
  json["next"] = nextId_;
  JsonValue rows = JsonValue::array();
  for (const PurchaseRecord& r : ledger_)
    rows.push_back({{"transaction", r.transactionId},
                    {"product", r.productId},
                    {"approved", r.approvedUnix},
                    {"finished", r.finished}});
  json["purchases"] = rows;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  if (!AtomicFile::WriteText(path_, Json::Dump(json)))
    Log::Error("The test store's ledger could not be written to " + path_);
}

namespace {
std::shared_ptr<IPaymentProvider> current;
}

IPaymentProvider& Payments::Current() {
  // Built on first use, so the data folder is not asked for until payments are needed, and a
  // provider set earlier keeps the local one from being created.
  if (!current)
    current = std::make_shared<LocalTestPaymentProvider>(
        (std::filesystem::path(Application::PersistentDataPath()) / LocalTestPaymentProvider::kLedgerFile).string());
  return *current;
}

// Null when the provider in use is of another type, so callers must check before using the
// test-only methods.
LocalTestPaymentProvider* Payments::Local() { return dynamic_cast<LocalTestPaymentProvider*>(&Current()); }

// Setting null makes the next Current() build a new local provider, which reads its ledger from
// disk again; an open purchase is not in the ledger and does not carry over.
void Payments::Set(std::shared_ptr<IPaymentProvider> provider) { current = std::move(provider); }

}  // namespace engine
