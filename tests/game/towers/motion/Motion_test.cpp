/*
 * Drives thrown shells, turning seekers and missiles through real frames and compares their paths
 * with hand-computed ones. MoveCurve follows a ballistic arc and calls back at its end; Seeking
 * turns a heading by a fixed angle per physics step; SeekingMissle steers through a Seeking while
 * it has a target and flies straight without one. Starting a throw or a seek already makes the
 * first move inside the call, whereas a missile starts in its first frame, so the expected step
 * counts differ by one. Distances rest on 49 physics steps per second.
 */
#include <cmath>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/towers/motion/MoveCurve.h"
#include "game/towers/motion/Seeking.h"
#include "game/towers/motion/SeekingMissle.h"

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using game::MoveCurve;
using game::Seeking;
using game::SeekingMissle;

namespace {

class MotionTest : public TowerWorld {
 protected:
  // Places the object before a motion component is added, as the flights start from the current
  // position.
  static GameObject* At(Vector3 pos, const char* name = "Obj") {
    GameObject* obj = GameObject::Create(name);
    obj->transform->SetPosition(pos);
    return obj;
  }
  static float Dt() { return engine::Time::FixedDeltaTime(); }
};

// The first point of a flight, from the start speed and the elevation it implies.
Vector3 FirstPoint(Vector3 start, Vector3 target, float elevationDeg, float dt) {
  float angle = elevationDeg * engine::Mathf::Deg2Rad;
  float dx = target.x - start.x;
  // Solves the fall for the time at which the arc reaches the target height, with 4.9 as half of
  // gravity. From (0, 0) to (4, 0) at 45 degrees this is sqrt(4 / 4.9), about 0.904 s. The value
  // under the root must be positive.
  float tEnd = std::sqrt((start.y - target.y + dx * std::tan(angle)) / 4.9f);
  // The speed along the throw that covers dx in that time: 4 / (0.904 * 0.707) is about 6.26. For
  // a target to the left dx is negative, and so is the speed.
  float s = dx / (tEnd * std::cos(angle));
  return Vector3(start.x + s * std::cos(angle) * dt, start.y + s * std::sin(angle) * dt - 4.9f * dt * dt, 0);
}

TEST_F(MotionTest, ALevelTargetWithRatio2IsThrownAt45Degrees) {
  GameObject* shell = At(Vector3(0, 0, 0));
  MoveCurve* curve = shell->AddComponent<MoveCurve>();
  int calls = 0;
  GameObject* arrived = nullptr;
  curve->Fire(Vector3(4, 0, 0), 2.0f, 1.0f, [&](GameObject* o) {
    ++calls;
    arrived = o;
  });
  // Read before any frame has run, so this is the step made inside Fire itself.
  Vector3 p = shell->transform->Position();
  Vector3 expected = FirstPoint(Vector3(0, 0, 0), Vector3(4, 0, 0), 45.0f, engine::Time::DeltaTime());
  EXPECT_NEAR(p.x, expected.x, 1e-4f);
  EXPECT_NEAR(p.y, expected.y, 1e-4f);
  // Stops at the callback; the 200 frames only bound the loop in case it never comes.
  for (int i = 0; i < 200 && calls == 0; ++i) Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(arrived, shell);
  EXPECT_NEAR(shell->transform->Position().x, 4.0f, 0.15f) << "ends near the target, not placed on it";
  EXPECT_NEAR(shell->transform->Position().y, 0.0f, 0.15f);
}

TEST_F(MotionTest, ARatioBelowTheMinimumActsAsTheMinimum) {
  GameObject* a = At(Vector3(0, 0, 0), "A");
  GameObject* b = At(Vector3(0, 0, 0), "B");
  a->AddComponent<MoveCurve>()->Fire(Vector3(-3, 1, 0), 0.2f, 1.0f, nullptr);
  // 1.1 is the minimum, so the 0.2 above has to give exactly the same path.
  b->AddComponent<MoveCurve>()->Fire(Vector3(-3, 1, 0), 1.1f, 1.0f, nullptr);
  Frames(5);
  EXPECT_EQ(a->transform->Position(), b->transform->Position());
  EXPECT_LT(a->transform->Position().x, 0.0f) << "thrown to the left";
  EXPECT_GT(a->transform->Position().y, 0.0f);
}

TEST_F(MotionTest, AnUnreachableTargetCallsBackAtOnceWithoutMoving) {
  GameObject* shell = At(Vector3(1, 1, 0));
  int calls = 0;
  // The target is straight above, so dx is 0 and the value under the root in FirstPoint is (1 - 4)
  // / 4.9, below zero: no flight time exists. The callback still comes, within Fire, so a caller
  // waiting for it is not left hanging.
  shell->AddComponent<MoveCurve>()->Fire(Vector3(1, 4, 0), 2.0f, 1.0f, [&](GameObject*) { ++calls; });
  EXPECT_EQ(calls, 1);
  Frames(3);
  EXPECT_EQ(shell->transform->Position(), Vector3(1, 1, 0));
}

TEST_F(MotionTest, ANewThrowReplacesTheRunningFlight) {
  GameObject* shell = At(Vector3(0, 0, 0));
  MoveCurve* curve = shell->AddComponent<MoveCurve>();
  int first = 0, second = 0;
  curve->Fire(Vector3(5, 0, 0), 2.0f, 1.0f, [&](GameObject*) { ++first; });
  Frames(3);
  // Thrown from wherever the first flight has got to. The first callback is dropped and not called
  // early, so nothing may rely on it once a second throw starts.
  curve->Fire(Vector3(0, -2, 0), 2.0f, 1.0f, [&](GameObject*) { ++second; });
  Frames(200);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MotionTest, ASeekerTurnsAFixedStepTowardItsTarget) {
  GameObject* seeker = At(Vector3(0, 0, 0), "Seeker");
  GameObject* target = At(Vector3(0, 20, 0), "Target");
  Seeking* s = seeker->AddComponent<Seeking>();
  s->TargetSeeking(target->transform, 98.0f, 2.0f, Vector2(1, 0), false);
  // 98 degrees per second is 2 degrees per physics step, counter-clockwise toward +y.
  EXPECT_NEAR(s->rotSpeed, 2.0f, 1e-4f);
  float heading = std::atan2(s->moveDirection.y, s->moveDirection.x) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(heading, 2.0f, 1e-3f);
  // The step already goes along the turned heading of 2 degrees, so the turn comes before the
  // move.
  EXPECT_NEAR(seeker->transform->Position().x, std::cos(2 * engine::Mathf::Deg2Rad) * 2.0f * Dt(), 1e-5f);
  Frames(10);
  heading = std::atan2(s->moveDirection.y, s->moveDirection.x) * engine::Mathf::Rad2Deg;
  // One step inside the call and ten in the frames, at 2 degrees each: 22.
  EXPECT_NEAR(heading, 22.0f, 1e-2f);

  // Steering the other way round turns clockwise.
  s->moveDirection = Vector2(-1, 0);
  s->CalculteSinCos(98.0f);
  Vector2 d = s->CalculateNewDirection(target->transform);
  EXPECT_NEAR(std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg, 178.0f, 1e-2f);
}

TEST_F(MotionTest, WithinOneUnitASeekerKeepsItsHeadingAndOvershoots) {
  GameObject* seeker = At(Vector3(0, 0, 0), "Seeker");
  GameObject* target = At(Vector3(0.5f, 0.5f, 0), "Target");
  Seeking* s = seeker->AddComponent<Seeking>();
  s->TargetSeeking(target->transform, 90.0f, 3.0f, Vector2(1, 0), true);
  // The target is about 0.71 away, inside the circle. Flying along the x axis at 3 / 49 per step,
  // the seeker leaves the circle at x of about 1.37, in its 23rd step, so 20 frames end just
  // before it may turn again.
  Frames(20);
  EXPECT_FLOAT_EQ(s->moveDirection.x, 1.0f);
  EXPECT_FLOAT_EQ(s->moveDirection.y, 0.0f);
  EXPECT_GT(seeker->transform->Position().x, 1.0f);
  EXPECT_TRUE(s->isSeeking);
  Frames(100);
  EXPECT_LT(s->moveDirection.x, 0.9f) << "once out of the circle it turns back";
}

TEST_F(MotionTest, MovingOutFliesStraightThenKeepsItsHeading) {
  GameObject* seeker = At(Vector3(0, 0, 0), "Seeker");
  Seeking* s = seeker->AddComponent<Seeking>();
  s->moveDirection = Vector2(0, 1);
  s->speed = 2.0f;
  // The heading and speed set above are the ones used; the 99 and the direction (1, 0) passed here
  // would show at once in the position.
  s->MoveOut(90.0f, 99.0f, Vector2(1, 0), false);
  Frames(49);
  EXPECT_NEAR(seeker->transform->Position().y, 2.0f, 0.1f) << "1 s at its own speed, the given one unused";
  EXPECT_NEAR(seeker->transform->Position().x, 0.0f, 1e-5f);
  Frames(49);
  EXPECT_TRUE(s->isSeeking);
  EXPECT_NEAR(s->moveDirection.x, 0.0f, 1e-5f) << "seeking itself keeps the heading";
  EXPECT_NEAR(seeker->transform->Position().y, 4.0f, 0.15f);
}

TEST_F(MotionTest, AccelerationUpToTheTopSpeed) {
  GameObject* seeker = At(Vector3(0, 0, 0), "Seeker");
  GameObject* target = At(Vector3(100, 0, 0), "Target");
  Seeking* s = seeker->AddComponent<Seeking>();
  // 49 per second is 1 per step, so the step inside the call already takes the speed from 1 to 2.
  // Without the top speed of 3, five more frames would bring it to 7.
  s->TargetSeeking(target->transform, 90.0f, 1.0f, Vector2(1, 0), false, 49.0f, 3.0f);
  EXPECT_FLOAT_EQ(s->speed, 2.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(s->speed, 3.0f);
}

TEST_F(MotionTest, AMissileWhoseTargetIsSwitchedOffCoastsAndDiesAfterItsLife) {
  GameObject* missile = At(Vector3(0, 0, 0), "Missile");
  Seeking* s = missile->AddComponent<Seeking>();
  SeekingMissle* m = missile->AddComponent<SeekingMissle>();
  m->seeking = s;
  m->moveSpeed = 2.0f;
  GameObject* target = At(Vector3(0, 30, 0), "Target");
  // The handle turns false once the object is destroyed, where a plain pointer would dangle.
  Handle<GameObject> alive(missile);
  m->Shoot(target->transform, Vector3(1, 0, 0), 0.0f, false);
  Frames(10);
  target->SetActive(false);
  // Gives the missile time to notice the loss before the heading is taken as the reference.
  Frames(2);
  Vector2 heading = s->moveDirection;
  Vector3 before = missile->transform->Position();
  Frames(10);
  EXPECT_FALSE(s->isSeeking && s->moveDirection.x != heading.x) << "heading kept while coasting";
  Vector3 after = missile->transform->Position();
  Vector2 moved = Vector2(after) - Vector2(before);
  EXPECT_NEAR(moved.x / moved.Magnitude(), heading.x, 1e-4f);
  EXPECT_NEAR(moved.Magnitude(), 10 * 2.0f * Dt(), 1e-4f);
  // 3 s are 147 physics steps; the first frame runs none (the missile starts in it).
  Frames(147 - 22);
  EXPECT_TRUE(alive) << "alive through its 3 s";
  Frames(3);
  EXPECT_FALSE(alive) << "destroyed a step after its life";
}

TEST_F(MotionTest, AMissileWithoutTargetFliesStraightAlongItsNoseAndDiesOutOfView) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(2.0f);
  GameObject* missile = At(Vector3(0, 0, 0), "Missile");
  SeekingMissle* m = missile->AddComponent<SeekingMissle>();
  // 0.1 per physics step. With the first frame running none, 11 frames reach y = 1, and 15 more
  // would reach 2.5, beyond the view's upper edge at 2.
  m->moveSpeed = 4.9f;
  Handle<GameObject> alive(missile);
  // No Seeking is linked in this test: without a target the missile moves by itself.
  m->Shoot(nullptr, Vector3(0, 1, 0), 0.0f, false);
  EXPECT_NEAR(missile->transform->EulerAngles().z, 90.0f, 1e-3f) << "x axis along the direction";
  Frames(11);
  EXPECT_NEAR(missile->transform->Position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(missile->transform->Position().y, 1.0f, 1e-4f) << "ten steps of 0.1";
  Frames(15);
  EXPECT_FALSE(alive) << "left the view above y = 2";
}

}  // namespace
