#pragma once

namespace game {

// Map templates by resource path. Only the count of campaign maps is here so far.
class LoadMapFromResource {
 public:
  // Templates under "Map/MapNormal", counted on the first call and kept for the run.
  static int GetNumberMapNormal();
  // Forgets the count (a new run with other templates; tests).
  static void ResetCount();

  static constexpr const char* kFolderMapNormal = "Map/MapNormal";
  static int numberMapNormal;
};

}  // namespace game
