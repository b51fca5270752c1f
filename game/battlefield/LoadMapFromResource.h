#pragma once

#include <string>
#include <vector>

namespace game {

// Map templates by resource path.
class LoadMapFromResource {
 public:
  // The template path of campaign map n ("Map/MapNormal/Map" + n), or "" when there is none.
  static std::string GetMapNormal(int indexMap);
  // Every campaign template under "Map/MapNormal".
  static std::vector<std::string> GetAllObjMapNormal();
  // Templates under "Map/MapNormal", counted on the first call and kept for the run.
  static int GetNumberMapNormal();
  // The side-map template path of map n, or "".
  static std::string GetMapNormalBranch(int indexMap);
  static std::vector<std::string> GetAllMapNormalBranch();
  // Forgets the count (a new run with other templates; tests).
  static void ResetCount();

  static constexpr const char* kFolderMapNormal = "Map/MapNormal";
  static constexpr const char* kFolderMapNormalBranch = "Map/MapNormalBranch";
  static int numberMapNormal;
};

}  // namespace game
