#include <string>
#include <vector>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/campaign/chrome/BgSelectMap3d.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/campaign/chrome/UIChooseMap.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/scenes/Scenes.h"

namespace {

using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::UIChooseMap;

class UIChooseMapTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
  }
  // The screen open, past the settings board's language set a second after it starts
  // (which sets the counters at once).
  void Open() {
    World().LoadSceneImmediately("ChooseMap");
    Frames(60);
  }
  static std::string Shown(const engine::Handle<game::TextInObj>& label) { return label->GetTex(); }
  // Every number the label shows until it stops changing, one per counter step.
  std::vector<int> Run(const engine::Handle<game::TextInObj>& label) {
    std::vector<int> seen{std::stoi(Shown(label))};
    for (int frame = 0; frame < 200; ++frame) {
      Frame();
      const int now = std::stoi(Shown(label));
      if (now != seen.back()) seen.push_back(now);
    }
    return seen;
  }
};

TEST_F(UIChooseMapTest, TheTopBarShowsTheSavedValuesAtOnce) {
  Data_MoneyGame::SetZulon(1234);
  Data_MapExpStar::SetExp(56);
  Data_MapExpStar::SetStarMap(1, 3, 1);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Shown(bar->texZulon), "1234");
  EXPECT_EQ(Shown(bar->texExp), "56");
  EXPECT_EQ(Shown(bar->texStar), "3");
  EXPECT_EQ(Shown(bar->texBtnDailyGift), "DAILY GIFT");
  EXPECT_EQ(Shown(bar->texBtnDailyQuest), "QUEST");
  EXPECT_EQ(Shown(bar->texBtnBuyItem), "SHOP");
  EXPECT_EQ(Shown(bar->texBtnSetting), "SETTING");
  EXPECT_EQ(Shown(bar->texBtnPlayDaily), "WIN GIFT");
  EXPECT_EQ(Shown(bar->texBtnBackUp), "BACK UP");
  EXPECT_EQ(Shown(bar->texBtnDailyRank), "DAILY RANK");
  EXPECT_EQ(Shown(bar->texBtnFeedBack), "GROUP");
}

struct CountCase {
  const char* name;
  int from, to;
  // The numbers shown, from the start value to the end.
  std::vector<int> steps;
};

class CounterRunTest : public UIChooseMapTest, public ::testing::WithParamInterface<CountCase> {};

// A change counts in at most 20 steps of |change| / 20 (at least 1) and ends on the value.
TEST_P(CounterRunTest, TheZulonCounterCountsToTheNewBalance) {
  const CountCase c = GetParam();
  Data_MoneyGame::SetZulon(c.from);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  Data_MoneyGame::AddZulon(c.to - c.from, nullptr);
  std::vector<int> seen{c.from};
  const std::vector<int> rest = Run(bar->texZulon);
  seen.insert(seen.end(), rest.begin(), rest.end());
  EXPECT_EQ(seen, c.steps);
}

std::vector<int> Steps(int from, int step, int count, int last) {
  std::vector<int> v{from};
  for (int i = 1; i <= count; ++i) v.push_back(from + step * i);
  if (v.back() != last) v.push_back(last);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Changes, CounterRunTest,
                         ::testing::Values(CountCase{"up300", 1000, 1300, Steps(1000, 15, 20, 1300)},
                                           CountCase{"up10", 1000, 1010, Steps(1000, 1, 10, 1010)},
                                           CountCase{"up50", 1000, 1050, Steps(1000, 2, 20, 1050)},
                                           CountCase{"down100", 1000, 900, Steps(1000, -5, 20, 900)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps are 0.05 s of real time apart, so they also run while the game is paused, and
// each plays a counter clip.
TEST_F(UIChooseMapTest, TheCounterRunsOnRealTime) {
  Data_MoneyGame::SetZulon(1000);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  engine::Time::SetTimeScale(0);
  const double t0 = engine::Time::RealtimeAsDouble();
  Data_MoneyGame::AddZulon(300, nullptr);
  while (Shown(bar->texZulon) != "1300" && engine::Time::RealtimeAsDouble() - t0 < 5) Frame();
  const double took = engine::Time::RealtimeAsDouble() - t0;
  EXPECT_GT(took, 0.95);
  EXPECT_LT(took, 1.4);
}

// A second change during a count stops it and counts on from the number on the label.
TEST_F(UIChooseMapTest, ASecondChangeCountsOnFromTheLabel) {
  Data_MoneyGame::SetZulon(1000);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  Data_MoneyGame::AddZulon(300, nullptr);
  Frames(10);
  const int midway = std::stoi(Shown(bar->texZulon));
  ASSERT_GT(midway, 1000);
  ASSERT_LT(midway, 1300);
  Data_MoneyGame::AddZulon(-300, nullptr);
  const std::vector<int> seen = Run(bar->texZulon);
  EXPECT_EQ(seen.back(), 1000);
  EXPECT_EQ(seen[0], midway - (midway - 1000) / 20) << "from the label, not from 1300";
}

// A refused spending still notifies: the count toward the unchanged balance ends at once.
TEST_F(UIChooseMapTest, ARefusedSpendingLeavesTheCounter) {
  Data_MoneyGame::SetZulon(100);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  bool ok = true;
  Data_MoneyGame::AddZulon(-500, [&ok](bool done) { ok = done; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Run(bar->texZulon), std::vector<int>{100});
}

TEST_F(UIChooseMapTest, ExpCountsOnTheMapScreenOnly) {
  Data_MapExpStar::SetExp(10);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  Data_MapExpStar::AddExp(5);
  EXPECT_EQ(Run(bar->texExp).back(), 15);
  // Gone with the screen: later changes reach nothing.
  World().LoadSceneImmediately("StartGame");
  Frames(2);
  Data_MapExpStar::AddExp(5);
  Data_MoneyGame::AddZulon(5, nullptr);
  Frames(30);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 20);
}

// A language change rewrites the labels and sets the counters at once.
TEST_F(UIChooseMapTest, ALanguageChangeSetsTheCountersAtOnce) {
  Data_MoneyGame::SetZulon(1000);
  Open();
  UIChooseMap* bar = UIChooseMap::instan.Get();
  Data_MoneyGame::AddZulon(300, nullptr);
  Frames(4);
  ASSERT_NE(Shown(bar->texZulon), "1300");
  game::LanguageControl::deleWhenChangeChanguage.Invoke();
  EXPECT_EQ(Shown(bar->texZulon), "1300");
}

// The far background drifts at a tenth of the map's movement, tinted for normal.
TEST_F(UIChooseMapTest, TheBackgroundDriftsAtATenthOfTheMap) {
  Open();
  engine::GameObject* far = engine::Engine::Find("BgSelectMap3d");
  ASSERT_NE(far, nullptr);
  auto* bg = far->GetComponent<game::BgSelectMap3d>();
  engine::Transform* content = bg->traBG.Get();
  content->SetPosition(bg->posBGDefault + engine::Vector3{-3, 0, 0});
  Frame();
  const engine::Vector2 offset = bg->renderThis->GetMaterial().MainTextureOffset();
  EXPECT_NEAR(offset.x, -0.3f + 0.1f, 1e-4f);
  EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
  EXPECT_EQ(bg->renderThis->GetMaterial().GetColor(), bg->arrColor[0]);
  engine::GameObject* marker = engine::Engine::Find("SetPosBtnNormalHardVeryHard");
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(marker->transform->Position().x, engine::Engine::Find("BtnLevel1")->transform->Position().x, 1e-4f);
}

// The top bar's listeners and the enlarged star groups belong to the screen: once it is gone
// a change of Zulon or Exp, or the next shrink of the star groups, reaches nothing.
TEST_F(UIChooseMapTest, AChangeAfterTheScreenIsGoneReachesNothing) {
  Open();
  engine::GameObject* first = engine::Engine::Find("BtnMap1");
  ASSERT_NE(first, nullptr);
  first->GetComponent<game::SeleceMap::MapToSelect>()->ScaleStar();
  ASSERT_FALSE(game::SeleceMap::MapToSelect::lisScale.empty());
  ASSERT_TRUE(Data_MoneyGame::WhenChangeZulonChooseMap.IsSet());
  ASSERT_TRUE(Data_MapExpStar::WhenChangeExp.IsSet());
  World().LoadSceneImmediately("StartGame");
  Frames(5);
  EXPECT_EQ(UIChooseMap::instan.Get(), nullptr);
  EXPECT_FALSE(Data_MoneyGame::WhenChangeZulonChooseMap.IsSet());
  EXPECT_FALSE(Data_MapExpStar::WhenChangeExp.IsSet());
  Data_MoneyGame::SetZulon(4321);
  Data_MapExpStar::AddExp(25);
  game::SeleceMap::MapToSelect::OffAffScaleStar();
  EXPECT_TRUE(game::SeleceMap::MapToSelect::lisScale.empty());
  Frames(30);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 4321);
}

}  // namespace
