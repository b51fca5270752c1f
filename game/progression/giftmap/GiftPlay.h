#pragma once

#include <string>

namespace game {

// The timed gift map. Only its timer start is here so far.
class GiftPlay {
 public:
  // The gift-map timer of the current difficulty: now plus 9 hours.
  static void SetTimeTargetNextGift();
  static std::string IdTime();

  static constexpr const char* kIdGiftTime = "idGiftTime8h";
  static constexpr int kHoursToNextGift = 9;
};

}  // namespace game
