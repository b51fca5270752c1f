#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/text/TextInObj.h"

namespace game::ControlWhenPlay {

// The battle's texts: map name and difficulty badge, wave label and banner, money and
// hearts with their pulse, the saved Zulon count-up, praise or advice between waves, the
// auto-save label and the tournament score. The controller drives it.
class DisplayInforWhenPlay : public engine::Behaviour {
 public:
  static engine::Handle<DisplayInforWhenPlay> instan;

  int stepRunTex = 20;
  engine::Handle<TextInObj> tex_NameTypePlay;
  engine::Handle<TextInObj> tex_Zulon;
  engine::Handle<TextInObj> tex_Money;
  engine::Handle<TextInObj> tex_Wave;
  engine::Handle<TextInObj> tex_Heart;
  // Its parent object is the bubble.
  engine::Handle<TextInObj> tex_Praise;
  engine::Handle<engine::GameObject> flickTexWave;
  engine::Handle<engine::GameObject> objLastWave;
  engine::Handle<TextInObj> texInForEfxWave;
  engine::Handle<TextInObj> texAutoSave;
  engine::AudioClipPtr clipLastWave;
  engine::AudioClipPtr clipNextWave;
  engine::Handle<engine::SpriteRenderer> srLevelMap;
  std::array<std::shared_ptr<const engine::Sprite>, 3> arrSprLevelMap{};
  engine::RoutineHandle corRuntexZulon;
  engine::RoutineHandle corTexMoney;
  int waveMax = 0;
  int heartCurrent = 20;
  engine::RoutineHandle corHeart;
  // Hearts at the last advice given for a heart loss.
  static int heartOld;
  static int heartMax;
  bool isFirst = true;
  // Read by the victory board and the tournament result board.
  static int scoreTournament;
  engine::Handle<TextInObj> txtScoreTournament;
  // The praise draws; unset, the HUD's own dice.
  static std::function<int(int, int)> dice;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Difficulty badge and map name line; the argument is not used.
  void DisplayNameTypePlay(const std::string& unused);
  void DisplayTexWave(int waveIndex, bool isShowTexWave);
  void DisplayTexMoney(int money);
  void DisplayTexHeart(int heart);
  // Counts the label up or down to the new balance.
  void DisplayTexZulon(int zulon);
  // The time is not used.
  void DisplayTexPraise(int timeNextWave, int waveCurrent);
  void SetWaveMax(int max) { waveMax = max; }

  // The number a label's text holds; 0 (with one log line) when it holds none.
  static int NumberOf(const TextInObj* tex);

 private:
  void AddScore(int value);
  engine::Routine Pulse(engine::Handle<engine::Transform> target);
  engine::Routine RunTexZulon(int start, int target);
  int listenerScore_ = 0;
};

}  // namespace game::ControlWhenPlay

namespace game {
using ControlWhenPlay::DisplayInforWhenPlay;
}  // namespace game
