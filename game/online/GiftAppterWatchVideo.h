#pragma once

namespace game {

// What one rewarded video offers; 0 or false means not offered.
struct GiftAppterWatchVideo {
  int zulon = 0;
  int exp = 0;
  bool isPlayAgain = false;
  int moneyWhenPlaying = 0;
  int addHeartPlaying = 0;
  int addTicketSpin = 0;
  bool isLoadWave = false;
};

}  // namespace game
