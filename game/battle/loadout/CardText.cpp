/*
 * Formats card figures and plays optional card clips for the loadout cards.
 */
#include "game/battle/loadout/CardText.h"

#include "game/foundation/sound/Sub_Sound.h"

namespace game::SeleceObjBeginGame {

std::string FloatText(float v) {
  std::string s = std::to_string(v);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    // 100 becomes "100.000000", then "100.", and this drops the point; the zeros before it
    // survive.
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

void PlayCardClip(const engine::AudioClipPtr& clip) {
  if (clip) Sub_Sound::PlaySoundSingleStatic(clip, false);
}

}  // namespace game::SeleceObjBeginGame
