#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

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

  void Awake() override;

  static constexpr const char* kKeyVipPoint = "VipPoint";
};

}  // namespace game
