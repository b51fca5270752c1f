/*
 * Tests the strip that shows which enemy kinds a wave holds and how many are left, and the detail
 * board opened from it. Waves, extra spawns and deaths go through the static calls of
 * Sub_InforEnemy to the strip, which switches its ready-made entries on and off and keeps the
 * shown ones in order. Opening the board pauses the battle and lays out one card for each shown
 * kind. An enemy id is a group, 11 for land, 22 for sea or 33 for air, followed by the kind's
 * number within it. Objects are assembled while inactive, so their components start with the
 * references filled in.
 */
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/battle/enemyinfo/Sub_InfoDetailEnemy.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using game::ParameterSortEnemy;
using game::Sub_InforEnemy;
using game::InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy;
using game::InfoEnemyDisplayWhenPlay::ControlInfoEnemy;
using game::InfoEnemyDisplayWhenPlay::InfoDetailEnemy;
using game::InfoEnemyDisplayWhenPlay::InforEnemy;

namespace {

class EnemyStripTest : public BattleBoardsWorld {
 protected:
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    pause = GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
  }
  void TearDown() override {
    // One test changes the screen size, which would otherwise alter the spacing of the strips in
    // later tests.
    engine::Screen::Reset();
    BattleBoardsWorld::TearDown();
  }
  // A strip with 15 entries per group and a disX of 0.5.
  void MakeStrip() {
    auto* obj = GameObject::Create("ControlInfoEnemy");
    // The strip stays inactive until its lists, button and anchor are filled and the access object
    // points to it. Activated earlier, it could start on empty lists.
    obj->SetActive(false);
    obj->transform->SetPosition({-6, 4, 0});
    strip = obj->AddComponent<ControlInfoEnemy>();
    strip->disX = 0.5f;
    button = GameObject::Create("BtnInfo");
    button->SetActive(false);
    strip->objBtnNormal = button;
    anchor = GameObject::Create("Anchor");
    anchor->transform->SetPosition({-7, 4, 0});
    strip->traPosAnchor = anchor->transform;
    for (int group : {11, 22, 33}) {
      for (int k = 1; k <= 15; ++k) {
        auto* e = GameObject::Create(std::to_string(group) + std::to_string(k));
        e->SetActive(false);
        auto* entry = e->AddComponent<InforEnemy>();
        // The id is joined as text, not added up: group 22 and kind 13 give 2213. Kind k sits at
        // index k - 1 of its group's list, so 112 is lisInforLand[1].
        entry->indexEnemy = std::stoi(std::to_string(group) + std::to_string(k));
        entry->texNumberEnemy = Label("Number", e);
        auto& list = group == 11 ? strip->lisInforLand : group == 22 ? strip->lisInforSea : strip->lisInforFly;
        list.emplace_back(entry);
      }
    }
    auto* access = GameObject::Create("Sub_InforEnemy")->AddComponent<Sub_InforEnemy>();
    access->controlInforEnemyScript = strip;
    obj->SetActive(true);
    Frames(1);
  }
  static GameObject* Enemy(int id) {
    auto* e = GameObject::Create("Enemy");
    e->AddComponent<game::Enemy_Data_InObj>()->indexEnemyGetData = id;
    return e;
  }
  static std::string Count(const InforEnemy* e) { return e->texNumberEnemy->GetTex(); }
  // The position counts the entries now shown, not the kinds of a group. It is not range-checked,
  // so the tests assert the number shown before they use it.
  InforEnemy* Shown(size_t i) const { return strip->lisInfoEnemyOn[i].Get(); }

  game::Btn_Pause* pause = nullptr;
  ControlInfoEnemy* strip = nullptr;
  GameObject* button = nullptr;
  GameObject* anchor = nullptr;
};

TEST_F(EnemyStripTest, AWaveCountsItsKindsAndDeparturesLowerThem) {
  MakeStrip();
  Sub_InforEnemy::ShowEnemyInWaveStatic({ParameterSortEnemy(112, 10, 0, 1), ParameterSortEnemy(331, 4, 0, 1)});
  EXPECT_TRUE(button->ActiveSelf());
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 2);
  EXPECT_EQ(Count(Shown(0)), "10");
  EXPECT_EQ(Count(Shown(1)), "4");
  Sub_InforEnemy::WhenEnemyDieStatic(Enemy(112));
  EXPECT_EQ(Count(Shown(0)), "9");
  // Four deaths bring the count from 4 to 0, and the entry is switched off and taken out of the
  // shown list at once.
  for (int i = 0; i < 4; ++i) Sub_InforEnemy::WhenEnemyDieStatic(Enemy(331));
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 1) << "the air entry leaves at 0";
  EXPECT_FALSE(strip->lisInforFly[0]->gameObject->ActiveSelf());
  EXPECT_EQ(Shown(0)->indexEnemy, 112);
  EXPECT_FLOAT_EQ(Shown(0)->transform->Position().x, -6) << "the land entry stays at position 0";
  for (int i = 0; i < 9; ++i) Sub_InforEnemy::WhenEnemyDieStatic(Enemy(112));
  EXPECT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 0);
  EXPECT_FALSE(button->ActiveSelf()) << "the last entry takes the button with it";
  // One death more than the wave held must not bring the entry back or show a negative count.
  Sub_InforEnemy::WhenEnemyDieStatic(Enemy(112));
  EXPECT_FALSE(strip->lisInforLand[1]->gameObject->ActiveSelf()) << "below 0 it stays off";
}

TEST_F(EnemyStripTest, CountsAreSetNotAdded) {
  MakeStrip();
  // The same kind comes twice in one wave, and the second count replaces the first: 3, not 13.
  Sub_InforEnemy::ShowEnemyInWaveStatic({ParameterSortEnemy(112, 10, 0, 1), ParameterSortEnemy(112, 3, 0, 1)});
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 1);
  EXPECT_EQ(Count(Shown(0)), "3") << "the later group's count";
  // Kind 112 is still on the strip, so it keeps its first place although the new wave names it
  // second. The newly shown 2213 is placed after it.
  Sub_InforEnemy::ShowEnemyInWaveStatic({ParameterSortEnemy(2213, 6, 0, 1), ParameterSortEnemy(112, 7, 0, 1)});
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 2);
  EXPECT_EQ(Shown(0)->indexEnemy, 112);
  EXPECT_EQ(Count(Shown(0)), "7") << "a kind still shown takes the new wave's count";
  EXPECT_EQ(Shown(1)->indexEnemy, 2213) << "sea kind 13";
}

TEST_F(EnemyStripTest, ExtraSpawnsJoinAtTheEndAndOtherGroupsAreIgnored) {
  MakeStrip();
  Sub_InforEnemy::ShowEnemyInWaveStatic({ParameterSortEnemy(111, 2, 0, 1), ParameterSortEnemy(441, 5, 0, 1)});
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 1) << "group 44 is no group";
  Sub_InforEnemy::AddEnemyWhenPlayStatic(225);
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 2);
  EXPECT_EQ(Shown(1)->indexEnemy, 225);
  EXPECT_EQ(Count(Shown(1)), "1");
  // Places are one step apart from the strip's own position: the entry at index 1 stands at -6 +
  // 0.5 = -5.5.
  EXPECT_FLOAT_EQ(Shown(1)->transform->Position().x, -5.5f);
  // A spawn of a kind already shown raises its count from 2 to 3 and adds no entry.
  Sub_InforEnemy::AddEnemyWhenPlayStatic(111);
  EXPECT_EQ(Count(Shown(0)), "3");
  // Neither 99 nor 5 begins with a known group, so both the spawn and the death leave the strip as
  // it was.
  Sub_InforEnemy::AddEnemyWhenPlayStatic(99);
  Sub_InforEnemy::WhenEnemyDieStatic(Enemy(5));
  EXPECT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 2);
}

TEST_F(EnemyStripTest, TheAnchorMovesLeftBeyondElevenEntries) {
  MakeStrip();
  std::vector<ParameterSortEnemy> wave;
  // From the tenth kind on, the id needs four digits: k = 9 gives 119, while k = 10 would give 120
  // and is turned into 1110, and k = 11 into 1111.
  for (int k = 1; k <= 11; ++k) wave.emplace_back(110 + k > 119 ? 1100 + k : 110 + k, 1, 0, 1);
  Sub_InforEnemy::ShowEnemyInWaveStatic(wave);
  ASSERT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 11);
  EXPECT_FLOAT_EQ(anchor->transform->Position().x, -7);
  // Eleven entries fit without moving the anchor. The twelfth moves it by one step of 0.5, from -7
  // to -7.5, while the entries themselves keep their places.
  Sub_InforEnemy::AddEnemyWhenPlayStatic(331);
  EXPECT_FLOAT_EQ(anchor->transform->Position().x, -7.5f);
  EXPECT_FLOAT_EQ(Shown(11)->transform->Position().x, -6 + 0.5f * 11);
}

TEST_F(EnemyStripTest, ANarrowScreenTightensTheSteps) {
  // The size has to be set before the strip is made, because the strip adapts its step while it
  // starts.
  engine::Screen::SetSize(1024, 768);
  MakeStrip();
  EXPECT_FLOAT_EQ(strip->disX, 0.5f * 0.75f);
}

TEST_F(EnemyStripTest, CardHealthIsTruncatedInSinglePrecision) {
  // The single-precision 0.44 lies slightly below 0.44, but the product with 100 rounds to exactly
  // 44 in single precision. Worked out in double precision it would stay just under 44 and
  // truncate to 43.
  EXPECT_EQ(InfoDetailEnemy::HeartOf(100.0f, 0.44f), 44);
  // Here the product stays just under 330 even in single precision, so cutting off the fraction
  // gives 329 where rounding would give 330.
  EXPECT_EQ(InfoDetailEnemy::HeartOf(250.0f, 1.3199999f), 329) << "a rate of 1.32 reached in single precision";
  const float hp = game::Data_Enemy_Save::GetIntityEnemy(111).hp;
  EXPECT_EQ(InfoDetailEnemy::HeartOf(111), static_cast<int>(hp * game::Data_MapExpStar::RateHeartEnemyDefault()));
}

TEST_F(EnemyStripTest, TheDetailBoardPausesShowsTheKindsAndResumesAfterSlidingOut) {
  MakeStrip();
  auto* root = GameObject::Create("InfoDetailEnemy");
  auto* boardObj = GameObject::Create("Board");
  boardObj->transform->SetParent(root->transform);
  boardObj->SetActive(false);
  boardObj->transform->SetPosition({0, 12, 0});
  auto* gridObj = GameObject::Create("Grid");
  gridObj->SetActive(false);
  gridObj->transform->SetParent(boardObj->transform);
  auto* grid = gridObj->AddComponent<ControInfoDetailEnemy>();
  // With three columns, slot 4 falls in row 1 and column 1, one xPlus to the right of slot 0 and
  // one yPlus below it.
  grid->xPlus = 2;
  grid->yPlus = -2;
  grid->numberColum = 3;
  for (int i = 0; i < 6; ++i) {
    auto* slot = GameObject::Create("Slot" + std::to_string(i));
    slot->transform->SetParent(gridObj->transform);
    // The slots start in a single row at x 0 to 5, so the expected grid positions can come about
    // only if the layout is worked out anew.
    slot->transform->SetLocalPosition({static_cast<float>(i), 0, 0});
  }
  for (int group : {11, 22, 33}) {
    for (int k = 1; k <= 15; ++k) {
      auto* c = GameObject::Create("Card" + std::to_string(group) + std::to_string(k));
      // The cards hang on the board and not on the grid, which leaves the six slots as the grid's
      // children.
      c->transform->SetParent(boardObj->transform);
      auto* card = c->AddComponent<InfoDetailEnemy>();
      card->texName = Label("Name", c);
      card->texNumber = Label("Number", c);
      card->texHeart = Label("Heart", c);
      auto& list = group == 11 ? grid->lisDetailLand : group == 22 ? grid->lisDetailSea : grid->lisDetailFly;
      list.emplace_back(card);
    }
  }
  auto* detail = root->AddComponent<game::Sub_InfoDetailEnemy>();
  detail->contro = grid;
  detail->moveBoardScript = game::SceneKit::BoardSlide(boardObj, {0, 0, 0});
  Frames(1);

  Sub_InforEnemy::ShowEnemyInWaveStatic({ParameterSortEnemy(112, 10, 0, 1), ParameterSortEnemy(331, 4, 0, 1)});
  strip->ChooseShowInforDetail();
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::InfoDetailEnemyWhenPlay);
  EXPECT_EQ(pause->idPauseOld, "PauseShowInfoDetailEnemy");
  ASSERT_EQ(grid->lisPos.size(), 6u);
  EXPECT_FLOAT_EQ(grid->lisPos[4].x, grid->lisPos[0].x + 2) << "column 1 of row 1";
  EXPECT_FLOAT_EQ(grid->lisPos[4].y, grid->lisPos[0].y - 2);
  // The cards follow the same indexing as the strip entries: 112 uses land card 1 and 331 uses air
  // card 0.
  InfoDetailEnemy* land = grid->lisDetailLand[1].Get();
  InfoDetailEnemy* air = grid->lisDetailFly[0].Get();
  EXPECT_TRUE(land->gameObject->ActiveSelf());
  EXPECT_TRUE(air->gameObject->ActiveSelf());
  EXPECT_FALSE(grid->lisDetailLand[0]->gameObject->ActiveSelf());
  EXPECT_EQ(land->texName->GetTex(), game::Tex::lisNameEnemyLand[1]);
  EXPECT_EQ(land->texNumber->GetTex(), "10");
  EXPECT_EQ(air->texName->GetTex(), game::Tex::lisNameEnemyFly[0]);
  EXPECT_EQ(air->texHeart->GetTex(), std::to_string(InfoDetailEnemy::HeartOf(331)));
  // Cards fill the places in strip order, so the air kind, shown second, stands at place 1.
  EXPECT_FLOAT_EQ(air->transform->Position().x, grid->lisPos[1].x);
  Frames(40);

  // Closed (its button or the back key); the battle resumes only after the slide.
  detail->OffBoard();
  // One frame after closing, the popup is no longer registered, but the battle must remain paused
  // while the board is still sliding out.
  Frames(1);
  EXPECT_NE(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::InfoDetailEnemyWhenPlay);
  EXPECT_TRUE(pause->IsPaused());
  Frames(60);
  EXPECT_FALSE(boardObj->ActiveSelf());
  EXPECT_FALSE(pause->IsPaused());
}

}  // namespace
