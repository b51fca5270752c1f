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

// The VIP table, content data: thresholds rise along the list.
struct DataVip {
  std::vector<VipInfo> lstVipInfo;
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
