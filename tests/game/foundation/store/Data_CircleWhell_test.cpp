/*
 * Checks that the stored ticket count defaults to three, accepts signed changes and may go below
 * zero.
 */
#include "game/foundation/store/Data_CircleWhell.h"

#include "GameWorld.h"
#include "engine/storage/Settings.h"

using game::Data_CircleWhell;

namespace {

class Data_CircleWhellTest : public GameWorld {};

TEST_F(Data_CircleWhellTest, TicketsStartAtThreeAndChangeBySignedAmounts) {
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 3);
  Data_CircleWhell::AddTickit(-1);
  EXPECT_EQ(engine::Settings::GetInt("TickitWhell", -1), 2);
  // From 2, taking 5 gives -3, neither refused nor raised to 0.
  Data_CircleWhell::AddTickit(-5);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), -3) << "no bound: callers check first";
  Data_CircleWhell::SetNumberTickit(0);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 0);
  // The largest int, so adding one more would overflow.
  Data_CircleWhell::SetNumberTickit(2147483647);
  Data_CircleWhell::AddTickit(1);
  EXPECT_EQ(Data_CircleWhell::GetNumberTickit(), 2147483647) << "held at the range's end, not wrapped";
}

}  // namespace
