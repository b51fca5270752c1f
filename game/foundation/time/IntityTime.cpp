/*
 * Connects the record to TimeInGame: one constructor stores its fields under an id, the others
 * load a stored record or the current time.
 */
#include "game/foundation/time/IntityTime.h"

#include "game/foundation/time/TimeInGame.h"

namespace game {

IntityTime::IntityTime(const std::string& id, int year, int month, int date, int hour, int minute, int second)
    : year(year), month(month), date(date), hour(hour), minute(minute), second(second) {
  TimeInGame::SetIntityTime(id, *this);
}

IntityTime::IntityTime(const std::string& id) { *this = TimeInGame::GetIntityTimeStatic(id); }

IntityTime::IntityTime(TypeGetTime type) {
  // Other types leave the zero defaults in place.
  if (type == TypeGetTime::GetTimeNow) *this = TimeInGame::GetTimeNow();
}

}  // namespace game
