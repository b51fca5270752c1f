#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public TestWorld {};

TEST_F(Rigidbody2DTest, DampingSlowsTheBodyOnEachFixedStep) {
  const float h = static_cast<float>(Engine::kFixedStep);
  struct Case {
    float damping;
    int steps;
  };
  const Case cases[] = {{0, 49}, {1, 49}, {5, 10}, {-3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damping);
    GameObject* o = GameObject::Create("map");
    o->transform->SetPosition({1, 2, -5});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(c.damping);
    body->SetVelocity({4, -2});
    Frames(1);  // Start comes after the frame's fixed step, so this frame does not move it
    ASSERT_EQ(o->transform->Position(), Vector3(1, 2, -5));
    // The same sums in the same order, as Box2D would do them.
    float d = std::max(c.damping, 0.0f);
    Vector2 v{4, -2}, p{1, 2};
    for (int i = 0; i < c.steps; ++i) {
      v *= 1.0f / (1.0f + h * d);
      p += h * v;
    }
    Frames(c.steps);
    EXPECT_NEAR(body->Velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(body->Velocity().y, v.y, 1e-5f);
    EXPECT_NEAR(o->transform->Position().x, p.x, 1e-4f);
    EXPECT_NEAR(o->transform->Position().y, p.y, 1e-4f);
    EXPECT_EQ(o->transform->Position().z, -5);
    EXPECT_NEAR(body->Velocity().x, 4.0f * std::pow(1.0f + h * d, -static_cast<float>(c.steps)), 1e-4f);
    Engine::Destroy(o);
  }
}

TEST_F(Rigidbody2DTest, BodyAndTransformStayInStepBothWays) {
  GameObject* o = GameObject::Create("map");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetVelocity({49, 0});  // one unit a step
  Frames(2);
  EXPECT_NEAR(o->transform->Position().x, 1, 1e-4f);
  // The game drags the map: the body goes on from where the transform was put.
  o->transform->SetPosition({10, 3, 0});
  Frames(1);
  EXPECT_NEAR(o->transform->Position().x, 11, 1e-4f);
  EXPECT_NEAR(body->Position().y, 3, 1e-4f);
  // No steps while paused, two a frame at double speed.
  World().clocks.timeScale = 0;
  Frames(3);
  EXPECT_NEAR(o->transform->Position().x, 11, 1e-4f);
  World().clocks.timeScale = 2;
  Frames(1);
  EXPECT_NEAR(o->transform->Position().x, 13, 1e-3f);
  // A disabled body stays put.
  body->SetEnabled(false);
  Frames(2);
  EXPECT_NEAR(o->transform->Position().x, 13, 1e-3f);
}

}  // namespace
