/*
 * Keeps a network date and answers time queries from it. Start requests urlTime once, FetchTime
 * reads the date header of the response, and SetNetworkTime pairs that date with a reading of the
 * engine's real-time clock. UtcNow adds the real seconds passed since then, and Now adds the local
 * offset on top. As long as no date has been accepted, both use the device clock. After a pause,
 * time the real-time clock did not count is added to GoogleTimeGMT.
 */
#include "game/foundation/time/TimeFromToGoogle.h"

#include <cmath>
#include <cstdint>

#include "engine/codecs/DateText.h"
#include "engine/codecs/NumberText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

using engine::DateText;
using engine::DateTime;

engine::Handle<TimeFromToGoogle> TimeFromToGoogle::Ins;
DateTime TimeFromToGoogle::GoogleTimeGMT;

namespace {

// A moment as seconds since 1970 with the milliseconds, and back.
double ToSeconds(const DateTime& t) { return DateText::SecondsSince1970(t); }

DateTime FromSeconds(double s) {
  double whole = std::floor(s);
  int ms = static_cast<int>(std::lround((s - whole) * 1000.0));
  // Rounding can reach a full second: 12.9996 gives 1000 ms, which is carried over to 13 s and 0
  // ms. Because of the floor, the milliseconds are not negative before 1970 either: -0.5 becomes
  // -1 s and 500 ms.
  if (ms >= 1000) {
    whole += 1.0;
    ms -= 1000;
  }
  return DateTime::FromUnixSeconds(static_cast<int64_t>(whole), ms);
}

DateTime AddSeconds(const DateTime& t, double s) { return FromSeconds(ToSeconds(t) + s); }

// Has to be true before Ins is dereferenced; it covers both a missing instance and a date not yet
// accepted.
bool Known() { return TimeFromToGoogle::Ins && TimeFromToGoogle::Ins->hasTimeGoogle; }

}  // namespace

void TimeFromToGoogle::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

void TimeFromToGoogle::Start() {
  // Only the copy held in Ins makes the request.
  if (Ins.Get() != this) return;
  if (urlTime.empty()) {
    MyDebug::Log("No address for the network date; the device clock is used");
    return;
  }
  StartRoutine(FetchTime());
}

engine::Routine TimeFromToGoogle::FetchTime() {
  engine::WebOptions options;
  options.timeoutSeconds = kTimeOutSeconds;
  std::shared_ptr<engine::WebRequest> request = engine::Web::Get(urlTime, options);
  co_await engine::WaitFor(request);
  // Only this header is used, not the body. A request that ends without it leaves the queries on
  // the device clock.
  std::optional<std::string> header = request->ResponseHeader("date");
  if (!header || header->empty()) {
    hasTimeGoogle = false;
    co_return;
  }
  std::optional<DateTime> parsed = ReadDateHeader(*header);
  if (!parsed) {
    hasTimeGoogle = false;
    co_return;
  }
  SetNetworkTime(*parsed);
}

void TimeFromToGoogle::SetNetworkTime(const DateTime& utc) {
  GoogleTimeGMT = utc;
  // Read together with the date, because UtcNow treats the two as one reference point; a later
  // reading here would make every answer run behind.
  realTimeAtFetch_ = engine::Time::RealtimeAsDouble();
  // Local device time minus network UTC, so the stored difference holds the local offset as well
  // as the device clock's error.
  double deffer = ToSeconds(engine::Clock::NowLocal()) - ToSeconds(GoogleTimeGMT);
  engine::Settings::SetFloat(kKeyDeffer, static_cast<float>(deffer));
  MyDebug::Log("time google=" + DateText::FormatRfc1123(engine::Clock::NowUtc()));
  hasTimeGoogle = true;
}

std::optional<DateTime> TimeFromToGoogle::ReadDateHeader(std::string_view header) {
  std::optional<DateTime> parsed = DateText::ParseRfc1123(header);
  if (!parsed) {
    // A header that is there but unreadable says nothing about the date: stay on the device.
    engine::Log::Warning("Network date header unreadable: " + std::string(header));
    return std::nullopt;
  }
  if (parsed->year < kMinNetworkYear || parsed->year > kMaxNetworkYear) {
    // Moved on by the run or the local offset it would leave the years a date carries.
    engine::Log::Warning("Network date out of range: " + std::string(header));
    return std::nullopt;
  }
  return parsed;
}

double TimeFromToGoogle::RealSecondsSinceFetch() const {
  double s = engine::Time::RealtimeAsDouble() - realTimeAtFetch_;
  // Held at zero, so UtcNow does not fall before GoogleTimeGMT.
  return s > 0.0 ? s : 0.0;
}

void TimeFromToGoogle::OnApplicationPause(bool paused) {
  if (!hasTimeGoogle) return;
  if (paused) {
    // Two clocks are noted: the device time goes to the store, the real-time reading stays in
    // memory. The resume branch compares how far each has moved.
    WriteTimestamp(kKeySessionEnd, engine::Clock::NowLocal());
    realTimeAtPause_ = engine::Time::RealtimeAsDouble();
    return;
  }
  DateTime now = engine::Clock::NowLocal();
  DateTime pausedAt = ReadTimestamp(kKeySessionEnd, now);
  double away = ToSeconds(now) - ToSeconds(pausedAt);
  // Real time that went on while paused is already in the answer; only the rest is added,
  // so a pause is counted once.
  double counted = realTimeAtPause_ ? engine::Time::RealtimeAsDouble() - *realTimeAtPause_ : 0.0;
  // Cleared so that a resume without a new pause cannot reuse an old reading.
  realTimeAtPause_.reset();
  // If the device clock moved 100 s and the real-time clock 30 s, 70 s are added. Fractions are
  // dropped, and a device clock set back during the pause gives a negative value, which adds
  // nothing.
  double missing = std::trunc(away - counted);
  if (missing > 0.0) GoogleTimeGMT = AddSeconds(GoogleTimeGMT, missing);
}

DateTime TimeFromToGoogle::UtcNow() {
  if (!Known()) return engine::Clock::NowUtc();
  return AddSeconds(GoogleTimeGMT, Ins->RealSecondsSinceFetch());
}

DateTime TimeFromToGoogle::Now() {
  if (!Known()) return engine::Clock::NowLocal();
  // Only the offset is taken from the device here; the moment itself comes from the network date.
  return AddSeconds(UtcNow(), engine::Clock::Current().LocalOffsetSeconds());
}

std::string TimeFromToGoogle::NowShortString() { return DateText::FormatIsoDate(Now()); }
std::string TimeFromToGoogle::NowString() { return DateText::FormatRfc1123(Now()); }
std::string TimeFromToGoogle::UtcNowString() { return DateText::FormatRfc1123(UtcNow()); }

std::optional<DateTime> TimeFromToGoogle::ParseDate(std::string_view text) {
  // Exactly "yyyy-MM-dd" with a real calendar date.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto y = engine::NumberText::ParseInt(text.substr(0, 4));
  auto m = engine::NumberText::ParseInt(text.substr(5, 2));
  auto d = engine::NumberText::ParseInt(text.substr(8, 2));
  // Each digit place is checked on its own, so "+123-01-02" is refused whatever ParseInt makes of
  // the sign.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  // The order matters: missing values are caught before they are dereferenced, and the month is in
  // range before DaysInMonth is asked. "2023-02-29" fails on the last test.
  if (!y || !m || !d || *y < 1 || *m < 1 || *m > 12 || *d < 1 || *d > DateTime::DaysInMonth(*y, *m))
    return std::nullopt;
  DateTime t;
  t.year = *y;
  t.month = *m;
  t.day = *d;
  return t;
}

std::optional<DateTime> TimeFromToGoogle::ParseTime(std::string_view text) { return DateText::ParseRfc1123(text); }

bool TimeFromToGoogle::isUsingUbbiasedTime(const DateTime& a, const DateTime& b) {
  // The order of the arguments does not matter, and a gap of exactly 60 seconds still passes.
  return std::fabs(ToSeconds(a) - ToSeconds(b)) <= 60.0;
}

void TimeFromToGoogle::WriteTimestamp(const std::string& key, const DateTime& time) {
  engine::Settings::SetString(key, DateText::ToStoredText(time));
}

DateTime TimeFromToGoogle::ReadTimestamp(const std::string& key, const DateTime& fallback) {
  // "0" marks a key without a time stamp, so a missing key gives the fallback quietly, while
  // unreadable text gives it with a log line.
  std::string text = engine::Settings::GetString(key, "0");
  if (text == "0") return fallback;
  std::optional<DateTime> t = DateText::FromStoredText(text);
  if (!t) {
    MyDebug::Log("Unreadable time stamp under " + key + ": " + text);
    return fallback;
  }
  return *t;
}

}  // namespace game
