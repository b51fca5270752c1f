#pragma once

#include <string>
#include <vector>

#include "game/progression/offers/Achievement.h"

namespace game {

// What an offer grants once its purchase is approved.
enum class TypeProductGrant { zulonPack, starterPack, offerItem, premium, bonus, wheelTickets };

// One product of the store's catalogue with what it grants (assets/progression/Products.json).
struct ProductInfo {
  std::string id;
  bool isLasting = false;
  std::string price;
  std::string title;
  TypeProductGrant grant = TypeProductGrant::zulonPack;
  int zulon = 0;
  int exp = 0;
  // Added through the VIP manager (packs, starter pack, offer item's vipPointReceive).
  int vipPoint = 0;
  // An offer item's second VIP field, written straight to the stored points.
  int vipPointDirect = 0;
  bool removeAds = false;
  int idHero = 0;
  // The premium kind (1 long, 2 short) and its term.
  int premium = 0;
  int days = 0;
  // Lucky-wheel tickets.
  int tickets = 0;
  std::vector<RewardInfo> rewards;
};

// The catalogue, read once from its file; a product that breaks the format is left out
// with one log line.
class DataProducts {
 public:
  static constexpr const char* kPath = "progression/Products";
  static const std::vector<ProductInfo>& All();
  static const ProductInfo* Find(const std::string& id);
  // Reads the catalogue from a resource path (or the default) again.
  static void Load(const std::string& path = kPath);
  static void Reset();
};

}  // namespace game
