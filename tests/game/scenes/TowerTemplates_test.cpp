#include "game/scenes/TowerTemplates.h"

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/unit/GetTypeTerrainThis.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;
namespace TowerTemplates = game::TowerTemplates;

namespace {

class TowerTemplatesTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    TowerTemplates::RegisterTowerTemplates();
  }
  // A tower placed and in play, as the control will bring it in.
  GameObject* Place(int kind, Vector3 pos) {
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), pos);
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    data->SetDamageWhenStart();
    tower->GetComponent<Cannon_Ranger_Base>()->Appear();
    data->SetHeartStart(nullptr);
    return tower;
  }
};

TEST_F(TowerTemplatesTest, EveryKindIsBuiltWithItsParts) {
  ASSERT_EQ(TowerTemplates::Kinds().size(), 11u);
  for (int kind : TowerTemplates::Kinds()) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(engine::Engine::HasTemplate(TowerTemplates::PathOf(kind)));
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    EXPECT_EQ(tower->Layer(), game::Static_Function::GetNameToLayer(game::TypeLayer::Cannon));
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->indexCannonToGetData, kind);
    EXPECT_EQ(data->objRotate.size(), 5u);
    ASSERT_EQ(data->objUpLevel.size(), 5u);
    EXPECT_TRUE(data->GetObjLevelCannon()->ActiveSelf());
    EXPECT_FALSE(data->objUpLevel[1]->ActiveSelf()) << "only the current level's body shows";
    auto* control = tower->GetComponent<Cannon_Control_Base>();
    EXPECT_TRUE(control->cannonRotateToTarget && control->cannonRanger && control->cannonHellFire);
    EXPECT_EQ(control->isCannonItem, kind == 106);
    EXPECT_EQ(tower->GetComponent<Cannon_Hellfire_Base>()->isItem6, kind == 106);
    EXPECT_FALSE(tower->GetComponent<Cannon_Ranger_Base>()->objRanger->ActiveSelf());
    bool hasBar = false;
    for (engine::Transform* c : tower->transform->Children()) hasBar |= c->gameObject->Name() == "BarHeart";
    EXPECT_TRUE(hasBar);
    EXPECT_EQ(tower->GetComponent<Cannon_RotateToTarget_Base>()->arrShadowScript[0].Get() != nullptr, true);
    EXPECT_TRUE(tower->GetComponent<game::InformationEfxToCall>());
  }
}

TEST_F(TowerTemplatesTest, TheValuesComeFromTheTemplateFile) {
  EXPECT_FLOAT_EQ(TowerTemplates::LookOf(4).speedRotate, 180.0f);
  EXPECT_TRUE(TowerTemplates::LookOf(8).isNotRotate);
  EXPECT_TRUE(TowerTemplates::LookOf(1).hasSpecialTerrain);
  GameObject* gun = engine::Engine::Instantiate(TowerTemplates::PathOf(1), Vector3(0, 0, 0));
  ASSERT_TRUE(gun->GetComponent<game::GetTypeTerrainThis>());
  EXPECT_TRUE(gun->GetComponent<game::GetTypeTerrainThis>()->typeTerrainThis.isFly);
  GameObject* slow = engine::Engine::Instantiate(TowerTemplates::PathOf(2), Vector3(0, 0, 0));
  EXPECT_FALSE(slow->GetComponent<game::GetTypeTerrainThis>());
  EXPECT_EQ(gun->GetComponent<Cannon_Hellfire_Base>()->timeLoadHellFire, (std::vector<int>{20, 20, 18, 16, 14}));
  EXPECT_TRUE(TowerTemplates::PathOf(11).empty());
}

TEST_F(TowerTemplatesTest, APlacedTowerTracksAWalkingTargetAndShowsItsRange) {
  GameObject* tower = Place(4, Vector3(0, 0, 0));  // range 3, turning at 180 degrees a second
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  tower->GetComponent<Cannon_Control_Base>()->ChangColorRanger(game::TypeColorRanger::white);
  GameObject* circle = tower->GetComponent<Cannon_Ranger_Base>()->objRanger.Get();
  EXPECT_TRUE(circle->ActiveSelf());
  EXPECT_FLOAT_EQ(circle->transform->LocalScale().x, 3.0f);

  // Enemies walk left to right above the tower; it chooses, turns to and follows them.
  PlainTarget* first = MakeEnemy(Vector3(-4.5f, 1.0f, 0), game::TypeLayer::Enemy, "First");
  PlainTarget* second = MakeEnemy(Vector3(-7.0f, 1.5f, 0), game::TypeLayer::Enemy, "Second");
  first->heart = second->heart = 1e9f;
  auto heading = [&](const PlainTarget* t) {
    Vector3 p = t->transform->Position();
    float expected = std::atan2(-p.x, p.y) * 57.29578f;
    float h = data->GetObjRotate()->transform->EulerAngles().z;
    return std::abs(std::fmod(h - expected + 540.0f, 360.0f) - 180.0f);
  };
  bool tracked = false;
  for (int frame = 0; frame < 200; ++frame) {
    float x = 0.025f * static_cast<float>(frame);
    first->transform->SetPosition(Vector3(-4.5f + x, 1.0f, 0));
    second->transform->SetPosition(Vector3(-7.0f + x, 1.5f, 0));
    Frame();
    if (frame > 100 && data->GetObjTarget() == first->gameObject) tracked |= heading(first) < 8.5f;
  }
  EXPECT_TRUE(tracked);
  EXPECT_EQ(data->GetObjTarget(), first->gameObject);
  // Killed: the tower chooses the next one, and holds it once it faces it (until then the
  // turning clears the target each frame and the choice makes it again).
  first->heart = 0;
  Frames(60);
  EXPECT_EQ(data->GetObjTarget(), second->gameObject);
  EXPECT_LT(heading(second), 8.5f);
}

}  // namespace
