#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game::MyUtils {

// Static helpers: angles and vectors, slider and path maths, texts of durations and dates,
// Base64, files of the app's data folder, timed waits and moves. Angles are in degrees
// with 0 pointing right (+x), counter-clockwise, unless said otherwise.
class Utils {
 public:
  // A.y x B.x - A.x x B.y: negative when B lies counter-clockwise from A, positive when
  // clockwise, 0 when parallel.
  static float AngleDir(const engine::Vector2& A, const engine::Vector2& B);
  static float DegreeToRadian(float degree);
  static float RadianToDegree(float radian);
  static engine::Vector2 GetVectorFromAngle(float degrees);
  static engine::Vector2 VectorByRotateAngle(const engine::Vector2& v, float degrees);
  static engine::Vector2 RotateVector2(const engine::Vector2& v, float degrees) {
    return VectorByRotateAngle(v, degrees);
  }
  static engine::Vector3 AngleToVector(float degrees);
  // The angle of vec2 - vec1 from +x, 0 up to 360.
  static float angleTwoVector(const engine::Vector2& vec1, const engine::Vector2& vec2);
  // A point on the circle at a random whole number of degrees.
  static engine::Vector3 RandomCircle(const engine::Vector3& center, float radius);
  // Maps a score in [minS, maxS] onto [minPos, maxPos]; minPos for an empty score range.
  static float GetNewPosSlider(float score, float minS, float maxS, float minPos, float maxPos);
  // Shifts the whole path so that it starts at the point, when it starts more than 0.05 away.
  static std::vector<engine::Vector3>& MovePathToPoint(std::vector<engine::Vector3>& path,
                                                       const engine::Vector3& point);
  // Launch velocity (y up, the given gravity) that reaches the target at 45 degrees, or at
  // the given angle with the target moved by (offset, 0, 0); zero when none reaches it.
  static engine::Vector3 BallisticVel(const engine::Vector3& from, const engine::Vector3& target,
                                      float gravity = 9.81f);
  static engine::Vector3 BallisticVel(const engine::Vector3& from, const engine::Vector3& target, float angle,
                                      float offset, float gravity = 9.81f);

  static bool IsInternetAvailable();
  static std::string GetSuffix(int number);
  // "MM" + "M " + "SS" + "S ", with hours (and days) in front when isFull.
  static std::string CountDownTimer(float seconds, bool isFull);
  // "MM:SS".
  static std::string CountDownTimer(float seconds);

  // Today's date as short date text, and the stored copy of it under "CurrentDayData" + suffix.
  static std::string GetDayNow();
  static std::string GetCurrentDay(const std::string& suffix);
  static void SetCurrentDay(const std::string& suffix);
  // Seconds from the moment stored under the key to now; stores now when the key holds
  // nothing readable.
  static double GetTimeFromNow(const std::string& key);
  static void SetTimeNow(const std::string& key, const std::string& text = "");
  static std::string TimeNowText();

  // Base64 of the text's UTF-8 bytes with a line break after every 76 characters, and back
  // (none for invalid input).
  static std::string EncodeBase64(std::string_view text);
  static std::string DecodeBase64(std::string_view text);
  static bool DeletFile(const std::string& fileName);
  static int ConvertStringToInt(std::string_view text);

  // In place: the array one longer with the item last, or without the element at the index.
  template <class T>
  static void Add(std::vector<T>& arr, const T& item) {
    arr.push_back(item);
  }
  template <class T>
  static void RemoveAt(std::vector<T>& arr, int index) {
    if (index >= 0 && index < static_cast<int>(arr.size())) arr.erase(arr.begin() + index);
  }

  // Moves the object from a to b at speed units a second, one step per fixed step, then
  // hands the moved object to the callback.
  static engine::Routine MoveFromTo(engine::Handle<engine::GameObject> obj, engine::Vector3 a, engine::Vector3 b,
                                    float speed, std::function<void(engine::GameObject*)> onDone);
  static engine::Routine MoveFollowTarget(engine::Handle<engine::GameObject> obj, engine::Vector3 a, engine::Vector3 b,
                                          float speed, std::function<void(engine::GameObject*)> onDone) {
    return MoveFromTo(obj, a, b, speed, std::move(onDone));
  }
  static engine::Routine WaitForSecondsThenExecute(float seconds, std::function<void()> action);
  static engine::Routine WaitForRealSeconds(float seconds);
  static engine::Routine WaitForSecondsIgnoreTimeScale(float seconds) { return WaitForRealSeconds(seconds); }
};

}  // namespace game::MyUtils
