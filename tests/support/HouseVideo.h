#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/online/Advertisements.h"

// The player answers the open rewarded-video offer: watched to its end, or closed early. The
// answer takes frames: the offer board confirms, the video plays, the board slides away.
inline void AnswerHouseVideo(engine::Engine& world, bool watched) {
  game::Advertisements* ads = game::Advertisements::Ins.Get();
  ASSERT_TRUE(ads && ads->HasVideoOpen());
  for (int i = 0; i < 49 * 5 && ads->HasVideoOpen(); ++i) {
    ads->FinishVideo(watched);
    world.StepFrames(1);
  }
  EXPECT_FALSE(ads->HasVideoOpen());
  world.StepFrames(4);
}
