#include "game/heroes/data/Sub_DataHero.h"

#include "TestWorld.h"
#include "game/heroes/data/Data_Heroes.h"

using game::Sub_DataHero;

namespace {

class SubDataHeroTest : public TestWorld {};

TEST_F(SubDataHeroTest, ShownHeroAndItsLevel) {
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 1);
  EXPECT_EQ(Sub_DataHero::GetDataHero(7).indexHero, 1);
  Sub_DataHero::SetIndexHeroChoosed(4);
  const int before = Sub_DataHero::GetIntityHero().level;
  Sub_DataHero::UplevelHero();
  EXPECT_EQ(Sub_DataHero::GetIntityHero().level, before + 1);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().indexHero, 4);
  // The hero in use is another key: a victory's level goes to the shown hero.
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 1);
  EXPECT_EQ(Sub_DataHero::GetIntityHero(1).level, game::Data_Hero1().GetLevelHero());
}

}  // namespace
