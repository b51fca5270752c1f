#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

// A drop point: a soldier-carrying flyer that passes over it puts its soldiers down on the
// road and walk index it names. Inert until sampling has given it both.
class PosCheckFlyToDropSoldier : public engine::Behaviour {
 public:
  float radiusCheckFly = 0.3f;
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;

  void SetUp(int indexInLisToMove_, int indexRoad_, TypeRoadDraw typeRoadDraw_);
  void Update() override;

 private:
  std::vector<engine::Collider2D*> hits_;
  std::vector<engine::Handle<engine::GameObject>> flyers_;
};

}  // namespace game
