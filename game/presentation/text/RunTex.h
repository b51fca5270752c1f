#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"
#include "engine/sound/AudioClip.h"
#include "engine/ui/Text.h"

namespace game {

// Types a text into a label one character (code point) at a time with a sound per step;
// a tap can complete it at once, and a callback follows after a pause.
class RunTex : public engine::Behaviour {
 public:
  // Plays one typing step's clip as a one-shot effect; the sound service sets this.
  // A plain function, so it can never outlive an object.
  using SoundPlayer = void (*)(const engine::AudioClipPtr& clip);
  static SoundPlayer playSound;

  bool isClickFnishRun = false;
  float timeDelayCallBackWhenFinishRun = 0.0f;
  engine::Handle<engine::Text> tex;
  // A world label typed the same way (the map screen's bubble).
  engine::Handle<engine::TextMesh> texMesh;
  engine::AudioClipPtr clipText;
  float speedRun = 0.03f;
  bool isClickOk = false;
  bool isCheckClick = false;
  engine::RoutineHandle corRunNewTex;
  engine::RoutineHandle corRunTex;

  void Update() override;

  // Abandons a running typing (without its callback) and types the text.
  void RunNewText(const std::string& text, bool isRealTime, std::function<void()> callback);
  // Erases the current text backwards, then types the new one.
  void RunTextNormal(const std::string& text, bool isRealTime, std::function<void()> callback);

 private:
  engine::Routine Typing(std::string text, bool isRealTime, std::function<void()> callback, bool eraseFirst);
  void Show(const std::string& s);
  void PrepareLabel();
  void PlayClip();
};

}  // namespace game
