/*
 * Buys catalogue products through the payment provider and turns approvals into goods, once per
 * transaction. New approvals from Buy and waiting ones from DeliverUndelivered both pass through
 * Deliver, which commits the grant with a delivered mark and only then tells the provider to
 * finish. Restore goes another way and re-applies just the lasting effects that are absent. Buy,
 * DeliverUndelivered and Restore first hand the provider the catalogue through SetUp.
 */
#include "game/progression/offers/InAppPurchase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/UserBackUp.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Sub_Ads.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/OfferKeys.h"

namespace game {
namespace {

bool catalogueSet = false;

// The key is made per transaction, not per product, so buying the same pack twice grants it twice.
std::string KeyDelivered(const std::string& transactionId) { return OfferKeys::kDelivered + transactionId; }

void UnlockHero(int idHero) {
  // Ids 0 and 1 write nothing, so a product without a hero, whose id is 0, passes through.
  if (idHero > 1) Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyCanUseHero, idHero, 1);
}

bool IsHeroOwned(int idHero) { return Data_Hero_Parent::GetStored(Data_Hero_Parent::kKeyCanUseHero, idHero) != 0; }

bool IsStarterPackTaken(const std::string& id) {
  DataBackup backup;
  backup.LoadIAP();
  const auto& list = backup.dataIAP.listIAP;
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A premium term measured from the store's approval, so a restore gives the days left.
void SetPremium(const ProductInfo& p, int64_t fromUnix) {
  // Worked out in 64 bits: the catalogue admits up to 100000000 days, and 24856 days in seconds
  // already exceed an int.
  const int64_t end = fromUnix + int64_t{p.days} * 86400;
  const int64_t left = end - engine::Clock::NowUtc().ToUnixSeconds();
  // An expired term changes nothing, which Restore relies on when it reads the kind afterwards.
  if (left <= 0) return;
  Data_MoneyGame::SetVip(p.premium);
  // Splits the remaining seconds into days, hours, minutes and seconds: 93784 becomes 1, 2, 3 and
  // 4.
  IntityTime plus(0, 0, static_cast<int>(left / 86400), static_cast<int>(left % 86400 / 3600),
                  static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60));
  TimeInGame::SetTimeTargetPlus(OfferKeys::kTimeBuyVip, plus);
}

}  // namespace

void InAppPurchase::SetUp() {
  std::vector<engine::PaymentProduct> catalogue;
  for (const ProductInfo& p : DataProducts::All())
    catalogue.push_back(
        {p.id, p.isLasting ? engine::ProductKind::Lasting : engine::ProductKind::UsedUp, p.price, p.title});
  engine::Payments::Current().SetCatalogue(std::move(catalogue));
  catalogueSet = true;
}

// done gets true only if this purchase's grant was stored; a refusal, a failed commit or a
// transaction delivered earlier gives false. An empty done is allowed.
bool InAppPurchase::Buy(const std::string& productId, std::function<void(bool)> done) {
  SetUp();
  return engine::Payments::Current().Purchase(productId, [done = std::move(done)](const engine::PurchaseResult& r) {
    bool granted = false;
    if (r.status == engine::PurchaseStatus::Approved) {
      engine::PurchaseRecord record;
      record.transactionId = r.transactionId;
      record.productId = r.productId;
      // This moment becomes the start of a premium term.
      record.approvedUnix = engine::Clock::NowUtc().ToUnixSeconds();
      granted = Deliver(record);
    } else {
      engine::Log::Info("Purchase of \"" + r.productId + "\" not made: " + r.message);
    }
    if (done) done(granted);
  });
}

bool InAppPurchase::IsDelivered(const std::string& transactionId) {
  return engine::Settings::GetInt(KeyDelivered(transactionId), 0) == 1;
}

// Returns true only when this call granted and stored the goods. The order is fixed: check the
// mark, grant, commit, then Finish. Were Finish called before the commit, a game that died in
// between would leave a finished purchase without its goods.
bool InAppPurchase::Deliver(const engine::PurchaseRecord& purchase) {
  if (purchase.transactionId.empty()) {
    engine::Log::Error("An approval of \"" + purchase.productId + "\" came without a transaction id; nothing granted");
    return false;
  }
  if (IsDelivered(purchase.transactionId)) {
    // Delivered before and the store not told (the game died in between): tell it now.
    engine::Payments::Current().Finish(purchase.transactionId);
    return false;
  }
  const ProductInfo* product = DataProducts::Find(purchase.productId);
  if (!product) {
    // Kept undelivered, so a later version that knows the product can still grant it.
    engine::Log::Error("An approved purchase of the unknown product \"" + purchase.productId + "\" waits");
    return false;
  }
  bool committed = false;
  {
    // The mark belongs in the same transaction as the grant; if it were stored later and got lost,
    // the next start would grant the goods again.
    engine::Settings::Transaction tx;
    Grant(*product);
    if (product->grant == TypeProductGrant::premium) SetPremium(*product, purchase.approvedUnix);
    engine::Settings::SetInt(KeyDelivered(purchase.transactionId), 1);
    if (engine::Settings::GetInt(OfferKeys::kFirstInapp, 0) == 0) engine::Settings::SetInt(OfferKeys::kFirstInapp, 1);
    committed = tx.Commit();
  }
  if (!committed) {
    engine::Log::Error("The grant of \"" + purchase.productId + "\" could not be stored; it comes at the next start");
    return false;
  }
  engine::Payments::Current().Finish(purchase.transactionId);
  return true;
}

// Does not look for repeats itself, so it has to run behind Deliver's check of the mark; a second
// call would add the amounts again. Premium is the one kind that gets nothing here, since its term
// needs the approval time, which only the caller has.
void InAppPurchase::Grant(const ProductInfo& p) {
  switch (p.grant) {
    case TypeProductGrant::zulonPack:
      if (p.removeAds) Sub_Ads::SetNeverShowAds();
      if (p.zulon > 0) Data_MoneyGame::AddZulon(p.zulon);
      if (p.vipPoint > 0 && VipManager::Ins) VipManager::AddVip(p.vipPoint);
      return;
    case TypeProductGrant::starterPack:
      // Records the pack as taken, in the list that Restore checks.
      DataBackup::SaveIAP(p.id);
      if (p.vipPoint > 0 && VipManager::Ins) VipManager::AddVip(p.vipPoint);
      for (const RewardInfo& r : p.rewards) {
        switch (r.TypeReward) {
          case Achievement::TypeReward::Item:
            Data_Item::AddItem(r.id, r.value);
            break;
          case Achievement::TypeReward::RemoveAds:
            Sub_Ads::SetNeverShowAds();
            break;
          case Achievement::TypeReward::Zulon:
            if (r.value > 0) Data_MoneyGame::AddZulon(r.value);
            break;
          case Achievement::TypeReward::Exp:
            if (r.value > 0) Data_MapExpStar::AddExp(r.value);
            break;
        }
      }
      return;
    case TypeProductGrant::offerItem:
      if (p.removeAds) Sub_Ads::SetNeverShowAds();
      if (p.zulon > 0) Data_MoneyGame::AddZulon(p.zulon);
      if (p.exp > 0) Data_MapExpStar::AddExp(p.exp);
      if (p.vipPoint > 0 && VipManager::Ins) VipManager::AddVip(p.vipPoint);
      UnlockHero(p.idHero);
      VipManager::AddVip(p.vipPointDirect);
      return;
    case TypeProductGrant::premium:
      // The term is set from the approval by the caller.
      return;
    case TypeProductGrant::wheelTickets:
      Data_CircleWhell::AddTickit(p.tickets);
      return;
    case TypeProductGrant::bonus:
      if (p.zulon > 0) Data_MoneyGame::AddZulon(p.zulon);
      // The window ends with the offer taken.
      TimeInGame::SetIntityTime(OfferKeys::kTimeBonus, IntityTime());
      // The same capped step as BtnBonusInApp::AddLevelBonus, taken within the delivery's
      // transaction so that the raised level is committed along with the delivered mark.
      engine::Settings::SetInt(OfferKeys::kBonusLevel,
                               std::min(engine::Settings::GetInt(OfferKeys::kBonusLevel, 0), 2147483646) + 1);
      return;
  }
}

int InAppPurchase::DeliverUndelivered() {
  SetUp();
  int granted = 0;
  // Deliver gives false for a purchase marked earlier, so only new grants are counted.
  for (const engine::PurchaseRecord& r : engine::Payments::Current().Undelivered())
    if (Deliver(r)) ++granted;
  return granted;
}

// Brings back only what is held once: no ads, the starter pack's taken entry, a hero and a running
// premium. Amounts such as Zulon or items are left out, because this runs at start and would add
// them time after time. The result counts the purchases that changed something.
int InAppPurchase::Restore() {
  SetUp();
  int restored = 0;
  for (const engine::PurchaseRecord& r : engine::Payments::Current().Restore()) {
    const ProductInfo* p = DataProducts::Find(r.productId);
    // Passes over purchases whose product the catalogue does not list, as well as those meant to
    // be used up.
    if (!p || !p->isLasting) continue;
    bool did = false;
    // No ads can come from the product's own flag or from one of its reward lines.
    const bool adsLine = p->removeAds || std::any_of(p->rewards.begin(), p->rewards.end(), [](const RewardInfo& l) {
                           return l.TypeReward == Achievement::TypeReward::RemoveAds;
                         });
    if (adsLine && !Sub_Ads::IsNeverShowAds()) {
      Sub_Ads::SetNeverShowAds();
      did = true;
    }
    if (p->grant == TypeProductGrant::starterPack && !IsStarterPackTaken(p->id)) {
      DataBackup::SaveIAP(p->id);
      did = true;
    }
    if (p->idHero > 1 && !IsHeroOwned(p->idHero)) {
      UnlockHero(p->idHero);
      did = true;
    }
    if (p->grant == TypeProductGrant::premium && Data_MoneyGame::GetVip() == 0) {
      SetPremium(*p, r.approvedUnix);
      // Read back instead of assumed, as SetPremium does nothing for a term that is over: 60 days
      // approved 70 days ago stay off and are not counted.
      did = Data_MoneyGame::GetVip() != 0;
    }
    if (did) ++restored;
  }
  return restored;
}

}  // namespace game
