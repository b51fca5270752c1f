#include <cmath>

#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "game/scenes/HeroTemplates.h"

// The hero template values "heroes/HeroTemplates", read as the game registers its six hero
// templates, and one hero built from them (by the input's length); with play, that hero
// taken into a battle of map 2, flown across the map and played for ten seconds.
int HeroTemplatesFuzz(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const int id = 1 + static_cast<int>(size % 6);
  {
    fuzz::World world;
    fuzz::ScratchAssets assets({{"heroes/HeroTemplates.json", text}}, false);
    game::HeroTemplates::RegisterHeroTemplates();
    for (int h = 1; h <= 6; ++h) {
      const game::HeroTemplates::HeroLook& look = game::HeroTemplates::LookOf(h);
      fuzz::Check(look.id == h, "hero templates: a hero under another id");
      for (float c : look.body) fuzz::Check(std::isfinite(c), "hero templates: a body colour is not a number");
      fuzz::Check(std::isfinite(look.size) && look.size > 0.0f, "hero templates: size");
      fuzz::Check(look.speedMove >= 1 && look.typeMoveRocket >= 0 && look.typeMoveRocket <= 2,
                  "hero templates: movement");
      fuzz::Check(!look.arrTimeOneBullet.empty() && look.arrTimeOneBullet.size() < 64, "hero templates: burst");
      for (float gap : look.arrTimeOneBullet)
        fuzz::Check(std::isfinite(gap) && gap >= 0.0f, "hero templates: a burst gap is not a time");
      fuzz::Check(std::isfinite(look.timeDelayBullets) && std::isfinite(look.timeDelayMinusHeart) &&
                      std::isfinite(look.blastRadius) && look.blastRadius > 0.0f,
                  "hero templates: attack times");
    }
    fuzz::Check(engine::Engine::Instantiate(game::HeroTemplates::PathOf(id)) != nullptr,
                "hero templates: a hero is not built");
    world.Engine().Step(engine::Engine::kFrameSeconds);
  }
  if (fuzz::PlayAccepted()) {
    fuzz::World battle;
    fuzz::ScratchAssets assets({{"heroes/HeroTemplates.json", text}}, true);
    game::BattleDriver::BattleSetup setup(2, 1, 7);
    setup.hero = id;
    fuzz::PlayBattle(battle, "hero templates", setup, "at 0 build 1 on 1\nat 2 wave\nat 4 hero move 2 -1\n", 10.0);
  }
  return 0;
}
