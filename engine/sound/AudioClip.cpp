/*
 * Creates clips and keeps those loaded by path in a map keyed by the lower-case path, so
 * "Sound/Click" and "sound/click" give one object. Load() hands a new clip to Audio::Prepare(),
 * which has the backend in use decode it and set its length.
 */
#include "engine/sound/AudioClip.h"

#include <cctype>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/sound/Audio.h"

namespace engine {

namespace {

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::map<std::string, AudioClipPtr>& Loaded() {
  // Clips are assets kept for the run; never freed, as sources may outlive statics at exit.
  static auto* loaded = new std::map<std::string, AudioClipPtr>();
  return *loaded;
}

}  // namespace

AudioClipPtr AudioClip::Create(const std::string& name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = name;
  clip->SetLength(lengthSeconds);
  return clip;
}

AudioClipPtr AudioClip::Load(const std::string& path) {
  std::string key = Lower(path);
  auto& loaded = Loaded();
  if (auto it = loaded.find(key); it != loaded.end()) return it->second;

  auto clip = std::make_shared<AudioClip>();
  size_t slash = path.find_last_of('/');
  clip->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  if (Assets::Exists(path, AssetType::Audio)) {
    // Set only for a file that exists; Prepare() skips clips with an empty path.
    clip->path_ = path;
    Audio::Prepare(*clip);
  } else {
    Log::Warning("No sound at \"" + path + "\"; its clip is silent with no length");
  }
  // Missing sounds are stored too, so their warning comes once per path.
  loaded[key] = clip;
  return clip;
}

}  // namespace engine
