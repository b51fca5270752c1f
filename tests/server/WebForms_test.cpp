#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "ServerFixture.h"
#include "server/AdminCommand.h"

namespace servertest {
namespace {

std::string Hex(char c) { return std::string(32, c); }

json Batch(const std::string& id, json events) { return json{{"batchId", id}, {"events", events}}; }

class WebFormsTest : public ServerTest {
 protected:
  Answer Form(const std::string& body, const std::string& type = "application/x-www-form-urlencoded") {
    httplib::Client client("127.0.0.1", port_);
    auto res = client.Post("/forms/report", body, type);
    Answer a;
    if (!res) return a;
    a.status = res->status;
    a.body = json::parse(res->body, nullptr, false);
    return a;
  }
  static std::string FormBody(const std::string& header, const std::string& text) {
    return "header=" + httplib::detail::encode_query_param(header) +
           "&text=" + httplib::detail::encode_query_param(text);
  }
  std::string Get(const std::string& path) {
    httplib::Client client("127.0.0.1", port_);
    auto res = client.Get(path);
    return res && res->status == 200 ? res->body : std::string();
  }
};

TEST_P(WebFormsTest, TheOperatorsSetTheVersionTheStorePageShows) {
  EXPECT_EQ(json::parse(Get("/api/version"))["version"], "");
  EXPECT_NE(Get("/store/details?id=td.game").find("Varies with device"), std::string::npos);
  for (const char* bad : {"", "1..2", ".1", "1.", "1.2a", "1.2.3.4.5.6.7.8.9"})
    EXPECT_EQ(Admin("/admin/version", {{"version", bad}}).status, 400) << bad;
  EXPECT_EQ(Post("/admin/version", {{"version", "1.3"}}).status, 403);
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.10.2"}}).status, 200);
  EXPECT_EQ(json::parse(Get("/api/version"))["version"], "1.10.2");
  std::string page = Get("/store/details?id=td.game");
  EXPECT_NE(page.find("Current Version</div><span class=\"value\">1.10.2"), std::string::npos);
  // What the page echoes is escaped.
  EXPECT_EQ(Get("/store/details?id=<script>").find("<script>"), std::string::npos);
  EXPECT_FALSE(Get("/store/apps").empty());
  EXPECT_FALSE(Get("/community/page").empty());
  EXPECT_FALSE(Get("/community/group").empty());
}

TEST_P(WebFormsTest, TheAdminCommandSetsTheVersionAndReadsTheCounts) {
  setenv("TD_ADMIN_KEY", "test-admin-key", 1);
  std::ostringstream out, err;
  std::string url = "http://127.0.0.1:" + std::to_string(port_);
  EXPECT_EQ(server::RunAdminCommand({url, "version", "2.0.1"}, out, err), 0) << err.str();
  EXPECT_EQ(json::parse(Get("/api/version"))["version"], "2.0.1");
  ASSERT_EQ(Post("/api/events",
                 Batch(Hex('a'), json::array({{{"name", "Che_Do_Kho"}, {"param", "Map_Thuong"}, {"value", 3}}})))
                .status,
            200);
  out.str("");
  EXPECT_EQ(server::RunAdminCommand({url, "events"}, out, err), 0) << err.str();
  EXPECT_EQ(json::parse(out.str())["counts"]["Che_Do_Kho"], 1);
  unsetenv("TD_ADMIN_KEY");
}

TEST_P(WebFormsTest, ABatchIsStoredOnceByItsIdAndCountedPerNameAndDay) {
  json events = json::array({{{"name", "Che_Do_Trung_Binh"}, {"param", "Map_Thuong"}, {"value", 2}},
                             {{"name", "Che_Do_Trung_Binh"}, {"param", "Map_Thuong"}, {"value", 3}},
                             {{"name", "show_full_CustomAdmob"}}});
  Answer first = Post("/api/events", Batch(Hex('1'), events));
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_EQ(first.body["batchId"], Hex('1'));
  EXPECT_FALSE(first.body["replayed"].get<bool>());
  // The same batch again (its answer was lost): acknowledged, not counted again.
  Answer again = Post("/api/events", Batch(Hex('1'), events));
  ASSERT_EQ(again.status, 200);
  EXPECT_TRUE(again.body["replayed"].get<bool>());
  // The next day counts on its own; a dropped count arrives as its own event.
  now_ += 86400;
  json later{{"batchId", Hex('2')}, {"events", json::array({{{"name", "Che_Do_Kho"}, {"value", 1}}})}, {"dropped", 7}};
  ASSERT_EQ(Post("/api/events", later).status, 200);
  json day1 = Admin("/admin/events", {{"day", "2026-01-01"}}).body["counts"];
  EXPECT_EQ(day1, json({{"Che_Do_Trung_Binh", 2}, {"show_full_CustomAdmob", 1}}));
  json day2 = Admin("/admin/events", json::object()).body["counts"];
  EXPECT_EQ(day2, json({{"Che_Do_Kho", 1}, {"EventsDropped", 1}}));
  EXPECT_EQ(Post("/admin/events", json::object()).status, 403);
}

TEST_P(WebFormsTest, MalformedAndOversizedBatchesAreRefusedWhole) {
  struct Case {
    const char* what;
    json body;
  };
  json many = json::array();
  for (int i = 0; i < 101; ++i) many.push_back({{"name", "e"}});
  const Case cases[] = {
      {"no id", json{{"events", json::array({{{"name", "a"}}})}}},
      {"short id", Batch("abc", json::array({{{"name", "a"}}}))},
      {"id not hex", Batch(std::string(32, 'z'), json::array({{{"name", "a"}}}))},
      {"events not a list", Batch(Hex('3'), json("a"))},
      {"empty", Batch(Hex('3'), json::array())},
      {"too many", Batch(Hex('3'), many)},
      {"name with a space", Batch(Hex('3'), json::array({{{"name", "a b"}}}))},
      {"long name", Batch(Hex('3'), json::array({{{"name", std::string(65, 'a')}}}))},
      {"value not whole", Batch(Hex('3'), json::array({{{"name", "a"}, {"value", 1.5}}}))},
      {"event not an object", Batch(Hex('3'), json::array({"a"}))},
      {"a bad one among good ones", Batch(Hex('3'), json::array({{{"name", "a"}}, {{"name", "<b>"}}}))},
  };
  for (const auto& c : cases) {
    Answer a = Post("/api/events", c.body);
    EXPECT_EQ(a.status, 400) << c.what;
    EXPECT_TRUE(a.body.contains("error")) << c.what;
  }
  EXPECT_EQ(PostRaw("/api/events", "{not json").status, 400);
  std::string huge = Batch(Hex('4'), json::array({{{"name", "a"}, {"param", std::string(70000, 'p')}}})).dump();
  EXPECT_EQ(PostRaw("/api/events", huge).status, 413);
  // Nothing of the refused batches was kept; the good batch id is still free.
  EXPECT_TRUE(Admin("/admin/events", json::object()).body["counts"].empty());
  EXPECT_EQ(Post("/api/events", Batch(Hex('3'), json::array({{{"name", "a"}}}))).status, 200);
}

TEST_P(WebFormsTest, ReportsAreCheckedStoredAndBounded) {
  const std::string header = R"({"version":"1.0","scene":"PlayGame","level":"3"})";
  ASSERT_EQ(Form(FormBody(header, "receive an Error log,condition=x,stackTrace=")).status, 200);
  json reports = Admin("/admin/reports", {{"max", 5}}).body["reports"];
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["header"], header);
  EXPECT_EQ(reports[0]["text"], "receive an Error log,condition=x,stackTrace=");

  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"no text", "header=" + httplib::detail::encode_query_param(header), 400},
      {"empty text", FormBody(header, ""), 400},
      {"header not JSON", FormBody("{oops", "t"), 400},
      {"header with a device id", FormBody(R"({"id":"d","version":"1","scene":"s","level":""})", "t"), 400},
      {"header field not text", FormBody(R"({"version":1,"scene":"s","level":""})", "t"), 400},
      {"long text", FormBody(header, std::string(6500, 'x')), 400},
      {"oversized", FormBody(header, std::string(20000, 'x')), 413},
  };
  for (const auto& c : cases) EXPECT_EQ(Form(c.body).status, c.status) << c.what;
  EXPECT_EQ(Form("{}", "application/json").status, 400);
  EXPECT_EQ(Admin("/admin/reports", {{"max", 5}}).body["reports"].size(), 1u);
}

SERVER_TEST_ON_BOTH_ENGINES(WebFormsTest);

}  // namespace
}  // namespace servertest
