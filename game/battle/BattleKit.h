#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/EndGame.h"
#include "game/battle/controller/ControlGamePlay.h"

namespace game {

// What the battle scene holds of the battle's flow, made by AddBattleFlow.
struct BattleFlow {
  ControlGamePlay* control = nullptr;
  Btn_X2Speed* speed = nullptr;
  EndGame* endGame = nullptr;
};

// Adds the battle's flow to the scene being built: the access-point component, the
// controller with its click blocker, the tap dispatcher in place of the scene's generic
// tap router, the speed control, the end of battle with
// placeholder boards, the snapshot keeper, the tower and item pools, the camera's pan and
// zoom inside the map rectangle with corner mapCorner, and on map 1 the spaceship.
// The scene builder gives the speed control its button look and binding.
BattleFlow AddBattleFlow(engine::Camera* battleCamera, engine::Vector2 mapCorner);

}  // namespace game
