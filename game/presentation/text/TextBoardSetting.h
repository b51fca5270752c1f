#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Writes its fixed labels from the text table each time it is enabled.
class TextBoardSetting : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<TextInObj> texLanguage;
  engine::Handle<TextInObj> texBackup;
  engine::Handle<TextInObj> texFanpage;
  engine::Handle<TextInObj> texMoreGame;
  engine::Handle<TextInObj> texMail;
  engine::Handle<TextInObj> texRate;

  void OnEnable() override;
};

}  // namespace game
