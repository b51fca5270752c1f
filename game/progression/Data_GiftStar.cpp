/*
 * Holds the thresholds and rewards of the star gifts in two fixed tables and keeps each gift's
 * taken mark in the settings.
 */
#include "game/progression/Data_GiftStar.h"

#include <string>

#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

namespace {
// Both tables are read by the same index and need an entry for each index below GetNumberGiftStar,
// the limit InTable checks.
constexpr int kCondisionStar[] = {30, 60, 90, 120, 200, 300, 500, 800};
constexpr int kZulon[] = {300, 600, 900, 1200, 2000, 3000, 5000, 8000};
bool InTable(int index) { return index >= 0 && index < Data_GiftStar::GetNumberGiftStar(); }
}  // namespace

int Data_GiftStar::GetStarCondision(int index) { return InTable(index) ? kCondisionStar[index] : 0; }
int Data_GiftStar::GetGiftZulon(int index) { return InTable(index) ? kZulon[index] : 0; }

bool Data_GiftStar::GetGiftStarReceived(int index) {
  return engine::Settings::GetInt(kKeyGiftStarReceive + std::to_string(index), 0) == 1;
}

void Data_GiftStar::SetGiftStarReceived(int index) {
  engine::Settings::SetInt(kKeyGiftStarReceive + std::to_string(index), 1);
}

void Data_GiftStar::CheckStarSetGiftOK() {
  int total = Data_MapExpStar::GetTotalStar();
  engine::Settings::Transaction marks;
  for (int i = 0; i < GetNumberGiftStar(); ++i) {
    // Stopping here relies on the thresholds rising: a total of 100 marks gifts 0 to 2 and ends at
    // 120.
    if (total < GetStarCondision(i)) break;
    SetGiftStarReceived(i);
  }
  marks.Commit();
}

}  // namespace game
