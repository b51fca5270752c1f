#include <filesystem>
#include <set>

#include "ShippedBattle.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace {

class PictureTest : public ShippedBattle {
 protected:
  // Towers holding a target, and their kinds.
  int Firing(std::set<int>* kinds) {
    int n = 0;
    for (const auto& t : Driver().Towers())
      if (const engine::GameObject* o = t.Get())
        if (const auto* d = o->GetComponent<game::Cannon::Cannon_Data_InObj>(); d && d->GetObjTarget().Get()) {
          ++n;
          kinds->insert(d->indexCannonToGetData);
        }
    return n;
  }
  // Whether live enemies walk, sail and fly at once.
  static bool AllTerrains() {
    game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
    if (!spawner) return false;
    auto any = [spawner](game::TypeTerrain terrain) {
      for (const auto& h : spawner->GetLisEnemyOn(terrain))
        if (const engine::GameObject* e = h.Get(); e && e->ActiveInHierarchy() && e->transform->Position().x > -6.5f)
          return true;
      return false;
    };
    return any({true, false, false}) && any({false, true, false}) && any({false, false, true});
  }
};

// A picture of map 5 in full swing: towers of several families firing at enemies on land,
// at sea and in the air, under the battle's HUD. Saved beside the test run.
TEST_F(PictureTest, ALateMapInFullSwing) {
  Begin(OwnedSetup(5, 1, 3), "map5_picture.txt");
  std::set<int> kinds;
  auto ready = [&] {
    kinds.clear();
    return Firing(&kinds) >= 3 && kinds.size() >= 2 && AllTerrains();
  };
  while (!Driver().Ended() && Driver().GameSeconds() < 900.0 && !ready()) Driver().Step();
  ASSERT_TRUE(ready()) << "towers of two families firing at enemies of all three terrains";
  for (int i = 0; i < 5; ++i) Driver().Step();
  const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                              (out / "map5_full_swing.png").string()));
}

}  // namespace
