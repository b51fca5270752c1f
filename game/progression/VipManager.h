#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The benefit kinds of the VIP ladder.
enum class TypeBenefit {
  FreeSpin = 0,
  TicketTournament = 1,
  RewardDaily = 2,
  DecreaseBuyHero = 3,
  DecreaseBuyExp = 4,
  DecreaseCoinBuyItem = 5,
  ReduceTimeSkill = 6,
  DecreaseCostCannon = 7,
  DecreaseCostTicketSpin = 8,
  IncludeVip = 9,
};

struct BenefitInfo {
  int value = 0;
  TypeBenefit type = TypeBenefit::FreeSpin;
};

// One VIP level: its number (list position + 1), the points that reach it and the
// benefits it lists.
struct VipInfo {
  int index = 0;
  int vipPoint = 0;
  std::vector<BenefitInfo> benefits2;
};

struct DataBenefitInfo {
  TypeBenefit type = TypeBenefit::FreeSpin;
  // The term that describes the benefit, "@" where the value goes.
  std::string des;
};

struct DataBenefit {
  std::vector<DataBenefitInfo> benefits;
};

// The VIP table, content data (assets/progression/DataVip.json): row k has index k and the
// thresholds rise along the list.
struct DataVip {
  std::vector<VipInfo> lstVipInfo;
  DataBenefit dataBenefit;

  // The description term of the first entry of the kind, "" when there is none.
  std::string FindBenefit(TypeBenefit kind) const;
  // The table at a resource path. One that breaks the table's rules (an index that is not
  // its position + 1, thresholds that do not rise, a discount outside 0 to 100, an unknown
  // kind) gives one log line and an empty table, so no benefit applies.
  static DataVip Load(const std::string& path = kPath);
  // The reason a table breaks the rules, "" when it keeps them.
  static std::string Check(const DataVip& table);
  static constexpr const char* kPath = "progression/DataVip";
};

// The VIP points, stored under "VipPoint". The persistent manager owns the VIP table and
// answers the benefit queries; the points themselves are key-level and static, so the
// backup payload and its restore work whether or not the manager exists yet.
class VipManager : public engine::Behaviour {
 public:
  static engine::Handle<VipManager> Ins;

  static int vipPoint();
  static void SetVipPoint(int points);
  // Adds to the stored points, with no bound and no notification.
  static void AddVip(int points);

  DataVip data;

  void Awake() override;

  // The level reached with the points, none below the first threshold.
  std::optional<VipInfo> GetVip(int points) const;
  // The next level to reach: the first row above the points, the last row at the top.
  std::optional<VipInfo> GetVipNearest(int points) const;
  // That row's list position; N - 1 at the top.
  int GetIndexVipNearest(int points) const;
  std::optional<VipInfo> GetMaxVip() const;
  // The value of a benefit at the stored points: the level's own entry, else the nearest
  // lower level that lists the kind, else 0.
  float GetValueBenefit(TypeBenefit kind) const;
  // The benefit through the manager, 0 without one.
  static float GetValueBenefitStatic(TypeBenefit kind);
  // A discounted price: truncate(price + v * price / -100) in single precision.
  static int PriceAfterDiscount(int price, float v);

  static constexpr const char* kKeyVipPoint = "VipPoint";
};

}  // namespace game
