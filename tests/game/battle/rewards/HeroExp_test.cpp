/*
 * Checks how a win turns into hero experience: the gain, the level-ups it causes, the saved values
 * and the bar that moves towards them. CaculateSaveAndDisplayExp stores the final level and
 * remainder at once and the panel counts up over later frames, so the tests read the saved hero
 * directly but the final labels after Run. The need of a level is the table entry at that level's
 * index. StartAfterVictory holds the gain back until the victory board has finished its stars.
 */
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/battle/rewards/DisplayExpHeroEndGame.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/progression/heroboard/CheckHeroUpStatic.h"

using engine::GameObject;
using game::Data_Hero_Parent;
using game::DisplayExpHeroEndGame;
using game::Sub_DataHero;
using game::TextInObj;

namespace {

class HeroExpTest : public BattleBoardsWorld {
 protected:
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    // This static outlives a test, so a level-up in one would otherwise be seen by the next.
    game::CheckHeroUpStatic::isHeroUped = false;
    auto* obj = GameObject::Create("DisplayExpHeroEndGame");
    // Kept off while the labels and the bar are assigned, so the panel first becomes active with
    // them in place.
    obj->SetActive(false);
    panel = obj->AddComponent<DisplayExpHeroEndGame>();
    panel->texExp = Label("Exp");
    panel->texLevel = Label("Level");
    // The bar hangs under a frame of its own because level 30 hides the frame and everything in
    // it.
    frame = GameObject::Create("BarFrame");
    auto* bar = GameObject::Create("Bar");
    bar->transform->SetParent(frame->transform);
    panel->traScale = bar->transform;
    obj->SetActive(true);
    Frames(1);
  }
  // The bar is filled by scaling it along x, with 1 for full.
  float Fill() const { return panel->traScale->LocalScale().x; }
  // 1470 frames, far more than the 22 steps of five frames that the smallest gain needs.
  void Run() { Frames(49 * 30); }
  // The table 0, 300, 500, ... of hero 1.
  static std::vector<int> Table() { return Sub_DataHero::GetDataHero(1).GetLisExpToUp(); }
  DisplayExpHeroEndGame* panel = nullptr;
  GameObject* frame = nullptr;
};

TEST_F(HeroExpTest, GainByMapStarsAndDifficulty) {
  // The gain is 120 + 8 x map x stars x difficulty: 120 + 8 x 3 x 3 x 1 = 192, and 120 + 8 x 12 x
  // 5 x 3 = 1560.
  EXPECT_EQ(DisplayExpHeroEndGame::Gain(3, 3, 1), 192);
  EXPECT_EQ(DisplayExpHeroEndGame::Gain(12, 5, 3), 1560);
  EXPECT_EQ(DisplayExpHeroEndGame::Gain(1, 1, 1), 128);
}

TEST_F(HeroExpTest, TheTablesEndOutOfReach) {
  for (int hero = 1; hero <= 6; ++hero) {
    const std::vector<int> t = Sub_DataHero::GetDataHero(hero).GetLisExpToUp();
    // Indexes run from 0 to 30, so level 30 still has an entry, one far too large for a gain to
    // pass.
    ASSERT_EQ(t.size(), 31u);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[30], 999999999);
  }
  EXPECT_EQ(Sub_DataHero::GetDataHero(3).GetLisExpToUp()[7], 3500);
  EXPECT_EQ(Sub_DataHero::GetDataHero(5).GetLisExpToUp(), Sub_DataHero::GetDataHero(4).GetLisExpToUp());
}

TEST_F(HeroExpTest, ShowsTheStateBeforeTheGain) {
  // 150 of the 300 needed at level 1 is half a bar; 350 of 300 would be about 1.17 and is cut to
  // 1.
  panel->DisplayTex(3, 9, 150, 1, Table());
  EXPECT_EQ(panel->texLevel->GetTex(), "1");
  EXPECT_EQ(panel->texExp->GetTex(), "150/300");
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  panel->DisplayTex(3, 9, 350, 1, Table());
  EXPECT_FLOAT_EQ(Fill(), 1.0f) << "the bar never shows more than full";
  panel->DisplayTex(3, 9, 10, 30, Table());
  EXPECT_EQ(panel->texExp->GetTex(), "");
  EXPECT_FALSE(frame->ActiveSelf());
}

TEST_F(HeroExpTest, TwoLevelUpsKeepTheRemainderAndAnimateLevelByLevel) {
  // Level 1 with 250, a gain of 600 (map 60, 1 star, normal): 850 - 300 - 500 = 50 at level 3.
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  const int points = hero.GetNumberToUpDate();
  // Both level-ups are saved by the time this returns; the labels still lag behind until Run.
  panel->CaculateSaveAndDisplayExp(60, 0, 250, 1, 1, Table());
  EXPECT_EQ(hero.GetLevelHero(), 3);
  EXPECT_EQ(hero.GetExpCurrent(), 50);
  // One point for each level passed, not one for each win.
  EXPECT_EQ(hero.GetNumberToUpDate(), points + 2);
  EXPECT_TRUE(game::CheckHeroUpStatic::isHeroUped);
  EXPECT_EQ(engine::Settings::GetInt(DisplayExpHeroEndGame::kKeyMapExpHeroOked, 0), 60);
  Run();
  EXPECT_EQ(panel->texLevel->GetTex(), "3");
  EXPECT_EQ(panel->texExp->GetTex(), "50/800") << "the animation ends where the saved value is";
}

TEST_F(HeroExpTest, ATotalEqualToTheNeedStaysAtItsLevelWithAFullBar) {
  // 172 + 128 = 300, hero 1's need at level 1.
  panel->CaculateSaveAndDisplayExp(1, 0, 172, 1, 1, Table());
  // A level is passed only when the total exceeds the need, so 300 of 300 is kept as it is and
  // does not become 0 at level 2.
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetLevelHero(), 1);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetExpCurrent(), 300);
  EXPECT_FALSE(game::CheckHeroUpStatic::isHeroUped);
  Run();
  EXPECT_EQ(panel->texExp->GetTex(), "300/300");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(HeroExpTest, TheSmallestGainMovesInStepsOfSix) {
  panel->CaculateSaveAndDisplayExp(1, 0, 0, 1, 1, Table());
  EXPECT_EQ(panel->texExp->GetTex(), "0/300");
  Frames(5);  // 0.1 s of game time
  EXPECT_EQ(panel->texExp->GetTex(), "6/300");
  Frames(5);
  EXPECT_EQ(panel->texExp->GetTex(), "12/300");
  Run();
  // 128 is 21 steps of 6 plus 2, so the last step must be cut short to land on the total and not
  // on 132.
  EXPECT_EQ(panel->texExp->GetTex(), "128/300");
}

TEST_F(HeroExpTest, AtLevelThirtyTheValueShowsOverTheTopNeed) {
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  hero.SetLevelHero(30);
  panel->DisplayTex(9, 0, 40, 30, Table());
  panel->CaculateSaveAndDisplayExp(9, 0, 40, 2, 30, Table());
  EXPECT_EQ(hero.GetLevelHero(), 30);
  EXPECT_FALSE(frame->ActiveSelf());
  Run();
  // The gain is 264, so 40 becomes 304 while the level stays at 30. The count-up writes the label
  // even though the frame is hidden.
  EXPECT_EQ(panel->texExp->GetTex(), std::to_string(40 + 120 + 8 * 9 * 2) + "/999999999");
}

TEST_F(HeroExpTest, TheVictoryWaitsForTheStarsThenAddsTheGain) {
  auto* boardObj = GameObject::Create("Victory");
  auto* board = boardObj->AddComponent<game::EndGameVictory::UIVictory>();
  Frames(1);
  game::IntityGiftVictory gift;
  gift.numberStarWin = 3;
  board->SetUpRunStar(gift, nullptr, {1, 2, 3, 4, 5});
  // Called before the stars have ended, so it has to wait: ten frames later neither the hero nor
  // the label has moved.
  DisplayExpHeroEndGame::StartAfterVictory(3, 3);
  Frames(10);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetExpCurrent(), 0) << "nothing before the stars end";
  EXPECT_EQ(panel->texExp->GetTex(), "0/300");
  // Ending the stars is what releases the gain, the 192 that Gain(3, 3, 1) gives.
  board->RunFullStarFinish();
  Frames(2);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetExpCurrent(), 192);
}

TEST_F(HeroExpTest, AHeroAboveLevelThirtyGainsNothing) {
  // Level 31 lies past the table's last index of 30, so there is no need to look up and the gain
  // is dropped.
  Sub_DataHero::GetDataHeroScript().SetLevelHero(31);
  DisplayExpHeroEndGame::StartAfterVictory(3, 3);
  Frames(10);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetExpCurrent(), 0);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetLevelHero(), 31);
}

}  // namespace
