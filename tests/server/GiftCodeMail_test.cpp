/*
 * Checks gift codes and player mail through the HTTP API, once per storage engine. Admin calls
 * first store codes or mail, then players log in by device or account and redeem, read or rewrite
 * what they hold, and each step asserts the status and error the server answers with. Tests move
 * the fixture's clock to make a code end. Since every test starts with its own database, player
 * names and request ids can repeat from test to test.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace servertest {
namespace {

class CodesTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // GTEST_SKIP in a base SetUp returns from that function only. Without this check the admin
    // calls below would run with no server started.
    if (IsSkipped()) return;
    ASSERT_EQ(
        Admin("/admin/code", {{"code", "Spring2026"},
                              {"endDate", "2026-01-01"},
                              {"listGift", {{{"key", "COIN"}, {"value", "1000"}}, {{"key", "GEM"}, {"value", "5"}}}}})
            .status,
        200);
    // Ended the day before the fixture's clock starts (2026-01-01), so it is stored but already
    // over. That separates 410 (known but ended) from 404 (no such code).
    ASSERT_EQ(Admin("/admin/code", {{"code", "OLD"}, {"endDate", "2025-12-31"}, {"listGift", json::array()}}).status,
              200);
  }
  Answer Redeem(const std::string& token, const std::string& code, const std::string& requestId) {
    return Post("/api/codes/redeem", {{"code", code}, {"requestId", requestId}}, token);
  }
};

struct CodeCase {
  const char* name;
  const char* code;
  int status;
  const char* error;
};

TEST_P(CodesTest, CodeTable) {
  std::string token = Login("dev");
  const CodeCase cases[] = {
      {"other letter case", "spring2026", 404, "CodeInvalid"},
      {"spaces around", " Spring2026 ", 404, "CodeInvalid"},
      {"unlisted", "NOPE", 404, "CodeInvalid"},
      {"ended yesterday", "OLD", 410, "CodeExpired"},
  };
  // A new request id for each row, so that no row can be answered as a replay of an earlier one.
  int n = 0;
  for (const auto& c : cases) {
    Answer a = Redeem(token, c.code, "req-" + std::to_string(n++));
    EXPECT_EQ(a.status, c.status) << c.name;
    EXPECT_EQ(a.body.value("error", ""), c.error) << c.name;
  }
  // The end date's own day still counts (UTC).
  Answer ok = Redeem(token, "Spring2026", "req-ok");
  ASSERT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body["listGift"], json({{{"key", "COIN"}, {"value", "1000"}}, {{"key", "GEM"}, {"value", "5"}}}));
  EXPECT_EQ(Post("/api/codes/redeemed", json::object(), token).body["keys"], json({"Spring2026"}));
  // The next day it has ended for everyone else.
  now_ += 86400;
  // The clock now reads 2026-01-02 00:00 UTC, the first second after the end date. The player logs
  // in after the move and so holds a fresh session.
  EXPECT_EQ(Redeem(Login("late"), "Spring2026", "r").status, 410);
}

TEST_P(CodesTest, OncePerPlayerOnEveryDeviceAndALostAnswerIsGivenAgain) {
  Answer account = Post("/api/login/account", {{"name", "Ann"}, {"password", "hunter22"}, {"create", true}});
  std::string phone = account.body["sessionTicket"];
  // Linking makes the later Login("tablet") enter Ann's account instead of creating a new player.
  ASSERT_EQ(Post("/api/link/device", {{"deviceId", "tablet"}}, phone).status, 200);
  ASSERT_EQ(Redeem(phone, "Spring2026", "req-1").status, 200);
  // The same request again (its answer was lost): the same answer, nothing granted twice.
  Answer replay = Redeem(phone, "Spring2026", "req-1");
  ASSERT_EQ(replay.status, 200);
  EXPECT_EQ(replay.body["listGift"][0]["value"], "1000");
  // A new request for the code, from this or another device of the same player: refused.
  EXPECT_EQ(Redeem(phone, "Spring2026", "req-2").status, 409);
  std::string tablet = Login("tablet");
  EXPECT_EQ(Redeem(tablet, "Spring2026", "req-3").status, 409);
  // A request id reused for another code is no replay.
  ASSERT_EQ(Admin("/admin/code", {{"code", "B"}, {"endDate", "2030-01-01"}, {"listGift", json::array()}}).status, 200);
  // The id "req-1" is already bound to Spring2026 for this player. Were it matched by id alone,
  // the server would hand back the gifts of the wrong code.
  EXPECT_EQ(Redeem(phone, "B", "req-1").status, 409);
  // Read through the tablet's session: the claim belongs to the player, and the refused attempt on
  // B left no trace.
  EXPECT_EQ(Post("/api/codes/redeemed", json::object(), tablet).body["keys"], json({"Spring2026"}));
  // Another player redeems it once too.
  EXPECT_EQ(Redeem(Login("bob"), "Spring2026", "req-1").status, 200);
}

TEST_P(CodesTest, AdminCodesNeedADateAndAGiftList) {
  EXPECT_EQ(Admin("/admin/code", {{"code", "X"}, {"endDate", "soon"}, {"listGift", json::array()}}).status, 400);
  EXPECT_EQ(Admin("/admin/code", {{"code", "X"}, {"endDate", "2030-01-01"}}).status, 400);
  // Braces build JSON here: a list of pairs that start with strings becomes an object, other lists
  // an array. This gift list is one object whose key is a number and which has no value.
  EXPECT_EQ(Admin("/admin/code", {{"code", "X"}, {"endDate", "2030-01-01"}, {"listGift", {{{"key", 1}}}}}).status, 400);
}

class MailTest : public ServerTest {
 protected:
  // Returns the player's mail as an array. "Message" is itself JSON text inside the JSON answer,
  // hence the second parse; an absent or empty one means no mail and gives an empty array.
  json Mail(const std::string& token) {
    Answer a = Post("/api/mail/get", json::object(), token);
    EXPECT_EQ(a.status, 200);
    if (!a.body.contains("Message") || a.body["Message"].get<std::string>().empty()) return json::array();
    return json::parse(a.body["Message"].get<std::string>())["list"];
  }
  void Send(const std::string& player, const char* title) {
    ASSERT_EQ(Admin("/admin/mail", {{"playerId", player}, {"mail", {{"title", title}, {"message", "hi @1"}}}}).status,
              200);
  }
};

TEST_P(MailTest, WritesOnlyRemoveOrOpenStoredMail) {
  std::string id;
  std::string token = Login("dev", &id);
  EXPECT_TRUE(Mail(token).empty());
  Send(id, "one");
  Send(id, "two");
  Send(id, "three");
  json list = Mail(token);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0]["isOpen"].get<bool>());

  json forged = list;
  forged[0]["content"] = "1000000 coins";
  json added = list;
  added.push_back(list[0]);
  json reordered = json::array({list[1], list[0], list[2]});
  json reopened = list;
  // Setting the opened flag is a change the server accepts, and from here on this is the stored
  // list.
  reopened[1]["isOpen"] = true;
  ASSERT_EQ(Post("/api/mail/update", {{"list", reopened}}, token).status, 200);
  // Differs from the stored list in one flag only, which shows that opening cannot be taken back.
  json closed = reopened;
  closed[1]["isOpen"] = false;
  for (const json& bad : {forged, added, reordered, closed}) {
    Answer a = Post("/api/mail/update", {{"list", bad}}, token);
    EXPECT_EQ(a.status, 403) << bad.dump();
    EXPECT_EQ(a.body["error"], "MailRefused");
  }
  // A missing list or one that is no array is malformed (400), unlike the well-formed but
  // forbidden lists above (403).
  EXPECT_EQ(Post("/api/mail/update", json::object(), token).status, 400);
  EXPECT_EQ(Post("/api/mail/update", {{"list", "all"}}, token).status, 400);

  // Delete the first one: what is left keeps its opened flag, positions renumbered.
  ASSERT_EQ(Post("/api/mail/update", {{"list", {reopened[1], reopened[2]}}}, token).status, 200);
  list = Mail(token);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["title"], "two");
  EXPECT_TRUE(list[0]["isOpen"].get<bool>());
  // Indexes count from 0: the mail sent third had index 2 and moves to 1 once the first is gone.
  EXPECT_EQ(list[1]["index"], 1);
  // Delete all: no mail.
  ASSERT_EQ(Post("/api/mail/update", {{"list", json::array()}}, token).status, 200);
  EXPECT_EQ(Post("/api/mail/get", json::object(), token).body["Message"], "");
}

TEST_P(MailTest, MailToEveryoneAndOnlyThroughTheOwnSession) {
  std::string annId, bobId;
  std::string ann = Login("a", &annId);
  std::string bob = Login("b", &bobId);
  // "*" addresses everyone, so both players log in first. The mail brings its own id, which must
  // reach the reader unchanged.
  ASSERT_EQ(Admin("/admin/mail", {{"playerId", "*"}, {"mail", {{"title", "news"}, {"id", "version"}}}}).status, 200);
  Send(annId, "for ann");
  EXPECT_EQ(Mail(ann).size(), 2u);
  ASSERT_EQ(Mail(bob).size(), 1u);
  EXPECT_EQ(Mail(bob)[0]["id"], "version");
  // Bob cannot write Ann's list: his write is checked against his own mail.
  EXPECT_EQ(Post("/api/mail/update", {{"list", Mail(ann)}}, bob).status, 403);
  EXPECT_EQ(Mail(ann).size(), 2u);
  EXPECT_EQ(Admin("/admin/mail", {{"playerId", "nobody"}, {"mail", {{"title", "x"}}}}).status, 404);
}

SERVER_TEST_ON_BOTH_ENGINES(CodesTest);
SERVER_TEST_ON_BOTH_ENGINES(MailTest);

}  // namespace
}  // namespace servertest
