#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// The settings board of "StartGame" and "ChooseMap": the two stored volumes on sliders
// (which store what they are moved to) and the language board; it also applies the
// stored language when its scene starts.
class Sub_Setting : public engine::Behaviour {
 public:
  engine::Handle<MoveObjToPos> moveBoardSetting;
  engine::Handle<engine::Slider> sliderSoundNornal;
  engine::Handle<engine::Slider> sliderSoundTrack;
  engine::Handle<Event_Button> evenButton;
  engine::Handle<LanguageControl> languageControl;
  // The last one started.
  static engine::Handle<Sub_Setting> instan;
  bool isOffing = false;

  void Awake() override;
  void Start() override;

  void OnSetting();
  // Closes at once, without the slide.
  void OffSetting();
  // Closes with the slide (the back key's way).
  void OffMoveSetting();
  void DelaySetLanguage();

 private:
  bool IsBoardShown() const;
  MoveObjToPos::CallBack CloseDone();
};

}  // namespace game
