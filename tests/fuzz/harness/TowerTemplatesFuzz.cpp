#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "game/scenes/TowerTemplates.h"

// The tower template values "towers/TowerTemplates", read as the game registers its tower
// templates, and a tower built from them (one kind per input, by its length: building all
// eleven takes longer than an input may).
int TowerTemplatesFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  fuzz::ScratchAssets assets({{"towers/TowerTemplates.json", fuzz::Text(data, size)}}, false);
  game::TowerTemplates::RegisterTowerTemplates();
  for (int kind : game::TowerTemplates::Kinds()) {
    const game::TowerTemplates::TowerKindLook& look = game::TowerTemplates::LookOf(kind);
    fuzz::Check(look.timeLoadHellFire.size() == 5 && look.timeUpLevel.size() == 4, "tower templates: level lists");
    fuzz::Check(look.attack.poolSize >= 1 && look.attack.poolSize <= 64, "tower templates: pool size");
  }
  const std::vector<int>& kinds = game::TowerTemplates::Kinds();
  engine::Engine::Instantiate(game::TowerTemplates::PathOf(kinds[size % kinds.size()]));
  world.Engine().Step(engine::Engine::kFrameSeconds);
  return 0;
}
