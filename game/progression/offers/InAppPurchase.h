#pragma once

#include <functional>
#include <string>

#include "engine/platform/Payments.h"
#include "game/progression/offers/DataProducts.h"

namespace game {

// The game's purchase path. A product is bought through the platform's payment service;
// only an approval grants, once per transaction: the grant and its delivered mark are one
// store transaction, and only then is the store told the purchase is delivered. There is
// no real store here: the service is the local test stand-in, on which no money changes
// hands.
class InAppPurchase {
 public:
  // Hands the catalogue to the payment service (once per run, or again after a reset).
  static void SetUp();
  // Starts a purchase. done hears once whether it was granted (an approval delivered now);
  // false for a refusal, a failure, an unknown product or another purchase still open. A
  // done bound to a board must check that its board still exists.
  static bool Buy(const std::string& productId, std::function<void(bool granted)> done);
  // Grants an approved purchase unless it was delivered before; true when it granted now.
  static bool Deliver(const engine::PurchaseRecord& purchase);
  // Approvals that were never delivered (the game died in between): granted now. Returns
  // how many granted. Called at start.
  static int DeliverUndelivered();
  // Re-applies the lasting entitlements the store knows and the progress lacks (no ads,
  // the starter pack taken, hero 6, a premium term still running); never Zulon, Exp, items
  // or VIP points. Returns how many were re-applied. Called at start and by the shop.
  static int Restore();
  static bool IsDelivered(const std::string& transactionId);

  // The store writes of a product's grant, in its order. Presentation is the caller's.
  static void Grant(const ProductInfo& product);
};

}  // namespace game
