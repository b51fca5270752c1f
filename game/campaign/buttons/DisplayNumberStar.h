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

// The five stars of one difficulty box of a campaign map button.
class DisplayNumberStar : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::Sprite> sprStar;
  // In order; the first child of each lights up in the step-by-step display.
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrStar;

  // The first n stars wear the won star; the others are left as they are, since stars are
  // never taken back.
  void DisplayStarNow(int n);
  // After 0.5 s, lights the first n stars one each 0.1 s, then calls done.
  void DisplayStarStepByStep(int n, std::function<void()> done);
  void SetOnStar();
  void SetOffStar();

 private:
  engine::Routine StepByStep(int n, std::function<void()> done);
  void SetRowShown(bool on);
};

}  // namespace game
