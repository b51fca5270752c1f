/*
 * Plays decoded clips on SDL_mixer channels, using the voice number as the channel number. Each
 * operation also runs the inherited bookkeeping, which supplies positions, the paused state and
 * the whole behaviour of clips without samples. Open() is the only way to get an instance, so the
 * audio subsystem and the device are both open for as long as one exists.
 */
#include "engine/sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, sound is silent: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("The audio device did not open, sound is silent: ") + Mix_GetError());
    // Undoes the init above, as no backend will exist whose destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
  backend->channels_ = Mix_AllocateChannels(16);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Decode(AudioClip& clip, const std::vector<unsigned char>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return false;
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  // The chunk is already converted to the device's format, so its byte count is divided by the
  // device's rate. At 44100 Hz, 2 channels and 16 bits that is 176400 bytes a second, and 352800
  // bytes last 2 s.
  clip.SetLength(bytesPerSecond > 0.0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f);
  clip.native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return true;
}

int MixerAudioBackend::NewVoice() {
  int voice = SilentAudioBackend::NewVoice();
  // Grows in steps: with 16 channels, voice 16 raises the count to 32.
  if (voice >= channels_) channels_ = Mix_AllocateChannels(voice + 16);
  return voice;
}

void MixerAudioBackend::FreeVoice(int voice) {
  // The At() check also keeps out -1, which SDL_mixer takes to mean all channels.
  if (At(voice)) Mix_HaltChannel(voice);
  SilentAudioBackend::FreeVoice(voice);
}

bool MixerAudioBackend::HasSamples(int voice) const {
  const Voice* v = At(voice);
  return v && v->clip && v->clip->native && voice < channels_;
}

void MixerAudioBackend::Play(int voice, const AudioClipPtr& clip, bool loop, float volume) {
  if (!At(voice)) return;
  // Halted before anything else, since a new clip without samples returns early below and the old
  // sound would play on.
  Mix_HaltChannel(voice);
  SilentAudioBackend::Play(voice, clip, loop, volume);
  if (!HasSamples(voice)) return;
  // A channel keeps the volume of its last use, so it is set at every start.
  Mix_Volume(voice, MixerVolume(volume));
  if (Mix_PlayChannel(voice, static_cast<Mix_Chunk*>(clip->native.get()), loop ? -1 : 0) < 0) {
    Log::Warning(std::string("A sound did not start: ") + Mix_GetError());
  }
}

void MixerAudioBackend::Pause(int voice) {
  SilentAudioBackend::Pause(voice);
  if (HasSamples(voice)) Mix_Pause(voice);
}

void MixerAudioBackend::Resume(int voice) {
  SilentAudioBackend::Resume(voice);
  if (HasSamples(voice)) Mix_Resume(voice);
}

void MixerAudioBackend::Stop(int voice) {
  SilentAudioBackend::Stop(voice);
  if (At(voice)) Mix_HaltChannel(voice);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  SilentAudioBackend::SetVolume(voice, volume);
  if (At(voice)) Mix_Volume(voice, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  if (!SilentAudioBackend::IsPlaying(voice)) return false;
  // The device may lag or run ahead of the frame clock; what it plays is the truth.
  return !HasSamples(voice) || Mix_Playing(voice) != 0;
}

}  // namespace engine
