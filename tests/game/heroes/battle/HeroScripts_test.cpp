/*
 * Runs one scripted battle for each hero and checks that the hero moves, damages enemies, takes
 * damage, dies once and comes back at full hit points. The suite passes a HeroBattle row to the
 * test body, which hands it to Play. Play steps the driver and turns what it polls after a step
 * into the flags of Seen, while deaths are counted by a HeroDie listener as they happen.
 */
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "BattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/entry/HeroDie.h"

namespace {

using engine::Vector3;
using game::DataHeroInObj;
using game::Sub_Hero;

// One hero's battle: the hero at level 1 taken into a shipped map by a script that moves it
// and builds no tower for a while, so every hit point an enemy loses then is the hero's doing.
struct HeroBattle {
  int hero;
  const char* script;
  int map;
  // Where the script's move sends the hero.
  float x, y;
  // Until the script's first tower, so enemies lose hit points to the hero alone.
  double alone = 1e9;
};

// What the battle showed of its hero.
struct Seen {
  bool fired = false;
  bool hit = false;
  int deaths = 0;
  bool hatched = false;
  bool moved = false;
};

class HeroScriptsTest : public BattleWorld, public ::testing::WithParamInterface<HeroBattle> {
 protected:
  // Steps until all four flags are set, the battle ends or 900 game seconds pass. Deaths are not
  // part of the stop condition, so a second death counts only if it comes before the last flag. A
  // script that fails to load returns blank flags before any listener is added.
  Seen Play(const HeroBattle& b) {
    Seen seen;
    std::string fault;
    auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, b.script), &fault);
    EXPECT_TRUE(script) << fault;
    if (!script) return seen;
    game::BattleDriver::BattleSetup setup = Setup(b.map, 1, 11);
    setup.hero = b.hero;
    setup.heroLevels = {1, 0, 0, 0};
    EXPECT_TRUE(Driver().Load(setup, &fault)) << fault;
    EXPECT_TRUE(Driver().Accept(*script, &fault)) << fault;
    // The lambda refers to the local seen, so it must be removed before Play returns; a later
    // death would otherwise write to a variable that no longer exists.
    const int listener = game::HeroDie::deleWhenDie.Add([&seen] { ++seen.deaths; });
    std::map<const engine::GameObject*, float> hearts;
    bool deadSeen = false;
    while (!Driver().Ended() && Driver().GameSeconds() < 900.0 &&
           !(seen.fired && seen.hit && seen.hatched && seen.moved)) {
      Driver().Step();
      const Sub_Hero* hero = Sub_Hero::instan.Get();
      const DataHeroInObj* data = DataHeroInObj::instan.Get();
      if (!hero || !data) continue;
      const game::HeroDie* die = hero->gameObject->GetComponentInChildren<game::HeroDie>(true);
      const bool dead = die && die->isDie;
      deadSeen = deadSeen || dead;
      if (!dead && hero->gameObject->ActiveSelf()) {
        if (data->GetHeart() < data->GetHeartDefault()) seen.hit = true;
        // An unhurt hero is at full hit points too, so this counts only once a death has been
        // seen.
        if (deadSeen && data->GetHeart() == data->GetHeartDefault()) seen.hatched = true;
        const Vector3 p = hero->transform->Position();
        // The hero must have stopped within 0.05 of the target; flying over it is not enough, and
        // z is ignored.
        if (!data->isMoving && std::hypot(p.x - b.x, p.y - b.y) < 0.05f) seen.moved = true;
      }
      if (const game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get())
        for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true))) {
          engine::GameObject* e = h.Get();
          game::IHeart* heart = e && e->ActiveInHierarchy() ? e->GetComponent<game::IHeart>() : nullptr;
          if (!heart) continue;
          const float now = heart->GetHeart();
          auto it = hearts.find(e);
          // The first sighting of an enemy only stores its hit points. A later drop, say 100 to
          // 80, sets the flag, while a rise just becomes the new baseline.
          if (it != hearts.end() && now < it->second && Driver().GameSeconds() < b.alone) seen.fired = true;
          hearts[e] = now;
        }
    }
    game::HeroDie::deleWhenDie.Remove(listener);
    return seen;
  }
};

TEST_P(HeroScriptsTest, TheHeroFiresIsHitDiesHatchesAndMoves) {
  const HeroBattle& b = GetParam();
  const Seen seen = Play(b);
  EXPECT_TRUE(seen.moved) << "flown to " << b.x << " " << b.y;
  EXPECT_TRUE(seen.fired) << "an enemy lost hit points to the hero";
  EXPECT_TRUE(seen.hit) << "enemies shot the hero";
  EXPECT_EQ(seen.deaths, 1) << "died once";
  EXPECT_TRUE(seen.hatched) << "back from its egg at full hit points";
}

void PrintTo(const HeroBattle& b, std::ostream* os) { *os << "hero " << b.hero << " (" << b.script << ")"; }

// GoogleTest needs unique names made of letters, digits and underscores, so two rows with the same
// hero number would clash.
std::string HeroName(const ::testing::TestParamInfo<HeroBattle>& info) {
  return "hero" + std::to_string(info.param.hero);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, HeroScriptsTest,
                         ::testing::Values(HeroBattle{1, "hero1_battle.txt", 4, 2.0f, -2.0f},
                                           HeroBattle{2, "hero2_battle.txt", 4, 1.0f, -1.0f},
                                           HeroBattle{3, "hero3_battle.txt", 4, 5.0f, -1.0f},
                                           HeroBattle{4, "hero4_battle.txt", 4, 1.0f, -1.0f},
                                           HeroBattle{5, "hero5_battle.txt", 4, 1.0f, -1.0f},
                                           HeroBattle{6, "hero6_battle.txt", 4, 1.0f, -1.0f}),
                         HeroName);

}  // namespace
