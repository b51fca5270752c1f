#include "FuzzWorld.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/enemies/waves/WaveTool.h"

// A wave list file, read as a battle reads "DataO_CallEnemy/MapNormal/Map2", and the
// money report the wave tool makes of it.
int WaveListFuzz(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  {
    fuzz::World world;
    fuzz::ScratchAssets assets({{"DataO_CallEnemy/MapNormal/Map2.json", text}}, false);
    std::shared_ptr<game::ScriptableMapMorvane3> list =
        game::ScriptableMapMorvane3::Load("DataO_CallEnemy/MapNormal/Map2");
    if (!list) return 0;
    long long total = 0;
    game::WaveTool::MoneyReport(*list, &total);
    fuzz::Check(total >= 0, "wave list: the money report is negative");
  }
  if (fuzz::PlayAccepted()) {
    fuzz::World battle;
    fuzz::ScratchAssets assets({{"DataO_CallEnemy/MapNormal/Map2.json", text}}, true);
    fuzz::PlayTenSeconds(battle, "wave list");
  }
  return 0;
}
