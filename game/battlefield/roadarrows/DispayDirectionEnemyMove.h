#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game::DirectionEnemyMove {

using SharedPoints = std::shared_ptr<const std::vector<engine::Vector3>>;
using SharedAngles = std::shared_ptr<const std::vector<float>>;

// One small arrow gliding along the sampled points of a road toward its end, then
// starting again from the first point.
class DirectionMove : public engine::Behaviour {
 public:
  // The road's sampled points and headings, shared by every arrow of the road.
  SharedPoints lisPos;
  SharedAngles lisAngle;
  int indexAppear = 0;
  // World units per frame.
  float speedMove = 0.002f;

  // Starts the glide from point indexAppear (from the first point when that is the last).
  void DirecMove(SharedPoints lisPos_, SharedAngles lisAngle_, int indexAppear_);
  // Switching the arrows off stops their glide; shown again, each glides on from where it stood.
  void OnEnable() override;

 private:
  engine::Routine MoveIE(bool resume);
  engine::RoutineHandle corMove_;
  size_t index_ = 0;
};

// The sampled points of one lane: every distanArrow-th point after the first.
struct SampledLane {
  SharedPoints points;
  SharedAngles angles;
};

// Shows every enemy road of the map as a coloured line with arrows gliding along it,
// built once from the first lane of each road; the wave gate switches them all at once.
class DispayDirectionEnemyMove : public engine::Behaviour {
 public:
  // Lanes are sampled every 0.001 world units: a sample every 0.25 units puts the arrows,
  // one on every second sample, half a unit apart.
  static constexpr int kDistanArrowDefault = 250;

  engine::Color corLand = {0.95f, 0.78f, 0.25f, 0.8f};
  engine::Color corSea = {0.3f, 0.65f, 1.0f, 0.8f};
  engine::Color corSky = {0.85f, 0.45f, 0.95f, 0.8f};
  // Copied once per road; a plain line when not set.
  engine::Handle<engine::LineRenderer> line;
  int distanArrow = kDistanArrowDefault;
  // Template paths of the moving arrows; each template carries a DirectionMove.
  std::string objDirectionPrefabLand = "DirectionEnemyMove/ArrowLand";
  std::string objDirectionPrefabSea = "DirectionEnemyMove/ArrowSea";
  std::string objDirectionPrefabSky = "DirectionEnemyMove/ArrowSky";
  engine::Handle<engine::GameObject> objParent;

  void Start() override;
  // Builds the lines and arrows of every road of one kind.
  void SetMove(TypeRoadDraw typeRoad, const std::string& prefab, engine::Color color);
  // Shows or hides every line and arrow; nothing before they are built.
  void OnOffDirectEnemyMove(bool isOn);

  // The points at indices d, 2d, 3d, ... below the lane's point count, with their
  // headings; a step below 1 is taken as 1.
  static SampledLane SampleLane(const std::vector<engine::Vector3>& points, const std::vector<float>& angles,
                                int distanArrow);
};

// Registers the placeholder arrow templates. Registering again replaces the builders.
void RegisterRoadArrowTemplates();

}  // namespace game::DirectionEnemyMove
