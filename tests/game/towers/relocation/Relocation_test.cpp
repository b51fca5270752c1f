/*
 * Plays tower relocation through scripted pointer input and checks each way a move can end here: a
 * release on another spot, a bad release, a press on a wall, the cancel button and removal of the
 * tower. The fixture builds a small map, a camera, a wall and a bare panel, and ties a tower to
 * the first spot. StartMove gives the order, Drag and Release turn world points into pointer
 * events, and Finished reports whether the move has let go everywhere. Time scale and several
 * static flags are shared with the game code, so many checks are about handing them back
 * correctly.
 */
#include <cmath>
#include <string>

#include "TowerBattleWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"
#include "game/towers/relocation/CheckCannonChangPos.h"
#include "game/towers/relocation/SetPosFixCannon.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::CheckCannonChangPos;
using game::InfoCannonChoosed;
using game::SetPosFixCannon;
using namespace game::Cannon;

namespace {

// Three build spots and a wall; a tower stands on the first spot.
constexpr const char* kMap = R"({"nameMap": "Relocation",
  "roads": {"lanes": [{"kind": "land", "points": [[-8, -4], [8, -4]]}]},
  "spots": {"normal": [[0, 0], [3, 0], [-3, 2]], "veryHard": []},
  "putCannon": []})";

class RelocationTest : public TowerBattleWorld {
 protected:
  void SetUp() override {
    TowerBattleWorld::SetUp();
    // Static members live as long as the process, so whatever an earlier test left in them would
    // reach this one. They are cleared before the map and the panel are created.
    game::Control_LandPutCannon::instan.Reset();
    game::Btn_X2Speed::ResetStatics();
    CheckCannonChangPos::isChangingPositionCannon = false;
    // ScreenOf depends on this size together with the camera set up below; changing either shifts
    // the pointer positions, not the world points the tests are written in.
    engine::Screen::SetSize(1280, 720);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5.0f);
    auto value = engine::Json::Parse(kMap);
    // A failed ASSERT leaves SetUp, and GoogleTest then skips the test body, so the tests need no
    // check of the map themselves.
    ASSERT_TRUE(value);
    std::string fault;
    auto map = game::MapTemplate::FromJson(*value, &fault);
    ASSERT_TRUE(map) << fault;
    // The lambda keeps its own copy of the map, because the registered template can outlive the
    // local variable.
    engine::Engine::RegisterTemplate("test/RelocationMap",
                                     [m = *map](GameObject& root) { game::MapTemplate::Build(m, root); });
    engine::Engine::Instantiate("test/RelocationMap");
    wall = GameObject::Create("Wall");
    wall->transform->SetPosition({0, 3.5f, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
    // The panel with its relocation cancel button.
    GameObject* panel = GameObject::Create("TowerPanel");
    display = panel->AddComponent<Cannon_DisplayInformaiton_Common>();
    cancel = GameObject::Create("BtnCancelPos");
    cancel->transform->SetPosition({7, -4, 0});
    cancel->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    // Starts hidden, so finding it active later proves that the display turned it on.
    cancel->SetActive(false);
    display->cannonUI.objBtnCancelPos = cancel;
    panel->AddComponent<Cannon_UI_Control_Common>();
    Frame();
    spots = game::Control_LandPutCannon::instan->landUse.Get();
    tower = Place(1, SpotAt(0));
    // Makes spot 0 the tower's land parent. The tests compare GetObjLandParent() with the spot
    // list to tell a tower that belongs to a spot from one that merely stands on it.
    tower->GetComponent<SetPosFixCannon>()->SetParentPosFixThis(spots->lisLand[0]->transform, SpotAt(0));
    data = tower->GetComponent<Cannon_Data_InObj>();
    move = tower->GetComponent<Cannon_ChangePosition_Base>();
    control = tower->GetComponent<Cannon_Control_Base>();
    Frame();
  }
  // Takes x and y from the spot but sets z to 5. The position is read at the time of the call, so
  // moving a spot also moves the point returned here. The map has three spots, so i runs from 0 to
  // 2.
  Vector3 SpotAt(size_t i) const {
    const Vector3 p = spots->lisLand[i]->transform->Position();
    return {p.x, p.y, 5};
  }
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // The panel's move order on the selected tower.
  void StartMove() {
    // The tower has to be selected before the order. The frame afterwards lets the panel and the
    // flags catch up before the tests read them.
    control->ChooseThisCannon();
    control->ChangPosition();
    Frame();
  }
  // Press at a, drag in steps to b, holding there for a frame.
  void Drag(Vector3 a, Vector3 b, int steps = 6) {
    in.PointerDown(ScreenOf(a));
    Frame();
    // k ends at exactly 1, so the last step lies on b itself: from x 0 to x 3 in 6 steps the
    // pointer visits 0.5, 1.0 and so on up to 3.0. The pointer stays down afterwards, and the
    // caller has to lift it.
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      in.PointerMove(ScreenOf(a + (b - a) * k));
      Frame();
    }
  }
  // The release point is given separately and may differ from the end of the drag.
  void Release(Vector3 at) {
    in.PointerUp(ScreenOf(at));
    Frame();
  }
  // Depth is left out, so a tower at z 5 and a spot point at z 0 compare as equal when x and y
  // agree.
  float Dist(Vector3 a, Vector3 b) const { return std::hypot(a.x - b.x, a.y - b.y); }
  // The tests look at the green channel, which separates white (green at 1) from red (green near
  // 0).
  engine::Color RingColour() const {
    return tower->GetComponent<Cannon_Ranger_Base>()->objRanger->GetComponent<engine::SpriteRenderer>()->GetColor();
  }
  // Three parties keep their own record of the move: the tower's data, the move component and a
  // static flag. A move that clears just some of them does not count as finished.
  bool Finished() const {
    return !data->isChangePosition && !move->Enabled() && !CheckCannonChangPos::isChangingPositionCannon;
  }

  engine::Camera* cam = nullptr;
  engine::InputScript in;
  game::LandToPutCannon* spots = nullptr;
  GameObject* wall = nullptr;
  GameObject* cancel = nullptr;
  Cannon_DisplayInformaiton_Common* display = nullptr;
  GameObject* tower = nullptr;
  Cannon_Data_InObj* data = nullptr;
  Cannon_ChangePosition_Base* move = nullptr;
  Cannon_Control_Base* control = nullptr;
};

TEST_F(RelocationTest, AReleaseOverAnotherSpotSettlesTheTowerThereForFree) {
  const int money = Money();
  StartMove();
  EXPECT_TRUE(data->isChangePosition);
  EXPECT_TRUE(CheckCannonChangPos::isChangingPositionCannon);
  EXPECT_TRUE(move->objPictureChangPos->ActiveSelf());
  EXPECT_TRUE(game::CheckClickDownBtnWhenPlayGame::isChangPosCannon) << "the dispatcher stands still";
  EXPECT_TRUE(cancel->ActiveSelf());
  // The drag ends about 0.22 from the spot's centre, so a tower found on the centre to within 1e-4
  // must have been snapped there and not just carried along by the pointer.
  Drag(SpotAt(0), SpotAt(1) + Vector3(0.2f, 0.1f, 0));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f) << "the battle slows while dragging";
  EXPECT_TRUE(move->isFixPos) << "snapped onto the spot";
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(1)), 1e-4f);
  EXPECT_GT(RingColour().g, 0.9f) << "white over a valid spot";
  EXPECT_FLOAT_EQ(data->GetObjLevelCannon()->transform->LocalScale().x, move->scaleToPut);
  EXPECT_LT(Dist(move->traPedestal->Position(), SpotAt(0)), 1e-4f) << "the pedestal stays behind";
  Release(SpotAt(1));
  EXPECT_TRUE(Finished());
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(1)), 1e-4f);
  EXPECT_EQ(tower->GetComponent<SetPosFixCannon>()->GetObjLandParent(), spots->lisLand[1].Get());
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), tower) << "selected again";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Money(), money);
  // The cancel button and the picture's normal scale are checked one frame after the release,
  // unlike the position, the flags and the speed.
  Frame();
  EXPECT_FALSE(cancel->ActiveSelf());
  EXPECT_FLOAT_EQ(data->GetObjLevelCannon()->transform->LocalScale().x, move->scaleDefault.x);
  // The tower now follows its new spot.
  spots->lisLand[1]->transform->SetPosition({3.5f, 0.5f, 0});
  Frame();
  EXPECT_LT(Dist(tower->transform->Position(), {3.5f, 0.5f, 0}), 1e-4f);
}

TEST_F(RelocationTest, ASnappedTowerComesLooseOnlyBeyondTheSpotsCheckDistance) {
  StartMove();
  Drag(SpotAt(0), SpotAt(1) + Vector3(-0.3f, 0, 0));
  ASSERT_TRUE(move->isFixPos);
  // Up to here the pointer was 0.3 off the centre; 0.45 is still inside the limit of 0.5, so the
  // tower must not budge. The next point, 1.5 away, is clearly outside it.
  in.PointerMove(ScreenOf(SpotAt(1) + Vector3(0, 0.45f, 0)));
  Frame();
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(1)), 1e-4f) << "held within 0.5";
  in.PointerMove(ScreenOf(SpotAt(1) + Vector3(0, 1.5f, 0)));
  Frames(2);
  EXPECT_FALSE(move->isFixPos);
  // The loose tower follows a pointer position that went through the screen conversion, so 0.05 is
  // allowed where a snapped tower is held to 1e-4.
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(1) + Vector3(0, 1.5f, 0)), 0.05f);
  EXPECT_LT(RingColour().g, 0.5f) << "red off any spot";
}

// Released off any spot, or within 0.5 of where it stood: back smoothly, then selected.
TEST_F(RelocationTest, BadReleasesSendTheTowerBackSmoothly) {
  // The first target is away from the spots, the second about 0.36 from the tower's own spot and
  // so within 0.5. The second pass starts from whatever the first left behind, which makes it a
  // check of the full reset as well.
  for (Vector3 to : {Vector3(1.5f, -2.0f, 0), SpotAt(0) + Vector3(0.3f, 0.2f, 0)}) {
    StartMove();
    Drag(SpotAt(0), to);
    Release(to);
    // Near its own spot the tower snapped back onto it and is home at once.
    const float first = Dist(tower->transform->Position(), SpotAt(0));
    if (first > 0.1f) {
      EXPECT_TRUE(move->isMoveToPosOld);
    }
    Frame();
    const float second = Dist(tower->transform->Position(), SpotAt(0));
    // One frame must bring the tower closer without bringing it home. After the near release there
    // is no distance left to measure, so that pass skips this.
    if (first > 0.1f) {
      EXPECT_LT(second, first);
      EXPECT_GT(second, 0.0f) << "not at once";
    }
    // The limit of 200 frames turns a return that never ends into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 200 && !Finished(); ++i) Frame();
    EXPECT_TRUE(Finished());
    EXPECT_LT(Dist(tower->transform->Position(), SpotAt(0)), 1e-4f);
    EXPECT_EQ(tower->GetComponent<SetPosFixCannon>()->GetObjLandParent(), spots->lisLand[0].Get());
    EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), tower);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

TEST_F(RelocationTest, APressOnAWallEndsTheMoveWhereTheTowerStandsAtTheChosenSpeed) {
  engine::Time::SetTimeScale(1.0f);
  StartMove();
  // Hits the middle of the wall's 2 by 1 box. The checks stand before PointerUp because the press
  // alone has to end the move.
  in.PointerDown(ScreenOf({0, 3.5f, 0}));
  Frame();
  EXPECT_TRUE(Finished());
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(0)), 1e-4f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  in.PointerUp(ScreenOf({0, 3.5f, 0}));
  Frame();
}

TEST_F(RelocationTest, APausedBattleStaysPausedThroughAMove) {
  StartMove();
  // A drag normally sets the scale to 0.2 and its end brings it back to 1; either write would wake
  // a paused battle. The tower must still reach spot 2, so the move cannot depend on scaled time
  // passing.
  engine::Time::SetTimeScale(0.0f);
  Drag(SpotAt(0), SpotAt(2));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Release(SpotAt(2));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(2)), 1e-4f);
}

TEST_F(RelocationTest, TheCancelButtonPutsTheTowerBackAtOnce) {
  StartMove();
  Drag(SpotAt(0), Vector3(1.5f, -2.0f, 0));
  in.PointerUp(ScreenOf({1.5f, -2.0f, 0}));
  // The press on the cancel button comes on the very next frame of the return.
  in.PointerDown(ScreenOf({7, -4, 0}));
  // Two frames after the pointer is lifted, a smooth return is still under way, as the test of bad
  // releases expects. Being home this early is therefore the work of the cancel button.
  Frame();
  Frame();
  EXPECT_TRUE(Finished());
  EXPECT_LT(Dist(tower->transform->Position(), SpotAt(0)), 1e-4f);
  in.PointerUp(ScreenOf({7, -4, 0}));
  Frame();
}

TEST_F(RelocationTest, DuringAMoveTheTowerTakesNoHpChangesAndDoesNotFight) {
  StartMove();
  const float hp = data->GetHeart();
  tower->GetComponent<game::Sub_Cannon>()->AddHeart(game::TypeTerrain(), -100.0f);
  EXPECT_FLOAT_EQ(data->GetHeart(), hp);
  // The enemy stands half a unit from the tower, and ten frames give a target search ample chance
  // to find it.
  PlainTarget* enemy = MakeEnemy(SpotAt(0) + Vector3(0.5f, 0, 0));
  Frames(10);
  EXPECT_FALSE(data->GetObjTarget()) << "no target search during the move";
  enemy->gameObject->SetActive(false);
}

TEST_F(RelocationTest, ARemovedTowerMidMoveEndsTheMoveAndGivesBackTheSpeed) {
  StartMove();
  Drag(SpotAt(0), Vector3(1.5f, -2.0f, 0));
  // Without this the later check for 1 would also pass if the drag had never slowed the battle.
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  // No frame follows before the checks, so the flag and the speed have to be restored within the
  // call itself.
  control->OffThisCannon();
  EXPECT_FALSE(CheckCannonChangPos::isChangingPositionCannon);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  in.PointerUp(ScreenOf({1.5f, -2.0f, 0}));
  Frame();
}

TEST_F(RelocationTest, RemovingAStandingTowerLeavesAnotherPlacingsSlowDownAlone) {
  // Another drag from the bar holds the battle slowed while this tower, not moving, goes.
  engine::Time::SetTimeScale(0.2f);
  ASSERT_FALSE(CheckCannonChangPos::isChangingPositionCannon);
  // The counterpart of the test above: this tower is not moving, so the slow-down is not its own
  // to undo. A removal that reset the speed unconditionally would turn 0.2 into 1 here.
  control->OffThisCannon();
  EXPECT_FALSE(tower->ActiveSelf()) << "the tower is gone";
  EXPECT_EQ(pools->GetObjCannonOff(1), tower) << "and waits in its pool";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  EXPECT_FALSE(CheckCannonChangPos::isChangingPositionCannon);
}

}  // namespace
