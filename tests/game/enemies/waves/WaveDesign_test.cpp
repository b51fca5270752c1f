/*
 * Checks the two steps that design random waves. The composer picks an ordered list of enemy kinds
 * from the terrain shares and boss flags as soon as it wakes; the generator builds on that list
 * and fills a wave list with numbers, spacings and pauses. Both draw from the engine's shared
 * random source, so tests seed it before creating the component and check rules that hold for
 * several seeds.
 */
#include <algorithm>
#include <map>
#include <set>

#include "TestWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/waves/DataEnemyMorvane3.h"
#include "game/enemies/waves/DataEnemySetUp.h"
#include "game/enemies/waves/RandomEnemyAppearMorvane3.h"

using game::CreatDataMorvane3::DataEnemyMorvane3;
using game::CreatDataMorvane3::DataEnemySetUp;
using game::CreatDataMorvane3::RandomEnemyAppearMorvane3;

namespace {

class WaveDesignTest : public TestWorld {
 protected:
  // A composer or generator set up before it wakes.
  template <class T>
  T* Make(float land, float sea, float fly, std::vector<int> bosses = {}, int level = 1, int waves = 10) {
    engine::GameObject* obj = engine::GameObject::Create("Design");
    // Composing happens on waking, so shares, level and boss flags set after activation would come
    // too late to have an effect.
    obj->SetActive(false);
    T* t = obj->template AddComponent<T>();
    t->persendAppearLand = land;
    t->persendAppearSea = sea;
    t->persendAppearFly = fly;
    t->levelDifficult = level;
    t->numberWaveInMap = waves;
    for (int b : bosses) t->SetBossFlag(b, true);
    obj->SetActive(true);
    return t;
  }
  static std::vector<int> Ids(const std::vector<game::CreatDataMorvane3::EnemyToCreatData>& list) {
    std::vector<int> ids;
    for (const auto& e : list) ids.push_back(e.enemyID);
    return ids;
  }
};

TEST_F(WaveDesignTest, NoSharesComposeNothing) {
  // A negative share counts as none. With nothing to compose, the component neither registers as
  // the shared table nor builds the combined list.
  auto* c = Make<DataEnemyMorvane3>(0, 0, -1);
  EXPECT_TRUE(c->lisDataEnemy.empty());
  EXPECT_EQ(c->numberEnemyAll, 0);
  EXPECT_FALSE(DataEnemySetUp::instan);
  EXPECT_TRUE(c->lisDataEnemyAll.empty());
}

TEST_F(WaveDesignTest, LandOnlyTakesTheLandListInOrder) {
  auto* c = Make<DataEnemyMorvane3>(100, 0, 0);
  EXPECT_EQ(c->numberEnemyAll, 16);
  EXPECT_EQ(Ids(c->lisDataEnemy), Ids(c->lisDataEnemyLand));
}

TEST_F(WaveDesignTest, EveryTerrainKeepsItsListOrder) {
  for (uint32_t seed : {1u, 2u, 3u, 77u}) {
    engine::Random::Seed(seed);
    auto* c = Make<DataEnemyMorvane3>(60, 20, 20);
    EXPECT_EQ(c->numberEnemyAll, 30) << seed;
    ASSERT_EQ(c->lisDataEnemy.size(), 30u) << seed;
    EXPECT_EQ(c->lisDataEnemy[0].enemyID, 111) << seed;
    EXPECT_EQ(c->lisDataEnemy[1].enemyID, 112) << seed;
    EXPECT_EQ(c->lisDataEnemy[2].enemyID, 113) << seed;
    std::vector<int> sea, fly;
    for (const auto& e : c->lisDataEnemy) {
      // The first two digits of an id give its terrain: 224 yields 22 for sea, 338 yields 33 for
      // fly.
      const int code = std::stoi(std::to_string(e.enemyID).substr(0, 2));
      if (code == 22) sea.push_back(e.enemyID);
      if (code == 33) fly.push_back(e.enemyID);
    }
    // Air and sea kinds in list order, a prefix of their lists.
    const std::vector<int> seaList = Ids(c->lisDataEnemySea), flyList = Ids(c->lisDataEnemyFly);
    // The comparison runs over the length of the composed part only, which makes it a check for a
    // prefix and not for the whole list.
    EXPECT_TRUE(std::equal(sea.begin(), sea.end(), seaList.begin())) << seed;
    EXPECT_TRUE(std::equal(fly.begin(), fly.end(), flyList.begin())) << seed;
  }
}

TEST_F(WaveDesignTest, BossesComeOnceAndNotEarly) {
  // Collects boss ids over all seeds. A single run may compose no boss, so only the total is
  // required to be non-empty, at the end.
  std::multiset<int> seen;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    // Flags 0, 3 and 10 are positions in the boss list and stand for the ids 1116, 1120 and 3310
    // accepted below.
    auto* c = Make<DataEnemyMorvane3>(100, 0, 0, {0, 3, 10}, 1);
    std::map<int, int> bosses;
    for (size_t i = 0; i < c->lisDataEnemy.size(); ++i) {
      const int id = c->lisDataEnemy[i].enemyID;
      if (!c->IsBoss(id)) continue;
      ++bosses[id];
      seen.insert(id);
      // 16 / 4 is 4, so a boss may stand at index 5 at the earliest, after five other entries.
      EXPECT_GT(static_cast<int>(i), 16 / 4) << seed;
    }
    for (const auto& [id, n] : bosses) {
      EXPECT_EQ(n, 1) << seed << " " << id;
      EXPECT_TRUE(id == 1116 || id == 1120 || id == 3310) << id;
    }
    EXPECT_EQ(static_cast<int>(c->lisDataEnemy.size()), c->numberEnemyAll) << seed;
    // Bosses are added on top of the 16 land kinds and do not replace them: a run with two bosses
    // has 18 entries.
    EXPECT_EQ(c->numberEnemyAll, 16 + static_cast<int>(bosses.size())) << seed;
  }
  EXPECT_FALSE(seen.empty());
}

TEST_F(WaveDesignTest, RankWeights) {
  auto* g = Make<RandomEnemyAppearMorvane3>(100, 0, 0);
  // Each rank is repeated as often as its weight, so an even draw from the list is a weighted draw
  // of ranks: 1 appears 39 times and 86 once.
  ASSERT_EQ(g->lisIntRandom.size(), 689u);
  EXPECT_TRUE(std::is_sorted(g->lisIntRandom.begin(), g->lisIntRandom.end()));
  EXPECT_EQ(std::count(g->lisIntRandom.begin(), g->lisIntRandom.end(), 1), 39);
  EXPECT_EQ(std::count(g->lisIntRandom.begin(), g->lisIntRandom.end(), 2), 18);
  EXPECT_EQ(std::count(g->lisIntRandom.begin(), g->lisIntRandom.end(), 3), 22);
  EXPECT_EQ(std::count(g->lisIntRandom.begin(), g->lisIntRandom.end(), 86), 1);
  EXPECT_EQ(g->lisIntRandom.front(), 1);
  EXPECT_EQ(g->lisIntRandom.back(), 86);
  for (int i = 0; i < 200; ++i) {
    const int r = g->GetNumberFromlisIntRandom(1, 30, 40);
    EXPECT_GE(r, 30);
    EXPECT_LE(r, 40);
  }
  // The highest rank is 86, so nothing lies between 90 and 99 and the lower bound is returned.
  EXPECT_EQ(g->GetNumberFromlisIntRandom(1, 90, 99), 90);
  EXPECT_TRUE(g->isCheckIDBoss(339));
  EXPECT_TRUE(g->isCheckIDDanger(1123));
  EXPECT_FALSE(g->isCheckIDDanger(111));
}

TEST_F(WaveDesignTest, GeneratedWavesFollowTheRules) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    auto* g = Make<RandomEnemyAppearMorvane3>(60, 20, 20, {0, 5, 9}, 2, 12);
    Frame();  // the generator runs when it starts
    const auto& waves = g->dataMap.lisWave;
    ASSERT_EQ(waves.size(), 12u) << seed;
    // The opening entry is fixed to id 111 with its own spacing of 0.8, and only its number is
    // drawn, from 10 to 19.
    const auto& first = waves[0].lisParaEnemyInWave;
    ASSERT_GE(first.size(), 2u) << seed;
    EXPECT_EQ(first[0].enemyID, 111);
    EXPECT_GE(first[0].numberEnemy, 10);
    EXPECT_LE(first[0].numberEnemy, 19);
    EXPECT_FLOAT_EQ(first[0].timeAppearEnemy, 0.8f);
    for (size_t w = 0; w < waves.size(); ++w) {
      const auto& entries = waves[w].lisParaEnemyInWave;
      ASSERT_FALSE(entries.empty()) << seed << " " << w;
      // A boss may close a wave only if the wave holds nothing but bosses; otherwise an ordinary
      // kind comes last.
      const bool anyOrdinary =
          std::any_of(entries.begin(), entries.end(), [g](const auto& e) { return !g->IsBoss(e.enemyID); });
      if (anyOrdinary) {
        EXPECT_FALSE(g->IsBoss(entries.back().enemyID)) << seed << " " << w;
      }
      for (const auto& e : entries) {
        EXPECT_GT(e.numberEnemy, 0);
        EXPECT_LE(e.numberEnemy, 40);
        if (g->IsBoss(e.enemyID)) {
          EXPECT_EQ(e.numberEnemy, 1);
        }
        EXPECT_TRUE(game::ScriptableMapMorvane3::IsEnemyIdKnown(e.enemyID)) << e.enemyID;
        EXPECT_GE(e.timeAppearTop, 0);
        EXPECT_LE(e.timeAppearTop, 8);
      }
    }
    // In the wave-list format, and read back unchanged.
    std::string fault;
    auto back = game::ScriptableMapMorvane3::FromJson(engine::Json::ToValue(g->dataMap), &fault);
    ASSERT_TRUE(back.has_value()) << fault;
    EXPECT_EQ(back->lisWave.size(), waves.size());
  }
}

// Ten waves put the second half at index 5. For id 111 with a table time of 0.28, a small group
// there gets 0.28 x 0.8 = 0.224, and a group of 12 or more gets half of that, 0.112. Dangerous
// kinds are halved whatever their number.
TEST_F(WaveDesignTest, SpacingShrinksInTheSecondHalf) {
  engine::Random::Seed(5);
  auto* g = Make<RandomEnemyAppearMorvane3>(100, 0, 0, {}, 0, 10);
  g->RandomEnemy();
  for (size_t w = 0; w < g->dataMap.lisWave.size(); ++w) {
    for (const auto& e : g->dataMap.lisWave[w].lisParaEnemyInWave) {
      // Skips the fixed opening entry, whose spacing does not come from the table. Comparing
      // addresses skips that one entry and not others with the same id.
      if (w == 0 && &e == &g->dataMap.lisWave[0].lisParaEnemyInWave[0]) continue;
      float base = DataEnemySetUp::GetTimeInLis(g->lisDataEnemyLand, e.enemyID);
      if (w >= 5) base *= 0.8f;
      const bool burst = e.numberEnemy >= 12 || g->isCheckIDDanger(e.enemyID);
      EXPECT_FLOAT_EQ(e.timeAppearEnemy, burst ? base * 0.5f : base) << w << " " << e.enemyID;
      if (burst) {
        EXPECT_GE(e.timeAppearTop, 4);
        EXPECT_LE(e.timeAppearTop, 8);
      } else {
        EXPECT_EQ(e.timeAppearTop, 5);
      }
    }
  }
}

TEST_F(WaveDesignTest, SameSeedSameWaves) {
  auto run = [this](uint32_t seed) {
    // The seed is set before the component is made, because composing already draws random numbers
    // on waking.
    engine::Random::Seed(seed);
    auto* g = Make<RandomEnemyAppearMorvane3>(70, 10, 20, {1, 4}, 3, 15);
    g->RandomEnemy();
    std::string text = engine::Json::ToValue(g->dataMap).dump();
    // The run's component is removed so that the next run does not meet it as the registered
    // table.
    engine::Engine::Destroy(g->gameObject);
    return text;
  };
  EXPECT_EQ(run(9), run(9));
  EXPECT_NE(run(9), run(10));
}

TEST_F(WaveDesignTest, WithoutComposedKindsNothingIsGenerated) {
  auto* g = Make<RandomEnemyAppearMorvane3>(0, 0, 0);
  g->RandomEnemy();
  EXPECT_TRUE(g->dataMap.lisWave.empty());
}

}  // namespace
