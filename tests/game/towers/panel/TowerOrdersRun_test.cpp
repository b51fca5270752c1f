#include <cmath>
#include <filesystem>
#include <string>

#include "FlowWorld.h"
#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/Cannon_UI_Button_Common.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/relocation/SetPosFixCannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::InfoCannonChoosed;
using namespace game::Cannon;

namespace {

// The battle scene of map 2 played by script: a tower is built, upgraded twice (once
// finished with up now), boosted, moved to another spot, hurt and repaired, and sold; the
// money is read around each order. Two pictures are written for a look by eye.
class TowerOrdersRunTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
    engine::Screen::SetSize(1280, 720);
    game::Data_MapExpStar::SetMapCurrent(2);
    game::Sub_DataMapPlay::SetDataMapPlay(2);
    World().LoadSceneImmediately("PlayGame");
    // The scene door opens 2 s after the load.
    Frames(49 * 4);
    spots = game::Control_LandPutCannon::instan ? game::Control_LandPutCannon::instan->landUse.Get() : nullptr;
    buttons = Cannon_UI_Control_Common::instan
                  ? Cannon_UI_Control_Common::instan->GetComponent<Cannon_UI_Button_Common>()
                  : nullptr;
    game::Data_MoneyGame::SetMoney(3000);
  }
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  static int Money() { return game::Data_MoneyGame::GetMoney(); }
  void Shoot(const std::string& name) {
    const std::filesystem::path out = std::filesystem::current_path() / "tower_screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string()));
  }
  // The two spots farthest apart in x, so the panel leaves both in view.
  void PickSpots(GameObject*& a, GameObject*& b) const {
    a = b = nullptr;
    for (const auto& s : spots->lisLand) {
      GameObject* o = s.Get();
      if (!o || o->transform->Position().x > 3.0f) continue;
      if (!a || o->transform->Position().x < a->transform->Position().x) a = o;
      if (!b || o->transform->Position().x > b->transform->Position().x) b = o;
    }
  }
  void UntilUpgraded(Cannon_Data_InObj* data) {
    for (int i = 0; i < 49 * 30 && data->GetIsUpLeveling(); ++i) Frame();
  }

  game::LandToPutCannon* spots = nullptr;
  Cannon_UI_Button_Common* buttons = nullptr;
  engine::InputScript in;
};

TEST_F(TowerOrdersRunTest, BuildUpgradeTwiceBoostMoveRepairAndSellWithTheMoneyFollowing) {
  ASSERT_NE(spots, nullptr);
  ASSERT_NE(buttons, nullptr);
  GameObject* spotA = nullptr;
  GameObject* spotB = nullptr;
  PickSpots(spotA, spotB);
  ASSERT_TRUE(spotA && spotB && spotA != spotB);

  // Build from a placing ghost dropped on spot A.
  GameObject* ghostObj = GameObject::Create("Ghost");
  ghostObj->transform->SetPosition(spotA->transform->Position());
  auto* ghost = ghostObj->AddComponent<game::CreatObjBase>();
  ghost->objPrefab = game::TowerTemplates::PathOf(1);
  ghost->indexPrefab = 1;
  int before = Money();
  GameObject* tower = ghost->CreatObjPrefabInThisPos(game::TypeObjToSetData::cannon, spotA->transform);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(Money(), before - 20) << "a machine gun costs 20";
  EXPECT_EQ(tower->GetComponent<game::SetPosFixCannon>()->GetObjLandParent(), spotA);
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  Frame();

  // A tap on the tower selects it and the panel slides in.
  in.Click(ScreenOf(tower->transform->Position()));
  Frames(3);
  ASSERT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), tower);
  Frames(40);
  auto* display = Cannon_UI_Control_Common::instan->GetComponent<Cannon_DisplayInformaiton_Common>();
  EXPECT_EQ(display->Shown().sell, "Sell +12$") << "three fifths of the next upgrade's 20";

  // First upgrade, tapped on the panel, paid at once and waited for; a picture halfway.
  before = Money();
  int price = 20;
  in.Click(ScreenOf(display->cannonUI.tex_UpLevel->transform->Position()));
  Frames(2);
  EXPECT_EQ(Money(), before - price);
  auto* up = tower->GetComponent<Cannon_LevelUP_Base>();
  while (up->persend < 45 && data->GetIsUpLeveling()) Frame();
  Frame();
  EXPECT_EQ(display->Shown().upLevel.rfind("Up Now - ", 0), 0u) << display->Shown().upLevel;
  Shoot("panel_mid_upgrade.png");
  UntilUpgraded(data);
  EXPECT_EQ(data->GetLevelCannon(), 1);

  // Second upgrade, finished with up now from the panel's button.
  Frames(20);
  before = Money();
  price = 40;
  buttons->ChooseUpLevel();
  EXPECT_EQ(Money(), before - price);
  while (up->persend < 30) Frame();
  before = Money();
  const int upNow = data->GetMoneyUpNow();
  EXPECT_EQ(upNow, 20) << "of 40, about 28 left in steps of 10";
  buttons->ChooseUpLevel();
  EXPECT_EQ(Money(), before - upNow);
  Frames(4);
  EXPECT_EQ(data->GetLevelCannon(), 2);

  // Boost: free, and the damage follows the factor.
  EXPECT_FLOAT_EQ(data->GetDamage(-1), 95.0f);
  before = Money();
  buttons->ChooseHellFire();
  EXPECT_TRUE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->GetDamage(-1), 570.0f) << "six times while boosted";
  EXPECT_EQ(Money(), before);
  Frame();
  EXPECT_EQ(display->Shown().hellFire, "HellFiring");

  // Move to spot B by dragging, for free; a picture over the spot.
  before = Money();
  // The move button's own press does not end the move it starts.
  in.Click(ScreenOf(display->cannonUI.tex_ChangePosition->transform->Position()));
  Frames(2);
  ASSERT_TRUE(data->isChangePosition);
  Frames(30);
  const Vector3 a = spotA->transform->Position();
  const Vector3 b = spotB->transform->Position();
  in.PointerDown(ScreenOf(a));
  Frame();
  for (int i = 1; i <= 10; ++i) {
    in.PointerMove(ScreenOf(a + (b - a) * (static_cast<float>(i) / 10.0f) + Vector3(0.15f, 0.1f, 0)));
    Frame();
  }
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  Shoot("tower_moved_over_spot.png");
  in.PointerUp(ScreenOf(b));
  Frames(2);
  EXPECT_LT(std::hypot(tower->transform->Position().x - b.x, tower->transform->Position().y - b.y), 1e-3f);
  EXPECT_EQ(tower->GetComponent<game::SetPosFixCannon>()->GetObjLandParent(), spotB);
  EXPECT_EQ(Money(), before);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed.Get(), tower);

  // Damage, then a repair paid from the panel.
  tower->GetComponent<game::Sub_Cannon>()->AddHeart(game::TypeTerrain(), -400.0f);
  Frame();
  const int cost = data->GetMoneyToFixFullHeart();
  EXPECT_GT(cost, 0);
  EXPECT_EQ(display->Shown().fixHeart, "  -" + std::to_string(cost) + "$");
  before = Money();
  buttons->ChooseFixHeart();
  EXPECT_EQ(Money(), before - cost);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());

  // Sold at level 2: the refund of that level, and back to the pool.
  before = Money();
  const int refund = 48;  // three fifths of the next upgrade's 80
  buttons->ChooseSell();
  EXPECT_EQ(Money(), before + refund);
  EXPECT_FALSE(tower->ActiveSelf());
  EXPECT_FALSE(InfoCannonChoosed::objCannonChoosed);
  Frames(40);
  EXPECT_FALSE(Cannon_UI_Control_Common::instan->moveBoardUI->gameObject->ActiveSelf()) << "the panel slid out";
}

}  // namespace
