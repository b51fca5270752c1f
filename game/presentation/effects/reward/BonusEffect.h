#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

// The two ends of a random range.
struct DualValue {
  float value1 = 0.0f;
  float value2 = 0.0f;
};

// A burst of reward icons from a place to a counter, one icon a frame, on real time. The
// icons are made on demand under "All Seed" and reused once they have landed.
class BonusEffect : public engine::Behaviour {
 public:
  using CallBack = OwnedCall<>;

  // The latest one created.
  static engine::Handle<BonusEffect> Instance;

  // How far the flight path bends out.
  float radius = 1.0f;
  int countSeed = 50;
  DualValue speedSeed{1.0f, 1.0f};
  DualValue size{1.0f, 1.0f};
  // The icons' sorting order: a screen whose boards draw higher sets it above them, so a
  // burst leaving a board is seen.
  int seedOrder = 1;
  // Called by each icon on arrival.
  CallBack onEnd;
  std::vector<engine::Handle<engine::GameObject>> listSeed;
  engine::Handle<engine::GameObject> allSeed;

  // A burst on the live Instance with this onEnd; nothing when there is none.
  static void ShowStatic(engine::Transform* start, engine::Transform* target,
                         std::shared_ptr<const engine::Sprite> sprite, CallBack callBack);
  // A burst with the current onEnd.
  void Show(engine::Transform* start, engine::Transform* target, std::shared_ptr<const engine::Sprite> sprite);

  void Awake() override;

 private:
  engine::Routine ShowControl(engine::Handle<engine::Transform> start, engine::Handle<engine::Transform> target,
                              std::shared_ptr<const engine::Sprite> sprite);
  engine::GameObject* FreeSeed();
};

}  // namespace game
