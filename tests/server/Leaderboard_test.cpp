/*
 * Checks the leaderboards over HTTP: ranking and ties, the weekly season roll into the hall of
 * fame, refused writes and the friends view. Tests create named players, post scores through the
 * battle flow the server demands for the tournament, and compare boards as ordered name and value
 * pairs. Seasons are numbered by version from 0 and end either when the fixture's clock passes a
 * Monday or when an admin rolls them.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace servertest {
namespace {

class LeaderboardTest : public ServerTest {
 protected:
  // Logs in and sets the name and country that board rows show. A googletest ASSERT cannot be used
  // in a function that returns a value, so a failed update is reported and the test goes on.
  std::string Player(const std::string& device, const std::string& name) {
    std::string token = Login(device);
    EXPECT_EQ(Post("/api/profile/update", {{"displayName", name}, {"country", "VN"}}, token).status, 200);
    return token;
  }
  // Tournament scores need a battle opened first, so they go through the fixture's helper. Any
  // other board is posted to directly, which lets a test try a board that clients may not write.
  int PostScore(const std::string& token, int64_t value, const char* name = "Tournament") {
    if (std::string(name) == "Tournament") return PostTournamentScore(token, value);
    return Post("/api/statistics/update", {{"statistics", {{{"name", name}, {"value", value}}}}}, token).status;
  }
  json Top(const std::string& token, const char* name, int max = 50) {
    return Post("/api/leaderboard", {{"name", name}, {"start", 0}, {"max", max}}, token).body;
  }
  // Keeps the board's order, so comparing the result checks the ranking as well as the values. The
  // board must hold "entries", because the const operator[] of nlohmann::json requires the key to
  // exist.
  static std::vector<std::pair<std::string, int64_t>> Rows(const json& board) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& e : board["entries"]) out.emplace_back(e["displayName"], e["value"]);
    return out;
  }
  using Rows_t = std::vector<std::pair<std::string, int64_t>>;
};

TEST_P(LeaderboardTest, BestScoreStandsPositionsFromOneTiesToTheEarlier) {
  std::string ann = Player("a", "Ann"), bob = Player("b", "Bob"), cid = Player("c", "Cid");
  ASSERT_EQ(PostScore(bob, 500), 200);
  ASSERT_EQ(PostScore(ann, 500), 200);  // ties Bob, later
  ASSERT_EQ(PostScore(cid, 900), 200);
  ASSERT_EQ(PostScore(cid, 100), 200);  // a worse score does not replace the best
  ASSERT_EQ(PostScore(bob, 500), 200);  // an equal score keeps Bob's earlier time
  json top = Top(ann, "Tournament");
  EXPECT_EQ(Rows(top), (Rows_t{{"Cid", 900}, {"Bob", 500}, {"Ann", 500}}));
  EXPECT_EQ(top["entries"][0]["position"], 1);
  EXPECT_EQ(top["entries"][2]["position"], 3);
  EXPECT_EQ(top["entries"][2]["country"], "VN");

  // With "max" 1 the window around the player shrinks to the player's own row, while its position
  // still counts the whole board.
  Answer own = Post("/api/leaderboard/around", {{"name", "Tournament"}, {"max", 1}}, ann);
  ASSERT_EQ(own.status, 200);
  EXPECT_EQ(Rows(own.body), (Rows_t{{"Ann", 500}}));
  EXPECT_EQ(own.body["entries"][0]["position"], 3);
  EXPECT_EQ(own.body["version"], 0);
  EXPECT_EQ(own.body["nextReset"], "2026-01-05T00:00:00Z");  // the next Monday
  // "start" is an offset from 0 and positions count from 1, so start 1 yields position 2.
  EXPECT_EQ(
      Post("/api/leaderboard", {{"name", "Tournament"}, {"start", 1}, {"max", 1}}, ann).body["entries"][0]["position"],
      2);
}

TEST_P(LeaderboardTest, SeasonRollRaisesHallOfFameAndKeepsTheOldSeasonReadable) {
  std::string ann = Player("a", "Ann"), bob = Player("b", "Bob");
  ASSERT_EQ(PostScore(ann, 300), 200);
  ASSERT_EQ(PostScore(bob, 700), 200);
  // Four days (345,600 seconds) after the fixture's start on Thursday. Both players must log in
  // again before posting.
  now_ = 1'767'571'200;  // Monday 2026-01-05: the season is over (and the day-long sessions)
  ann = Login("a");
  bob = Login("b");
  // Lower than Ann's 300 from last season, yet it stands as her score, because each version keeps
  // its own best.
  ASSERT_EQ(PostScore(ann, 50), 200);
  Answer around = Post("/api/leaderboard/around", {{"name", "Tournament"}, {"max", 1}}, ann);
  EXPECT_EQ(around.body["version"], 1);
  EXPECT_EQ(around.body["nextReset"], "2026-01-12T00:00:00Z");
  EXPECT_EQ(Rows(around.body), (Rows_t{{"Ann", 50}}));
  EXPECT_EQ(Rows(Top(ann, "HallOfFame")), (Rows_t{{"Bob", 700}, {"Ann", 300}}));
  // The previous season's own entry, by its version.
  Answer previous = Post("/api/leaderboard/around", {{"name", "Tournament"}, {"max", 1}, {"version", 0}}, ann);
  EXPECT_EQ(Rows(previous.body), (Rows_t{{"Ann", 300}}));
  EXPECT_EQ(previous.body["entries"][0]["position"], 2);
  // A later season's better score raises the hall of fame at the next roll; a worse one does not lower it.
  ASSERT_EQ(PostScore(ann, 1000), 200);
  ASSERT_EQ(PostScore(bob, 10), 200);
  // Rolls by request with the clock left alone, so the sessions stay valid. Ann's 1000 replaces
  // her 300, and Bob keeps 700 over his new 10.
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}).status, 200);
  EXPECT_EQ(Rows(Top(ann, "HallOfFame")), (Rows_t{{"Ann", 1000}, {"Bob", 700}}));
  // A player who never scored in a version has no entry there.
  std::string cid = Player("c", "Cid");
  EXPECT_TRUE(Post("/api/leaderboard/around", {{"name", "Tournament"}, {"max", 1}, {"version", 0}}, cid)
                  .body["entries"]
                  .empty());
}

TEST_P(LeaderboardTest, ClientsCannotWriteTheHallOfFameOrImpossibleScores) {
  std::string ann = Player("a", "Ann");
  // The board exists but is closed to clients (403), while scores outside 0 to maxScore are
  // invalid values (400).
  EXPECT_EQ(PostScore(ann, 10, "HallOfFame"), 403);
  EXPECT_EQ(PostScore(ann, -1), 400);
  EXPECT_EQ(PostScore(ann, config_.maxScore + 1), 400);
  EXPECT_EQ(Post("/api/statistics/update", {{"statistics", "Tournament"}}, ann).status, 400);
  // The refused posts must leave nothing behind, not even an empty or clamped entry.
  EXPECT_TRUE(Top(ann, "HallOfFame")["entries"].empty());
  EXPECT_TRUE(Top(ann, "Tournament")["entries"].empty());
  EXPECT_EQ(Post("/api/leaderboard", {{"name", "Other"}}, ann).status, 404);
  EXPECT_EQ(Post("/api/leaderboard", {{"name", "Tournament"}, {"max", 1000}}, ann).status, 400);
}

TEST_P(LeaderboardTest, FriendsBoardHoldsFriendsAndThePlayer) {
  std::string ann = Player("a", "Ann"), bob = Player("b", "Bob"), cid = Player("c", "Cid");
  ASSERT_EQ(PostScore(ann, 1), 200);
  ASSERT_EQ(PostScore(bob, 2), 200);
  ASSERT_EQ(PostScore(cid, 3), 200);
  std::string annId, bobId;
  // Player() returns only the token, so a second login on the same device fetches the id. The
  // earlier token keeps working and is used below.
  Login("a", &annId);
  Login("b", &bobId);
  ASSERT_EQ(Admin("/admin/friends", {{"playerId", annId}, {"friendId", bobId}}).status, 200);
  json board = Post("/api/leaderboard", {{"name", "Tournament"}, {"friendsOnly", true}}, ann).body;
  // Positions are counted within the friends view: Cid's 3 leads the full board, where Ann would
  // be third, but here she is second.
  EXPECT_EQ(Rows(board), (Rows_t{{"Bob", 2}, {"Ann", 1}}));
  EXPECT_EQ(board["entries"][1]["position"], 2);
}

SERVER_TEST_ON_BOTH_ENGINES(LeaderboardTest);

}  // namespace
}  // namespace servertest
