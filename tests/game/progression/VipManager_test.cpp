#include "game/progression/VipManager.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"

using game::VipManager;

namespace {

class VipManagerTest : public TestWorld {};

TEST_F(VipManagerTest, PointsAreKeyLevelAndTheFirstManagerLivesForTheRun) {
  EXPECT_EQ(VipManager::vipPoint(), 0);
  VipManager::AddVip(150);
  VipManager::AddVip(50);
  EXPECT_EQ(engine::Settings::GetInt("VipPoint"), 200);
  VipManager::SetVipPoint(7);
  EXPECT_EQ(VipManager::vipPoint(), 7);

  auto* first = engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  engine::Handle<VipManager> second = engine::GameObject::Create("Vip2")->AddComponent<VipManager>();
  EXPECT_EQ(VipManager::Ins.Get(), first);
  Frames(1);
  EXPECT_FALSE(second) << "a later copy destroys itself";
  EXPECT_EQ(VipManager::Ins.Get(), first);
}

}  // namespace
