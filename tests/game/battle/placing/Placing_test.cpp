/*
 * Plays whole gestures on the battle from PlacingWorld and checks ghost, speed, money, stock and
 * orders after each step. A choice opens on press, stays open while Sub_CreatNewObj::isPuttingObj
 * is true, and closes by placing or by cancelling. Both ways must bring back the earlier time
 * scale. The first tests cover towers and items; HeroPlacingTest adds a hero whose move and skill
 * buttons go through the same ObjBtnChoosed path.
 */
#include "PlacingWorld.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/movement/HeroMove.h"

using engine::Vector3;
using game::ChooseObjOnToPlayPutMap;
using game::Data_MoneyGame;
using game::TypeObjMoving;

namespace {

constexpr Vector3 kSpot{2, 0, 0};

class PlacingTest : public PlacingWorld {
 protected:
  // Asks the game for the price of kind 1, so the tests hold whatever the configured amount is.
  int Price() const { return game::CreatObjBase::BuildPrice(1); }
};

TEST_F(PlacingTest, ATowerDraggedOntoASpotSnapsSlowsTheBattleAndIsBuiltAndPaid) {
  const int money = Data_MoneyGame::GetMoney();
  // The finger stops about 0.36 from the spot at (2, 0), near enough to snap, so the ghost must
  // show the spot's position and not the finger's.
  DragTo(towerSlot, {2.3f, 0.2f, 0});
  EXPECT_TRUE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_EQ(ChooseObjOnToPlayPutMap::typeObjMoving, TypeObjMoving::cannon);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  engine::GameObject* ghost = placing->lisCannonMoveFlowHand[0].Get();
  EXPECT_TRUE(ghost->ActiveSelf());
  EXPECT_FLOAT_EQ(ghost->transform->Position().x, 2.0f) << "snapped to the spot";
  EXPECT_FLOAT_EQ(ghost->transform->Position().y, 0.0f);
  EXPECT_TRUE(placing->srRanger->gameObject->ActiveInHierarchy());
  EXPECT_EQ(placing->srRanger->GetColor(), engine::Color::White()) << "a spot under the ghost";
  Release({2.3f, 0.2f, 0});
  EXPECT_EQ(PlacedCount(1), 1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money - Price());
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(ghost->ActiveSelf());
  // The type is not cleared when a choice ends. Whether one is open has to be read from
  // isPuttingObj.
  EXPECT_EQ(ChooseObjOnToPlayPutMap::typeObjMoving, TypeObjMoving::cannon) << "kept after the choice";
}

TEST_F(PlacingTest, TheSlowDownReturnsToTheChosenSpeedAndAPausedBattleStaysPaused) {
  struct Case {
    float before, during;
  };
  auto* speed = engine::GameObject::Create("Btn_X2Speed")->AddComponent<game::Btn_X2Speed>();
  Frames(1);
  // Switches the battle to double speed through its button, so that the chosen speed is 2 and a
  // return to plain 1 would be noticed.
  speed->X2Speed();
  ASSERT_FLOAT_EQ(game::Sub_GamePlay::timeScaleOld(), 2.0f);
  // Slowing sets 0.2 outright instead of scaling the current speed: 2 becomes 0.2 and then 2
  // again. A paused battle stays at 0 throughout, yet the drag itself still works.
  for (const Case c : {Case{2.0f, 0.2f}, Case{0.0f, 0.0f}}) {
    engine::Time::SetTimeScale(c.before);
    DragTo(towerSlot, {-1, 2, 0});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.during);
    EXPECT_EQ(placing->srRanger->GetColor(), (engine::Color{1, 0, 0, 1})) << "no spot under the ghost";
    Release({-1, 2, 0});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.before);
  }
}

TEST_F(PlacingTest, DropsWithoutATargetOrBackOnTheButtonAreCancelledAndCostNothing) {
  const int money = Data_MoneyGame::GetMoney();
  int cancels = 0;
  ChooseObjOnToPlayPutMap::deleWhenCancel.Set([&cancels] { ++cancels; });
  // Off any spot.
  DragTo(towerSlot, {-1, 2, 0});
  Release({-1, 2, 0});
  // Back within 0.68 of the button, even though the way passed over a spot.
  DragTo(towerSlot, kSpot);
  // The slot is at (-6, -4), so this point is 0.4 away from it and the drop counts as back on the
  // button.
  MoveTo({-5.6f, -4, 0});
  Release({-5.6f, -4, 0});
  EXPECT_EQ(PlacedCount(1), 0);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);
  // A lower bound, because the delegate may fire more than once for one gesture; at least one call
  // per drop is required.
  EXPECT_GE(cancels, 2);
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PlacingTest, ARefusedPriceIsACancelWithTheSpeedBack) {
  // One coin short, the closest amount that must still be refused.
  Data_MoneyGame::SetMoney(Price() - 1);
  int cancels = 0;
  ChooseObjOnToPlayPutMap::deleWhenCancel.Set([&cancels] { ++cancels; });
  DragTo(towerSlot, kSpot);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  // Cleared after the drag, so the exact count below covers the release alone.
  cancels = 0;
  Release(kSpot);
  EXPECT_EQ(PlacedCount(1), 0);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), Price() - 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
}

TEST_F(PlacingTest, TapThenTapOnASpotPlacesAndTapThenTapOnTheButtonCancels) {
  // A tap leaves the choice open at full speed with the spots shown.
  Press(towerSlot->transform->Position());
  // Press and release on the same point do not end the choice; it waits for a second gesture, at
  // normal speed because nothing is being dragged.
  Release(towerSlot->transform->Position());
  EXPECT_TRUE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(game::Control_LandPutCannon::instan->landUse->gameObject->ActiveSelf());
  // A finger's tap lasts a few frames.
  Press(kSpot);
  // Keeps the finger down for two more frames, so that the placing sees the press held and not
  // just a press and a release.
  Frames(2);
  Release(kSpot);
  EXPECT_EQ(PlacedCount(1), 1);

  // Second tap on the button itself.
  Press(towerSlot->transform->Position());
  Release(towerSlot->transform->Position());
  ASSERT_TRUE(game::Sub_CreatNewObj::isPuttingObj);
  // The choice is already open, so this tap on the same button closes it instead of starting
  // another.
  Press(towerSlot->transform->Position());
  Release(towerSlot->transform->Position());
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FALSE(game::Control_LandPutCannon::instan->landUse->gameObject->ActiveSelf());
  // Still the tower from the first half; the cancelled choice added none.
  EXPECT_EQ(PlacedCount(1), 1);
}

TEST_F(PlacingTest, ASnappedGhostHoldsItsSpotUntilTheFingerLeavesTheCheckDistance) {
  DragTo(towerSlot, kSpot);
  engine::GameObject* ghost = placing->lisCannonMoveFlowHand[0].Get();
  ASSERT_TRUE(placing->isFixPos);
  // The spot is at x = 2. At 2.4 the ghost stays fixed, at 2.7 the hold is given up, and the move
  // to 2.8 shows it following the finger again.
  MoveTo({2.4f, 0, 0});
  EXPECT_FLOAT_EQ(ghost->transform->Position().x, 2.0f) << "0.4 is within the check distance";
  MoveTo({2.7f, 0, 0});
  EXPECT_FALSE(placing->isFixPos);
  MoveTo({2.8f, 0, 0});
  EXPECT_FLOAT_EQ(ghost->transform->Position().x, 2.8f) << "let go, the ghost follows again";
  // Lets go 0.8 from the spot, with nothing to build on there, so the drop places no tower.
  Release({2.8f, 0, 0});
  EXPECT_EQ(PlacedCount(1), 0) << "off the spot's reach and no ground";
}

TEST_F(PlacingTest, AnItemDropsAnywhereWithoutSlowingAndTakesOneOfItsStock) {
  const int stock = game::Data_Item::GetNumberItem(1);
  // The target is far from both spots: unlike a tower, an item needs none, and the time scale
  // stays at 1 during the drag.
  DragTo(itemSlot, {-2, 1, 0});
  EXPECT_EQ(ChooseObjOnToPlayPutMap::typeObjMoving, TypeObjMoving::item);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Release({-2, 1, 0});
  EXPECT_EQ(PlacedCount(1), 1);
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), stock - 1);
  // The slot has no stock label here, so taking one from the stock must work without a text to
  // update.
  EXPECT_EQ(itemSlot->GetComponent<game::SeleceObjBeginGame::ObjButtonOnToPlayItem>()->texNumberItem.Get(), nullptr);
}

TEST_F(PlacingTest, AnItemWithoutStockStartsNoChoice) {
  game::Data_Item::SetNumberItem(1, 0);
  // The stock is checked on press. The drag that follows finds no open choice, so it places
  // nothing and the stock stays at 0 instead of falling to -1.
  Press(itemSlot->transform->Position());
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  MoveTo({-2, 1, 0});
  Release({-2, 1, 0});
  EXPECT_EQ(PlacedCount(1), 0);
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), 0);
}

TEST_F(PlacingTest, TheIndexLineGoesToTheDebugLogOnly) {
  std::vector<std::string> platform;
  // Collects the lines that reach ordinary log listeners, while the capture below collects the
  // debug text. Both write into local variables, so both are detached before the checks.
  const int id = engine::Log::AddListener(
      [&platform](const std::string& m, const std::string&, engine::LogKind) { platform.push_back(m); });
  std::string debug;
  engine::Log::CaptureDebug(&debug);
  Press(towerSlot->transform->Position());
  engine::Log::CaptureDebug(nullptr);
  engine::Log::RemoveListener(id);
  EXPECT_NE(debug.find("indexToGetData="), std::string::npos) << debug;
  // The press may log other lines to listeners; just the index line must be missing there.
  for (const auto& line : platform) EXPECT_EQ(line.find("indexToGetData="), std::string::npos) << line;
}

// The hero at (0, 2) with its move button on the bar and the move pointer.
class HeroPlacingTest : public PlacingTest {
 protected:
  // The base SetUp comes first because the move button binds to placing, which is created there.
  void SetUp() override {
    PlacingTest::SetUp();
    engine::GameObject* heroObj = engine::GameObject::Create("Hero");
    heroObj->transform->SetPosition({0, 2, 0});
    heroObj->AddComponent<game::DataHeroInObj>();
    choose = heroObj->AddComponent<game::HeroCheckChoosed>();
    hero = heroObj->AddComponent<game::Sub_Hero>();
    move = heroObj->AddComponent<game::HeroMove>();
    // Links the selection to the flight. This uses the member move, before the button object below
    // takes over the name for the rest of the function.
    choose->heroMoveScript = move;
    engine::GameObject* pointer = engine::GameObject::Create("HeroCheckPosMouse");
    pointer->AddComponent<game::HeroCheckPosMouse>();
    engine::GameObject* move = engine::GameObject::Create("BtnHeroMove");
    move->transform->SetPosition({-3, -4, 0});
    move->AddComponent<engine::BoxCollider2D>();
    move->AddComponent<game::ChooseHero>();
    moveButton = move->AddComponent<game::BtnHeroOnToPlay>();
    auto* button = move->AddComponent<game::Event_Button>();
    button->isOnSound = false;
    engine::Handle<engine::GameObject> self(move);
    // The same binding as for the slots in the bar, so the placing tells a hero button from a
    // tower by the object it is handed.
    button->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
    Frames(1);
  }
  // The flight ordered: its target, none while no path is planned.
  std::vector<Vector3> Moves() const {
    // An empty path means that no order was given, whatever pMouse holds, so the result has either
    // no element or one.
    if (move->lisPosToMove.empty()) return {};
    return {move->pMouse};
  }
  game::Sub_Hero* hero = nullptr;
  game::HeroCheckChoosed* choose = nullptr;
  game::HeroMove* move = nullptr;
  game::BtnHeroOnToPlay* moveButton = nullptr;
};

// A skill that only notes where it was cast.
class NotedSkill : public game::HeroSkillParent {
 public:
  // Takes the place of a real skill, so a test can count the casts and read their points without
  // any effect in the battle.
  void AttackSkill(Vector3 point, game::TypeSkillHero) override { casts.push_back(point); }
  std::vector<Vector3> casts;
};

TEST_F(HeroPlacingTest, AHeroMoveNeverSlowsTheBattleAndOrdersTheHeroOnRelease) {
  Press(moveButton->transform->Position());
  EXPECT_TRUE(hero->IsChoosed());
  EXPECT_EQ(ChooseObjOnToPlayPutMap::typeObjMoving, TypeObjMoving::posToHeroMove);
  // Half a unit above the button at (-3, -4). The finger may rest this close without closing the
  // choice.
  MoveTo({-3, -3.5f, 0});
  EXPECT_TRUE(game::Sub_CreatNewObj::isPuttingObj) << "still within 1.28 of the button: open";
  MoveTo({4, 1, 0});
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Release({4, 1, 0});
  ASSERT_EQ(Moves().size(), 1u);
  EXPECT_FLOAT_EQ(Moves()[0].x, 4.0f);
  // Giving the order also ends the selection that the press made.
  EXPECT_FALSE(hero->IsChoosed());
}

TEST_F(HeroPlacingTest, AHeroMoveLetGoNextToTheHeroIsCancelled) {
  Press(moveButton->transform->Position());
  // Leads the finger away first, so the cancel comes from where it is let go: (0.2, 2.1) is about
  // 0.22 from the hero at (0, 2).
  MoveTo({3, 2, 0});
  MoveTo({0.2f, 2.1f, 0});
  Release({0.2f, 2.1f, 0});
  EXPECT_TRUE(Moves().empty());
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FALSE(hero->IsChoosed());
}

TEST_F(HeroPlacingTest, ASkillDroppedOnASpotSlowsTheBattleAndIsCancelledOffAnySpot) {
  // Makes the skill need a spot. The flag and the range are set on the type, not on the hero
  // object, and must be in place before the press reads them.
  game::DataHeroInObj::intityHero.skill1.isCheckPutOnLand = true;
  game::DataHeroInObj::intityHero.skill1.ranger = 2.5f;
  auto* skill1 = hero->gameObject->AddComponent<NotedSkill>();
  choose->heroSkill1 = skill1;
  // A reference, so it also shows the casts added later in the test.
  const std::vector<Vector3>& casts = skill1->casts;
  engine::GameObject* skill = engine::GameObject::Create("BtnSkill1");
  skill->transform->SetPosition({-1, -4, 0});
  skill->AddComponent<engine::BoxCollider2D>();
  auto* skillButton = skill->AddComponent<game::BtnHeroOnToPlay>();
  skillButton->typeBtn = game::TypeBtnHero::skill1;
  auto* button = skill->AddComponent<game::Event_Button>();
  button->isOnSound = false;
  engine::Handle<engine::GameObject> self(skill);
  button->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  Frames(1);

  Press(skill->transform->Position());
  EXPECT_EQ(ChooseObjOnToPlayPutMap::typeObjMoving, TypeObjMoving::skill1);
  // The range of the skill becomes the scale of the range sprite directly, 2.5 to 2.5.
  EXPECT_FLOAT_EQ(placing->srRanger->transform->LocalScale().x, 2.5f);
  MoveTo({-1, 0, 0});
  MoveTo({-3, 1, 0});
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  // Released away from both spots, so the skill is not cast; the speed still has to come back from
  // 0.2 to 1.
  Release({-3, 1, 0});
  EXPECT_TRUE(casts.empty()) << "no spot under the finger";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

  Press(skill->transform->Position());
  MoveTo({0.5f, -1, 0});
  MoveTo(kSpot);
  // The second try ends on the spot at (2, 0) and gives the single cast. The hero also gets the
  // object the skill is to be parented to, and its x of 2 shows that it belongs to that spot.
  Release(kSpot);
  ASSERT_EQ(casts.size(), 1u);
  ASSERT_NE(hero->objToSkillSetParentWhenPutLand.Get(), nullptr);
  EXPECT_FLOAT_EQ(hero->objToSkillSetParentWhenPutLand->transform->Position().x, 2.0f);
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
}

}  // namespace
