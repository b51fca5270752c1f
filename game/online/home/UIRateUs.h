#pragma once

#include "game/presentation/screen/UIBase.h"

namespace game {

// The board that asks the player to rate the game, at most on every seventh request and
// never again once the player chose to rate.
class UIRateUs : public UIBase {
 public:
  static int countRate();
  static bool isRate();

  void Show() override;
  void OnClickRate();
  void OnClickNo();
  static void DeleteCache();

  static constexpr const char* kKeyCountRate = "countRate";
  static constexpr const char* kKeyIsRate = "isRate1";
};

}  // namespace game
