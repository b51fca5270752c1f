/*
 * Checks the table that gives each enemy id its spacing time, and the combined list built from the
 * land, danger, fly, boss and sea lists. Lookups scan a list from the front, so the order of
 * entries decides which duplicate is found. The table component also registers itself in a static
 * handle, which the last test follows through creation and destruction.
 */
#include "game/enemies/waves/DataEnemySetUp.h"

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using game::CreatDataMorvane3::DataEnemySetUp;
using game::CreatDataMorvane3::EnemyToCreatData;
using game::CreatDataMorvane3::TypeEnemySetUpToCall;

namespace {

class DataEnemySetUpTest : public TestWorld {
 protected:
  DataEnemySetUp* Make() { return engine::GameObject::Create("DataEnemySetUp")->AddComponent<DataEnemySetUp>(); }
};

TEST_F(DataEnemySetUpTest, SeaSpacingTable) {
  DataEnemySetUp* table = Make();
  EXPECT_FLOAT_EQ(DataEnemySetUp::GetTimeInLis(table->lisDataEnemySea, 224), 4.9f);
  EXPECT_FLOAT_EQ(DataEnemySetUp::GetTimeInLis(table->lisDataEnemySea, 221), 2.0f);
  EXPECT_FLOAT_EQ(DataEnemySetUp::GetTimeInLis(table->lisDataEnemySea, 227), 3.45f);

  std::vector<std::string> lines;
  // The listener writes to a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  int listener =
      engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  // An unknown id falls back to 1.0 and logs one line, which lists the ids in table order; 224
  // stands last there.
  EXPECT_EQ(DataEnemySetUp::GetTimeInLis(table->lisDataEnemySea, 223), 1.0f);
  engine::Log::RemoveListener(listener);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Ko tim duoc time xuat hien enemy id: 223 trong lis: [221, 222, 225, 226, 227, 228, 224]");
}

TEST_F(DataEnemySetUpTest, FirstEntryOfAnIdWins) {
  const std::vector<EnemyToCreatData> list = {{111, 2, 5}, {112, 3, 5}, {111, 9, 5}};
  EXPECT_EQ(DataEnemySetUp::GetTimeInLis(list, 111), 2.0f);
}

TEST_F(DataEnemySetUpTest, BossesAndTheListOfAll) {
  DataEnemySetUp* table = Make();
  EXPECT_TRUE(table->IsBoss(339));
  EXPECT_TRUE(table->IsBoss(224));
  EXPECT_FALSE(table->IsBoss(1117));
  // The list starts are running sums of these sizes: danger at 16, fly at 18, bosses at 25 and sea
  // at 36, with 43 entries in all.
  ASSERT_EQ(table->lisDataEnemyAll.size(), 16u + 2u + 7u + 11u + 7u);
  // Land, danger, fly, boss, sea.
  EXPECT_EQ(table->lisDataEnemyAll[0].enemyID, 111);
  EXPECT_EQ(table->lisDataEnemyAll[16].enemyID, 114);
  EXPECT_EQ(table->lisDataEnemyAll[18].enemyID, 331);
  EXPECT_EQ(table->lisDataEnemyAll[25].enemyID, 1116);
  EXPECT_EQ(table->lisDataEnemyAll[36].enemyID, 221);
  // 114 is both an ordinary land kind and a dangerous one: the land entry comes first.
  EXPECT_FLOAT_EQ(table->GetTimeAppearEnemy(114), 1.6f);
  EXPECT_FLOAT_EQ(table->GetTimeAppearEnemy(114, TypeEnemySetUpToCall::enemyDanger), 3.0f);
  EXPECT_FLOAT_EQ(table->GetTimeAppearEnemy(3310, TypeEnemySetUpToCall::landBoss), 48.0f);
  EXPECT_FLOAT_EQ(table->GetTimeAppearEnemy(338, TypeEnemySetUpToCall::fly), 2.5f);
  EXPECT_FLOAT_EQ(table->GetTimeAppearEnemy(111, TypeEnemySetUpToCall::none), 0.28f);
  for (const auto& e : table->lisDataEnemyAll) EXPECT_EQ(e.timeTop, 5.0f) << e.enemyID;
  // The source is the very list being extended, so the entries must be read in a way that survives
  // its growth; 43 entries become 86.
  table->AddToLisEnemyAll(table->lisDataEnemyAll);
  EXPECT_EQ(table->lisDataEnemyAll.size(), 86u);
}

TEST_F(DataEnemySetUpTest, TheFirstTableRegisters) {
  DataEnemySetUp* first = Make();
  DataEnemySetUp* second = Make();
  EXPECT_EQ(DataEnemySetUp::instan.Get(), first);
  engine::Engine::Destroy(first->gameObject);
  Frame();
  // The second table gave up its chance when it was created while the first was alive. It does not
  // take over later, so the empty handle goes to the next table created.
  DataEnemySetUp* third = Make();
  EXPECT_EQ(DataEnemySetUp::instan.Get(), third);
  EXPECT_NE(second, third);
}

}  // namespace
