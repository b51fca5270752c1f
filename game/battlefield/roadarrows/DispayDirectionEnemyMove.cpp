/*
 * Draws each enemy road as a line and sets arrows gliding along it. Start creates the common
 * parent and then calls SetMove for each kind of road, which thins the first lane to a few
 * samples, places an arrow on every second sample and draws the line through all of them. The
 * arrows of a road share one pair of sample lists, and each runs its own MoveIE routine with its
 * own index. Hiding or showing the parent is all it takes to switch the whole display.
 */
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/foundation/geometry/GetAnglePlugin.h"

namespace game::DirectionEnemyMove {

void DirectionMove::DirecMove(SharedPoints lisPos_, SharedAngles lisAngle_, int indexAppear_) {
  lisPos = std::move(lisPos_);
  lisAngle = std::move(lisAngle_);
  indexAppear = indexAppear_;
  index_ = indexAppear < 0 ? 0 : static_cast<size_t>(indexAppear);
  // The old glide has to end first, or two routines would move the same arrow.
  StopRoutine(corMove_);
  corMove_ = StartRoutine(MoveIE(false));
}

void DirectionMove::OnEnable() {
  // An arrow enabled before DirecMove has no points yet and waits for that call; a routine still
  // running is left alone so that it is not doubled.
  if (lisPos && !corMove_.IsRunning()) corMove_ = StartRoutine(MoveIE(true));
}

// With resume set, the first leg skips the jump to its starting sample, so the arrow goes on from
// its present position. Later legs start exactly on their sample.
engine::Routine DirectionMove::MoveIE(bool resume) {
  if (!lisPos || lisPos->empty()) co_return;
  // Holding the list here keeps the points reference valid across the waits, even if lisPos is
  // replaced meanwhile.
  const SharedPoints held = lisPos;
  const std::vector<engine::Vector3>& points = *held;
  if (points.size() == 1) {
    // One sample has nowhere to glide to: the arrow stands on it.
    transform->SetPosition(points[0]);
    co_return;
  }
  while (true) {
    // The last sample has no next one to aim at. With 5 samples, index 4 sends the arrow back to
    // sample 0, and clearing resume makes it jump there rather than glide back across the map.
    if (index_ >= points.size() - 1) {
      index_ = 0;
      resume = false;
    }
    const engine::Vector3 target = points[index_ + 1];
    if (!resume) transform->SetPosition(points[index_]);
    resume = false;
    // The turn is set once per leg and after the placing above, because the angle is measured from
    // where the arrow stands now.
    transform->SetEulerAngles({0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(gameObject, target) + 90.0f});
    while (true) {
      const engine::Vector3 at = transform->Position();
      const engine::Vector2 here = {at.x, at.y};
      // The leg ends within one step of the target without touching it; the next leg's placing
      // closes the gap. Samples 0.25 apart at speed 0.002 take about 125 moves.
      if (!(engine::Vector2::Distance(here, {target.x, target.y}) > speedMove)) break;
      const engine::Vector2 next = engine::Vector2::MoveTowards(here, {target.x, target.y}, speedMove);
      transform->SetPosition({next.x, next.y, at.z});
      // Game time, so the arrows stand still while the battle is paused.
      co_await engine::WaitForSeconds(0.0001f);
    }
    ++index_;
    // This wait is needed even after a glide: when samples lie closer together than speedMove, the
    // inner loop never waits, and without this line the outer loop would spin forever.
    co_await engine::NextFrame();
  }
}

SampledLane DispayDirectionEnemyMove::SampleLane(const std::vector<engine::Vector3>& points,
                                                 const std::vector<float>& angles, int distanArrow) {
  const size_t step = static_cast<size_t>(std::max(1, distanArrow));
  auto sampled = std::make_shared<std::vector<engine::Vector3>>();
  auto headings = std::make_shared<std::vector<float>>();
  // Starting at step leaves out the lane's first point. With 1001 points and a step of 250 the
  // samples are 250, 500, 750 and 1000; a lane of 250 points or fewer gives two empty lists, not
  // null ones.
  for (size_t index = step; index < points.size(); index += step) {
    sampled->push_back(points[index]);
    headings->push_back(index < angles.size() ? angles[index] : 0.0f);
  }
  return {std::move(sampled), std::move(headings)};
}

void DispayDirectionEnemyMove::Start() {
  // The parent has to exist before the first SetMove, which does nothing without it.
  engine::GameObject* parent = engine::GameObject::Create("ParentDirectionPrefabs");
  objParent = parent;
  SetMove(TypeRoadDraw::flyDropSoldier, objDirectionPrefabSky, corSky);
  SetMove(TypeRoadDraw::land, objDirectionPrefabLand, corLand);
  for (TypeRoadDraw kind :
       {TypeRoadDraw::landDropSoldier1, TypeRoadDraw::landDropSoldier2, TypeRoadDraw::landDropSoldier3,
        TypeRoadDraw::landDropSoldier4, TypeRoadDraw::landDropSoldier5})
    SetMove(kind, objDirectionPrefabLand, corLand);
  SetMove(TypeRoadDraw::sea, objDirectionPrefabSea, corSea);
  for (TypeRoadDraw kind : {TypeRoadDraw::seaDropSoldier1, TypeRoadDraw::seaDropSoldier2, TypeRoadDraw::seaDropSoldier3,
                            TypeRoadDraw::seaDropSoldier4, TypeRoadDraw::seaDropSoldier5})
    SetMove(kind, objDirectionPrefabSea, corSea);
  SetMove(TypeRoadDraw::sky, objDirectionPrefabSky, corSky);
}

void DispayDirectionEnemyMove::SetMove(TypeRoadDraw typeRoad, const std::string& prefab, engine::Color color) {
  if (!objParent) return;
  const int count = RoundController::GetIndexMaxOnRoadType(typeRoad);
  for (int r = 0; r < count; ++r) {
    // Lane 0 stands for the whole road; a road without a path or walk is skipped and the others
    // are still drawn.
    const std::shared_ptr<IntityPath> path = RoundController::GetIntityPathOnRoadIndex(typeRoad, r, 0);
    if (!path || !path->lisPosToMove) continue;
    static const std::vector<float> kNoAngles;
    const SampledLane lane =
        SampleLane(*path->lisPosToMove, path->lisAngleInPosMove ? *path->lisAngleInPosMove : kNoAngles, distanArrow);
    // Samples 0, 2, 4 and so on get an arrow, so four samples carry two. The index passed on is
    // the sample's, which starts each arrow at a different place on the same road.
    for (size_t i = 0; i < lane.points->size(); i += 2) {
      engine::GameObject* arrow = engine::Engine::InstantiateUnder(prefab, objParent->transform);
      // A template that fails once would fail for the rest of this road too, so only the arrows
      // are given up and the line below is still drawn.
      if (!arrow) break;
      auto* move = arrow->GetComponent<DirectionMove>();
      if (!move) {
        engine::Log::Error("Road arrow template \"" + prefab + "\" has no DirectionMove");
        engine::Engine::Destroy(arrow);
        break;
      }
      move->DirecMove(lane.points, lane.angles, static_cast<int>(i));
    }
    engine::GameObject* lineObj =
        line ? engine::Engine::Clone(line->gameObject, objParent->transform) : engine::GameObject::Create("Line");
    if (!line) lineObj->transform->SetParent(objParent->transform);
    // The template may be a hidden scene object; its copies show.
    lineObj->SetActive(true);
    auto* drawn = lineObj->GetComponent<engine::LineRenderer>();
    if (!drawn) drawn = lineObj->AddComponent<engine::LineRenderer>();
    drawn->SetPositions(*lane.points);
    drawn->SetStartColor(color);
    drawn->SetEndColor(color);
  }
}

void DispayDirectionEnemyMove::OnOffDirectEnemyMove(bool isOn) {
  if (objParent) objParent->SetActive(isOn);
}

void RegisterRoadArrowTemplates() {
  const struct {
    const char* path;
    engine::Color color;
  } kinds[] = {{"DirectionEnemyMove/ArrowLand", {0.95f, 0.78f, 0.25f, 1}},
               {"DirectionEnemyMove/ArrowSea", {0.3f, 0.65f, 1.0f, 1}},
               {"DirectionEnemyMove/ArrowSky", {0.85f, 0.45f, 0.95f, 1}}};
  for (const auto& kind : kinds) {
    // The colour is copied into the builder because the kinds table is local and ends with this
    // function.
    const engine::Color color = kind.color;
    engine::Engine::RegisterTemplate(kind.path, [color](engine::GameObject& root) {
      // Placeholder art: a small chevron pointing right, as the glide's turn expects.
      auto mesh = std::make_shared<engine::Mesh>();
      mesh->vertices = {{0.09f, 0.0f, 0}, {-0.06f, 0.07f, 0}, {-0.02f, 0.0f, 0}, {-0.06f, -0.07f, 0}};
      mesh->triangles = {0, 1, 2, 0, 2, 3};
      root.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
      root.AddComponent<engine::MeshRenderer>()->SetColor(color);
      root.AddComponent<DirectionMove>();
    });
  }
}

}  // namespace game::DirectionEnemyMove
