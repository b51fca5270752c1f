#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The game-over board's texts and camera.
class EndGame_Defeat : public engine::Behaviour {
 public:
  static constexpr float kDepthAboveBattle = 2.0f;

  engine::Handle<TextInObj> texDefeat;
  engine::Handle<TextInObj> texLoadWave;
  engine::Handle<engine::Camera> cameraDefeat;

  void Start() override;
};

// The game-over board offers to load a saved wave where one can be continued, else to
// restart; the first-install form has no way back to the map.
class CheckOnBtnLoadGame : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objBtnRestart;
  engine::Handle<engine::GameObject> objBtnLoadGame;
  engine::Handle<engine::GameObject> objBtnBackToMap;

  void Start() override;
  // Whether this battle restarts rather than loads a saved wave.
  static bool IsRestartOnly();
};

// Hides the game-over board while the wave choice is open and shows it again after.
class ClickLoadGameInDefeat : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objBoardDefeat;

  void OffBoardDefeat();
  // Only once the battle has ended.
  void CheckOnBoardDefeat();
};

}  // namespace game
