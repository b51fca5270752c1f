#pragma once

namespace game {

// The two stored volumes, 0 to 1, each 1 when never set.
class DataSound {
 public:
  static constexpr const char* kKeyVolumeTrack = "SaveVolumetrack";
  static constexpr const char* kKeyVolumeSingle = "SaveVolumSingle";

  static float GetVolumeTrack();
  static void SaveVolumeTrack(float volume);
  // The one-shot and the looping effects share this one.
  static float GetVolumeSingle();
  static void SaveVolumeSingle(float volume);
};

}  // namespace game
