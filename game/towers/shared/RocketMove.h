#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/heroes/MoveCircleTypeRocket.h"

namespace game {

// One rocket's curved flight with its trail. Each callback keeps its last value from
// flight to flight; a start sets only the one it is given.
class RocketMove : public MoveCircleTypeRocket {
 public:
  using FinishV3 = std::function<void(engine::Vector3, engine::GameObject*)>;

  void MoveToPosTarget1(engine::Vector3 _postarget, std::function<void()> _callBack);
  void MoveToPosTarget1(engine::Vector3 _postarget, FinishV3 _callBack);
  void MoveFinish() override;
  void SetActiveEfxFlowThis(bool _isOn);
  void OffEfx();

  engine::Handle<engine::GameObject> objEfx;
  std::function<void()> CallBackWhenFinishMove;
  FinishV3 CallBackWhenFinishMoveV3;

  static constexpr float kTrailFadeSeconds = 1.0f;

 private:
  void StartFlight(engine::Vector3 target);
};

}  // namespace game
