#include <algorithm>
#include <filesystem>
#include <set>

#include "SceneWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

class BattleRunTest : public SceneWorld {};

// The first three waves of map 2 with no tower, each called from the entry arrows as a
// player taps them: enemies come out, walk their lanes and leave, and leavers cost hearts.
TEST_F(BattleRunTest, TheFirstWavesOfAShippedMapWalkAndEscapeWithoutTowers) {
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Sub_DataMapPlay::SetDataMapPlay(2);
  World().LoadSceneImmediately("PlayGame");
  Frames(2);
  ASSERT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  const int heartsAtStart = game::Sub_GamePlay::GetHeartStatic();
  ASSERT_GT(heartsAtStart, 0);

  std::set<const engine::GameObject*> seen;
  int taps = 0;
  for (int f = 0; f < 49 * 240 && game::Sub_GamePlay::GetWaveCurrent() < 2; ++f) {
    if (f % (49 * 4) == 0)
      if (game::DirectionEnemyControl* arrows = game::DirectionEnemyControl::instan.Get()) {
        arrows->OffAllDirec();
        ++taps;
      }
    Frames(1);
    for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn())
      if (const engine::GameObject* o = e.Get()) seen.insert(o);
    // A picture of the road once the first wave is well under way.
    if (f == 49 * 40) {
      const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
      std::filesystem::create_directories(out);
      EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                                  (out / "map2_first_wave.png").string()));
    }
  }
  EXPECT_GT(taps, 0);
  EXPECT_EQ(game::Sub_GamePlay::GetWaveCurrent(), 2) << "the third wave has come";
  EXPECT_GT(seen.size(), 5u);
  EXPECT_LT(game::Sub_GamePlay::GetHeartStatic(), heartsAtStart) << "enemies reached the end of their roads";
}

}  // namespace
