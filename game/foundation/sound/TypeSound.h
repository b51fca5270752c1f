#pragma once

namespace game {

// The three players of the sound service; None stands for all of them where a kind is asked.
enum class TypeSound { SoundSinggle = 0, SoundLoop = 1, SoundBackGround = 2, None = 3 };

}  // namespace game
