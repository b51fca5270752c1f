/*
 * Runs the real lane walk, MoveByList, frame by frame and checks the point indexes it takes.
 * StartMove launches it as a routine, Walk then advances frames and records the index until the
 * enemy's end is reported, and a recording death component keeps that end from doing anything
 * else. The walk also obeys static battle flags, the announced entry points and the time scale, so
 * these are set to known values around each test. Most walks start at point 600, well past the
 * entry, where no waiting applies; the entry tests at the end add a gate and start at point 0.
 */
#include <memory>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Alarm.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using game::Enemy_Data_InObj;
using game::Enemy_Move_Parent;
using game::IntityPath;
using game::TypeEnemyDie;
using game::TypeRoadDraw;

namespace {

// Walks the lane it is given from the point it is given.
class LaneWalker : public Enemy_Move_Parent {
 public:
  void StartMove(int index, std::shared_ptr<IntityPath> path, bool) override {
    // The routine runs up to its first wait inside this call, so tests can read its lane, index
    // and position straight after StartMove, without a frame.
    StartRoutine(MoveByList(std::move(path), index, nullptr));
  }
};

class CountingDie : public game::Enemy_Die_Parent {
 public:
  // Walk takes a non-empty list as the end of the walk.
  std::vector<TypeEnemyDie> deaths;
  void Die(TypeEnemyDie typeDie, int) override { deaths.push_back(typeDie); }
};

struct Zones {
  // Each list holds point indexes in pairs, opening then closing; an empty one means no such zone.
  std::vector<int> tunnel, minusHeart, fast, slow;
};

class MoveByListTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    Enemy_Move_Parent::ResetForBattle();
    game::EndGame::isEndGame = false;
    game::Sub_GamePlay::isAppearCannoned = false;
    Time::SetTimeScale(1);
  }
  // The flags and the time scale are global, so a test that ends the battle or slows time must not
  // pass that on to the next.
  void TearDown() override {
    Enemy_Move_Parent::ResetForBattle();
    game::EndGame::isEndGame = false;
    game::Sub_GamePlay::isAppearCannoned = false;
    Time::SetTimeScale(1);
    GameWorld::TearDown();
  }
  LaneWalker* Walker(int id, int speed) {
    GameObject* obj = GameObject::Create("Enemy");
    Enemy_Data_InObj* d = obj->AddComponent<Enemy_Data_InObj>();
    d->indexEnemyGetData = id;
    die = obj->AddComponent<CountingDie>();
    auto* w = obj->AddComponent<LaneWalker>();
    w->Awake();
    // Appear puts the enemy's own speed back, so the test's speed has to be set after it. The id
    // likewise has to be set before Awake.
    w->Appear();
    d->SetSpeedMove(speed);
    data = d;
    return w;
  }
  // The default alarm index, 1 << 30, is beyond the lanes built here, so the alarm stays silent
  // unless a test gives its own.
  static std::shared_ptr<IntityPath> Lane(int points, const Zones& z = {}, int alarm = 1 << 30,
                                          TypeRoadDraw kind = TypeRoadDraw::land) {
    auto pos = std::make_shared<std::vector<Vector3>>();
    // Index 600 is at x = 6. The y of 1 keeps point 0 off the origin, which an aim would read as
    // not set.
    for (int i = 0; i < points; ++i) pos->push_back({i * 0.01f, 1, 0});
    auto lis = [](const std::vector<int>& v) { return std::make_shared<std::vector<int>>(v); };
    return std::make_shared<IntityPath>(alarm, pos, std::make_shared<std::vector<float>>(points, 0.0f), lis(z.tunnel),
                                        lis({}), lis(z.minusHeart), lis(z.fast), lis(z.slow), nullptr, 0, kind,
                                        game::TypeLevelEnemyToCheckRoadMove(), false);
  }
  // Point indexes taken frame by frame until the walk ends or n frames pass.
  std::vector<int> Walk(int n) {
    // The starting index is recorded before any frame, so n frames give up to n + 1 entries. The
    // frame in which the enemy ends adds none.
    std::vector<int> at{data->GetIndexInLisMoveAtCurrent()};
    for (int i = 0; i < n && die->deaths.empty(); ++i) {
      Frame();
      if (die->deaths.empty()) at.push_back(data->GetIndexInLisMoveAtCurrent());
    }
    return at;
  }
  Enemy_Data_InObj* data = nullptr;
  CountingDie* die = nullptr;
};

TEST_F(MoveByListTest, StepsBySpeedAndEscapesPastTheLastPoint) {
  LaneWalker* w = Walker(112, 8);
  w->StartMove(0, Lane(1000), false);
  const std::vector<int> at = Walk(200);
  // The indexes run 0, 8, ... 992, which is 124 steps and 125 entries. The next would be 1000,
  // past the last index 999, so the enemy escapes and its position stays at point 992, x = 9.92.
  ASSERT_EQ(at.size(), 125u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], static_cast<int>(i) * 8);
  EXPECT_EQ(die->deaths, std::vector<TypeEnemyDie>{TypeEnemyDie::moveToEndPos});
  EXPECT_EQ(data->GetIndexInLisMax(), 999);
  EXPECT_EQ(w->transform->Position(), Vector3(9.92f, 1, 0));
}

TEST_F(MoveByListTest, StepTruncatesUnderTheDragTimeScale) {
  struct Case {
    float scale;
    int speed;
    int step;
  };
  // The step is speed times time scale with the fraction dropped: 4 * 0.2 = 0.8 gives 0, 6 * 0.2 =
  // 1.2 gives 1, and 3 * 2 gives 6. The lost fraction is not carried over, or speed 4 would have
  // moved within three frames.
  const Case cases[] = {{0.2f, 4, 0}, {0.2f, 5, 1}, {0.2f, 6, 1}, {2, 3, 6}, {0, 9, 0}};
  for (const Case& c : cases) {
    Time::SetTimeScale(1);
    LaneWalker* w = Walker(112, c.speed);
    w->StartMove(600, Lane(5000), false);
    Time::SetTimeScale(c.scale);
    const std::vector<int> at = Walk(3);
    EXPECT_EQ(at.back(), 600 + (c.scale > 0 ? 3 * c.step : 0)) << c.scale << " " << c.speed;
    // Earlier walkers would otherwise go on walking through the frames of the later cases.
    engine::Engine::Destroy(w->gameObject);
  }
}

TEST_F(MoveByListTest, ZonesChangeSpeedHeartAndTunnel) {
  LaneWalker* w = Walker(112, 4);
  Zones z;
  z.fast = {600, 620};
  z.slow = {640, 660};
  z.minusHeart = {600, 610};
  z.tunnel = {600, 700};
  data->SetHeartDefault();
  const float heart = data->GetHeart();
  w->StartMove(600, Lane(5000, z), false);
  // The starting point already lies in the tunnel zone, so the flag is set before the first frame.
  EXPECT_TRUE(w->isMoveInTunnel);
  EXPECT_FALSE(w->isStartMove);
  const std::vector<int> at = Walk(12);
  // Fast (+2) through 620, plain to 640, slow (-1) after.
  const std::vector<int> expected = {600, 606, 612, 618, 624, 628, 632, 636, 640, 643, 646, 649, 652};
  EXPECT_EQ(at, expected);
  // Indexes 600, 606 in the minus-heart zone: half a point each.
  EXPECT_FLOAT_EQ(data->GetHeart(), heart - 1.0f);
  EXPECT_TRUE(w->isMoveInTunnel);
  // From 652 three slow steps reach 661, then 27 steps of 4 reach 769, past the tunnel's end at
  // 700.
  Walk(30);
  EXPECT_FALSE(w->isMoveInTunnel);
}

TEST_F(MoveByListTest, SpeedZeroBacksOutOfASlowZone) {
  LaneWalker* w = Walker(112, 0);
  Zones z;
  z.slow = {600, 700};
  w->StartMove(605, Lane(5000, z), false);
  const std::vector<int> at = Walk(7);
  // Speed 0 less the slow zone's 1 gives a step of -1. At 599 the zone is left, the step is 0 and
  // the enemy stands still.
  EXPECT_EQ(at, (std::vector<int>{605, 604, 603, 602, 601, 600, 599, 599}));
  Time::SetTimeScale(2);
  Walker(112, 0)->StartMove(650, Lane(5000, z), false);
  // The zone's change is applied before the time scale: (0 - 1) * 2 = -2 a frame.
  EXPECT_EQ(Walk(2), (std::vector<int>{650, 648, 646}));
}

TEST_F(MoveByListTest, FreezesAtTheBattlesEndAndNeverEscapes) {
  LaneWalker* w = Walker(112, 8);
  w->StartMove(600, Lane(700), false);
  Frame();
  game::EndGame::isEndGame = true;
  // From 608 at speed 8 the lane's end is 12 frames away, so 60 frames would be ample to escape if
  // the walk still ran.
  const std::vector<int> at = Walk(60);
  EXPECT_EQ(at.front(), 608);
  EXPECT_EQ(at.back(), 608);
  EXPECT_TRUE(die->deaths.empty());
}

TEST_F(MoveByListTest, AlarmFromItsPointOn) {
  GameObject* holder = GameObject::Create("Alarm");
  GameObject* shown = GameObject::Create("AlarmObj");
  shown->SetActive(false);
  holder->AddComponent<game::Alarm>()->objAlarm = shown;
  LaneWalker* w = Walker(112, 8);
  w->StartMove(600, Lane(5000, {}, 630), false);
  Walk(4);  // 632 placed, 624 the last point stepped from
  EXPECT_FALSE(shown->ActiveSelf());
  Walk(1);
  EXPECT_TRUE(shown->ActiveSelf());
  shown->SetActive(false);
  Walk(1);
  EXPECT_TRUE(shown->ActiveSelf());  // again at every later step
}

TEST_F(MoveByListTest, AReusedEnemyAnswersTheNewWalkAtOnce) {
  LaneWalker* w = Walker(112, 8);
  auto old = Lane(2000);
  data->SetIntityPath(old);
  // These are leftovers of an earlier walk. If they lasted through the new wait, the enemy would
  // seem to have 2000 - 1990 = 10 points left and not 1000.
  data->SetIndexInLisMoveAtCurrent(1990);
  w->isStartMove = false;
  auto lane = Lane(1000);
  game::Sub_GamePlay::isAppearCannoned = false;
  // Announcing the lane's first point is what makes a start at index 0 wait; with the list empty
  // the walk sets off at once.
  Enemy_Move_Parent::lisPosDelay.push_back(lane->lisPosToMove->front());
  w->StartMove(0, lane, false);
  // Waiting at its entry, off the field, yet its lane and point are this walk's.
  EXPECT_EQ(data->GetIntityPath(), lane);
  EXPECT_EQ(data->GetIndexInLisMoveAtCurrent(), 0);
  EXPECT_EQ(data->GetDistanIndexFromCurrentToEndPoint(), 1000);
  EXPECT_TRUE(w->isStartMove);
  EXPECT_TRUE(w->IsCheckIndexPosWithLis());
  EXPECT_EQ(w->transform->Position(), Vector3(-88, -88, 0));
}

class EntryWaitTest : public MoveByListTest {
 protected:
  void SetUp() override {
    MoveByListTest::SetUp();
    gate = GameObject::Create("Gate")->AddComponent<game::Sub_DirectionEnemyMove>();
    Frame();  // the gate registers when it starts
  }
  // Frames until the walker leaves (-88, -88), or -1 within n frames.
  int FramesUntilItSteps(LaneWalker* w, int n) {
    for (int i = 1; i <= n; ++i) {
      Frame();
      // The parking place doubles as the sign of waiting, so the count ends on the frame that
      // first puts the walker on its lane.
      if (w->transform->Position() != Vector3(-88, -88, 0)) return i;
    }
    return -1;
  }
  game::Sub_DirectionEnemyMove* gate = nullptr;
};

TEST_F(EntryWaitTest, WaitsForTheGateThenTenPointOneSeconds) {
  auto lane = Lane(1000);
  Enemy_Move_Parent::lisPosDelay.push_back(lane->lisPosToMove->front());
  LaneWalker* w = Walker(112, 8);
  w->StartMove(0, lane, false);
  // These 100 frames, and the 100 after the flag is set, are about 2 s each and do not count
  // towards the delay, which begins only once the gate opens too.
  Frames(100);
  EXPECT_EQ(w->transform->Position(), Vector3(-88, -88, 0));
  game::Sub_GamePlay::isAppearCannoned = true;
  Frames(100);
  EXPECT_EQ(w->transform->Position(), Vector3(-88, -88, 0));  // the gate is still closed
  gate->isOkNextWaveAppearEnemy = true;
  // 10.1 s is about 495 frames, so the limit of 1000 leaves room for a late start to show as a
  // wrong time and not as -1.
  const int frames = FramesUntilItSteps(w, 1000);
  // 10.1 s at 49 frames a second.
  EXPECT_NEAR(frames * engine::Engine::kFrameSeconds, 10.1, 0.05);
}

TEST_F(EntryWaitTest, AnEarlyCallShortensEveryWaitOnce) {
  game::Sub_GamePlay::isAppearCannoned = true;
  gate->isOkNextWaveAppearEnemy = true;
  auto lane = Lane(1000);
  Enemy_Move_Parent::lisPosDelay.push_back(lane->lisPosToMove->front());
  LaneWalker* first = Walker(112, 8);
  first->StartMove(0, lane, false);
  // Appear clears this flag, so it is set after the walker has been made.
  first->isThisFirst = true;
  Frames(49);  // 1 s
  LaneWalker* second = Walker(112, 8);
  Enemy_Data_InObj* secondData = data;
  second->StartMove(0, lane, false);
  Frames(49);  // 2 s for the first, 1 s for the second
  gate->isOkAppearEnemyNow = true;
  Frames(2);  // the shortened deadline is now, up to float rounding
  EXPECT_NE(first->transform->Position(), Vector3(-88, -88, 0));
  // The first walker had waited about 2 s of its 10.1 s, so the cut is about -8.1 s. The second's
  // wait shrinks to about 2 s, of which 1 s has passed.
  EXPECT_LT(Enemy_Move_Parent::timeDelayMinus, -8.0f);
  // The second waited 1 s and loses the same 8 s or so: it goes about a second later.
  ASSERT_EQ(second->transform->Position(), Vector3(-88, -88, 0));
  const int frames = FramesUntilItSteps(second, 200);
  EXPECT_NEAR(frames * engine::Engine::kFrameSeconds, 1.0, 0.1);
  EXPECT_GE(secondData->GetIndexInLisMoveAtCurrent(), 0);
}

TEST_F(EntryWaitTest, MidRoadStartsNeitherAnnounceNorWait) {
  auto lane = Lane(1000);
  Enemy_Move_Parent::lisPosDelay.push_back(lane->lisPosToMove->front());
  LaneWalker* w = Walker(112, 8);
  // The cannon flag is off and the lane's first point is announced, which would hold a start at
  // index 0; from 600 the walker is placed at once and the list keeps its single entry.
  w->StartMove(600, lane, false);
  EXPECT_EQ(w->transform->Position(), (*lane->lisPosToMove)[600]);
  EXPECT_FALSE(w->isStartMove);
  EXPECT_EQ(w->posAppear, (*lane->lisPosToMove)[600]);
  EXPECT_EQ(Enemy_Move_Parent::lisPosDelay.size(), 1u);
}

}  // namespace
