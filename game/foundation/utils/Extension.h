#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/codecs/Json.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game::MyUtils {

// General helpers on transforms, texts, arrays and timed waits. Angles are in degrees with
// 0 pointing right (+x), counter-clockwise, unless said otherwise.
class Extension {
 public:
  // Turns the transform about z so that its +x axis points at the target.
  static void LookAtDirection2D(engine::Transform* trans, const engine::Vector3& targetPosition);
  static void LookAtDirection2DPlus90(engine::Transform* trans, const engine::Vector3& targetPosition);
  static void LookAtDirection2DMinus90(engine::Transform* trans, const engine::Vector3& targetPosition);
  // One eased step toward facing the target: a fraction speedRotation x the frame's game
  // time of the way (1 or more reaches it).
  static void LookAt2D(engine::Transform* transform, const engine::Transform* target, float speedRotation,
                       float offsetAngle);

  // (cos, sin) of an angle in radians.
  static engine::Vector2 VectorFromAngle(float radians);
  // Moves the transform by -VectorFromAngle(angle) x frame game time x speed.
  static void MoveFollowAngle(engine::Transform* trans, float angle, float speedMove);

  static void Complete(const std::function<void()>& callback);

  // The first run of digits as an integer; 0 when there is none (or it does not fit).
  static int ConvertStringToInt(std::string_view text);
  static std::string RemoveDigits(std::string_view text);
  // Trimmed text that starts and ends like a JSON object or array.
  static bool IsValidJson(std::string_view text);
  // True only for a reference that was never set, not for one whose object is gone.
  template <class T>
  static bool IsTrueNull(const T* p) {
    return p == nullptr;
  }
  // Destroys the objects of every child; answers the transform.
  static engine::Transform* Clear(engine::Transform* trans);

  // Waits seconds of game time, then calls the callback when there is one.
  static engine::Routine Delay(float seconds, std::function<void()> callback);
  static engine::RoutineHandle StartDelayMethod(engine::Component* owner, float seconds,
                                                std::function<void()> callback);
  // Waits seconds of real time when ignoreTimeScale, else of game time, then acts.
  static engine::Routine DelayCoroutine(float seconds, bool ignoreTimeScale, std::function<void()> action);
  // Calls action every timeSec, count times (a negative count repeats without end), then
  // compeleteAction; a count of 0 calls compeleteAction at once.
  static engine::Routine DoActionEveryTimeCoroutine(float timeSec, int count, bool ignoreTimeScale,
                                                    std::function<void()> action,
                                                    std::function<void()> compeleteAction);
  // Moves a value linearly from vStart to vEnd over duration seconds of game time, one
  // step a frame, handing each value to onValue and ending on vEnd.
  static engine::Routine ChangeSpeed(float vStart, float vEnd, float duration, std::function<void(float)> onValue);

  // Writes the JSON text of a record to a file of the app's data folder, replacing it.
  template <class T>
  static bool SaveData(const T& record, const std::string& fileName, bool /*isOpenFile*/ = false) {
    return WriteDataFile(fileName, engine::Json::ToText(record));
  }
  static bool WriteDataFile(const std::string& fileName, const std::string& text);

  // A new array one longer, with the item last.
  template <class T>
  static std::vector<T> Add(const std::vector<T>& arr, const T& item) {
    std::vector<T> out = arr;
    out.push_back(item);
    return out;
  }
  // A new array without the element at the index; the same elements for an index outside it.
  template <class T>
  static std::vector<T> RemoveAt(const std::vector<T>& arr, int index) {
    std::vector<T> out = arr;
    if (index >= 0 && index < static_cast<int>(out.size())) out.erase(out.begin() + index);
    return out;
  }
  // Fisher-Yates from the end, on the game's dice.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
      int j = engine::Random::Range(0, i);
      std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
    }
    return list;
  }
};

}  // namespace game::MyUtils
