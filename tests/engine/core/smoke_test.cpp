/*
 * Confirms that stepping three frames brings the frame count to three.
 */
#include "TestWorld.h"

using SmokeTest = TestWorld;
TEST_F(SmokeTest, Runs) { Frames(3); EXPECT_EQ(engine::Time::FrameCount(), 3); }
