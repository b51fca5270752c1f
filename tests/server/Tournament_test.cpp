#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"

namespace servertest {
namespace {

// Map 2 pays at most 1000 in all and 10 a second (after 30 s of slack); map 1 as every test.
class TournamentTest : public ServerTest {
 protected:
  void Configure(server::ServerConfig& config) override {
    config.tournament.maps[2] = {1000, 10.0};
    config.tournament.startSlackSeconds = 30;
    std::string why;
    ASSERT_TRUE(config.tournament.ReadLeagues(R"({"leagues": [
      {"league": "Iron", "maxScore": 100, "seasonPrizes": [{"PrizeType": "Coin", "value": 50}]},
      {"league": "Bronze", "maxScore": 500, "seasonPrizes": [{"PrizeType": "Coin", "value": 500}, null,
                                                            {"PrizeType": "Gem", "value": 20}]},
      {"league": "Gold", "maxScore": 2000, "seasonPrizes": [{"PrizeType": "Gem", "value": 90}]}]})",
                                              &why))
        << why;
  }
  std::string Start(const std::string& token, int map) {
    Answer a = Post("/api/tournament/start", {{"map", map}}, token);
    EXPECT_EQ(a.status, 200) << a.body.dump();
    return a.body.value("battleId", "");
  }
  Answer Score(const std::string& token, const std::string& battleId, const json& value) {
    return Post("/api/statistics/update",
                {{"statistics", {{{"name", "Tournament"}, {"value", value}}}}, {"battleId", battleId}}, token);
  }
  Answer Claim(const std::string& token, int version, const std::string& requestId) {
    return Post("/api/tournament/claim", {{"version", version}, {"requestId", requestId}}, token);
  }
  void Roll() { ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}).status, 200); }
};

TEST_P(TournamentTest, AScoreBelongsToOneBattleOfItsPlayerWithinWhatItsMapPays) {
  std::string ann = Login("ann"), bob = Login("bob");
  EXPECT_EQ(Post("/api/tournament/start", {{"map", 3}}, ann).body["error"], "NoSuchMap") << "no waves, no battle";
  EXPECT_EQ(Post("/api/tournament/start", {{"map", 2}}).status, 401);
  std::string battle = Start(ann, 2);
  ASSERT_EQ(battle.size(), 32u);
  struct Case {
    const char* what;
    std::string token;
    json value;
    int status;
    const char* error;
  };
  const Case cases[] = {
      {"another player's token", bob, 100, 404, "NoBattle"},
      {"a negative score", ann, -1, 400, "OutOfRange"},
      {"more than 30 s of pay at the start", ann, 301, 400, "OutOfRange"},
      {"a number too big for a score", ann, json::parse("18446744073709551615"), 400, "OutOfRange"},
      {"not a whole number", ann, 12.5, 400, "BadField"},
  };
  for (const auto& c : cases) {
    Answer a = Score(c.token, battle, c.value);
    EXPECT_EQ(a.status, c.status) << c.what;
    EXPECT_EQ(a.body["error"], c.error) << c.what;
  }
  EXPECT_EQ(Post("/api/statistics/update", {{"statistics", {{{"name", "Tournament"}, {"value", 5}}}}}, ann).status, 400)
      << "a score without its battle";
  EXPECT_EQ(Score(ann, "00000000000000000000000000000000", 5).body["error"], "NoBattle");
  // A minute on, 90 s of pay is allowed, never more than the map's whole.
  now_ += 60;
  EXPECT_EQ(Score(ann, battle, 901).status, 400);
  EXPECT_EQ(Score(ann, battle, 900).status, 200);
  Answer again = Score(ann, battle, 900);
  EXPECT_EQ(again.status, 409) << "the victory board and the result panel count once";
  EXPECT_EQ(again.body["error"], "AlreadyScored");
  std::string later = Start(ann, 2);
  now_ += 3600;
  EXPECT_EQ(Score(ann, later, 1001).status, 400) << "above what the waves pay in all";
  EXPECT_EQ(Score(ann, later, 1000).status, 200);
  json own = Post("/api/leaderboard/around", {{"name", "Tournament"}, {"max", 1}}, ann).body;
  EXPECT_EQ(own["entries"][0]["value"], 1000);
}

TEST_P(TournamentTest, ASeasonPaysItsLeagueOncePerPlayerAndAReplayGetsTheSameAnswer) {
  std::string ann = Login("ann"), bob = Login("bob"), cid = Login("cid");
  EXPECT_EQ(Claim(ann, 0, "r0").body["error"], "NoSeason");
  ASSERT_EQ(PostTournamentScore(ann, 300), 200);
  ASSERT_EQ(PostTournamentScore(bob, 99999), 200);
  Roll();
  EXPECT_EQ(Claim(ann, 1, "r1").status, 400) << "the running season pays nothing yet";
  Answer first = Claim(ann, 0, "r-ann");
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_EQ(first.body["league"], "Bronze");
  EXPECT_EQ(first.body["score"], 300);
  EXPECT_EQ(first.body["prizes"], json::parse(R"([{"PrizeType":"Coin","value":500},{"PrizeType":"Gem","value":20}])"));
  Answer replay = Claim(ann, 0, "r-ann");
  EXPECT_EQ(replay.status, 200) << "a lost answer is given again";
  EXPECT_EQ(replay.body, first.body);
  Answer second = Claim(ann, 0, "r-ann-2");
  EXPECT_EQ(second.status, 409);
  EXPECT_EQ(second.body["error"], "SeasonClaimed");
  // Request ids are the player's own: Bob's first claim may carry the id Ann used.
  Answer top = Claim(bob, 0, "r-ann");
  EXPECT_EQ(top.status, 200);
  EXPECT_EQ(top.body["league"], "Gold") << "above every league: the last one";
  EXPECT_EQ(Claim(cid, 0, "r-cid").body["error"], "NoScore") << "no score in the season: nothing to claim";
  EXPECT_EQ(Claim(cid, 0, "r-cid").body["error"], "NoScore") << "and nothing recorded";
  // Another season: the old request id is not reused for it.
  ASSERT_EQ(PostTournamentScore(ann, 40), 200);
  Roll();
  EXPECT_EQ(Claim(ann, 1, "r-ann").body["error"], "RequestReused");
  Answer next = Claim(ann, 1, "r-ann-next");
  EXPECT_EQ(next.body["league"], "Iron");
}

TEST_P(TournamentTest, MalformedAndOversizedClaimsAreRefusedWithAClearError) {
  std::string ann = Login("ann");
  ASSERT_EQ(PostTournamentScore(ann, 300), 200);
  Roll();
  struct Case {
    const char* what;
    json body;
    const char* error;
  };
  const Case cases[] = {
      {"no request id", {{"version", 0}}, "MissingField"},
      {"a request id too long", {{"version", 0}, {"requestId", std::string(65, 'x')}}, "FieldTooLong"},
      {"a version that is text", {{"version", "0"}, {"requestId", "r"}}, "BadField"},
      {"a negative version", {{"version", -1}, {"requestId", "r"}}, "OutOfRange"},
  };
  for (const auto& c : cases) {
    Answer a = Post("/api/tournament/claim", c.body, ann);
    EXPECT_EQ(a.status, 400) << c.what;
    EXPECT_EQ(a.body["error"], c.error) << c.what;
  }
  EXPECT_EQ(PostRaw("/api/tournament/claim", "{\"version\": 0, \"requestId\": ", ann).body["error"], "BadJson");
  EXPECT_EQ(Post("/api/tournament/claim", {{"version", 0}, {"requestId", "r"}}).status, 401);
  EXPECT_EQ(Post("/api/tournament/start", {{"map", "1"}}, ann).body["error"], "BadField");
}

TEST_P(TournamentTest, AClaimAnsweredBeforeTheServerWentDownIsGivenAgainAfterIt) {
  std::string ann = Login("ann");
  ASSERT_EQ(PostTournamentScore(ann, 300), 200);
  Roll();
  Answer first = Claim(ann, 0, "r-kill");
  ASSERT_EQ(first.status, 200);
  // The answer never reached the game; the server stops and comes back.
  Restart();
  Answer replay = Claim(ann, 0, "r-kill");
  EXPECT_EQ(replay.status, 200);
  EXPECT_EQ(replay.body, first.body);
  EXPECT_EQ(Claim(ann, 0, "r-other").status, 409);
}

TEST(TournamentRulesTest, LeagueLookupsAndCapsFromTheirFiles) {
  server::TournamentRules rules;
  std::string why;
  ASSERT_TRUE(rules.ReadLeagues(R"({"leagues": [{"league": "A", "maxScore": 100}, {"league": "B", "maxScore": 500},
                                              {"league": "C", "maxScore": 2000}]})",
                                &why));
  for (auto [score, league] : {std::pair{0, "A"}, {100, "A"}, {101, "B"}, {2000, "C"}, {5000, "C"}})
    EXPECT_EQ(rules.LeagueOf(score)->name, league) << score;
  ASSERT_TRUE(rules.ReadCaps(
      R"({"maps": [{"map": 1, "maxScore": 500, "maxScorePerSecond": 2}], "startSlackSeconds": 0})", &why));
  EXPECT_EQ(rules.ScoreCap(1, 100), 200);
  EXPECT_EQ(rules.ScoreCap(1, 10000), 500);
  EXPECT_FALSE(rules.ScoreCap(2, 0).has_value());
  for (const char* bad : {"[]", R"({"maps": [{"map": 1}]})", R"({"maps": [{"map": 1, "maxScore": -1,
      "maxScorePerSecond": 0}]})",
                          R"({"maps": [{"map": 1, "maxScore": 1, "maxScorePerSecond": 0},
      {"map": 1, "maxScore": 2, "maxScorePerSecond": 0}]})"}) {
    why.clear();
    EXPECT_FALSE(rules.ReadCaps(bad, &why)) << bad;
    EXPECT_FALSE(why.empty());
  }
  EXPECT_EQ(rules.ScoreCap(1, 100), 200) << "a refused file keeps the caps read before";
  EXPECT_FALSE(
      rules.ReadLeagues(R"({"leagues": [{"league": "A", "maxScore": 9}, {"league": "B", "maxScore": 1}]})", &why))
      << "leagues must rise";
}

SERVER_TEST_ON_BOTH_ENGINES(TournamentTest);

}  // namespace
}  // namespace servertest
