/*
 * Keeps the player's VIP points in the settings and turns them into benefits through a table read
 * from JSON. DataVip::Load accepts the table whole or returns an empty one, and Check enforces the
 * rising thresholds on which the lookups depend. VipManager loads the table in Awake and finds the
 * reached row by walking the rows until a threshold exceeds the points. GetValueBenefitStatic
 * gives other code a benefit's value, or 0 when no manager exists.
 */
#include "game/progression/VipManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace game {

engine::Handle<VipManager> VipManager::Ins;

int VipManager::vipPoint() { return engine::Settings::GetInt(kKeyVipPoint, 0); }

void VipManager::SetVipPoint(int points) { engine::Settings::SetInt(kKeyVipPoint, points); }

void VipManager::AddVip(int points) {
  // Held at the ends of the integer's range rather than wrapping around.
  long long wide = static_cast<long long>(vipPoint()) + points;
  SetVipPoint(static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)));
}

void VipManager::Awake() {
  // Only the instance that is kept goes on to load, and a table that already has rows is left as
  // it is.
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
  if (data.lstVipInfo.empty()) data = DataVip::Load();
}

// Finds the next row to reach, so points equal to a threshold move on to the following row. Past
// the last threshold the last row is given, and an empty table gives nothing.
std::optional<VipInfo> VipManager::GetVipNearest(int points) const {
  for (const VipInfo& row : data.lstVipInfo)
    if (row.vipPoint > points) return row;
  return GetMaxVip();
}

// Same search as GetVipNearest, but the result counts from 0 while a row's own index counts from
// 1. An empty table gives -1.
int VipManager::GetIndexVipNearest(int points) const {
  for (size_t i = 0; i < data.lstVipInfo.size(); ++i)
    if (data.lstVipInfo[i].vipPoint > points) return static_cast<int>(i);
  return static_cast<int>(data.lstVipInfo.size()) - 1;
}

std::optional<VipInfo> VipManager::GetMaxVip() const {
  if (data.lstVipInfo.empty()) return std::nullopt;
  return data.lstVipInfo.back();
}

std::string DataVip::FindBenefit(TypeBenefit kind) const {
  for (const DataBenefitInfo& b : dataBenefit.benefits)
    if (b.type == kind) return b.des;
  return "";
}

namespace {

// A name's place here is cast straight to TypeBenefit, so the order must match the values of that
// enum.
const char* const kBenefitNames[] = {"FreeSpin",        "TicketTournament",   "RewardDaily",
                                     "DecreaseBuyHero", "DecreaseBuyExp",     "DecreaseCoinBuyItem",
                                     "ReduceTimeSkill", "DecreaseCostCannon", "DecreaseCostTicketSpin",
                                     "IncludeVip"};

// A kind may be written by name or by number: "RewardDaily" and 2 give the same one. Other names,
// and numbers outside 0 to 9, give nothing, and Load then refuses the table.
std::optional<TypeBenefit> BenefitOf(const engine::JsonValue& v) {
  if (v.is_string()) {
    for (int i = 0; i < 10; ++i)
      if (v.get<std::string>() == kBenefitNames[i]) return static_cast<TypeBenefit>(i);
    return std::nullopt;
  }
  if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 9)
    return static_cast<TypeBenefit>(v.get<int>());
  return std::nullopt;
}

// These kinds are treated as percentages, and Check holds their values to 0 to 100; values of
// other kinds are not limited there.
bool IsDiscount(TypeBenefit t) {
  return t == TypeBenefit::DecreaseBuyHero || t == TypeBenefit::DecreaseBuyExp ||
         t == TypeBenefit::DecreaseCoinBuyItem || t == TypeBenefit::DecreaseCostCannon ||
         t == TypeBenefit::DecreaseCostTicketSpin || t == TypeBenefit::ReduceTimeSkill;
}

// The object and key tests come before the lookup, and the range test ensures the later get<int>
// does not cut the number.
bool IsInt(const engine::JsonValue& row, const char* name) {
  return row.is_object() && row.contains(name) && row[name].is_number_integer() &&
         row[name].get<long long>() >= -2147483648LL && row[name].get<long long>() <= 2147483647LL;
}

}  // namespace

// Returns the first broken rule as text, or an empty string for a usable table. A table without
// rows passes.
std::string DataVip::Check(const DataVip& table) {
  for (size_t i = 0; i < table.lstVipInfo.size(); ++i) {
    const VipInfo& row = table.lstVipInfo[i];
    if (row.index != static_cast<int>(i) + 1)
      return "row " + std::to_string(i + 1) + " has index " + std::to_string(row.index);
    // Equal thresholds are refused too, since the searches stop at the first row above the points
    // and count on a strict rise.
    if (i > 0 && row.vipPoint <= table.lstVipInfo[i - 1].vipPoint)
      return "the threshold of row " + std::to_string(i + 1) + " does not rise";
    for (const BenefitInfo& b : row.benefits2)
      if (IsDiscount(b.type) && (b.value < 0 || b.value > 100))
        return "row " + std::to_string(i + 1) + " has a discount of " + std::to_string(b.value);
  }
  return "";
}

DataVip DataVip::Load(const std::string& path) {
  const auto json = engine::Assets::LoadJson(path);
  // One bad row gives up the whole table, so a half-read table never reaches the lookups.
  auto refuse = [&](const std::string& why) {
    engine::Log::Error("The VIP table " + path + " is not used (" + why + "); no VIP benefit applies");
    return DataVip{};
  };
  if (!json || !json->is_object() || !json->contains("lstVipInfo") || !(*json)["lstVipInfo"].is_array())
    return refuse("missing or malformed");
  DataVip table;
  for (const engine::JsonValue& r : (*json)["lstVipInfo"]) {
    if (!IsInt(r, "index") || !IsInt(r, "vipPoint")) return refuse("a row lacks its index or threshold");
    VipInfo row;
    row.index = r["index"].get<int>();
    row.vipPoint = r["vipPoint"].get<int>();
    if (r.contains("benefits2")) {
      if (!r["benefits2"].is_array()) return refuse("benefits2 is not a list");
      for (const engine::JsonValue& b : r["benefits2"]) {
        const auto type = b.is_object() && b.contains("type") ? BenefitOf(b["type"]) : std::nullopt;
        if (!type || !IsInt(b, "value")) return refuse("a benefit is malformed");
        row.benefits2.push_back({b["value"].get<int>(), *type});
      }
    }
    table.lstVipInfo.push_back(std::move(row));
  }
  // The descriptions are optional, and a block of the wrong shape is passed over. A listed
  // description of an unknown kind still refuses the table.
  if (json->contains("dataBenefit")) {
    const engine::JsonValue& d = (*json)["dataBenefit"];
    if (d.is_object() && d.contains("benefits") && d["benefits"].is_array())
      for (const engine::JsonValue& b : d["benefits"]) {
        const auto type = b.is_object() && b.contains("type") ? BenefitOf(b["type"]) : std::nullopt;
        if (!type) return refuse("a benefit description has no known kind");
        table.dataBenefit.benefits.push_back({*type, engine::Json::GetString(b, "des")});
      }
  }
  const std::string why = Check(table);
  if (!why.empty()) return refuse(why);
  return table;
}

// Gives the highest row whose threshold is reached, equality included. Points below the first
// threshold give nothing.
std::optional<VipInfo> VipManager::GetVip(int points) const {
  std::optional<VipInfo> found;
  for (const VipInfo& row : data.lstVipInfo) {
    if (row.vipPoint > points) break;
    found = row;
  }
  return found;
}

float VipManager::GetValueBenefit(TypeBenefit kind) const {
  const int points = vipPoint();
  int reached = -1;
  for (size_t i = 0; i < data.lstVipInfo.size(); ++i) {
    if (data.lstVipInfo[i].vipPoint > points) break;
    reached = static_cast<int>(i);
  }
  // Walks down from the reached row, so a benefit carries on until a higher row names it again. If
  // row 1 gives 10, row 2 gives 20 and row 3 does not list the kind, a player at row 3 gets 20,
  // not the sum.
  for (int i = reached; i >= 0; --i)
    for (const BenefitInfo& b : data.lstVipInfo[static_cast<size_t>(i)].benefits2)
      if (b.type == kind) return static_cast<float>(b.value);
  return 0.0f;
}

float VipManager::GetValueBenefitStatic(TypeBenefit kind) {
  const VipManager* vip = Ins.Get();
  return vip ? vip->GetValueBenefit(kind) : 0.0f;
}

int VipManager::PriceAfterDiscount(int price, float v) {
  const float p = static_cast<float>(price);
  // The cut is negative and is therefore added: 250 at 20 percent gives -50 and a price of 200.
  // The cast drops the fraction, so 99 at 10 percent becomes 89.
  const float cut = v * p / -100.0f;
  return static_cast<int>(p + cut);
}

}  // namespace game
