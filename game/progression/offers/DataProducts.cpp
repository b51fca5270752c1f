/*
 * Turns the product catalogue's JSON into ProductInfo entries and looks them up by id. All loads
 * the file on first use, Find searches through All, and Load refills the same shared list on
 * demand. ReadProduct returns either a checked product or the reason for dropping it, so one bad
 * row does not cost the others. References and pointers handed out lead into the shared list and
 * must not be kept across a Load or Reset.
 */
#include "game/progression/offers/DataProducts.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// No value means not loaded yet. An empty list means loaded with nothing to sell, and is not
// loaded again by All.
std::optional<std::vector<ProductInfo>> products;

// Names must match exactly. An unknown one gives nullopt, and the row is dropped instead of
// falling back on some default grant.
std::optional<TypeProductGrant> GrantOf(const std::string& name) {
  if (name == "zulonPack") return TypeProductGrant::zulonPack;
  if (name == "starterPack") return TypeProductGrant::starterPack;
  if (name == "offerItem") return TypeProductGrant::offerItem;
  if (name == "premium") return TypeProductGrant::premium;
  if (name == "bonus") return TypeProductGrant::bonus;
  if (name == "wheelTickets") return TypeProductGrant::wheelTickets;
  return std::nullopt;
}

std::optional<Achievement::TypeReward> RewardOf(const std::string& name) {
  if (name == "Zulon") return Achievement::TypeReward::Zulon;
  if (name == "Exp") return Achievement::TypeReward::Exp;
  if (name == "Item") return Achievement::TypeReward::Item;
  if (name == "RemoveAds") return Achievement::TypeReward::RemoveAds;
  return std::nullopt;
}

// A grant amount must be a whole number from 0 up.
bool ReadAmount(const engine::JsonValue& row, const char* name, int& out) {
  // A missing field passes as 0; a field that is present but wrong fails.
  out = 0;
  if (!row.contains(name)) return true;
  const engine::JsonValue& v = row[name];
  // The type is tested first, so get runs on integers only, and the upper bound makes the value
  // fit an int. 250 passes, 2.5 and -1 do not.
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 100000000) return false;
  out = static_cast<int>(v.get<long long>());
  return true;
}

std::optional<ProductInfo> ReadProduct(const engine::JsonValue& row, std::string& why) {
  ProductInfo p;
  // The comma operator stores the reason in why, then nullopt is returned.
  if (!row.is_object()) return why = "not an object", std::nullopt;
  p.id = engine::Json::GetString(row, "id");
  if (p.id.empty()) return why = "no id", std::nullopt;
  const std::string kind = engine::Json::GetString(row, "kind");
  if (kind != "usedUp" && kind != "lasting") return why = "kind is neither usedUp nor lasting", std::nullopt;
  p.isLasting = kind == "lasting";
  p.price = engine::Json::GetString(row, "price");
  p.title = engine::Json::GetString(row, "title");
  const auto grant = GrantOf(engine::Json::GetString(row, "grant"));
  if (!grant) return why = "unknown grant", std::nullopt;
  p.grant = *grant;
  if (!ReadAmount(row, "zulon", p.zulon) || !ReadAmount(row, "exp", p.exp) ||
      !ReadAmount(row, "vipPoint", p.vipPoint) || !ReadAmount(row, "idHero", p.idHero) ||
      !ReadAmount(row, "premium", p.premium) || !ReadAmount(row, "days", p.days) ||
      !ReadAmount(row, "tickets", p.tickets))
    return why = "an amount is not a whole number from 0 to 100000000", std::nullopt;
  int receive = 0;
  if (!ReadAmount(row, "vipPointReceive", receive)) return why = "vipPointReceive is not a whole number", std::nullopt;
  if (p.grant == TypeProductGrant::offerItem) {
    // An offer item names both VIP fields: the one through the manager and the direct one.
    p.vipPointDirect = p.vipPoint;
    // Must follow the copy into vipPointDirect, as it overwrites the value copied. A row with
    // vipPoint 10 and vipPointReceive 5 ends with 10 direct and 5 through the manager.
    p.vipPoint = receive;
  }
  p.removeAds = engine::Json::GetBool(row, "removeAds");
  // 0, which is also what a missing field gives, passes as no hero.
  if (p.idHero > 6) return why = "idHero is not a hero", std::nullopt;
  // A term of 0 days would leave SetPremium no time to set, so it is refused here.
  if (p.grant == TypeProductGrant::premium && ((p.premium != 1 && p.premium != 2) || p.days < 1))
    return why = "a premium needs kind 1 or 2 and a term of days", std::nullopt;
  if (row.contains("rewards")) {
    if (!row["rewards"].is_array()) return why = "rewards is not a list", std::nullopt;
    // One bad line drops the whole product, so a pack is not sold with part of its rewards.
    for (const engine::JsonValue& line : row["rewards"]) {
      const auto type = RewardOf(engine::Json::GetString(line, "type"));
      RewardInfo r;
      if (!type || !ReadAmount(line, "id", r.id) || !ReadAmount(line, "value", r.value))
        return why = "a reward line is malformed", std::nullopt;
      r.TypeReward = *type;
      p.rewards.push_back(r);
    }
  }
  return p;
}

}  // namespace

void DataProducts::Load(const std::string& path) {
  // Filled before the rows are read, because Find below goes through All, which would call Load
  // again while there is no value. A failed load also leaves an empty list behind, so later
  // lookups do not repeat the attempt.
  products.emplace();
  const auto json = engine::Assets::LoadJson(path);
  if (!json || !json->is_object() || !json->contains("products") || !(*json)["products"].is_array()) {
    engine::Log::Error("The product catalogue " + path + " is missing or malformed; nothing can be bought");
    return;
  }
  for (const engine::JsonValue& row : (*json)["products"]) {
    std::string why;
    auto p = ReadProduct(row, why);
    if (!p) {
      engine::Log::Error("A product of " + path + " is left out: " + why);
      continue;
    }
    if (Find(p->id)) {
      engine::Log::Error("The product \"" + p->id + "\" of " + path + " is listed twice; the first one counts");
      continue;
    }
    products->push_back(std::move(*p));
  }
}

const std::vector<ProductInfo>& DataProducts::All() {
  if (!products) Load();
  return *products;
}

const ProductInfo* DataProducts::Find(const std::string& id) {
  for (const ProductInfo& p : All())
    if (p.id == id) return &p;
  return nullptr;
}

// The next All or Find reads the default file again.
void DataProducts::Reset() { products.reset(); }

}  // namespace game
