/*
 * Runs tower upgrades in a simulated battle, from the paid order through the percent count to the
 * new level. Orders go in through the control, the upgrade component moves its count and label
 * frame by frame, and the data component holds the level, prices and running flag that the tests
 * read back. Money is compared before and after each order, since a refused order must cost
 * nothing and an accepted one must be paid once.
 */
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

#include <string>
#include <vector>

#include "TowerBattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using namespace game::Cannon;

namespace {

class UpgradeTest : public TowerBattleWorld {
 protected:
  void SetUp() override {
    TowerBattleWorld::SetUp();
    tower = Place(1);
    data = tower->GetComponent<Cannon_Data_InObj>();
    up = tower->GetComponent<Cannon_LevelUP_Base>();
    control = tower->GetComponent<Cannon_Control_Base>();
    // Five seconds in 100 steps makes a step 0.05 s, or 2.45 frames at the 49 frames a second used
    // here, so a step takes up to three whole frames.
    up->timeUpLevel = {5, 5, 5, 5};
    Frame();
  }
  GameObject* LabelFrame() const { return up->textPercentUpLevel->transform->Parent()->gameObject; }
  std::string LabelText() const { return up->textPercentUpLevel->GetTex(); }
  // Frames until the upgrade is done, at most the limit; the frames taken.
  int UntilDone(int limit) {
    // The limit keeps a stuck upgrade from hanging the run. A return equal to the limit may mean
    // it never finished, so callers check the level afterwards.
    int n = 0;
    while (data->GetIsUpLeveling() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }

  GameObject* tower = nullptr;
  Cannon_Data_InObj* data = nullptr;
  Cannon_LevelUP_Base* up = nullptr;
  Cannon_Control_Base* control = nullptr;
};

TEST_F(UpgradeTest, APaidUpgradeCountsToAHundredOnGameTimeThenRaisesTheLevel) {
  const int price = data->GetMoneyUpLevel();
  const int before = Money();
  const float maxBefore = data->GetHeartDefault();
  control->ChooseUpLevel();
  EXPECT_EQ(Money(), before - price) << "paid at once";
  EXPECT_TRUE(data->GetIsUpLeveling());
  EXPECT_TRUE(LabelFrame()->ActiveSelf());
  // The frame grows over its first frames, then the count starts at 1%.
  std::vector<std::string> seen;
  // Collects distinct label texts only: a step lasts several frames and would repeat, and the text
  // may be empty while the frame still grows. It stops at three texts or after one second of
  // frames.
  for (int f = 0; f < 49 && seen.size() < 3; ++f) {
    Frame();
    if (!LabelText().empty() && (seen.empty() || seen.back() != LabelText())) seen.push_back(LabelText());
  }
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "1%");
  EXPECT_EQ(seen[1], "2%");
  EXPECT_FLOAT_EQ(LabelFrame()->transform->LocalScale().x, up->scaleHeartDefault);

  // A pause holds the count.
  const int at = up->persend;
  engine::Time::SetTimeScale(0.0f);
  // 200 frames are about 4 s, enough for some 80 steps if the count ignored the time scale.
  Frames(200);
  EXPECT_EQ(up->persend, at);
  EXPECT_TRUE(data->GetIsUpLeveling());
  engine::Time::SetTimeScale(1.0f);

  // 5 s in 100 steps; each step ends on a frame, so allow up to a frame per step more.
  const int frames = UntilDone(49 * 20);
  const float seconds = static_cast<float>(frames) / 49.0f;
  // With the count at 3, 97 steps remain, or 4.85 s, so the result must lie between 4.75 and 6.95
  // s. The upper margin covers 97 steps each running up to one frame (1/49 s) late, about 2 s in
  // all.
  EXPECT_GT(seconds, 5.0f * (100 - at) / 100.0f - 0.1f);
  EXPECT_LT(seconds, 5.0f * (100 - at) / 100.0f + 2.1f);
  EXPECT_EQ(data->GetLevelCannon(), 1);
  EXPECT_FLOAT_EQ(data->timeUpLevel, 0.0f);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault()) << "the new level's full hp";
  EXPECT_GE(data->GetHeartDefault(), maxBefore);
  EXPECT_EQ(Money(), before - price) << "nothing more is paid";
}

TEST_F(UpgradeTest, CompletionShowsTheNewBodyTheHellfireMarkerThenTheLabelShrinksAway) {
  control->ChooseUpLevel();
  UntilDone(49 * 20);
  ASSERT_EQ(data->GetLevelCannon(), 1);
  // Exactly one of the five bodies may show, so the old one must be hidden as the new one appears.
  for (int level = 0; level <= 4; ++level)
    EXPECT_EQ(up->arr_objLevelCannon[static_cast<size_t>(level)]->ActiveSelf(), level == 1) << level;
  EXPECT_TRUE(data->isCanClickHellfire) << "level 1 offers the boost";
  EXPECT_EQ(LabelText(), "100%");
  EXPECT_TRUE(LabelFrame()->ActiveSelf());
  // The label is still up when the level changes; its shrinking runs on afterwards and must end
  // within this second.
  Seconds(1.0f);
  EXPECT_FALSE(LabelFrame()->ActiveSelf());
  EXPECT_EQ(LabelText(), "");
  EXPECT_FLOAT_EQ(LabelFrame()->transform->LocalScale().x, 0.0f);
}

TEST_F(UpgradeTest, RefusedStartsPayNothing) {
  // Short of money.
  game::Data_MoneyGame::SetMoney(data->GetMoneyUpLevel() - 1);
  // One coin under the price is the nearest refusal. The level stays the same, so the price can be
  // read again below for the comparison.
  control->ChooseUpLevel();
  EXPECT_FALSE(data->GetIsUpLeveling());
  EXPECT_EQ(Money(), data->GetMoneyUpLevel() - 1);
  // Already running.
  game::Data_MoneyGame::SetMoney(5000);
  control->ChooseUpLevel();
  const int afterFirst = Money();
  control->ChooseUpLevel();
  EXPECT_EQ(Money(), afterFirst);
  // At the maximum level.
  up->ResetLevelUp();
  // The running upgrade was reset first, so the refusal below comes from the top level and not
  // from an upgrade already under way.
  tower->GetComponent<game::Sub_Cannon>()->Setlevel(4);
  const int atMax = Money();
  control->ChooseUpLevel();
  EXPECT_FALSE(data->GetIsUpLeveling());
  EXPECT_EQ(Money(), atMax);
}

TEST_F(UpgradeTest, UpNowPaysTheRestAndFinishesAtTheNextStep) {
  control->ChooseUpLevel();
  while (up->persend < 40) Frame();
  // Read at 40 percent and before the order, because the finishing price must be below the full
  // price by now and is what the payment is compared with.
  const int price = data->GetMoneyUpNow();
  EXPECT_GT(price, 0);
  EXPECT_LT(price, data->GetMoneyUpLevel());
  const int before = Money();
  control->ChooseUpNow();
  EXPECT_EQ(Money(), before - price);
  // A step needs at most three frames, so four are enough for the count to reach its next step and
  // finish.
  Frames(4);
  EXPECT_EQ(data->GetLevelCannon(), 1);
  EXPECT_FALSE(data->GetIsUpLeveling());
  // A second order after the first was paid costs nothing more.
  control->ChooseUpNow();
  EXPECT_EQ(Money(), before - price);
}

TEST_F(UpgradeTest, ARefusedUpNowChangesNothing) {
  control->ChooseUpLevel();
  while (up->persend < 40) Frame();
  const int price = data->GetMoneyUpNow();
  game::Data_MoneyGame::SetMoney(price - 1);
  control->ChooseUpNow();
  EXPECT_EQ(Money(), price - 1) << "nothing paid";
  // The same four frames that complete a paid order must not complete this one.
  Frames(4);
  EXPECT_TRUE(data->GetIsUpLeveling()) << "not finished for free";
  EXPECT_EQ(data->GetLevelCannon(), 0);
  EXPECT_LT(up->persend, 100);
}

TEST_F(UpgradeTest, UpNowWhileTheLabelGrowsCompletesOnceItIsFull) {
  control->ChooseUpLevel();
  Frame();
  ASSERT_LT(LabelFrame()->transform->LocalScale().x, up->scaleHeartDefault);
  control->ChooseUpNow();
  // Growing by 0.06 a frame takes about 17 frames, one of which ran before the order. That leaves
  // about 16, and the bounds of 14 and 19 allow for the step that follows the growth.
  int frames = UntilDone(100);
  EXPECT_EQ(data->GetLevelCannon(), 1);
  // The growth takes 1 / 0.06 frames.
  EXPECT_LE(frames, 19);
  EXPECT_GE(frames, 14);
}

TEST_F(UpgradeTest, EachUpgradeCountsFromZero) {
  control->ChooseUpLevel();
  UntilDone(49 * 20);
  ASSERT_EQ(data->GetLevelCannon(), 1);
  // Lets the label shrink away completely, so the next order starts from rest.
  Seconds(1.0f);
  control->ChooseUpLevel();
  Seconds(1.0f);
  EXPECT_TRUE(data->GetIsUpLeveling()) << "the last count's 100 does not finish the next upgrade";
  EXPECT_EQ(data->GetLevelCannon(), 1);
  // One second covers at most about 20 steps of 0.05 s, less the time the label takes to grow, so
  // a count from zero stays well below 40.
  EXPECT_GT(up->persend, 0);
  EXPECT_LT(up->persend, 40);
  UntilDone(49 * 20);
  EXPECT_EQ(data->GetLevelCannon(), 2);
}

TEST_F(UpgradeTest, ANewUpgradeDuringTheLabelsShrinkCountsFromZeroToo) {
  control->ChooseUpLevel();
  UntilDone(49 * 20);
  // Ordered without a pause, while the finished upgrade's label is still shrinking. The old shrink
  // must not hide the new label or stop the new count.
  control->ChooseUpLevel();
  Frames(30);
  EXPECT_TRUE(data->GetIsUpLeveling());
  EXPECT_TRUE(LabelFrame()->ActiveSelf());
  UntilDone(49 * 20);
  EXPECT_EQ(data->GetLevelCannon(), 2);
}

TEST_F(UpgradeTest, SellingMidUpgradeLosesThePriceAndTheTowerReturnsAtLevelZero) {
  const int start = Money();
  const int price = data->GetMoneyUpLevel();
  // Taken before the order, as the sale must refund the level 0 amount: the price of the
  // unfinished upgrade is not returned.
  const int refundAtLevel0 = data->GetMoneySell();
  control->ChooseUpLevel();
  Seconds(2.0f);
  control->SellThisCannon();
  EXPECT_EQ(Money(), start - price + refundAtLevel0);
  EXPECT_FALSE(tower->ActiveSelf());
  EXPECT_FALSE(data->GetIsUpLeveling());
  EXPECT_EQ(data->GetLevelCannon(), 0);
  EXPECT_FALSE(LabelFrame()->ActiveSelf());
  EXPECT_FLOAT_EQ(data->timeUpLevel, 0.0f);
  GameObject* again = pools->GetObjCannonOff(1);
  // The pool hands back the very same object, so anything left over from the stopped upgrade would
  // show up below.
  ASSERT_EQ(again, tower);
  again->SetActive(true);
  again->GetComponent<game::Sub_Cannon>()->Appear({2, 2, 5});
  // Eight seconds outlast a full 5 s upgrade, so a count that had survived the sale would have
  // raised the level by now.
  Seconds(8.0f);
  EXPECT_EQ(data->GetLevelCannon(), 0) << "the stopped upgrade never completes";
  for (int level = 0; level <= 4; ++level)
    EXPECT_EQ(up->arr_objLevelCannon[static_cast<size_t>(level)]->ActiveSelf(), level == 0) << level;
  EXPECT_EQ(up->persend, 0);
}

TEST_F(UpgradeTest, TheFacadeStartsAPaidUpgradeForTheSnapshot) {
  const int before = Money();
  tower->GetComponent<game::Sub_Cannon>()->UpLevelCannon();
  EXPECT_TRUE(tower->GetComponent<game::Sub_Cannon>()->GetIsUpLeving());
  EXPECT_EQ(Money(), before - data->GetMoneyUpLevel());
}

TEST_F(UpgradeTest, NoMoneyControllerNoUpgrade) {
  game::ControlGamePlay::instan->gameObject->SetActive(false);
  engine::Engine::Destroy(game::ControlGamePlay::instan->gameObject);
  Frame();
  control->ChooseUpLevel();
  EXPECT_FALSE(data->GetIsUpLeveling()) << "an unpaid upgrade does not start";
}

}  // namespace
