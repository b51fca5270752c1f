/*
 * Sends the same or competing writes at the same moment and checks that the stored result is as if
 * they had come one by one. The HTTP tests release many threads together and count accepted
 * against refused answers. Another test drives the storage directly from many threads, without a
 * server. The last kind asks the storage for its query plans and fails if a hot read scans or
 * sorts a table.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "ServerFixture.h"

namespace servertest {
namespace {

class RaceTest : public ServerTest {
 protected:
  // Runs `n` requests at once, each on its own connection, released together.
  std::vector<Answer> AllAtOnce(int n, const std::function<Answer(int)>& request) {
    // Sized before the threads start: each thread writes its own slot and the vector never grows,
    // so no lock is needed. The results are read only after the joins.
    std::vector<Answer> answers(static_cast<size_t>(n));
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i) {
      // The index is captured by value because the loop changes it while threads run. The rest is
      // captured by reference and outlives them, since they are joined before the return.
      threads.emplace_back([&, i] {
        ++ready;
        while (!go) std::this_thread::yield();
        answers[static_cast<size_t>(i)] = request(i);
      });
    }
    while (ready < n) std::this_thread::yield();
    // Set only once all n threads have reported ready, so thread start-up time does not spread the
    // requests out.
    go = true;
    for (auto& t : threads) t.join();
    return answers;
  }
};

TEST_P(RaceTest, FiftyRedemptionsOfOneCodeByOnePlayerAcceptExactlyOne) {
  ASSERT_EQ(Admin("/admin/code",
                  {{"code", "RUSH"}, {"endDate", "2030-01-01"}, {"listGift", {{{"key", "COIN"}, {"value", "9"}}}}})
                .status,
            200);
  struct Case {
    const char* what;
    bool sameRequest;
    int accepted;  // answered with the gifts
  };
  // Distinct requests: one claim, the rest refused as used. One request sent 50 times (a
  // client retrying a lost answer): every copy gets the one recorded answer.
  const Case cases[] = {{"fifty requests", false, 1}, {"one request fifty times", true, 50}};
  int round = 0;
  for (const auto& c : cases) {
    // The second round takes a code of its own, so the claim from the first cannot affect it.
    std::string code = round++ == 0 ? "RUSH" : "RUSH2";
    if (code == "RUSH2") {
      ASSERT_EQ(Admin("/admin/code", {{"code", code}, {"endDate", "2030-01-01"}, {"listGift", json::array()}}).status,
                200);
    }
    std::string token = Login(std::string("racer-") + code);  // a player's rate limit allows 60 at once
    auto answers = AllAtOnce(50, [&](int i) {
      std::string requestId = c.sameRequest ? "same" : "req-" + std::to_string(i);
      return Post("/api/codes/redeem", {{"code", code}, {"requestId", requestId}}, token);
    });
    int ok = 0, used = 0;
    for (const auto& a : answers) {
      // Comparisons add 0 or 1, so these are counts. Expected are 1 accepted and 49 used in the
      // first round, 50 and 0 in the second.
      ok += a.status == 200;
      used += a.status == 409 && a.body.value("error", "") == "CodeUsed";
    }
    EXPECT_EQ(ok, c.accepted) << c.what;
    EXPECT_EQ(ok + used, 50) << c.what;
    for (const auto& a : answers) {
      EXPECT_TRUE(a.status == 200 || a.status == 409) << c.what << ": " << a.status << " " << a.body.dump();
    }
  }
  // Logging in with the first round's device again reaches the same player, whose list must name
  // the code once although fifty requests asked for it.
  EXPECT_EQ(Post("/api/codes/redeemed", json::object(), Login("racer-RUSH")).body["keys"], json({"RUSH"}));
}

TEST_P(RaceTest, FirstLoginsOfOneDeviceAtOnceMakeOnePlayer) {
  std::mutex m;
  std::set<std::string> players;
  int created = 0;
  auto answers = AllAtOnce(20, [&](int) { return Post("/api/login/device", {{"deviceId", "new-phone"}}); });
  for (const auto& a : answers) {
    ASSERT_EQ(a.status, 200) << a.body.dump();
    players.insert(a.body["playerId"].get<std::string>());
    // Every answer names the same player, but only the login that really made it may report
    // newlyCreated.
    created += a.body["newlyCreated"].get<bool>();
  }
  EXPECT_EQ(players.size(), 1u);
  EXPECT_EQ(created, 1);
}

TEST_P(RaceTest, ScoresPostedAtOnceKeepEachPlayersBest) {
  std::vector<std::string> tokens;
  for (int p = 0; p < 5; ++p) tokens.push_back(Login("p" + std::to_string(p)));
  // Player p gets the requests with i % 5 == p, eight each. For p = 4 the values are 104, 109, ...
  // 139, and each post opens its own battle, so none is refused as a repeat.
  auto answers = AllAtOnce(40, [&](int i) {
    return Answer{PostTournamentScore(tokens[static_cast<size_t>(i % 5)], 100 + i), json()};
  });
  for (const auto& a : answers) ASSERT_EQ(a.status, 200);
  json top = Post("/api/leaderboard", {{"name", "Tournament"}, {"max", 10}}, tokens[0]).body["entries"];
  ASSERT_EQ(top.size(), 5u);
  for (int p = 0; p < 5; ++p) {
    // Rows run from best to worst while players were numbered upwards: row 0 is player 4 with 139,
    // row 4 is player 0 with 135.
    EXPECT_EQ(top[static_cast<size_t>(p)]["value"], 139 - p);  // player k's best is 135 + k
    EXPECT_EQ(top[static_cast<size_t>(p)]["position"], p + 1);
  }
}

TEST_P(RaceTest, OneBattlePostedTwiceAtOnceScoresOnce) {
  std::string token = Login("twice");
  Answer battle = Post("/api/tournament/start", {{"map", 1}}, token);
  ASSERT_EQ(battle.status, 200);
  auto answers = AllAtOnce(8, [&](int i) {
    // All eight share one battle id but carry different values, 10 to 17. Whichever arrives first
    // uses up the battle, and the others are refused whatever their score.
    return Post("/api/statistics/update",
                {{"statistics", {{{"name", "Tournament"}, {"value", 10 + i}}}}, {"battleId", battle.body["battleId"]}},
                token);
  });
  int posted = 0, refused = 0;
  for (const auto& a : answers) {
    posted += a.status == 200;
    refused += a.status == 409 && a.body["error"] == "AlreadyScored";
  }
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(refused, 7);
}

TEST_P(RaceTest, OneSeasonClaimedFromTwoDevicesAtOncePaysOnce) {
  std::string player;
  std::string first = Login("claim-a", &player);
  ASSERT_EQ(PostTournamentScore(first, 50), 200);
  // Both devices now belong to one player, so the two sessions compete for the same claim.
  ASSERT_EQ(Post("/api/link/device", {{"deviceId", "claim-b"}}, first).status, 200);
  std::string second = Login("claim-b");
  // Ends season 0, the version claimed below.
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}).status, 200);
  auto answers = AllAtOnce(8, [&](int i) {
    // Each claim has its own request id, so none can be answered as a retry of another. Odd
    // requests come from the first device and even ones from the second, four each.
    return Post("/api/tournament/claim", {{"version", 0}, {"requestId", "race-" + std::to_string(i)}},
                i % 2 ? first : second);
  });
  int paid = 0, refused = 0;
  for (const auto& a : answers) {
    paid += a.status == 200;
    refused += a.status == 409 && a.body["error"] == "SeasonClaimed";
  }
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(refused, 7);
}

class ConcurrentWritesTest : public EngineTest {};

// Writes arriving together are committed together; a refused one takes none of the others
// with it, and every accepted one is there once the call returns.
TEST_P(ConcurrentWritesTest, ARefusedWriteAmongManyUndoesOnlyItself) {
  auto storage = OpenStorage();
  std::vector<std::string> players;
  for (int p = 0; p < 6; ++p) players.push_back(storage->NewPlayer(1000));
  constexpr int kThreads = 36;
  std::atomic<int> accepted{0}, refused{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      while (!go) std::this_thread::yield();
      const std::string& player = players[static_cast<size_t>(i % 6)];
      // Posted by all 36 writers, including the 30 whose session is refused next. The final check
      // on the best scores shows that those refusals do not take this write back.
      storage->PostStatistic("Tournament", 0, player, 100 + i);
      // Caught inside the thread, because an exception that leaves a thread function ends the
      // whole program.
      try {
        // Six distinct tokens, each claimed by six writers: one of each is accepted.
        storage->AddSession("token-" + std::to_string(i % 6), player, 5000);
        ++accepted;
      } catch (const std::exception&) {
        ++refused;
      }
    });
  }
  // Set after every thread has been created. A thread that starts running later simply finds the
  // flag set.
  go = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(accepted, 6);
  EXPECT_EQ(refused, kThreads - 6);
  for (int k = 0; k < 6; ++k) {
    auto owner = storage->SessionPlayer("token-" + std::to_string(k), 2000);
    ASSERT_TRUE(owner.has_value()) << k;
    EXPECT_EQ(*owner, players[static_cast<size_t>(k)]);
    auto best = storage->LeaderboardEntry("Tournament", 0, players[static_cast<size_t>(k)]);
    ASSERT_TRUE(best.has_value()) << k;
    // With k = 2 the posts are 102, 108, ... 132. The best one must survive whatever order the
    // writers ran in.
    EXPECT_EQ(best->value, 100 + 30 + k);  // player k posted 100 + k, 106 + k, ... 130 + k
  }
}

class QueryPlanTest : public EngineTest {};

// The hot reads walk indexes: no scan of a whole table, no sort per request.
TEST_P(QueryPlanTest, HotReadsWalkIndexes) {
  auto storage = OpenStorage();
  // The board is filled before the plans are read, because PostgreSQL tends to scan a very small
  // table even where an index fits.
  storage->SeedLeaderboard("Tournament", 0, 5000, 7);
  struct Case {
    server::HotQuery query;
    const char* what;
  };
  const Case cases[] = {{server::HotQuery::Top, "top N"},
                        {server::HotQuery::Position, "position"},
                        {server::HotQuery::GiftCode, "gift code"},
                        {server::HotQuery::Mail, "mail"}};
  for (const auto& c : cases) {
    std::string plan = storage->QueryPlan(c.query);
    ASSERT_FALSE(plan.empty()) << c.what;
    if (IsPostgres()) {
      EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << c.what << "\n" << plan;
      // Matches any sort step in the plan, so rows must come out of the index already in order.
      EXPECT_EQ(plan.find("Sort"), std::string::npos) << c.what << "\n" << plan;
      EXPECT_NE(plan.find("Index"), std::string::npos) << c.what << "\n" << plan;
    } else {
      // "SCAN CONSTANT ROW" is the frame the two counts are added in, no table.
      for (size_t at = plan.find("SCAN "); at != std::string::npos; at = plan.find("SCAN ", at + 1)) {
        EXPECT_EQ(plan.compare(at, 17, "SCAN CONSTANT ROW"), 0) << c.what << "\n" << plan;
      }
      // SQLite's plan names a temporary B-tree when it has to sort or group rows itself.
      EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.what << "\n" << plan;
      EXPECT_NE(plan.find("USING "), std::string::npos) << c.what << "\n" << plan;
    }
  }
  // And the seeded board reads as the plans promise: the best first, positions from 1.
  auto top = storage->Leaderboard("Tournament", 0, 0, 50, nullptr);
  ASSERT_EQ(top.size(), 50u);
  for (size_t i = 1; i < top.size(); ++i) EXPECT_GE(top[i - 1].value, top[i].value);
  // Index 17 of a list that counts from 0 is position 18. The position query and the top list must
  // therefore rank equal scores the same way.
  auto own = storage->LeaderboardEntry("Tournament", 0, top[17].playerId);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->position, 18);
}

SERVER_TEST_ON_BOTH_ENGINES(RaceTest);
SERVER_TEST_ON_BOTH_ENGINES(QueryPlanTest);
SERVER_TEST_ON_BOTH_ENGINES(ConcurrentWritesTest);

}  // namespace
}  // namespace servertest
