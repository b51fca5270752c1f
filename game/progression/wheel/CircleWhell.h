#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class ControlWhell;

enum class TypeRotate { Circle = 0, Arrow = 1, None = 2 };
enum class DirecRotate { Clockwise = 1, CounterClockwise = -1 };

// Marks the spin button's collider: only a pointer ray whose first hit carries it counts.
class Btn_CircleWhell : public engine::Behaviour {};

// The lucky wheel's turning, per frame: speeding up from a press on the spin button, the
// winning slot drawn once the wheel has turned far enough after the release, and a slow-down
// planned to come to rest on that slot's angle.
class CircleWhell : public engine::Behaviour {
 public:
  engine::Handle<ControlWhell> controlWhell;
  TypeRotate typeRotate = TypeRotate::Circle;
  // Press-and-release cycles accepted per spin.
  int numberClickRotateMax = 1;
  DirecRotate directionRotate = DirecRotate::Clockwise;
  // Degrees per frame.
  float speedMax = 12.0f;
  float tSpeedIncrease = 0.1f;
  engine::Handle<engine::Transform> traWhell;
  engine::Handle<engine::Transform> posStop;
  // The twelve slot markers in slot order; they do not turn with the wheel.
  std::vector<engine::Handle<engine::Transform>> lisTraPosTarget;
  std::function<void()> acWhenRoateUp;
  std::function<void()> acWhenRoateDown;
  std::function<void(int)> callBackWhenFinishRotate;
  int indexTarget = 0;
  // The turned angle, in degrees, from which the stop is planned.
  float condisionT1 = 1369.0f;
  bool isStopWhell = false;
  bool isPlay = false;
  std::vector<float> lisAngleTarget;
  engine::Handle<engine::Transform> posCheckStop, posSquare1, posOpposite, traParentPos;
  int timeHold = 0;
  float angleZCurrent = 0.0f;
  float zTarget = 0.0f;
  float speedRotateCurrent = 0.0f;
  float speedRotateDegree = 0.0f;
  float angleToDegree = 0.0f;
  bool isDegreeAngle = false;
  bool isIncreaseAngle = false;
  bool isUp = false;
  bool isCheckAngleDgree = false;
  int indexClick = 0;
  bool isClickDownOk = false;

  static constexpr int kTimeHoldMax = 500;
  // The slot draws: a whole number in [lo, hi); the engine's random source while unset.
  static std::function<int(int, int)> dice;

  void Start() override;
  void Update() override;

  // The pointer this frame: pressed or released, and whether the ray counted.
  void PointerDown(bool onButton);
  void PointerUp(bool onButton);
  // One frame of turning.
  void Turn();
  // Target angles measured again from the markers; run at start, on opening and after a spin.
  void RestartWhell();
  // Ends a spin under way with no gift.
  void StopWhell();
  void ClearTurning();
  bool IsSpinning() const { return isIncreaseAngle || isDegreeAngle || isUp; }

  // Brings an angle above 180 into 180 to 540.
  static float NormaliseAngle(float a);
  // The skewed slot draw over n slots; draw(k) gives a whole number in [0, k).
  static int ChooseSlot(int n, const std::function<int(int)>& draw);
  int GetTarget();
  // Whether the first collider under the pointer's ray carries Btn_CircleWhell.
  static bool IsPointerOnButton();

 private:
  void SetUpGuides();
  // Whether the wheel's board was on top of the popups in the last frame.
  bool wasOnTop_ = false;
  float TargetAngle(const engine::Vector3& slot) const;
  void FinishRotate();
};

}  // namespace game
