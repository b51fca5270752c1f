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

  // The id of every change goes to the debug log, never to the error log.
  std::string lines, errors;
  engine::Log::CaptureDebug(&lines);
  int listener = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) errors += m + "\n";
  });
  Data_Item::SetNumberItem(3, 2);
  Data_Item::AddItem(3, -5);
  engine::Log::RemoveListener(listener);
  engine::Log::CaptureDebug(nullptr);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(engine::Settings::GetInt("NumberItemThis3"), -3);
  EXPECT_NE(lines.find("_indexItem=3"), std::string::npos);
  Data_Item::AddItem(1, 4);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 10);
}

TEST_F(Data_ItemTest, ItemTableRecords) {
  Data_Item::SetNumberItem(4, 7);
  const game::IntityItem plane = Data_Item::GetIntityItem(4);
  EXPECT_FLOAT_EQ(plane.damage, 80000.0f);
  EXPECT_FLOAT_EQ(plane.ranger, 6.8f);
  EXPECT_EQ(plane.moneyBuy, 1200);
  EXPECT_EQ(plane.numberItem, 7);
  EXPECT_NE(plane.nameItem, "NULL");
  EXPECT_EQ(Data_Item::GetIntityItem(112).moneyBuy, 0);
  const game::IntityItem none = Data_Item::GetIntityItem(9);
  EXPECT_EQ(none.nameItem, "NULL");
  EXPECT_EQ(none.damage, 0.0f);
  EXPECT_EQ(none.moneyBuy, 0);
  EXPECT_EQ(none.numberItem, 0);
}

}  // namespace
