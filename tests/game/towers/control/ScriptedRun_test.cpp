#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

// A battle on a shipped map: towers on its build spots, and plain enemies that the script
// walks along the map's land lane, a few points per frame.
class ScriptedRunTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    game::RoundController::instan.Reset();
    game::Control_LandPutCannon::instan.Reset();
    game::EndGame::isEndGame = false;
    game::Sub_GamePlay::isAppearCannoned = false;
    game::RegisterScenes();
    game::TowerTemplates::RegisterTowerTemplates();
    game::Sub_DataMapPlay::SetDataMapPlay(1);
    World().LoadSceneImmediately("PlayGame");
    // The scene has no battle controller yet; the money goes through one.
    if (!game::ControlGamePlay::instan) GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    Frames(3);
    lane = game::RoundController::GetIntityPathOnRoadIndex(game::TypeRoadDraw::land);
  }

  struct Walker {
    PlainTarget* unit = nullptr;
    int index = 0;
  };
  Walker Spawn(int startIndex = 0) {
    const auto& points = *lane->lisPosToMove;
    Walker w{MakeEnemy(points[static_cast<size_t>(startIndex)]), startIndex};
    // The towers fire for real: walkers that last the whole walk.
    w.unit->heart = 1e9f;
    return w;
  }
  // One frame of walking: pointsPerFrame lane points on, and off at the lane's end.
  void Step(std::vector<Walker>& walkers, int pointsPerFrame) {
    const auto& points = *lane->lisPosToMove;
    for (Walker& w : walkers) {
      if (!w.unit->gameObject->ActiveSelf()) continue;
      w.index += pointsPerFrame;
      if (w.index >= static_cast<int>(points.size())) {
        w.unit->gameObject->SetActive(false);
        continue;
      }
      w.unit->gameObject->transform->SetPosition(points[static_cast<size_t>(w.index)]);
      w.unit->distanWithExit = static_cast<int>(points.size()) - w.index;
    }
    Frame();
  }
  // The build spot nearest to the lane point.
  Vector3 SpotNear(Vector3 p) const {
    auto* spots = game::Control_LandPutCannon::instan->landUse.Get();
    Vector3 best;
    float bestD = 1e9f;
    for (const auto& s : spots->lisLand) {
      if (!s) continue;
      Vector3 q = s->transform->Position();
      float d = std::hypot(q.x - p.x, q.y - p.y);
      if (d < bestD) {
        bestD = d;
        best = q;
      }
    }
    return best;
  }
  static GameObject* Build(int kind, Vector3 at) {
    GameObject* tower = engine::Engine::Instantiate(game::TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    tower->GetComponent<game::Sub_Cannon>()->Appear(Vector3(at.x, at.y, 5));
    return tower;
  }
  // Degrees between the turning part's heading and the direction to the target.
  static float AimError(Cannon_Data_InObj* data) {
    GameObject* target = data->GetObjTarget().Get();
    GameObject* rotate = data->GetObjRotate();
    if (!target || !rotate) return 180.0f;
    Vector3 d = target->transform->Position() - rotate->transform->Position();
    float want = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
    float diff = std::fmod(std::fabs(want - rotate->transform->EulerAngles().z), 360.0f);
    return std::min(diff, 360.0f - diff);
  }

  std::shared_ptr<game::IntityPath> lane;
};

TEST_F(ScriptedRunTest, TowersOnSpotsTrackWalkingEnemiesRetargetAndAreSold) {
  ASSERT_NE(lane, nullptr);
  const int n = static_cast<int>(lane->lisPosToMove->size());
  ASSERT_GT(n, 100);
  // Towers beside the first and the last quarter of the lane.
  std::vector<GameObject*> towers;
  for (int at : {n / 4, 3 * n / 4})
    towers.push_back(Build(1, SpotNear((*lane->lisPosToMove)[static_cast<size_t>(at)])));
  EXPECT_TRUE(game::Sub_GamePlay::isAppearCannoned);

  // The first enemy walks by: each tower in turn takes it as target and keeps facing it.
  std::vector<Walker> walkers{Spawn(0)};
  GameObject* first = walkers[0].unit->gameObject;
  std::vector<int> tracked(towers.size(), 0);
  for (int step = 0; step < 4 * n && first->ActiveSelf(); ++step) {
    Step(walkers, 2);
    for (size_t t = 0; t < towers.size(); ++t) {
      auto* d = towers[t]->GetComponent<Cannon_Data_InObj>();
      if (d->GetObjTarget() == first && AimError(d) < 10.0f) ++tracked[t];
    }
  }
  for (size_t t = 0; t < towers.size(); ++t) EXPECT_GT(tracked[t], 5) << t;

  GameObject* tower = towers[1];
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  // Two more enemies: the tower follows the leader, and the next one once the leader
  // has gone past.
  walkers = {Spawn(40), Spawn(0)};
  std::vector<GameObject*> targets;
  for (int i = 0; i < 4 * n && walkers[1].unit->gameObject->ActiveSelf(); ++i) {
    Step(walkers, 2);
    GameObject* t = data->GetObjTarget().Get();
    if (t && (targets.empty() || targets.back() != t)) targets.push_back(t);
  }
  ASSERT_GE(targets.size(), 2u);
  EXPECT_NE(targets[0], targets[1]);

  // Sold: the refund is paid and the tower waits in the pool.
  const int money = game::Data_MoneyGame::GetMoney();
  const int refund = data->GetMoneySell();
  tower->GetComponent<Cannon_Control_Base>()->SellThisCannon();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + refund);
  EXPECT_FALSE(tower->ActiveSelf());
  if (game::ObjCannonManager* pools = game::ObjCannonManager::instan.Get()) {
    EXPECT_EQ(pools->GetObjCannonOff(1), tower);
  }
}

}  // namespace
