/*
 * Settles purchases at start, delivering pending approvals before it restores lasting
 * entitlements.
 */
#include "game/progression/offers/CheckPurchasesAtStart.h"

#include "game/progression/offers/InAppPurchase.h"

namespace game {

void CheckPurchasesAtStart::Start() {
  InAppPurchase::DeliverUndelivered();
  InAppPurchase::Restore();
}

}  // namespace game
