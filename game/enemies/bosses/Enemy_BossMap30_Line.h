#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// How far a line of dots has run.
enum class TypeFinishLine : int { enemyCannonAppear = 0, enemyCannonAttack = 1 };

// One line of dots from the map-30 boss to a turret: a first stage lights the dots one by
// one, then, after a random wait, an attack stage lights them again in the second picture.
class Enemy_BossMap30_Line : public engine::Behaviour {
 public:
  using WhenFinish = std::function<void(TypeFinishLine)>;

  float timeDelayStartAttack = 1.0f;
  float timeDelayStep = 0.1f;
  float timeDelayStep2 = 0.1f;
  // The dot of the first stage, then of the attack stage.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprPoint;
  // From the boss to the turret.
  std::vector<engine::Handle<engine::SpriteRenderer>> lisSr;
  // The stage shown; -1 while the line is dark.
  int indexSr = -1;
  engine::RoutineHandle corRunLosPoint;

  void OffLisPoint();
  void ResetLisPoint();
  // Runs the next stage: a dark line its first stage, otherwise the attack stage.
  void RunLisPoint(WhenFinish whenFinish);
  // Ends a stage under way without its finish.
  void StopLisPoint();

 private:
  engine::Routine RunPoints(WhenFinish whenFinish);
  void ShowAll(int stage);
  bool inFinish_ = false;
};

}  // namespace game
