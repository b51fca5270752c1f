/*
 * Turns angles into vectors and back, places and moves points, formats durations and dates, and
 * runs small timed routines. Most functions are pure, while the day and time helpers share text
 * entries in the settings store. There a moment is written by SetTimeNow in the layout of
 * TimeNowText and read back by GetTimeFromNow through ParseTimeText, so those two layouts must
 * change together. Both BallisticVel overloads split the way to the target into a flat part and a
 * height and leave the rest to Launch. The routines work across frames, so MoveFromTo looks its
 * object up again after each wait.
 */
#include "game/foundation/utils/Utils.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/codecs/Base64.h"
#include "engine/codecs/DateText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/utils/Extension.h"

namespace game::MyUtils {

using engine::Vector2;
using engine::Vector3;

float Utils::AngleDir(const Vector2& A, const Vector2& B) { return A.y * B.x - A.x * B.y; }

float Utils::DegreeToRadian(float degree) { return degree * 3.1415927f / 180.0f; }

float Utils::RadianToDegree(float radian) { return radian * 180.0f / 3.1415927f; }

Vector2 Utils::GetVectorFromAngle(float degrees) {
  float a = degrees * 0.017453292f;
  return {std::cos(a), std::sin(a)};
}

// The standard counter-clockwise rotation, which keeps the length: (1, 0) turned by 90 degrees
// becomes (0, 1), up to rounding.
Vector2 Utils::VectorByRotateAngle(const Vector2& v, float degrees) {
  float a = DegreeToRadian(degrees);
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector3 Utils::AngleToVector(float degrees) {
  Vector2 v = GetVectorFromAngle(degrees);
  return {v.x, v.y, 0.0f};
}

float Utils::angleTwoVector(const Vector2& vec1, const Vector2& vec2) {
  Vector2 d{vec2.x - vec1.x, vec2.y - vec1.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0.0f) return 0.0f;
  // Rounding can push d.x / len slightly past 1 or -1, where acos gives NaN, hence the clamp. acos
  // alone answers 0 to 180 and cannot tell up from down: for d = (0, -1) it gives 90, which the
  // next step turns into 270.
  float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.x / len))) * 57.29578f;
  // Below the first point the angle is measured the other way, then brought into range.
  if (vec2.y < vec1.y) angle = -angle + 360.0f;
  // A direction a hair below +x can round to exactly 360, which has to read as 0.
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

// Sine drives x and cosine drives y, so here 0 degrees points up (+y) and the angle grows
// clockwise, unlike in the other helpers. z is kept from the center.
Vector3 Utils::RandomCircle(const Vector3& center, float radius) {
  float a = static_cast<float>(engine::Random::Range(0, 360));
  float r = DegreeToRadian(a);
  return {center.x + std::sin(r) * radius, center.y + std::cos(r) * radius, center.z};
}

// The result is not clamped: with scores 0 to 100 mapped onto 0 to 10, a score of 150 gives 15.
// Equal score bounds are answered first because they would divide by zero.
float Utils::GetNewPosSlider(float score, float minS, float maxS, float minPos, float maxPos) {
  if (maxS == minS) return minPos;
  return (score - minS) * (maxPos - minPos) / (maxS - minS) + minPos;
}

std::vector<Vector3>& Utils::MovePathToPoint(std::vector<Vector3>& path, const Vector3& point) {
  if (path.empty()) return path;
  // Taken once before the loop, since the loop changes path[0] itself. Adding the same shift to
  // every point keeps the shape of the path.
  Vector3 shift = point - path[0];
  if (shift.Magnitude() > 0.05f) {
    for (Vector3& p : path) p = p + shift;
  }
  return path;
}

namespace {
Vector3 Launch(Vector3 dir, float height, float distance, float angleRad, float gravity) {
  float tanA = std::tan(angleRad);
  float sin2A = std::sin(2.0f * angleRad);
  // tanA and sin2A are divisors below, and a distance of 0 leaves no horizontal heading to tilt.
  if (distance <= 0.0f || tanA == 0.0f || sin2A == 0.0f) return Vector3::Zero();
  // Tilts the flat direction up to the launch angle: at 45 degrees a distance of 10 gets a y of
  // 10. Only the direction matters, as the vector is normalized before it is scaled by the speed.
  dir.y = distance * tanA;
  float reach = distance + height / tanA;
  float square = reach * gravity / sin2A;
  // A target too high for the angle has no launch speed.
  if (!(square > 0.0f)) return Vector3::Zero();
  return dir.Normalized() * std::sqrt(square);
}
}  // namespace

Vector3 Utils::BallisticVel(const Vector3& from, const Vector3& target, float gravity) {
  Vector3 dir = target - from;
  // The height must be read before y is cleared; dir.Magnitude() then measures the horizontal
  // distance alone.
  float h = dir.y;
  dir.y = 0.0f;
  return Launch(dir, h, dir.Magnitude(), DegreeToRadian(45.0f), gravity);
}

Vector3 Utils::BallisticVel(const Vector3& from, const Vector3& target, float angle, float offset, float gravity) {
  Vector3 dir = Vector3(target.x + offset, target.y, target.z) - from;
  float h = dir.y;
  dir.y = 0.0f;
  return Launch(dir, h, dir.Magnitude(), DegreeToRadian(angle), gravity);
}

bool Utils::IsInternetAvailable() { return engine::Web::Reachability() != engine::NetworkReachability::NotReachable; }

std::string Utils::GetSuffix(int number) {
  switch (number) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

namespace {
// Two digits are a minimum, not a limit: 7 gives "07" and 123 gives "123". The buffer has room for
// the longest long long with its sign.
std::string TwoDigits(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}
// Rounds to the nearest second with halves up, so 59.5 shows as a full minute. Negative, infinite
// and NaN durations count as 0.
long long WholeSeconds(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return 0;
  return std::llround(static_cast<double>(seconds));
}
}  // namespace

// Each unit is cut to its remainder within the next larger one, and days appear only from 86400
// seconds on. For 90061 seconds the full text is "01D 01H 01M 01S ", with the trailing space kept.
std::string Utils::CountDownTimer(float seconds, bool isFull) {
  long long s = WholeSeconds(seconds);
  std::string text = TwoDigits(s / 60 % 60) + "M " + TwoDigits(s % 60) + "S ";
  if (!isFull) return text;
  text = TwoDigits(s / 3600 % 24) + "H " + text;
  if (s >= 86400) text = TwoDigits(s / 86400) + "D " + text;
  return text;
}

std::string Utils::CountDownTimer(float seconds) {
  long long s = WholeSeconds(seconds);
  return TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

std::string Utils::GetDayNow() { return engine::DateText::FormatDayMonthYear(engine::Clock::NowLocal()); }

std::string Utils::GetCurrentDay(const std::string& suffix) {
  return engine::Settings::GetString("CurrentDayData" + suffix, "");
}

// Stores the same text that GetDayNow gives, so a caller can tell a new day by comparing it with
// GetCurrentDay, which is empty until the first write.
void Utils::SetCurrentDay(const std::string& suffix) {
  engine::Settings::SetString("CurrentDayData" + suffix, GetDayNow());
}

std::string Utils::TimeNowText() {
  engine::DateTime t = engine::Clock::NowLocal();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d##%02d##%02d %02d*%02d*%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

namespace {
bool ParseTimeText(const std::string& text, engine::DateTime& out) {
  int y, mo, d, h, mi, s;
  char tail;
  // The extra %c catches trailing text: a clean match converts exactly 6 fields, while one more
  // character makes it 7 and fails. The default "empty" converts none.
  if (std::sscanf(text.c_str(), "%4d##%2d##%2d %2d*%2d*%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
  // The month is checked before DaysInMonth is asked about it, so that call only sees 1 to 12. out
  // stays untouched when the text is refused.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > engine::DateTime::DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59)
    return false;
  out = engine::DateTime{y, mo, d, h, mi, s, 0};
  return true;
}
}  // namespace

double Utils::GetTimeFromNow(const std::string& key) {
  std::string stored = engine::Settings::GetString(key, "empty");
  engine::DateTime then;
  if (!ParseTimeText(stored, then)) {
    // Nothing readable stored: start counting from now.
    SetTimeNow(key);
    return 0.0;
  }
  // Both moments are local clock readings, so the result is negative when the stored one lies
  // ahead of now.
  engine::DateTime now = engine::Clock::NowLocal();
  return static_cast<double>(now.ToUnixSeconds() - then.ToUnixSeconds());
}

// A given text is stored unchecked; if it does not follow the layout of TimeNowText, the next
// GetTimeFromNow replaces it with the current time.
void Utils::SetTimeNow(const std::string& key, const std::string& text) {
  engine::Settings::SetString(key, text.empty() ? TimeNowText() : text);
}

std::string Utils::EncodeBase64(std::string_view text) {
  std::string flat = engine::Base64::Encode(text);
  std::string out;
  // Breaks go between lines, not after the last: 100 characters become a line of 76, a break and a
  // line of 24.
  for (size_t i = 0; i < flat.size(); i += 76) {
    if (i) out += "\n";
    out += flat.substr(i, 76);
  }
  return out;
}

// Line breaks are taken out first, which undoes the wrapping of EncodeBase64. Invalid input gives
// an empty string, so the result alone does not tell it from an encoded empty text.
std::string Utils::DecodeBase64(std::string_view text) {
  std::string flat;
  for (char c : text)
    if (c != '\n' && c != '\r') flat.push_back(c);
  auto decoded = engine::Base64::DecodeText(flat);
  if (!decoded) {
    engine::Log::Warning("DecodeBase64: not Base64 text");
    return {};
  }
  return *decoded;
}

bool Utils::DeletFile(const std::string& fileName) {
  std::filesystem::path name(fileName);
  // Takes a bare file name: "save.json" passes, "sub/save.json" has a parent path and is refused.
  if (fileName.empty() || name.has_parent_path() || name.is_absolute()) return false;
  std::error_code ec;
  // With the error code overload a failure gives false instead of an exception; a file that does
  // not exist gives false too.
  return std::filesystem::remove(std::filesystem::path(engine::Application::PersistentDataPath()) / name, ec);
}

int Utils::ConvertStringToInt(std::string_view text) { return Extension::ConvertStringToInt(text); }

engine::Routine Utils::MoveFromTo(engine::Handle<engine::GameObject> obj, Vector3 a, Vector3 b, float speed,
                                  std::function<void(engine::GameObject*)> onDone) {
  float length = (b - a).Magnitude();
  if (!(speed > 0.0f) && length > 0.0f) {
    // A move that never advances would never end.
    engine::Log::Warning("MoveFromTo: the speed must be above 0");
    co_return;
  }
  float fraction = 0.0f;
  // Each step adds the share of the way covered in one fixed step: over a length of 10 at speed 5
  // with steps of 0.02 s that is 0.01, so about 100 steps. A length of 0 adds 2 and ends after a
  // single step.
  while (fraction <= 1.0f) {
    co_await engine::WaitForFixedUpdate{};
    engine::GameObject* o = obj.Get();
    // The object may be destroyed during the wait; the move then stops without calling onDone.
    if (!o) co_return;
    fraction += length > 0.0f ? speed / length * engine::Time::FixedDeltaTime() : 2.0f;
    o->transform->SetPosition(a + (b - a) * std::fmin(fraction, 1.0f));
  }
  if (engine::GameObject* o = obj.Get()) {
    // Lands exactly on b before the callback sees the object, whatever rounding the steps left.
    o->transform->SetPosition(b);
    if (onDone) onDone(o);
  }
}

// Parameters are taken by value so that the routine owns the action while it waits; an empty
// action is simply skipped.
engine::Routine Utils::WaitForSecondsThenExecute(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
}

engine::Routine Utils::WaitForRealSeconds(float seconds) { co_await engine::WaitForSecondsRealtime(seconds); }

}  // namespace game::MyUtils
