/*
 * Connects walls and a demo walker to the shared path grid. A wall that has moved has its
 * surroundings re-tested, and the grid's change event then makes each walker plan again, as does a
 * move of the walker's target.
 */
#include "game/battlefield/gridpath/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/gridpath/GridController.h"

namespace game {

void Wall::Start() {
  layerMask = engine::LayerMask::Of(gameObject->Layer());
  GridController::AddWall(this);
}

void Wall::Update() {
  const engine::Vector3 pos = transform->Position();
  // posOld is updated only once a grid exists, so a wall that starts earlier keeps trying until it
  // can be applied.
  if (pos == posOld || GridController::gridEnough.IsEmpty()) return;
  posOld = pos;
  auto* collider = gameObject->GetComponent<engine::Collider2D>();
  if (!collider) return;
  // Grown by the test circle, so every node whose circle can touch the wall is re-tested.
  const engine::Bounds2D bounds = collider->Bounds();
  const float r = GridController::RadiusCheckWall();
  node1 = GridController::NodeFromWorldPoint({bounds.min.x - r, bounds.min.y - r, 0.0f});
  node2 = GridController::NodeFromWorldPoint({bounds.min.x - r, bounds.max.y + r, 0.0f});
  node4 = GridController::NodeFromWorldPoint({bounds.max.x + r, bounds.min.y - r, 0.0f});
  GridController::WhenNewObjWallStatic(*this);
}

void PlayerDemo::Start() {
  // Replaces any speed set beforehand. It is a distance per frame, not per second.
  speedMove = engine::Random::Range(0.02f, 0.06f);
  GridController::deleWhenWallChange.Add(this, [this] { CheckMove(); });
}

void PlayerDemo::Update() {
  if (!traTarget) return;
  const engine::Vector3 target = traTarget->Position();
  if (target == posTargetOld) return;
  posTargetOld = target;
  CheckMove();
}

void PlayerDemo::CheckMove() {
  // The old walk must stop first, because MoveIE keeps an index into the list replaced below.
  StopRoutine(corMoveIE);
  lisPosMove = GridController::GetLisPosMove(transform->Position(), posTargetOld);
  corMoveIE = StartRoutine(MoveIE());
}

engine::Routine PlayerDemo::MoveIE() {
  size_t i = 0;
  // An empty path ends the routine at once and the walker stays put.
  while (i < lisPosMove.size()) {
    const engine::Vector3 here = transform->Position();
    const engine::Vector3 point = lisPosMove[i];
    const engine::Vector2 moved = engine::Vector2::MoveTowards({here.x, here.y}, {point.x, point.y}, speedMove);
    transform->SetPosition({moved.x, moved.y, here.z});
    if (engine::Vector2::Distance(moved, {point.x, point.y}) < 0.00001f) ++i;
    co_await engine::NextFrame();
  }
}

}  // namespace game
