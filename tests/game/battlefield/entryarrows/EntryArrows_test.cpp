/*
 * Drives the arrows that stand at the edge of the view and point to where enemies will appear, in
 * a world with one camera, one gate, one battle controller and the arrow holder. A test announces
 * a point through the holder, runs frames, and then reads the arrow's ring, icon or place, the
 * gate's flags or the money. A ring counts down only once the gate is open and the first tower is
 * marked as built; a tap can bring about both. The announced points, the first-tower flag, the map
 * and the money are static, so the fixture sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/entryarrows/EntryArrowTemplates.h"
#include "game/battlefield/entryarrows/TimeToOffThis.h"
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/geometry/TypeLayer.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::DirectionEnemy;
using game::DirectionEnemyControl;
using game::Sub_DirectionEnemyMove;
using game::Sub_GamePlay;
using game::TimeToOffThis;

namespace {

// Each test starts on map 3 with 100 money, no tower built, the talk unfinished and no point
// announced. The three pointers are filled by SetUp and refer to components of objects in the
// world.
class EntryArrowsTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Screen::Reset();
    DirectionEnemyControl::instan.Reset();
    // A point left over from an earlier test would count as already announced, and Announce would
    // return null for it.
    DirectionEnemyControl::lisPosAppearEnemy.clear();
    Sub_DirectionEnemyMove::instan.Reset();
    Sub_GamePlay::isAppearCannoned = false;
    game::Sub_Talk::isFinishTalk = false;
    // Any map but the first will do: on map 1 an unfinished talk makes the hint read the gate as
    // open.
    game::Data_MapExpStar::SetMapCurrent(3);

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform->SetPosition({0, 0, -10});
    camera_ = camObj->AddComponent<engine::Camera>();
    camera_->SetOrthographicSize(5.0f);

    gate_ = GameObject::Create("Sub_DirectionEnemyMove")->AddComponent<Sub_DirectionEnemyMove>();
    game::ControlGamePlay::instan.Reset();
    GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();

    game::RegisterEntryArrowTemplates();
    holder_ = engine::Engine::Instantiate(game::kEntryArrowsTemplate)->GetComponent<DirectionEnemyControl>();
    Frames(1);
    // After the controller's start, which sets the map's opening money.
    game::Data_MoneyGame::SetMoney(100);
  }
  void TearDown() override {
    // Tests end at various speeds, so the static scale is put back here, which also covers a test
    // that stopped at a failed ASSERT.
    engine::Time::SetTimeScale(1.0f);
    GameWorld::TearDown();
  }

  // The arrow handed for a new point, or null when the point was already announced.
  GameObject* Announce(Vector3 point, const std::string& terrain = "land") {
    GameObject* handed = nullptr;
    // The callback writes to a local, so this relies on SetDirectionEnemy calling it before it
    // returns and not keeping it for later.
    holder_->SetDirectionEnemy(point, terrain, [&handed](GameObject* arrow) { handed = arrow; });
    return handed;
  }
  DirectionEnemy* Arrow(int i) const { return holder_->lisDirectionEnemy[static_cast<size_t>(i)].Get(); }
  static TimeToOffThis* Ring(const DirectionEnemy* arrow) { return arrow->timeOffScript.Get(); }
  int ShownArrows() const {
    int n = 0;
    for (const auto& a : holder_->lisDirectionEnemy) n += a->gameObject->ActiveSelf() ? 1 : 0;
    return n;
  }
  // After this a newly announced arrow counts at once, without waiting for a tower. It works once
  // per test: when the first-tower flag is already set, NextWaveFromCannon leaves a closed gate
  // closed.
  void OpenGateWithTower() {
    gate_->isOkNextWaveAppearEnemy = false;
    Sub_GamePlay::NextWaveFromCannon();
  }
  // Frames until the arrow is taken down, at most limit.
  int FramesUntilOff(const DirectionEnemy* arrow, int limit) {
    // A result equal to the limit can mean that the arrow never went down, so callers pass limits
    // well above the count they expect.
    int n = 0;
    while (arrow->gameObject->ActiveSelf() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }

  engine::Camera* camera_ = nullptr;
  Sub_DirectionEnemyMove* gate_ = nullptr;
  DirectionEnemyControl* holder_ = nullptr;
};

}  // namespace

// The limit itself is outside: 0.29 shares the arrow and 0.3 gets a new one. The point (0.2, 0.2)
// is about 0.28 away in the plane and shares, and a difference of 7 in depth does not count at
// all.
TEST_F(EntryArrowsTest, PointsCloserThanThreeTenthsShareOneArrow) {
  struct Case {
    Vector3 second;
    int arrows;
  } cases[] = {{{0.29f, 0, 0}, 1}, {{0.3f, 0, 0}, 2},    {{0, 0.29f, 0}, 1},
               {{0, -0.3f, 0}, 2}, {{0.2f, 0.2f, 0}, 1}, {{0, 0, 7}, 1}};
  for (const Case& c : cases) {
    // The points and the visible arrows are both cleared, so that the two counts below start from
    // zero in each case.
    DirectionEnemyControl::ResetLisPosAppearEnemy();
    for (const auto& a : holder_->lisDirectionEnemy) a->gameObject->SetActive(false);
    ASSERT_NE(Announce({0, 0, 0}), nullptr);
    bool isNew = false;
    // This only asks whether the point is new. If it also recorded the point, the Announce after
    // it would return null.
    holder_->CheckDirectionEnemy111(c.second, "land", [&isNew](bool b) { isNew = b; });
    EXPECT_EQ(isNew, c.arrows == 2) << c.second.x << ", " << c.second.y;
    EXPECT_EQ(Announce(c.second) != nullptr, c.arrows == 2);
    EXPECT_EQ(ShownArrows(), c.arrows);
    EXPECT_EQ(DirectionEnemyControl::lisPosAppearEnemy.size(), static_cast<size_t>(c.arrows));
  }
}

TEST_F(EntryArrowsTest, TheRoadKindPicksTheTerrainIcon) {
  struct Case {
    const char* kind;
    int icon;
  } cases[] = {{"land", 0}, {"landDropSoldier2", 0}, {"sea", 1}, {"seaDropSoldier4", 1},
               {"sky", 2},  {"flyDropSoldier", 2}};
  float x = 0;
  for (const Case& c : cases) {
    // Steps of 2 are well beyond the sharing distance of 0.3, so each kind is given an arrow
    // although the earlier points stay announced.
    GameObject* arrow = Announce({x += 2, 0, 0}, c.kind);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetComponent<DirectionEnemy>()->srTerrain->GetSprite(),
              holder_->arrSprTypeTerrain[static_cast<size_t>(c.icon)])
        << c.kind;
  }
}

TEST_F(EntryArrowsTest, ANewWaveForgetsTheAnnouncedPoints) {
  ASSERT_NE(Announce({1, 1, 0}), nullptr);
  EXPECT_EQ(Announce({1, 1, 0}), nullptr);
  DirectionEnemyControl::ResetLisPosAppearEnemy();
  EXPECT_NE(Announce({1, 1, 0}), nullptr);
  // The point list is static and would outlive its holder, so the holder's destruction has to
  // empty it.
  engine::Engine::Destroy(holder_->gameObject);
  Frames(1);
  EXPECT_TRUE(DirectionEnemyControl::lisPosAppearEnemy.empty());
}

TEST_F(EntryArrowsTest, MoreNewPointsThanArrowsTakeOverTheOldestArrow) {
  OpenGateWithTower();
  std::vector<GameObject*> handed;
  for (int i = 0; i < game::kEntryArrowCount; ++i) handed.push_back(Announce({static_cast<float>(i), 3, 0}));
  for (int i = 0; i < game::kEntryArrowCount; ++i) EXPECT_EQ(handed[static_cast<size_t>(i)], Arrow(i)->gameObject);
  // At 49 frames a second this is about 2 of the ring's 10 seconds, which leaves about 0.8, under
  // the bound of 0.85.
  Frames(100);
  const float counted = Ring(Arrow(0))->Remaining();
  EXPECT_LT(counted, 0.85f);
  GameObject* fifth = Announce({-5, -3, 0});
  EXPECT_EQ(fifth, Arrow(0)->gameObject) << "the first arrow is taken over";
  EXPECT_EQ(Arrow(0)->posTarget, Vector3(-5, -3, 0));
  EXPECT_GT(Ring(Arrow(0))->Remaining(), 0.99f) << "and counts its full time again";
  // The turn moves on: the next point takes slot 1, not the slot that was just reused.
  EXPECT_EQ(Announce({-6, -3, 0}), Arrow(1)->gameObject);
  EXPECT_EQ(ShownArrows(), game::kEntryArrowCount);
}

TEST_F(EntryArrowsTest, TheFirstTowerAfterTheArrowOpensTheGateAndStartsTheRing) {
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(60);
  EXPECT_FLOAT_EQ(Ring(arrow)->Remaining(), 1.0f) << "waits for the first tower";
  EXPECT_TRUE(arrow->objEfxClick->ActiveSelf());
  EXPECT_FALSE(arrow->texTabToCallEnemy->gameObject->ActiveSelf());
  EXPECT_EQ(arrow->objEfxClick->transform->Parent(), arrow->srTerrain->transform) << "the hint sits on the icon";
  // Set by hand, so the gate is open while the first-tower flag is still false. The ring needs
  // both.
  gate_->isOkNextWaveAppearEnemy = true;
  Frames(10);
  EXPECT_FLOAT_EQ(Ring(arrow)->Remaining(), 1.0f) << "an open gate alone does not start it";
  // Closed again, so that the opening checked below can only come from the tower.
  gate_->isOkNextWaveAppearEnemy = false;

  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_TRUE(gate_->isOkNextWaveAppearEnemy);
  // One second, a tenth of the ring, which leaves 0.9.
  Frames(49);
  EXPECT_NEAR(Ring(arrow)->Remaining(), 0.9f, 0.01f);
  EXPECT_FALSE(arrow->objEfxClick->ActiveSelf());
  EXPECT_TRUE(arrow->texTabToCallEnemy->gameObject->ActiveSelf());
  EXPECT_EQ(arrow->texTabToCallEnemy->GetTex(), game::Tex::TapToCallEnemy());
}

TEST_F(EntryArrowsTest, ATowerBuiltBeforeTheClosingLeavesTheGateToTheTaps) {
  game::Data_MapExpStar::SetTypeLevelPlay(2);
  Sub_GamePlay::NextWaveFromCannon();
  gate_->isOkNextWaveAppearEnemy = false;  // the spawner closes it for the wave
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  // The first-tower flag is already set, so this call neither opens the gate nor starts the ring.
  Sub_GamePlay::NextWaveFromCannon();  // a second tower
  Frames(30);
  EXPECT_FALSE(gate_->isOkNextWaveAppearEnemy);
  EXPECT_FLOAT_EQ(Ring(arrow)->Remaining(), 1.0f);

  // The first tap pays, opens the gate and leaves the arrow counting.
  holder_->OffAllDirec();
  // Difficulty 2 pays 20 a tap on top of the 100 from SetUp: 120 now, 140 after the second tap.
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 120);
  EXPECT_TRUE(gate_->isOkNextWaveAppearEnemy);
  // The two flags are separate steps. isOkNextWaveAppearEnemy opens the gate and lets the ring
  // count, while isOkAppearEnemyNow releases the wave without waiting for the ring.
  EXPECT_FALSE(gate_->isOkAppearEnemyNow);
  EXPECT_TRUE(arrow->gameObject->ActiveSelf());
  Frames(10);
  EXPECT_LT(Ring(arrow)->Remaining(), 1.0f);

  // The second pays again and releases the wave at once.
  holder_->OffAllDirec();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 140);
  EXPECT_TRUE(gate_->isOkAppearEnemyNow);
  EXPECT_EQ(ShownArrows(), 0);
}

TEST_F(EntryArrowsTest, ATapBeforeAnyTowerReleasesTheWaveAndCountsAsTheFirstTower) {
  Announce({20, 0, 0});
  Announce({-20, 0, 0});
  EXPECT_EQ(ShownArrows(), 2);
  // Without a tower there is no separate opening tap: this one call sets the first-tower flag,
  // opens the gate, releases the wave and takes both arrows down.
  holder_->OffAllDirec();
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  EXPECT_TRUE(gate_->isOkNextWaveAppearEnemy);
  EXPECT_TRUE(gate_->isOkAppearEnemyNow);
  EXPECT_EQ(ShownArrows(), 0);
  // The tap is paid once, not once for each of the two arrows: 100 + 10.
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 110);
}

TEST_F(EntryArrowsTest, EveryTapPaysTenTimesTheDifficulty) {
  for (int difficulty : {1, 2, 3}) {
    game::Data_MapExpStar::SetTypeLevelPlay(difficulty);
    game::Data_MoneyGame::SetMoney(0);
    // The first call meets a closed gate and the second an open one, which shows that the pay does
    // not depend on it: at difficulty 3 the money goes to 30, then 60.
    gate_->isOkNextWaveAppearEnemy = false;
    holder_->OffAllDirec();
    EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 10 * difficulty);
    holder_->OffAllDirec();
    EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 20 * difficulty);
  }
  // A damaged stored difficulty pays as the nearest real one, without overflowing.
  for (auto [stored, pays] : {std::pair{std::numeric_limits<int>::max(), 30}, std::pair{std::numeric_limits<int>::min(), 10}}) {
    game::Data_MapExpStar::SetTypeLevelPlay(stored);
    game::Data_MoneyGame::SetMoney(0);
    holder_->OffAllDirec();
    // The largest int pays as difficulty 3 and the smallest as 1. Ten times the raw value would
    // overflow a signed int, which is undefined behaviour.
    EXPECT_EQ(game::Data_MoneyGame::GetMoney(), pays) << stored;
  }
}

TEST_F(EntryArrowsTest, TappingAnArrowCallsTheWave) {
  GameObject* arrow = Announce({20, 0, 0});
  Frames(1);
  // Goes through the arrow's own button instead of calling the holder, so it covers the link
  // between them. Pressing down is enough; no release is needed.
  arrow->GetComponent<game::Event_Button>()->OnClick(game::TypeClick::ClickDown);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 110);
  EXPECT_TRUE(gate_->isOkAppearEnemyNow);
  EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(EntryArrowsTest, OnMapOneDuringTheStoryTheHintReadsTheGateAsOpen) {
  game::Data_MapExpStar::SetMapCurrent(1);
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(1);
  EXPECT_FALSE(arrow->objEfxClick->ActiveSelf());
  EXPECT_TRUE(arrow->texTabToCallEnemy->gameObject->ActiveSelf());
  // Only the talk flag changes here, so the return of the click hint comes from the end of the
  // story and not from the gate.
  game::Sub_Talk::isFinishTalk = true;
  Frames(1);
  EXPECT_TRUE(arrow->objEfxClick->ActiveSelf());
}

TEST_F(EntryArrowsTest, TheRingEmptiesInTenSecondsAtSpeedOne) {
  OpenGateWithTower();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  const int frames = FramesUntilOff(arrow, 2000);
  EXPECT_NEAR(frames, 490, 2) << "10 s at 49 frames a second";
  // The fill is the share of time left, so the arrow goes down with an empty ring.
  EXPECT_FLOAT_EQ(arrow->timeOffScript->image->FillAmount(), 0.0f);
}

TEST_F(EntryArrowsTest, DoubleSpeedEmptiesTheRingTwiceAsFast) {
  OpenGateWithTower();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  // The ring already has its step from normal speed. At scale 2 each frame takes off double, so
  // 490 / 2 = 245 frames empty it.
  engine::Time::SetTimeScale(2.0f);
  EXPECT_NEAR(FramesUntilOff(arrow, 2000), 245, 2);
}

TEST_F(EntryArrowsTest, APauseFreezesTheRing) {
  OpenGateWithTower();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(100);
  const float before = Ring(arrow)->Remaining();
  engine::Time::SetTimeScale(0.0f);
  Frames(300);
  EXPECT_FLOAT_EQ(Ring(arrow)->Remaining(), before);
  EXPECT_TRUE(arrow->gameObject->ActiveSelf());
  engine::Time::SetTimeScale(1.0f);
  // The 100 frames before the pause are spent and the 300 paused ones cost nothing, so 490 - 100 =
  // 390 are left.
  EXPECT_NEAR(FramesUntilOff(arrow, 2000), 390, 2);
}

TEST_F(EntryArrowsTest, ARingStartedInASlowedFrameTakesLongerAtNormalSpeed) {
  OpenGateWithTower();
  engine::Time::SetTimeScale(0.2f);
  // One frame has to run at 0.2 before the announcement, because the ring fixes its step from the
  // frame in which it starts. That step is a fifth of the normal one and stays so after the speed
  // returns: 490 * 5 = 2450 frames.
  Frame();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(FramesUntilOff(arrow, 5000), 2450, 3) << "five times the 10 s";
}

TEST_F(EntryArrowsTest, ARingStartedWhilePausedStillEmpties) {
  OpenGateWithTower();
  engine::Time::SetTimeScale(0.0f);
  // A paused frame has no elapsed time, and a step taken from it would be zero and never empty the
  // ring. The usual 490 frames after the pause show that the normal step is used instead.
  Frame();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(50);
  EXPECT_FLOAT_EQ(Ring(arrow)->Remaining(), 1.0f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(FramesUntilOff(arrow, 2000), 490, 2);
}

TEST_F(EntryArrowsTest, TheRingsEndHidesTheRoadArrowsOnlyAtNormalSpeed) {
  auto* display =
      GameObject::Create("DisplayDirection")->AddComponent<game::DirectionEnemyMove::DispayDirectionEnemyMove>();
  gate_->displayScript = display;
  OpenGateWithTower();
  Frames(1);
  ASSERT_TRUE(display->objParent);
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  engine::Time::SetTimeScale(0.5f);
  // At half speed the ring needs about 980 frames, so the limit of 3000 is not what ends the loop.
  FramesUntilOff(arrow, 3000);
  EXPECT_FALSE(arrow->gameObject->ActiveSelf());
  EXPECT_TRUE(display->objParent->ActiveSelf()) << "slowed: the road arrows stay";

  engine::Time::SetTimeScale(1.0f);
  // The same point is announced again below. Without this reset Announce would return null, and
  // the GetComponent call on it would go through a null pointer.
  DirectionEnemyControl::ResetLisPosAppearEnemy();
  arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  FramesUntilOff(arrow, 3000);
  EXPECT_FALSE(display->objParent->ActiveSelf());
}

TEST_F(EntryArrowsTest, ARingWithoutADurationTakesItsStepEachFrame) {
  OpenGateWithTower();
  auto* ring = GameObject::Create("Marker")->AddComponent<TimeToOffThis>();
  ring->isCallEfxWhenOff = false;
  // The object to switch off when the ring ends; here it is the ring's own.
  ring->objOff = ring->gameObject;
  Frames(1);
  // With no duration given, a frame takes 0.01 and the ring lasts about 100 frames: near half is
  // left after the next 50, and 60 more carry it past the end.
  EXPECT_FLOAT_EQ(ring->Step(), 0.01f);
  Frames(50);
  EXPECT_NEAR(ring->Remaining(), 0.5f, 0.02f);
  Frames(60);
  EXPECT_FALSE(ring->gameObject->ActiveSelf());
}

// The 16:9 view of size 5 at the origin: the lower-left corner is (-8.89, -5); the inset
// corner lies 1 unit from it toward the centre.
TEST_F(EntryArrowsTest, AnArrowStandsOnTheInsetEdgeTowardItsPoint) {
  const float halfWidth = 5.0f * 16.0f / 9.0f;
  const Vector2 toCentre = Vector2(halfWidth, 5.0f).Normalized();
  // With a half width of 8.89 the unit vector toward the centre is about (0.87, 0.49), which puts
  // the inset corner near (-8.02, -4.51).
  const Vector2 inset = Vector2(-halfWidth, -5.0f) + toCentre;
  // Each target is off the screen, and its arrow belongs where the line from the view's centre
  // crosses the inset rectangle. For (-30, -3) that is the left edge, at y = -3 * 8.02 / 30, about
  // -0.8; (4, -40) leaves through the bottom edge instead.
  struct Case {
    Vector3 target;
    Vector2 expected;
  } cases[] = {
      {{20, 0, 0}, {-inset.x, 0}},
      {{0, 20, 0}, {0, -inset.y}},
      {{-30, -3, 0}, {inset.x, -3 * inset.x / -30}},
      {{4, -40, 0}, {4 * inset.y / -40, inset.y}},
  };
  int i = 0;
  for (const Case& c : cases) {
    DirectionEnemy* arrow = Announce(c.target)->GetComponent<DirectionEnemy>();
    Frames(2);
    const Vector3 at = arrow->transform->Position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << "case " << i;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << "case " << i;
    // Turned toward the point: 0 is up, counter-clockwise.
    const float toward = std::atan2(-(c.target.x - at.x), c.target.y - at.y) * 180.0f / 3.14159265f;
    // The remainder folds the difference into -180 to 180, so angles of 359.99 and 0 count as
    // almost equal and not as a full turn apart.
    EXPECT_NEAR(std::remainder(arrow->transform->EulerAngles().z - toward, 360.0f), 0.0f, 0.01f) << "case " << i;
    EXPECT_NEAR(arrow->pos1.x, inset.x, 1e-3);
    EXPECT_NEAR(arrow->pos3.y, -inset.y, 1e-3);
    ++i;
  }
  const Vector3 marker = holder_->posBoudaryDirection->Position();
  EXPECT_NEAR(marker.x, inset.x, 1e-3);
  EXPECT_NEAR(marker.z, -10.0f, 1e-4) << "at the camera's depth";
}

TEST_F(EntryArrowsTest, AnEntryPointOnTheScreenGetsItsArrowNearBy) {
  DirectionEnemy* arrow = Announce({3, 4, 0})->GetComponent<DirectionEnemy>();
  Frames(2);
  const Vector3 at = arrow->transform->Position();
  // The point lies inside the inset rectangle, so no edge is used: the arrow stands 0.3 short of
  // it on the line from the centre. The point is 5 away in direction (0.6, 0.8), which gives
  // (2.82, 3.76).
  EXPECT_NEAR(at.x, 3 - 0.3f * 0.6f, 1e-4);
  EXPECT_NEAR(at.y, 4 - 0.3f * 0.8f, 1e-4);
}

TEST_F(EntryArrowsTest, ArrowsKeepTheirScreenSizeAndInsetAtEveryZoom) {
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(2);
  EXPECT_FLOAT_EQ(arrow->disToSetPosWithCamera, 1.0f);
  EXPECT_FLOAT_EQ(arrow->transform->LocalScale().x, 1.0f);

  camera_->SetOrthographicSize(2.5f);
  Frames(2);
  // Size 5 is the reference zoom. At 2.5 the inset and the scale are both halved in world units,
  // which keeps them the same on the screen.
  EXPECT_FLOAT_EQ(arrow->disToSetPosWithCamera, 0.5f);
  EXPECT_FLOAT_EQ(arrow->transform->LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(arrow->transform->LocalScale().y, 0.5f);
  const float halfWidth = 2.5f * 16.0f / 9.0f;
  const Vector2 toCentre = Vector2(halfWidth, 2.5f).Normalized();
  EXPECT_NEAR(arrow->transform->Position().x, halfWidth - 0.5f * toCentre.x, 1e-3);

  // The view moves: the edge follows it.
  camera_->transform->SetPosition({3, 1, -10});
  Frames(2);
  EXPECT_NEAR(arrow->transform->Position().x, 3 + halfWidth - 0.5f * toCentre.x, 1e-3);
  // Seen from the centre (3, 1), the point (20, 0) lies 17 to the right and 1 down. The arrow is
  // about 4.01 to the right, so it drops by 4.01 / 17, about 0.24.
  EXPECT_NEAR(arrow->transform->Position().y, 1 - 1.0f / 17.0f * (halfWidth - 0.5f * toCentre.x), 1e-3);
}

TEST_F(EntryArrowsTest, TheStoredInsetIsTheDistanceAtTheReferenceZoom) {
  engine::Settings::SetFloat(DirectionEnemy::kKeyDisWithP1, 2.0f);
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  Frames(2);
  EXPECT_FLOAT_EQ(arrow->disToSetPosWithCamera, 2.0f);
  camera_->SetOrthographicSize(10.0f);
  Frames(2);
  // The inset grows from the stored value, 2 * 10 / 5 = 4, while the arrow's scale follows the
  // zoom alone, 10 / 5 = 2.
  EXPECT_FLOAT_EQ(arrow->disToSetPosWithCamera, 4.0f);
  EXPECT_FLOAT_EQ(arrow->transform->LocalScale().x, 2.0f);
}

TEST(EntryArrowGeometry, PointInTriangle) {
  const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
  EXPECT_TRUE(DirectionEnemy::IsPointInTriangle({1, 1}, a, b, c));
  EXPECT_TRUE(DirectionEnemy::IsPointInTriangle({1, 1}, a, c, b)) << "either winding";
  EXPECT_FALSE(DirectionEnemy::IsPointInTriangle({3, 3}, a, b, c));
  // On an edge: outside when the inside gives negative signs (this winding), inside otherwise.
  EXPECT_LT(DirectionEnemy::sign({1, 1}, a, c), 0.0f);
  // The point lies on the edge from a to b, where the sign is 0 and counts as not negative. It
  // therefore disagrees with the negative signs of this winding and agrees with the positive ones
  // of the other.
  EXPECT_FALSE(DirectionEnemy::IsPointInTriangle({2, 0}, a, c, b));
  EXPECT_TRUE(DirectionEnemy::IsPointInTriangle({2, 0}, a, b, c));
}

TEST(EntryArrowGeometry, LinePoints) {
  using T = DirectionEnemy::TypeXY;
  // The kind says which coordinate f fixes; the other one is read off the line, also beyond the
  // two points, as (2, 7) shows. Where the line runs at a constant value of the fixed coordinate
  // there is no single answer, and the result is (0, 0).
  struct Case {
    T kind;
    float f;
    Vector2 a, b, expected;
  } cases[] = {
      {T::X, 2, {0, 0}, {4, 2}, {2, 1}}, {T::Y, 1, {0, 0}, {4, 2}, {2, 1}}, {T::Y, 3, {0, 1}, {5, 1}, {0, 0}},
      {T::X, 3, {0, 1}, {5, 1}, {3, 1}}, {T::Y, 7, {2, 0}, {2, 5}, {2, 7}}, {T::X, 7, {2, 0}, {2, 5}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 p = DirectionEnemy::GetPosInLineAB(c.kind, c.f, c.a, c.b);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5);
  }
  // Continues past the second point by the given length: from (1, 1) to (4, 5) the direction is
  // (0.6, 0.8), and 5 more units end at (7, 9).
  const Vector2 out = DirectionEnemy::PosOutAB({1, 1}, {4, 5}, 5);
  EXPECT_NEAR(out.x, 7, 1e-5);
  EXPECT_NEAR(out.y, 9, 1e-5);
  // Two equal points give no direction, so the result is (0, 0), which a caller cannot tell from a
  // real point at the origin.
  EXPECT_EQ(DirectionEnemy::PosOutAB({1, 1}, {1, 1}, 5), Vector2(0, 0));
}

TEST_F(EntryArrowsTest, ThePlaceholderRingShrinksWithItsFill) {
  OpenGateWithTower();
  DirectionEnemy* arrow = Announce({20, 0, 0})->GetComponent<DirectionEnemy>();
  EXPECT_EQ(arrow->gameObject->Layer(), game::Static_Function::GetNameToLayer(game::TypeLayer::DirectionEnemy));
  const auto* look = arrow->timeOffScript->GetComponent<game::RingPlaceholder>();
  ASSERT_NE(look, nullptr);
  Frames(1);
  // A reference to the live mesh, so later reads see the shrunken ring. The full count is copied
  // out below for that reason.
  const engine::Mesh& mesh = look->filter->GetMesh();
  ASSERT_TRUE(mesh.IsValid());
  const size_t full = mesh.triangles.size();
  // Two triangles for each segment, three indices each.
  EXPECT_EQ(full, static_cast<size_t>(look->segments) * 6);
  Frames(245);
  EXPECT_TRUE(mesh.IsValid());
  // 245 of 490 frames leave half the ring. The tolerance of 6 indices is one segment, since the
  // mesh shrinks in whole pieces.
  EXPECT_NEAR(static_cast<double>(mesh.triangles.size()), full / 2.0, 6.0);
}
