#include "game/battle/BattleKit.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/camera/MoveCamera_.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

namespace {
template <class T>
T* AddCamera(engine::Camera* cam, engine::Vector2 corner) {
  engine::GameObject* holder = engine::GameObject::Create(std::is_same_v<T, ZoomCamera> ? "ZoomCamera" : "MoveCamera");
  auto* pos1 = engine::GameObject::Create("Pos1");
  pos1->transform->SetParent(holder->transform);
  pos1->transform->SetPosition({corner.x, corner.y, 0.0f});
  T* c = holder->AddComponent<T>();
  c->cameraZoomMove = cam;
  c->SetUpBounds();
  return c;
}

// In front of the buttons (depth -1) and behind the camera's near side; wide enough for
// the widest view of any map.
constexpr float kBlockerDepth = -5.0f;
constexpr float kBlockerSide = 1000.0f;

engine::GameObject* Board(const char* name) {
  auto* board = engine::GameObject::Create(name);
  board->SetActive(false);
  return board;
}
}  // namespace

BattleFlow AddBattleFlow(engine::Camera* battleCamera, engine::Vector2 mapCorner) {
  BattleFlow flow;
  engine::GameObject::Create("Sub_GamePlay")->AddComponent<Sub_GamePlay>();
  engine::GameObject::Create("SaveScene")->AddComponent<SaveScene>();
  engine::GameObject::Create("ObjCannonManager")->AddComponent<ObjCannonManager>();
  engine::GameObject::Create("ObjItemManager")->AddComponent<ObjItemManager>();

  flow.endGame = engine::GameObject::Create("EndGame")->AddComponent<EndGame>();
  flow.endGame->objVictory = Board("Victory");
  flow.endGame->objGameOver = Board("GameOver");
  flow.endGame->uiResult = Board("UITournamentResult");

  flow.speed = engine::GameObject::Create("Btn_X2Speed")->AddComponent<Btn_X2Speed>();
  flow.control = engine::GameObject::Create("ControlGamePlay")->AddComponent<ControlGamePlay>();
  flow.control->btnX2SpeedScript = flow.speed;
  // Between the decided win and the victory board every tap lands on the blocker: it
  // stands in front of the whole field and of the battle's buttons and answers nothing.
  engine::GameObject* blocker = Board("CheckNotClickButtonToEndGame");
  blocker->transform->SetPosition({0.0f, 0.0f, kBlockerDepth});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize({kBlockerSide, kBlockerSide});
  flow.control->objCheckNotClickButtonToEndGame = blocker;

  // The battle routes its own taps: the scene's generic router gives way to the dispatcher,
  // so that no tap reaches a button twice.
  if (engine::GameObject* generic = engine::Engine::Find("CheckClickPobup")) {
    generic->SetActive(false);
    engine::Engine::Destroy(generic);
  }
  auto* taps =
      engine::GameObject::Create("CheckClickDownBtnWhenPlayGame")->AddComponent<CheckClickDownBtnWhenPlayGame>();
  taps->camMain = battleCamera;

  if (battleCamera) {
    AddCamera<ZoomCamera>(battleCamera, mapCorner);
    AddCamera<MoveCamera_>(battleCamera, mapCorner);
  }
  if (Data_MapExpStar::GetMapCurrent() == 1) {
    auto* shipObj = engine::GameObject::Create("SpaceShipMap1");
    shipObj->AddComponent<engine::Animator>()->SetController(SpaceShipMap1::MakeController());
    shipObj->AddComponent<SpaceShipMap1>();
  }
  return flow;
}

}  // namespace game
