#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

// A sound asset: a name, a length in seconds and, once a backend has read its file, the
// decoded samples. Clips are shared: the same resource path always gives the same clip, so
// comparing the pointers tells whether two sources hold one clip.
class AudioClip {
 public:
  // A clip made in code (tests, placeholders): no samples, only a length.
  static AudioClipPtr Create(const std::string& name, float lengthSeconds);
  // By resource path ("Sound/Click"), without regard to case. A missing or unreadable file
  // gives a clip with the path's last name and a length of 0, after one log line.
  static AudioClipPtr Load(const std::string& path);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

  // Used by the audio backends.
  const std::string& ResourcePath() const { return path_; }
  void SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }
  // What the playing backend keeps to play the clip (decoded samples), or null.
  std::shared_ptr<void> native;
  // The backend epoch the native data belongs to.
  int nativeEpoch = 0;

 private:
  std::string name_;
  std::string path_;
  float length_ = 0.0f;
};

}  // namespace engine
