#pragma once

namespace game {

// The map-screen tutorial. Only its stored "done" mark is here so far.
class Tutorial_ChooseMap {
 public:
  // True while the tutorial has not been completed.
  static bool IsTutorialChooseMap();
  static void SetTutorialChooseMapFinish();

  static constexpr const char* kKeyCheckTutorial = "CheckTutorial";
};

}  // namespace game
