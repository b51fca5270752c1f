/*
 * Checks the names reported for map levels 1 to 3 and for both map branches, then that the log
 * index starts at 0 and lands in the settings; the closing call only has to return.
 */
#include "game/online/analytics/FaceBookEvent.h"

#include "GameWorld.h"

using game::FaceBookEvent;

namespace {

class FaceBookEventTest : public GameWorld {};

TEST_F(FaceBookEventTest, NamesOfTheMapEvent) {
  EXPECT_EQ(FaceBookEvent::NameEventPlayMap(1), "Che_Do_Trung_Binh");
  EXPECT_EQ(FaceBookEvent::NameEventPlayMap(2), "Che_Do_Kho");
  EXPECT_EQ(FaceBookEvent::NameEventPlayMap(3), "Che_Do_Rat_Kho");
  EXPECT_EQ(FaceBookEvent::NameParamPlayMap(), "Map_Thuong");
  game::Data_MapExpStar::SetMapBranch(true);
  EXPECT_EQ(FaceBookEvent::NameParamPlayMap(), "Map_Nhanh");
  EXPECT_EQ(FaceBookEvent::indexLogEvent(), 0);
  FaceBookEvent::SetIndexLogEvent(1);
  EXPECT_EQ(engine::Settings::GetInt("FaceBookEvent"), 1);
  FaceBookEvent::LogEventPlayMap(3, 1);
}

}  // namespace
