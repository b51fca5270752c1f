#pragma once

namespace game {

// Stored keys and timer ids of the offers.
struct OfferKeys {
  // 0 no offer taken yet, 1 an offer has been taken, 2 the first gift has been received.
  static constexpr const char* kFirstInapp = "isFirstInappOK";
  // The number of bonus windows that have ended.
  static constexpr const char* kBonusLevel = "Bounus";
  static constexpr const char* kTimeBonus = "IdTimeBoardBonus";
  static constexpr const char* kAutoOnBuyInApp = "CheckAutoOnBuyInApp";
  static constexpr const char* kTimeBuyVip = "idTimeBuyVip";
  // A delivered purchase: this prefix and its transaction id.
  static constexpr const char* kDelivered = "IapDelivered_";
};

}  // namespace game
