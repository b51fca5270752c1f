#pragma once

#include <string>

#include "engine/sound/AudioClip.h"

namespace game::SeleceObjBeginGame {

// A figure of a card as decimal text without trailing zeros: 1.5 reads "1.5", 2 reads "2".
std::string FloatText(float v);
// Plays a card's own clip when it has one.
void PlayCardClip(const engine::AudioClipPtr& clip);

}  // namespace game::SeleceObjBeginGame
