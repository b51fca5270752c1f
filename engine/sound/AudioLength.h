#pragma once

#include <optional>
#include <vector>

namespace engine {

// The length in seconds of a WAV or Ogg Vorbis file, read without an audio device.
// None when the bytes are neither.
std::optional<double> SoundFileLength(const std::vector<unsigned char>& bytes);

}  // namespace engine
