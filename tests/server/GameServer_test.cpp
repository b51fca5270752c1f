/*
 * Sends HTTP requests to a running server and checks the status, the error name and, above all,
 * what was stored afterwards. Most tests log a device in, pass the session token with later calls
 * and read the data back through the same interface. The fixture's config_, now_, server_ and
 * storage_ let a test change limits, move the clock or look beneath the HTTP layer. Tests that
 * change the configuration must restart the server for it to count.
 */
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ServerFixture.h"

namespace servertest {
namespace {

TEST_P(ServerTest, DeviceLoginCreatesOnceAndReturnsTheSamePlayer) {
  Answer first = Post("/api/login/device", {{"deviceId", "device-A"}});
  ASSERT_EQ(first.status, 200);
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  Answer again = Post("/api/login/device", {{"deviceId", "device-A"}});
  ASSERT_EQ(again.status, 200);
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
  EXPECT_EQ(again.body["playerId"], first.body["playerId"]);
  // Each login is a new session with a fresh 128-bit token.
  std::string a = first.body["sessionTicket"], b = again.body["sessionTicket"];
  // 32 characters at four bits each carry the 128 bits.
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
}

TEST_P(ServerTest, StoresDigestsNotDeviceIdsTokensOrPasswords) {
  std::string token = Login("my-secret-device-id");
  ASSERT_EQ(Post("/api/login/account", {{"name", "Ann"}, {"password", "hunter22"}, {"create", true}}).status, 200);
  // Both are released, the server before the storage it works on, so that the stored text is read
  // once nothing is writing. Restart brings them back.
  server_.reset();
  storage_.reset();
  std::string raw = StoredText();
  // An empty dump would let the three searches below pass without proving anything.
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.find("my-secret-device-id"), std::string::npos);
  EXPECT_EQ(raw.find(token), std::string::npos);
  EXPECT_EQ(raw.find("hunter22"), std::string::npos);
  Restart();
}

TEST_P(ServerTest, AccountLoginChecksThePasswordAndLinksTheDevice) {
  Answer created = Post("/api/login/account", {{"name", "Ann"}, {"password", "hunter22"}, {"create", true}});
  ASSERT_EQ(created.status, 200);
  EXPECT_TRUE(created.body["newlyCreated"].get<bool>());
  // Asking to create a taken name is a conflict, whatever the password; it neither logs in nor
  // replaces the account.
  EXPECT_EQ(Post("/api/login/account", {{"name", "Ann"}, {"password", "other1"}, {"create", true}}).status, 409);
  EXPECT_EQ(Post("/api/login/account", {{"name", "Ann"}, {"password", "wrong!"}}).status, 401);
  // An unknown name gets the same 401 as a wrong password, so the status doesn't reveal which
  // names exist.
  EXPECT_EQ(Post("/api/login/account", {{"name", "Nobody"}, {"password", "hunter22"}}).status, 401);
  Answer again = Post("/api/login/account", {{"name", "Ann"}, {"password", "hunter22"}});
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["playerId"], created.body["playerId"]);

  // A device linked to the account logs in to it, moving away from the device's own player.
  std::string deviceToken = Login("phone");
  // The request carries the account's session and not the phone's own, so it's the account that
  // gains the device.
  ASSERT_EQ(Post("/api/link/device", {{"deviceId", "phone"}}, again.body["sessionTicket"]).status, 200);
  std::string player;
  Login("phone", &player);
  EXPECT_EQ(player, created.body["playerId"]);
}

// Names and passwords are counted in characters, as the sign-in board's fields count them.
TEST_P(ServerTest, AccountNamesAndPasswordsAreMeasuredInCharacters) {
  auto repeat = [](const std::string& unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
  };
  struct Case {
    const char* what;
    std::string name;
    std::string password;
    int status;
    const char* error;
  };
  // The accented names take 64 and 96 bytes for 32 letters, so a limit counted in bytes would
  // refuse them. The last case is the reverse: five letters fill 10 bytes and are still too short.
  // Names differ from row to row, so no row can fail as a duplicate.
  const Case cases[] = {
      {"32 letters of two bytes", repeat("\u00e9", 32), "secret", 200, ""},
      {"32 letters of three bytes", repeat("\u1ec7", 32), "secret", 200, ""},
      {"33 letters", repeat("a", 33), "secret", 400, "FieldTooLong"},
      {"password of 128 letters of two bytes", "Long", repeat("\u00e9", 128), 200, ""},
      {"password of 129 letters", "Longer", repeat("x", 129), 400, "FieldTooLong"},
      {"password of 5 letters of two bytes", "Short", repeat("\u00e9", 5), 400, "WeakPassword"},
  };
  for (const auto& c : cases) {
    Answer a = Post("/api/login/account", {{"name", c.name}, {"password", c.password}, {"create", true}});
    EXPECT_EQ(a.status, c.status) << c.what;
    if (c.status != 200) {
      EXPECT_EQ(a.body.value("error", ""), c.error) << c.what;
      // A refused creation must not leave an account behind under that name.
      EXPECT_FALSE(storage_->FindAccount(c.name).has_value()) << c.what;
    }
  }
}

TEST_P(ServerTest, MissingForgedAndExpiredSessionsAreRefused) {
  EXPECT_EQ(Post("/api/data/get", json::object()).status, 401);
  // This token has the right length but was never issued, while the next one is too short to be
  // one.
  EXPECT_EQ(Post("/api/data/get", json::object(), std::string(32, 'a')).status, 401);
  EXPECT_EQ(Post("/api/data/get", json::object(), "short").status, 401);
  std::string token = Login("dev");
  EXPECT_EQ(Post("/api/data/get", json::object(), token).status, 200);
  // Moves the clock by exactly the session's length: the token is already refused at that moment,
  // not only after it.
  now_ += config_.sessionSeconds;
  Answer expired = Post("/api/data/get", json::object(), token);
  EXPECT_EQ(expired.status, 401);
  EXPECT_EQ(expired.body["error"], "NotLoggedIn");
}

TEST_P(ServerTest, AnotherPlayersTokenReachesOnlyItsOwnData) {
  std::string ann = Login("ann-phone");
  std::string bob = Login("bob-phone");
  const std::string annBackUp = CompressedRecord(R"({"username":"ann"})");
  const std::string bobBackUp = CompressedRecord(R"({"username":"bob"})");
  ASSERT_EQ(Post("/api/data/update", {{"data", {{"UserBackUp", annBackUp}}}}, ann).status, 200);
  ASSERT_EQ(Post("/api/data/update", {{"data", {{"UserBackUp", bobBackUp}}}}, bob).status, 200);
  // A player id in the body names nobody: the player comes from the token.
  Answer read = Post("/api/data/get", {{"playerId", "whoever"}}, bob);
  // The extra field is ignored and not refused, so the request succeeds with the token's own
  // player.
  ASSERT_EQ(read.status, 200);
  EXPECT_EQ(read.body["data"], json({{"UserBackUp", bobBackUp}}));
  EXPECT_EQ(Post("/api/data/get", json::object(), ann).body["data"]["UserBackUp"], annBackUp);
  // Nor can it overwrite another player's backup: bob's writes land in bob's own data.
  ASSERT_EQ(Post("/api/data/update", {{"playerId", "ann"}, {"data", {{"UserBackUp", bobBackUp}}}}, bob).status, 200);
  EXPECT_EQ(Post("/api/data/get", json::object(), ann).body["data"]["UserBackUp"], annBackUp);
}

TEST_P(ServerTest, PlayerDataReadsKeysAndKeepsEmptyValues) {
  std::string token = Login("dev");
  EXPECT_EQ(Post("/api/data/get", json::object(), token).body["data"], json::object());
  ASSERT_EQ(Post("/api/data/update", {{"data", {{"A", "1"}, {"Empty", ""}}}}, token).status, 200);
  // A key that was never stored is left out of the answer, while one stored with empty text is
  // returned, so a client can tell the two apart.
  EXPECT_EQ(Post("/api/data/get", {{"keys", {"Empty", "Missing"}}}, token).body["data"], json({{"Empty", ""}}));
  EXPECT_EQ(Post("/api/data/get", json::object(), token).body["data"], json({{"A", "1"}, {"Empty", ""}}));
}

struct BadRequest {
  const char* name;
  std::string body;
  int status;
  const char* error;
};

TEST_P(ServerTest, OversizedAndMalformedWritesAreRefusedAndStoreNothing) {
  std::string token = Login("dev");
  // The brackets are never closed, yet the expected answer is TooDeep and not BadJson: nesting has
  // to be stopped before the parser reaches the end of the text.
  std::string deep(40, '[');
  std::string big(config_.maxValueBytes + 1, 'x');
  // Only spaces, which is no JSON value either, but the size must be judged first and give 413.
  // Both sizes are derived from the configured caps and follow them if they change.
  std::string huge(config_.maxBodyBytes + 10, ' ');
  const BadRequest cases[] = {
      {"not json", "{oops", 400, "BadJson"},
      {"not an object", "[1,2]", 400, "BadJson"},
      {"too deep", R"({"data":{"K":)" + deep, 400, "TooDeep"},
      {"value too large", json{{"data", {{"K", big}}}}.dump(), 413, "TooLarge"},
      {"body too large", huge, 413, "TooLarge"},
      {"value not text", R"({"data":{"K":5}})", 400, "BadField"},
      {"key too long", json{{"data", {{std::string(65, 'k'), "v"}}}}.dump(), 400, "BadKey"},
      {"no data", R"({"other":1})", 400, "BadField"},
  };
  for (const auto& c : cases) {
    // Sent as raw text, since several of these bodies could not be built as a JSON object.
    Answer a = PostRaw("/api/data/update", c.body, token);
    EXPECT_EQ(a.status, c.status) << c.name;
    EXPECT_EQ(a.body.value("error", ""), c.error) << c.name;
    EXPECT_FALSE(a.body.value("message", "").empty()) << c.name;
  }
  // A batch with one bad value stores none of it.
  EXPECT_EQ(PostRaw("/api/data/update", R"({"data":{"A":"ok","B":7}})", token).status, 400);
  EXPECT_EQ(Post("/api/data/get", json::object(), token).body["data"], json::object());
  // A value of exactly the cap fits.
  EXPECT_EQ(Post("/api/data/update", {{"data", {{"K", std::string(config_.maxValueBytes, 'b')}}}}, token).status, 200);
}

TEST_P(ServerTest, ABackUpStaysWholeUntilANewOneIsStoredWhole) {
  std::string token = Login("dev");
  const std::string first = CompressedRecord(R"({"username":"first","zulon":10})");
  ASSERT_EQ(Post("/api/data/update", {{"data", {{"UserBackUp", first}}}}, token).status, 200);
  const std::string other = CompressedRecord(R"({"username":"second","zulon":20})");
  std::string wrongLength = CompressedRecord("{\"a\":1}");
  // The replacement is sure to differ from what was there: a B becomes C and anything else becomes
  // B.
  wrongLength[1] = wrongLength[1] == 'B' ? 'C' : 'B';  // the declared length no longer matches
  struct Case {
    const char* name;
    std::string value;
    int status;
    const char* error;
  };
  // The last two rows fix the order of the checks: text with a NUL is a bad field and an oversized
  // value is too large, before either is judged as a record. The NUL row gives its length of 5, as
  // the string would otherwise end after two characters.
  const Case cases[] = {
      {"plain text", "my backup", 400, "BadRecord"},
      {"cut short", other.substr(0, other.size() / 2), 400, "BadRecord"},
      {"declared length wrong", wrongLength, 400, "BadRecord"},
      {"a list, not a record", CompressedRecord("[1,2,3]"), 400, "BadRecord"},
      {"not JSON", CompressedRecord("username=second"), 400, "BadRecord"},
      {"empty", "", 400, "BadRecord"},
      {"with a NUL", std::string("ab\0cd", 5), 400, "BadField"},
      {"over the cap", std::string(config_.maxValueBytes + 1, 'A'), 413, "TooLarge"},
  };
  for (const auto& c : cases) {
    // The refused backup travels with another key that would be fine alone: neither is stored.
    Answer a = Post("/api/data/update", {{"data", {{"UserBackUp", c.value}, {"Other", "x"}}}}, token);
    EXPECT_EQ(a.status, c.status) << c.name;
    EXPECT_EQ(a.body.value("error", ""), c.error) << c.name;
    EXPECT_FALSE(a.body.value("message", "").empty()) << c.name;
    // Read after every case, so one that damages the first backup is named by its own row.
    EXPECT_EQ(Post("/api/data/get", json::object(), token).body["data"], json({{"UserBackUp", first}})) << c.name;
  }
  // A whole new one replaces it.
  ASSERT_EQ(Post("/api/data/update", {{"data", {{"UserBackUp", other}}}}, token).status, 200);
  EXPECT_EQ(Post("/api/data/get", json::object(), token).body["data"]["UserBackUp"], other);
}

TEST_P(ServerTest, TitleDataNeverServesGiftCodes) {
  ASSERT_EQ(Admin("/admin/title", {{"key", "Tournament"}, {"value", "3"}}).status, 200);
  ASSERT_EQ(Admin("/admin/title", {{"key", "GiftCode"}, {"value", R"({"list":[]})"}}).status, 200);
  std::string token = Login("dev");
  // Asked for by name, the gift codes are left out of the answer; the call below, with no keys,
  // lists everything and must leave them out as well.
  EXPECT_EQ(Post("/api/title/get", {{"keys", {"Tournament", "GiftCode"}}}, token).body["data"],
            json({{"Tournament", "3"}}));
  EXPECT_EQ(Post("/api/title/get", json::object(), token).body["data"], json({{"Tournament", "3"}}));
}

TEST_P(ServerTest, AdminNeedsItsKey) {
  EXPECT_EQ(Post("/admin/title", {{"key", "K"}, {"value", "v"}}).status, 403);
  EXPECT_EQ(Post("/admin/title", {{"key", "K"}, {"value", "v"}}, "", "wrong").status, 403);
  std::string token = Login("dev");
  // A valid player session doesn't stand in for the admin key.
  EXPECT_EQ(Post("/admin/title", {{"key", "K"}, {"value", "v"}}, token).status, 403);
  // None of the three refused calls may have stored K.
  EXPECT_EQ(Post("/api/title/get", json::object(), token).body["data"], json::object());
}

TEST_P(ServerTest, ServerTimeIsTheServersClock) {
  httplib::Client client("127.0.0.1", port_);
  auto res = client.Get("/api/time");
  ASSERT_TRUE(res);
  json body = json::parse(res->body);
  EXPECT_EQ(body["time"], "2026-01-01T00:00:00Z");
  // Both fields have to describe the same moment, taken from the fixture's clock and not from the
  // machine's.
  EXPECT_EQ(body["unix"], now_.load());
}

TEST_P(ServerTest, PictureAddressesAreTheServersOwn) {
  httplib::Client client("127.0.0.1", port_);
  auto none = client.Get("/flags/VN/flat/64.png");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 404);
  config_.flagImageBase = "https://flags.example/";
  // The new address takes effect with the restarted server, and a new client is then made from
  // port_.
  Restart();
  httplib::Client again("127.0.0.1", port_);
  auto moved = again.Get("/flags/VN/flat/64.png");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->status, 302);
  // The part after /flags/ is appended to the configured base unchanged.
  EXPECT_EQ(moved->get_header_value("Location"), "https://flags.example/VN/flat/64.png");
  auto odd = again.Get("/flags/..%2F/flat/64.png");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->status, 404);
  // A client cannot give itself an avatar address, nor a country that is not letters.
  std::string token = Login("dev");
  // Two characters long, so a check of the length alone would let it through.
  EXPECT_EQ(Post("/api/profile/update", {{"country", "V/"}}, token).status, 400);
  // The avatar address is ignored and not refused: the call succeeds, and the leaderboard row
  // below shows it empty.
  ASSERT_EQ(Post("/api/profile/update", {{"avatarUrl", "http://10.0.0.1/track"}, {"country", "VN"}}, token).status,
            200);
  // A player needs a score before the leaderboard has a row to show.
  ASSERT_EQ(PostTournamentScore(token, 1), 200);
  json row = Post("/api/leaderboard", {{"name", "Tournament"}}, token).body["entries"][0];
  EXPECT_EQ(row["avatarUrl"], "");
  EXPECT_EQ(row["country"], "VN");
}

// Allows five requests at once and refills 0.001 a second, one in 1000 s, so nothing comes back
// while a test runs.
class RateLimitedServer : public ServerTest {
  void Configure(server::ServerConfig& c) override {
    c.ratePerSecond = 0.001;
    c.rateBurst = 5;
  }
};

TEST_P(RateLimitedServer, PlayerAndDeviceLimitsAnswerTooManyRequests) {
  std::string token = Login("dev");  // one of the device's five
  // The player's limit is separate from the device's: all five calls pass although the login
  // already used one of the device's. The sixth is refused, and the four logins after it still
  // pass, bringing the device to 1 + 4 = 5 before its own refusal.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Post("/api/data/get", json::object(), token).status, 200);
  Answer limited = Post("/api/data/get", json::object(), token);
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.body["error"], "RateLimited");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Post("/api/login/device", {{"deviceId", "dev"}}).status, 200);
  EXPECT_EQ(Post("/api/login/device", {{"deviceId", "dev"}}).status, 429);
  // Another player is not held back by the first.
  std::string other = Login("other");
  EXPECT_EQ(Post("/api/data/get", json::object(), other).status, 200);
}

// Parameterised tests run only when their suite is instantiated, so the derived fixture needs its
// own line.
SERVER_TEST_ON_BOTH_ENGINES(ServerTest);
SERVER_TEST_ON_BOTH_ENGINES(RateLimitedServer);

}  // namespace
}  // namespace servertest
