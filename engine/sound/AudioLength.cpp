#include "engine/sound/AudioLength.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

uint64_t ReadLe(const unsigned char* p, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::optional<double> WavLength(const std::vector<unsigned char>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return std::nullopt;
  SDL_FreeWAV(buffer);
  double bytesPerSecond =
      static_cast<double>(wavFormat.freq) * wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
  if (bytesPerSecond <= 0.0) return std::nullopt;
  return length / bytesPerSecond;
}

// The sample rate sits in the Vorbis identification header on the first page; the last
// page's granule position is the number of samples per channel.
std::optional<double> OggVorbisLength(const std::vector<unsigned char>& bytes) {
  const size_t n = bytes.size();
  if (n < 58 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
  size_t segments = bytes[26];
  size_t packet = 27 + segments;
  if (packet + 16 > n || bytes[packet] != 1 || std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0) return std::nullopt;
  uint64_t rate = ReadLe(&bytes[packet + 12], 4);
  if (rate == 0) return std::nullopt;
  for (size_t i = n - 14; i > 0; --i) {
    if (std::memcmp(&bytes[i], "OggS", 4) != 0) continue;
    uint64_t granule = ReadLe(&bytes[i + 6], 8);
    // A granule of all ones marks a page where no packet ends; look further back.
    if (granule == ~uint64_t{0}) continue;
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> SoundFileLength(const std::vector<unsigned char>& bytes) {
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return WavLength(bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggVorbisLength(bytes);
  return std::nullopt;
}

}  // namespace engine
