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

}  // namespace game
