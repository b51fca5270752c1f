#include "FuzzWorld.h"
#include "engine/codecs/DateText.h"
#include "engine/storage/Settings.h"
#include "game/foundation/time/TimeFromToGoogle.h"

// The network date's Date header as the fetch reads it, and the same text as a stored
// time stamp and short date read back.
int NetworkDateFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  const std::string text = fuzz::Text(data, size);
  std::optional<engine::DateTime> date = game::TimeFromToGoogle::ReadDateHeader(text);
  if (date) {
    const std::string again = engine::DateText::FormatRfc1123(*date);
    std::optional<engine::DateTime> reread = game::TimeFromToGoogle::ReadDateHeader(again);
    fuzz::Check(reread.has_value(), "network date: an accepted date's own header is refused");
    if (reread) fuzz::Check(engine::DateText::FormatRfc1123(*reread) == again, "network date: not read back equal");
    engine::DateText::SecondsSince1970(*date);
  }
  game::TimeFromToGoogle::ParseDate(text);
  game::TimeFromToGoogle::ParseTime(text);
  engine::Settings::SetString(game::TimeFromToGoogle::kKeySessionEnd, text);
  const engine::DateTime fallback = game::TimeFromToGoogle::Now();
  game::TimeFromToGoogle::ReadTimestamp(game::TimeFromToGoogle::kKeySessionEnd, fallback);
  return 0;
}
