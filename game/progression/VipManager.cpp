#include "game/progression/VipManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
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
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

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
  const float cut = v * p / -100.0f;
  return static_cast<int>(p + cut);
}

}  // namespace game
