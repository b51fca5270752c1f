#include <any>
#include <string>
#include <vector>

#include "ShippedBattle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/heroes/Sub_Hero.h"

namespace {

using game::BattleDriver::BattleResult;

// What a battle stands at on one frame: hearts, money, the score its kills would bring (the
// money rewards of the dead, as the tournament counts it) and every live enemy's place.
struct Snapshot {
  int hearts = 0;
  int money = 0;
  int score = 0;
  int wave = 0;
  std::vector<std::string> enemies;
  // The hero's place and hit points.
  std::string hero;

  bool operator==(const Snapshot&) const = default;
};

class ReplayTest : public ShippedBattle {
 protected:
  // Plays the script to frame `frame` on a fresh battle with the seed.
  Snapshot PlayTo(uint32_t seed, const std::string& scriptFile, int64_t frame) {
    // Each play from a fresh run and store, as a player starting the game: the waves an
    // earlier play saved would have the play offer their load-game board, and the run's
    // services would stand where the earlier play left them.
    if (played_) {
      TearDown();
      SetUp();
    }
    played_ = true;
    Begin(OwnedSetup(2, 1, seed), scriptFile);
    auto score = std::make_shared<int>(0);
    game::Kp31::EventDispatcher::Instance()->RegisterListener(game::Kp31::EventID::EnemyDie,
                                                              [score](const std::any& v) {
                                                                if (const int* n = std::any_cast<int>(&v)) *score += *n;
                                                              });
    while (Driver().Frames() < frame && !Driver().Ended()) Driver().Step();
    const BattleResult r = Driver().Result();
    Snapshot s{r.hearts, r.money, *score, r.wave, {}, {}};
    if (game::Sub_Hero* hero = game::Sub_Hero::instan.Get()) {
      const engine::Vector3 p = hero->transform->Position();
      char line[160];
      std::snprintf(line, sizeof line, "%a %a %a", static_cast<double>(p.x), static_cast<double>(p.y),
                    static_cast<double>(hero->GetHeart()));
      s.hero = line;
    }
    game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
    if (!spawner) return s;
    for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true))) {
      const engine::GameObject* e = h.Get();
      if (!e || !e->ActiveInHierarchy()) continue;
      const engine::Vector3 p = e->transform->Position();
      // Exact figures: a replay must agree bit for bit, not nearly.
      char line[160];
      std::snprintf(line, sizeof line, "%s %a %a", e->Name().c_str(), static_cast<double>(p.x),
                    static_cast<double>(p.y));
      s.enemies.emplace_back(line);
    }
    return s;
  }

 private:
  bool played_ = false;
};

// The same seed and the same player give the same battle, frame for frame.
TEST_F(ReplayTest, OneSeedAndOneScriptReplayTheSameBattle) {
  const Snapshot first = PlayTo(21, "replay.txt", 1500);
  ASSERT_FALSE(first.enemies.empty()) << "the battle is in full swing at frame 1,500";
  ASSERT_GT(first.score, 0);
  const Snapshot second = PlayTo(21, "replay.txt", 1500);
  EXPECT_EQ(second.hearts, first.hearts);
  EXPECT_EQ(second.money, first.money);
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.wave, first.wave);
  EXPECT_EQ(second.enemies, first.enemies);
  ASSERT_FALSE(first.hero.empty()) << "the hero is in the battle";
  EXPECT_EQ(second.hero, first.hero);
}

// Another seed changes what is left to chance (which road each enemy takes), so the
// enemies stand elsewhere at frame 2,000.
TEST_F(ReplayTest, AnotherSeedChangesTheRoadsTaken) {
  const Snapshot first = PlayTo(21, "replay.txt", 1500);
  const Snapshot other = PlayTo(22, "replay.txt", 1500);
  ASSERT_FALSE(first.enemies.empty());
  EXPECT_NE(other.enemies, first.enemies);
}

}  // namespace
