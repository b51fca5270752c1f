#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The battle's settings board: it pauses the battle under its own lock with the music
// kept, shows the two volume sliders at their stored values and the button row of the
// play mode.
class Sub_BoardSetting : public engine::Behaviour {
 public:
  static constexpr const char* kIdPause = "idPauseBoardSetting";

  static engine::Handle<Sub_BoardSetting> instan;
  engine::Handle<MoveObjToPos> moveBoard;
  engine::Handle<TextInObj> texNameBoardSetting;
  engine::Handle<TextInObj> texNameBtnLoadGame;
  engine::Handle<engine::Slider> sliderSoundNormal;
  engine::Handle<engine::Slider> sliderSoundTrack;
  std::string idPauseSetting = kIdPause;
  // The buttons shown only in campaign mode, and only in tournament mode.
  engine::Handle<engine::GameObject> objBtnCampaign;
  engine::Handle<engine::GameObject> objBtnTournament;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AppearBoard();
  void OffBoard();

 private:
  void FillSliders();
};

}  // namespace game
