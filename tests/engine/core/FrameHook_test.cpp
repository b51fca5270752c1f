#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {
using FrameHookTest = TestWorld;
}  // namespace

TEST_F(FrameHookTest, HookMayRemoveItselfAndAddOthersWhileRunning) {
  int selfCalls = 0;
  int addedCalls = 0;
  int id = 0;
  id = Engine::AddPhaseHook(Engine::Phase::Animation, [&] {
    ++selfCalls;
    Engine::RemovePhaseHook(id);
    // Enough new hooks to make the list grow under the running one.
    for (int i = 0; i < 64; ++i) Engine::AddPhaseHook(Engine::Phase::Draw, [&] { ++addedCalls; });
  });
  Frames(3);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(addedCalls, 64 * 3) << "hooks added in the animation phase run in that frame's draw phase";
}
