#pragma once

namespace game {

// The star-total gifts: eight thresholds of the campaign star total, each with its Zulon,
// and whether each has been taken ("GiftStarReceive" + index, 1 when taken).
class Data_GiftStar {
 public:
  static int GetNumberGiftStar() { return 8; }
  // 0 for an index outside the table.
  static int GetStarCondision(int index);
  static int GetGiftZulon(int index);
  static bool GetGiftStarReceived(int index);
  static void SetGiftStarReceived(int index);
  // Marks as taken, from gift 0 on, every gift the current star total reaches, stopping at
  // the first it does not reach.
  static void CheckStarSetGiftOK();

  static constexpr const char* kKeyGiftStarReceive = "GiftStarReceive";
};

}  // namespace game
