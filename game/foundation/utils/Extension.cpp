/*
 * Offers stateless helpers for turning and moving transforms in the XY plane, picking numbers out
 * of text, running callbacks after a wait and writing a text file to the data folder. The
 * transform helpers do nothing on null, and empty callbacks are skipped. The routines do their
 * work only once started on a component, as StartDelayMethod does for Delay.
 */
#include "game/foundation/utils/Extension.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/storage/AtomicFile.h"

namespace game::MyUtils {

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
// Degrees counterclockwise from +x, with z ignored; 57.29578 is 180 / pi. atan2 keeps the
// quadrant: a target straight up gives 90, one straight left 180.
float AngleTo(const Transform* from, const Vector3& target) {
  Vector3 pos = from->Position();
  return std::atan2(target.y - pos.y, target.x - pos.x) * 57.29578f;
}
}  // namespace

// Suits art drawn facing +x, which needs no correction.
void Extension::LookAtDirection2D(Transform* trans, const Vector3& targetPosition) {
  if (!trans) return;
  trans->SetRotation(Quaternion::Euler(0.0f, 0.0f, AngleTo(trans, targetPosition)));
}

// Suits art drawn facing down: for a target straight below, the angle -90 becomes a rotation of 0.
void Extension::LookAtDirection2DPlus90(Transform* trans, const Vector3& targetPosition) {
  if (!trans) return;
  trans->SetRotation(Quaternion::Euler(0.0f, 0.0f, AngleTo(trans, targetPosition) + 90.0f));
}

// Suits art drawn facing up: for a target straight above, the angle 90 becomes a rotation of 0.
void Extension::LookAtDirection2DMinus90(Transform* trans, const Vector3& targetPosition) {
  if (!trans) return;
  trans->SetRotation(Quaternion::Euler(0.0f, 0.0f, AngleTo(trans, targetPosition) - 90.0f));
}

// Turns part of the way on each call, so it has to be called every frame. With speed 5 and a frame
// of 0.02 s it covers 0.1 of the remaining turn, which slows as the target angle nears. The offset
// is in degrees.
void Extension::LookAt2D(Transform* transform, const Transform* target, float speedRotation, float offsetAngle) {
  if (!transform || !target) return;
  Vector3 d = target->Position() - transform->Position();
  float angle = std::atan2(d.y, d.x) * 180.0f / 3.1415927f + offsetAngle;
  Quaternion wanted = Quaternion::Euler(0.0f, 0.0f, angle);
  transform->SetRotation(Quaternion::Slerp(transform->Rotation(), wanted, speedRotation * engine::Time::DeltaTime()));
}

Vector2 Extension::VectorFromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The angle is in radians, unlike the degrees used for turning, and the move goes against its
// vector: angle 0 at speed 3 over 0.5 s lowers x by 1.5.
void Extension::MoveFollowAngle(Transform* trans, float angle, float speedMove) {
  if (!trans) return;
  Vector2 v = VectorFromAngle(angle);
  float step = engine::Time::DeltaTime() * speedMove;
  trans->SetPosition(trans->Position() + Vector3(-v.x * step, -v.y * step, 0.0f));
}

void Extension::Complete(const std::function<void()>& callback) {
  if (callback) callback();
}

// Reads the first run of digits and ignores the rest, a sign included: "Level12b7" gives 12. 0
// stands for no digits and for a number too large, so callers cannot tell these from a real 0.
int Extension::ConvertStringToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  long long value = 0;
  bool any = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    any = true;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so value stays far below the long long limit however long the run
    // is.
    if (value > 2147483647LL) {
      engine::Log::Warning("ConvertStringToInt: the number does not fit an integer");
      return 0;
    }
  }
  return any ? static_cast<int>(value) : 0;
}

// The cast matters because isdigit is undefined for negative char values, which bytes of non-ASCII
// text can be.
std::string Extension::RemoveDigits(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) out.push_back(c);
  return out;
}

// Compares only the outermost brackets and does not read what lies between: "{abc}" passes, a bare
// number does not.
bool Extension::IsValidJson(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // Blank text ends with b equal to e; without this return the indexing below would leave the
  // text.
  if (e - b < 2) return false;
  return (text[b] == '{' && text[e - 1] == '}') || (text[b] == '[' && text[e - 1] == ']');
}

Transform* Extension::Clear(Transform* trans) {
  if (!trans) return trans;
  // Loops over a copy of the child list, so a destroy that changes the list cannot disturb the
  // loop.
  for (Transform* child : std::vector<Transform*>(trans->Children())) engine::Engine::Destroy(child->gameObject);
  return trans;
}

// The callback is taken by value so that the suspended routine owns it; a reference could outlive
// the caller's object.
engine::Routine Extension::Delay(float seconds, std::function<void()> callback) {
  co_await engine::WaitForSeconds(seconds);
  if (callback) callback();
}

engine::RoutineHandle Extension::StartDelayMethod(engine::Component* owner, float seconds,
                                                  std::function<void()> callback) {
  // Without an owner nothing is started and the callback never runs.
  if (!owner) return {};
  return owner->StartRoutine(Delay(seconds, std::move(callback)));
}

engine::Routine Extension::DelayCoroutine(float seconds, bool ignoreTimeScale, std::function<void()> action) {
  if (ignoreTimeScale)
    co_await engine::WaitForSecondsRealtime(seconds);
  else
    co_await engine::WaitForSeconds(seconds);
  if (action) action();
}

// The first action comes after one full wait: count 3 with 2 s acts at 2, 4 and 6 s, and the
// completion follows the third at once. Count 0 completes without acting; a negative count repeats
// without end and never completes.
engine::Routine Extension::DoActionEveryTimeCoroutine(float timeSec, int count, bool ignoreTimeScale,
                                                      std::function<void()> action,
                                                      std::function<void()> compeleteAction) {
  if (count == 0) {
    if (compeleteAction) compeleteAction();
    co_return;
  }
  for (;;) {
    if (ignoreTimeScale)
      co_await engine::WaitForSecondsRealtime(timeSec);
    else
      co_await engine::WaitForSeconds(timeSec);
    // Only positive counts go down, so a negative one can never reach the 0 that ends the loop.
    if (count > 0) --count;
    if (action) action();
    if (count == 0) {
      if (compeleteAction) compeleteAction();
      co_return;
    }
  }
}

// From 0 to 10 over 1 s with frames of 0.4 s, it reports 0, 4, 8 and then 10. A duration of 0 or
// less skips the loop, and with it the division, and reports only vEnd.
engine::Routine Extension::ChangeSpeed(float vStart, float vEnd, float duration, std::function<void(float)> onValue) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    float value = engine::Mathf::Lerp(vStart, vEnd, elapsed / duration);
    if (onValue) onValue(value);
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  // The loop stops short of the end value, so it is reported separately and exactly.
  if (onValue) onValue(vEnd);
}

bool Extension::WriteDataFile(const std::string& fileName, const std::string& text) {
  // A bare file name only: nothing may be written outside the data folder.
  std::filesystem::path name(fileName);
  // "." and ".." have no parent path and would pass the path tests, so they are refused by name.
  if (fileName.empty() || name.has_parent_path() || name.is_absolute() || fileName == "." || fileName == "..") {
    engine::Log::Error("SaveData: not a plain file name: " + fileName);
    return false;
  }
  std::filesystem::path dir(engine::Application::PersistentDataPath());
  std::error_code ec;
  // The error_code form reports failure without throwing; the caller's answer is the result of the
  // write.
  std::filesystem::create_directories(dir, ec);
  return engine::AtomicFile::WriteText((dir / name).string(), text);
}

}  // namespace game::MyUtils
