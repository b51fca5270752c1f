/*
 * Turns the wheel frame by frame and makes it stop on a drawn slot. Update passes presses and
 * releases to PointerDown and PointerUp, which set the flags that Turn reads. Turn speeds the
 * wheel up, draws the slot, plans the stop and slows down; at speed 0 FinishRotate reports the
 * slot and RestartWhell measures the target angles for the next spin. angleZCurrent grows during a
 * spin whatever the direction, and the sign is applied when it is written to the wheel.
 */
#include "game/progression/wheel/CircleWhell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/progression/wheel/ControlWhell.h"

namespace game {

namespace {

engine::Transform* GuideChild(engine::Transform* parent, engine::Handle<engine::Transform>& handle, const char* name) {
  if (engine::Transform* t = handle.Get()) return t;
  engine::GameObject* obj = engine::GameObject::Create(name);
  obj->transform->SetParent(parent, false);
  handle = obj->transform;
  return obj->transform;
}

float Cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

// Whether p lies inside (or on) the triangle a, b, c.
bool InTriangle(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b,
                const engine::Vector3& c) {
  const float d1 = Cross(b.x - a.x, b.y - a.y, p.x - a.x, p.y - a.y);
  const float d2 = Cross(c.x - b.x, c.y - b.y, p.x - b.x, p.y - b.y);
  const float d3 = Cross(a.x - c.x, a.y - c.y, p.x - c.x, p.y - c.y);
  // Mixed signs mean p is on different sides of the edges. A zero counts for neither sign, which
  // lets the border in, and the corners may be given in either winding order.
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

float CircleWhell::NormaliseAngle(float a) {
  if (a <= 180.0f) return a;
  // 1369 gives (1369 - 180) / 360 + 1 = 4 turns, so the result is 1369 - 1440 + 360 = 289. Angles
  // of 180 or less, negatives included, come back unchanged.
  const int turns = (static_cast<int>(a) - 180) / 360 + 1;
  return a - 360.0f * static_cast<float>(turns) + 360.0f;
}

int CircleWhell::ChooseSlot(int n, const std::function<int(int)>& draw) {
  if (n <= 0) return 0;
  int a = draw(n);
  // With 12 slots a first draw of 8 is redrawn; if that gives 11 it is redrawn once more, and this
  // third draw stands even if it is 10 or 11. A 0 leads to a further draw below b, which can give
  // 0 again.
  if (a >= n / 2) a = draw(n);
  if (a >= n - 2) a = draw(n);
  if (a == 0) {
    const int b = draw(n);
    a = b == 0 ? 0 : draw(b);
  }
  return a;
}

std::function<int(int, int)> CircleWhell::dice;

int CircleWhell::GetTarget() {
  indexTarget = ChooseSlot(static_cast<int>(lisAngleTarget.size()), [](int k) {
    if (!dice) return engine::Random::Range(0, k);
    // A scripted draw outside the range is held inside it.
    return std::clamp(dice(0, k), 0, std::max(0, k - 1));
  });
  return indexTarget;
}

bool CircleWhell::IsPointerOnButton() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return false;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(cam->ScreenPointToRay({m.x, m.y, 0.0f}));
  return hit.collider && hit.collider->gameObject->GetComponent<Btn_CircleWhell>() != nullptr;
}

void CircleWhell::Start() { RestartWhell(); }

void CircleWhell::Update() {
  if (!isPlay || isStopWhell) return;
  // A press counts only while the board was on top before this frame too: the tap that
  // closes a board over the wheel must not also press the spin button under it.
  const bool onTop = ControlClickPobup::GetPobupDisplaying() == TypePobup::BoardCircleWell;
  if (indexClick < numberClickRotateMax) {
    if (engine::Input::GetMouseButtonDown(0)) PointerDown(onTop && wasOnTop_ && IsPointerOnButton());
    if (engine::Input::GetMouseButtonUp(0)) PointerUp(IsPointerOnButton());
  }
  // Stored after the pointer check, which needs the value of the frame before.
  wasOnTop_ = onTop;
  Turn();
}

void CircleWhell::PointerDown(bool onButton) {
  if (!onButton) {
    isClickDownOk = false;
    return;
  }
  speedRotateDegree = 0.0f;
  angleZCurrent = NormaliseAngle(angleZCurrent);
  isIncreaseAngle = true;
  isDegreeAngle = false;
  isUp = false;
  isCheckAngleDgree = false;
  isClickDownOk = true;
  if (ControlWhell* control = controlWhell.Get()) control->WhenSpin();
}

void CircleWhell::PointerUp(bool onButton) {
  // Only a release that follows a press on the button in this spin counts; a release alone
  // starts nothing, so no spin runs without its ticket.
  (void)onButton;
  if (!isClickDownOk) return;
  isClickDownOk = false;
  isIncreaseAngle = false;
  isDegreeAngle = false;
  isCheckAngleDgree = false;
  // The wheel does not slow down yet: Turn sees isUp and keeps speeding up until condisionT1 is
  // reached and the stop is planned.
  isUp = true;
  indexClick += 1;
}

void CircleWhell::Turn() {
  if (isUp) {
    if (angleZCurrent >= condisionT1) {
      angleZCurrent = NormaliseAngle(angleZCurrent);
      const int i = GetTarget();
      const float t =
          i >= 0 && static_cast<size_t>(i) < lisAngleTarget.size() ? lisAngleTarget[static_cast<size_t>(i)] : 0.0f;
      const int h = timeHold;
      // The slow-down loses tSpeedIncrease per frame, so from this speed it covers 0.5 * speed *
      // (h + 1) degrees. With the default 0.1 and h at 204 that is 20.4 degrees in its first frame
      // and 2091 in all.
      speedRotateDegree = tSpeedIncrease * static_cast<float>(h);
      // Whole turns leave the resting angle as it is. The 360000 keeps the difference below
      // positive at the default speeds, so NormaliseAngle brings it into 180 to 540, and the added
      // 360 puts the start of the slow-down ahead of angleZCurrent.
      zTarget = t + 360.0f * static_cast<float>(h / 100) +
                360.0f * static_cast<float>((static_cast<int>(angleZCurrent) - 180) / 360 + 1) + 360000.0f;
      angleToDegree = NormaliseAngle(zTarget - 0.5f * speedRotateDegree * static_cast<float>(h + 1)) + 360.0f;
      isUp = false;
      isCheckAngleDgree = true;
    }
    isIncreaseAngle = true;
    isDegreeAngle = false;
  }
  if (isIncreaseAngle) {
    timeHold = std::min(timeHold + 1, kTimeHoldMax);
    speedRotateCurrent = std::min(speedRotateCurrent + tSpeedIncrease, speedMax);
    angleZCurrent += speedRotateCurrent;
    if (isCheckAngleDgree && angleZCurrent >= angleToDegree - speedRotateCurrent) {
      // Snapping by about one frame's step at most makes the slow-down start at exactly the
      // planned angle, and so end on the slot.
      angleZCurrent = angleToDegree;
      isIncreaseAngle = false;
      isDegreeAngle = true;
    }
    if (acWhenRoateUp) acWhenRoateUp();
  } else if (isDegreeAngle) {
    if (acWhenRoateDown) acWhenRoateDown();
    timeHold -= 1;
    angleZCurrent += speedRotateDegree;
    speedRotateDegree -= tSpeedIncrease;
    speedRotateCurrent = speedRotateDegree;
    if (speedRotateDegree <= 0.0f) {
      speedRotateDegree = 0.0f;
      speedRotateCurrent = 0.0f;
      timeHold = 0;
      indexClick = 0;
      isDegreeAngle = false;
      FinishRotate();
    }
  }
  if (engine::Transform* wheel = traWhell.Get())
    wheel->SetLocalEulerAngles({0, 0, angleZCurrent * (directionRotate == DirecRotate::Clockwise ? -1.0f : 1.0f)});
}

void CircleWhell::FinishRotate() {
  const bool stopped = isStopWhell;
  // Both values are read before the reset and the callback. Clearing first means IsSpinning is
  // already false when the callback runs.
  const int won = indexTarget;
  ClearTurning();
  if (!stopped && callBackWhenFinishRotate) callBackWhenFinishRotate(won);
  RestartWhell();
}

void CircleWhell::ClearTurning() {
  timeHold = 0;
  speedRotateCurrent = 0.0f;
  speedRotateDegree = 0.0f;
  zTarget = 0.0f;
  angleToDegree = 0.0f;
  isDegreeAngle = false;
  isIncreaseAngle = false;
  isUp = false;
  isCheckAngleDgree = false;
  indexClick = 0;
  isClickDownOk = false;
}

void CircleWhell::StopWhell() {
  ClearTurning();
  isStopWhell = true;
}

void CircleWhell::SetUpGuides() {
  engine::Transform* wheel = traWhell.Get();
  if (wheel) wheel->SetPosition(transform->Position());
  engine::Transform* parent = GuideChild(transform, traParentPos, "ParentPos");
  parent->SetPosition(transform->Position());
  engine::Transform* check = GuideChild(parent, posCheckStop, "PosCheckStop");
  if (engine::Transform* stop = posStop.Get()) check->SetPosition(stop->Position());
  // The stop, a point a quarter turn away from it and the point opposite form the triangle by
  // which TargetAngle tells one side from the other.
  const float r = check->LocalPosition().x;
  check->SetLocalPosition({r, 0, 0});
  GuideChild(parent, posSquare1, "PosSquare")->SetLocalPosition({0, -r, 0});
  GuideChild(parent, posOpposite, "PosOpposite")->SetLocalPosition({-r, 0, 0});
}

float CircleWhell::TargetAngle(const engine::Vector3& s) const {
  const engine::Transform* wheel = traWhell.Get();
  const engine::Vector3 c = wheel ? wheel->Position() : transform->Position();
  const engine::Transform* stop = posStop.Get();
  const engine::Vector3 p = stop ? stop->Position() : c;
  const float ax = p.x - c.x, ay = p.y - c.y, bx = s.x - c.x, by = s.y - c.y;
  const float la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
  float angle = 0.0f;
  if (la > 0 && lb > 0) angle = std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0f, 1.0f)) * 57.29578f;
  const engine::Transform* sq = posSquare1.Get();
  const engine::Transform* op = posOpposite.Get();
  const bool inside = sq && op && InTriangle(s, p, sq->Position(), op->Position());
  // With the centre at 0,0 and the stop at 1,0, a marker at 0,-0.5 lies inside at 90 degrees.
  // Clockwise makes that -90, which Turn writes as +90 for the wheel, and this turn carries 0,-0.5
  // round to the stop.
  if (!inside) angle = -angle;
  if (directionRotate == DirecRotate::Clockwise) angle = -angle;
  if (typeRotate == TypeRotate::Arrow) angle = -angle;
  return angle;
}

void CircleWhell::RestartWhell() {
  isPlay = true;
  isStopWhell = false;
  // The angle changes by whole turns here, so the wheel does not jump, and the next spin starts
  // below 180.
  angleZCurrent = NormaliseAngle(angleZCurrent) - 360.0f;
  SetUpGuides();
  lisAngleTarget.clear();
  for (const auto& h : lisTraPosTarget) {
    const engine::Transform* marker = h.Get();
    lisAngleTarget.push_back(marker ? TargetAngle(marker->Position()) : 0.0f);
  }
}

}  // namespace game
