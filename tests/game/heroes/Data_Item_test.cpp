#include "game/heroes/Data_Item.h"

#include <string>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

using game::Data_Item;

namespace {

class Data_ItemTest : public TestWorld {};

TEST_F(Data_ItemTest, StartingStockAndSignedChangesWithoutBounds) {
  const int start[] = {6, 2, 1, 1, 1, 1, 1, 1};
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(Data_Item::GetNumberItem(id), start[id - 1]) << id;
  EXPECT_EQ(Data_Item::GetNumberItem(111), 1);

  std::string lines;
  int listener = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) lines += m + "\n";
  });
  Data_Item::SetNumberItem(3, 2);
  Data_Item::AddItem(3, -5);
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(engine::Settings::GetInt("NumberItemThis3"), -3);
  EXPECT_EQ(lines, "_indexItem=3\n_indexItem=3\n");
  Data_Item::AddItem(1, 4);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 10);
}

}  // namespace
