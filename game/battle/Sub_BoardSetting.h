#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// The battle's settings board. Only opening and closing are here so far: the two volume
// sliders, the pause under its own lock with the music kept, and the button row of the
// play mode.
class Sub_BoardSetting : public engine::Behaviour {
 public:
  static constexpr const char* kIdPause = "idPauseBoardSetting";

  static engine::Handle<Sub_BoardSetting> instan;
  engine::Handle<MoveObjToPos> moveBoard;
  engine::Handle<engine::Slider> sliderSoundNormal;
  engine::Handle<engine::Slider> sliderSoundTrack;
  engine::Handle<engine::GameObject> objBtnCampaign;
  engine::Handle<engine::GameObject> objBtnTournament;

  void Awake() override;
  void AppearBoard();
  void OffBoard();
};

}  // namespace game
