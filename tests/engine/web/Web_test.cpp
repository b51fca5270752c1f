/*
 * Exercises the web client against a real HTTP server on the loopback address, plus file
 * addresses, form escaping and the reachability override. WebTest registers routes that echo what
 * they were sent, stall, redirect or fail, and the tests read the request object once it is done.
 * Starting a request returns at once; its result and callback arrive while Web::Poll runs on the
 * test's thread, so tests wait with PollUntil. The client's requests are static state, so TearDown
 * cancels what is left before the server stops.
 */
#include "engine/web/Web.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "LoopbackServer.h"
#include "engine/codecs/DateText.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

using engine::NetworkReachability;
using engine::ObjectRef;
using engine::Web;
using engine::WebOptions;
using engine::WebRequest;
using engine::WebResult;

namespace {

class WebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    server_.server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Custom", "yes");
      res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
      // With no X-Token sent the header reads as empty, so the body is "hello " with a trailing
      // space, which later tests expect.
      res.set_content("hello " + req.get_header_value("X-Token"), "text/plain");
    });
    server_.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Stalls for up to 300 * 10 ms = 3 s, or until Stop or a test sets release. The flag is read
      // through this, so the server's threads must be joined while the fixture is alive.
      for (int i = 0; i < 300 && !server_.release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
      res.set_content(req.body, "text/plain");
    });
    // Sends the method and some request headers back as response headers, so a test can check what
    // really went over the wire.
    auto echoJson = [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Method", req.method);
      res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
      res.set_header("X-Accept", req.get_header_value("Accept"));
      res.set_header("X-Token", req.get_header_value("Authorization"));
      res.set_content(req.body, "application/json");
    };
    server_.server.Post("/json", echoJson);
    server_.server.Put("/json", echoJson);
    server_.server.Delete("/json", echoJson);
    server_.server.Get("/json", echoJson);
    server_.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    server_.server.Get("/redirect",
                       [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server_.server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
      std::string bytes;
      // Each byte value once, zero included, so that text handling or a cut at a NUL would show.
      for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
      res.set_content(bytes, "application/octet-stream");
    });
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    Web::CancelAll();
    server_.Stop();
    engine::Log::SetEcho(true);
  }

  std::shared_ptr<WebRequest> Fetch(const std::string& path, const WebOptions& options = {}) {
    auto r = Web::Get(server_.Url(path), options);
    EXPECT_TRUE(PollUntil([&] { return r->IsDone(); })) << path;
    return r;
  }

  LoopbackServer server_;
};

// A plain engine object whose life a unique_ptr controls, so a test can end a callback's owner at
// a chosen moment.
struct Owner : engine::Object {};

TEST_F(WebTest, GetGivesStatusBodyAndHeadersMatchedWithoutCase) {
  WebOptions options;
  options.headers = {{"X-Token", "t42"}};
  auto r = Web::Get(server_.Url("/hello"), options);
  EXPECT_FALSE(r->IsDone());  // answers only ever arrive during Poll
  ASSERT_TRUE(PollUntil([&] { return r->IsDone(); }));
  EXPECT_EQ(r->Result(), WebResult::Success);
  EXPECT_EQ(r->StatusCode(), 200);
  EXPECT_EQ(r->Error(), "");
  EXPECT_EQ(r->Text(), "hello t42");
  EXPECT_EQ(r->ResponseHeader("x-custom"), "yes");
  EXPECT_EQ(r->ResponseHeader("X-CUSTOM"), "yes");
  EXPECT_FALSE(r->ResponseHeader("x-absent"));
  auto date = r->ResponseHeader("date");
  ASSERT_TRUE(date);
  EXPECT_EQ(engine::DateText::ParseRfc1123(*date), (engine::DateTime{1994, 11, 6, 8, 49, 37}));
  EXPECT_EQ(r->Progress(), 1.0f);
  EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebTest, OutcomesOfOtherAnswers) {
  auto redirected = Fetch("/redirect");
  EXPECT_EQ(redirected->Result(), WebResult::Success);
  EXPECT_EQ(redirected->StatusCode(), 200);
  EXPECT_EQ(redirected->Text(), "hello ");
  EXPECT_EQ(redirected->ResponseHeader("X-Custom"), "yes");  // headers of the final answer

  auto missing = Fetch("/missing");
  // A 404 is an answer from the server, so it counts as a protocol error and not as a network
  // error, and status and body stay readable.
  EXPECT_EQ(missing->Result(), WebResult::ProtocolError);
  EXPECT_TRUE(missing->IsHttpError());
  EXPECT_FALSE(missing->IsNetworkError());
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_NE(missing->Error().find("404"), std::string::npos) << missing->Error();
  EXPECT_EQ(missing->Text(), "nope");  // an error page is still a body

  auto binary = Fetch("/binary");
  ASSERT_EQ(binary->Data().size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(binary->Data()[i], i);

  WebOptions small;
  small.maxResponseBytes = 100;
  auto tooBig = Fetch("/binary", small);
  EXPECT_EQ(tooBig->Result(), WebResult::ConnectionError);
  EXPECT_TRUE(tooBig->Data().empty());  // never a part of an answer
}

TEST_F(WebTest, TimeOutIsAResult) {
  WebOptions options;
  options.timeoutSeconds = 0.2f;
  auto start = std::chrono::steady_clock::now();
  auto r = Fetch("/slow", options);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r->Result(), WebResult::TimedOut);
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_EQ(r->Error(), "Request timeout");
  EXPECT_EQ(r->StatusCode(), 0);
  EXPECT_TRUE(r->Text().empty());
  // The route stalls for 3 s, so ending below 2.5 s shows that the 0.2 s limit ended the wait and
  // not the answer.
  EXPECT_LT(took, 2.5);
}

TEST_F(WebTest, DefaultOptionsHaveATimeOut) {
  WebOptions defaults;
  EXPECT_GT(defaults.timeoutSeconds, 0.0f);
  EXPECT_LE(defaults.timeoutSeconds, 60.0f);
  EXPECT_EQ(defaults.timeoutSeconds, WebOptions::kDefaultTimeoutSeconds);
  // A caller's own limit is kept, and 0 still asks for none.
  WebOptions none;
  none.timeoutSeconds = 0.0f;
  server_.release = true;
  EXPECT_EQ(Fetch("/slow", none)->Result(), WebResult::Success);
}

TEST_F(WebTest, FormPostSendsEscapedFieldsInOrder) {
  auto r = Web::PostForm(server_.Url("/form"), {{"entry.1", "a b+c&d=e"}, {"name", "Đà"}, {"empty", ""}});
  ASSERT_TRUE(PollUntil([&] { return r->IsDone(); }));
  EXPECT_EQ(r->Result(), WebResult::Success);
  // A space becomes +, while +, & and = inside a value are written as %2B, %26 and %3D so they
  // can't be read as separators. Đ and à are two UTF-8 bytes each, and the empty field keeps its
  // name.
  EXPECT_EQ(r->Text(), "entry.1=a+b%2Bc%26d%3De&name=%C4%90%C3%A0&empty=");
  EXPECT_EQ(r->ResponseHeader("x-content-type"), "application/x-www-form-urlencoded");
}

TEST_F(WebTest, JsonRequestsSendMethodBodyHeadersAndTimeOut) {
  struct Case {
    const char* method;
    std::string body;
    const char* contentType;
  };
  for (const Case& c :
       {Case{"POST", R"({"a":[1,2]})", "application/json"}, Case{"PUT", R"({"b":true})", "application/json"},
        Case{"DELETE", "", ""}, Case{"GET", "", ""}}) {
    WebOptions options;
    options.headers = {{"Authorization", "Bearer abc"}};
    // The callback captures got by reference, so the request has to finish within this pass of the
    // loop; the wait below sees to that.
    std::string got;
    auto r = Web::SendJson(c.method, server_.Url("/json"), c.body, options, ObjectRef(),
                           [&](const WebRequest& done) { got = std::string(done.Text()); });
    ASSERT_TRUE(PollUntil([&] { return r->IsDone(); })) << c.method;
    EXPECT_EQ(r->Result(), WebResult::Success) << c.method;
    EXPECT_EQ(r->ResponseHeader("x-method"), c.method);
    // With an empty body no content type reaches the server; the route then echoes an empty
    // header, which compares equal to "".
    EXPECT_EQ(r->ResponseHeader("x-content-type"), c.contentType) << c.method;
    EXPECT_EQ(r->ResponseHeader("x-accept"), "application/json");
    EXPECT_EQ(r->ResponseHeader("x-token"), "Bearer abc");
    EXPECT_EQ(got, c.body) << c.method;
  }
  // An unknown method sends nothing and fails like a refused connection, at the next poll.
  auto bad = Web::SendJson("BREW", server_.Url("/json"), "{}", {}, ObjectRef(), nullptr);
  EXPECT_FALSE(bad->IsDone());
  ASSERT_TRUE(PollUntil([&] { return bad->IsDone(); }));
  EXPECT_EQ(bad->Result(), WebResult::ConnectionError);
  // The time-out of the options holds for JSON requests too.
  WebOptions quick;
  quick.timeoutSeconds = 0.2f;
  auto slow = Web::SendJson("GET", server_.Url("/slow"), "", quick, ObjectRef(), nullptr);
  ASSERT_TRUE(PollUntil([&] { return slow->IsDone(); }));
  EXPECT_EQ(slow->Result(), WebResult::TimedOut);
}

TEST_F(WebTest, RefusedConnectionIsANetworkError) {
  // A port bound but not listening refuses connections while the socket stays open.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // The zeroed address leaves port 0, so bind lets the system pick a free port, and getsockname
  // reads back which one.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  auto r = Web::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
  EXPECT_TRUE(PollUntil([&] { return r->IsDone(); }));
  // Closed only once the request is done, since a freed port could be taken by another process
  // that does listen.
  close(fd);
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->StatusCode(), 0);
  EXPECT_FALSE(r->Error().empty());

  // Each of these ends as a connection error through the usual poll. A line break in a header
  // value would start a new header line, and a colon would end the header name early.
  const std::pair<const char*, WebOptions> refused[] = {
      {"ftp://127.0.0.1/x", {}},  // only http and https go out
      {"not a url", {}},
      {"http://127.0.0.1:1/", {0.0f, {{"X-Bad", "a\r\nInjected: 1"}}}},
      {"http://127.0.0.1:1/", {0.0f, {{"Bad:Name", "v"}}}},
  };
  for (const auto& [url, options] : refused) {
    auto bad = Web::Get(url, options);
    EXPECT_TRUE(PollUntil([&] { return bad->IsDone(); })) << url;
    EXPECT_EQ(bad->Result(), WebResult::ConnectionError) << url;
  }
}

TEST_F(WebTest, CallbacksRunDuringPollOnlyForLiveOwners) {
  auto live = std::make_unique<Owner>();
  auto doomed = std::make_unique<Owner>();
  std::vector<std::string> calls;
  auto record = [&calls](const char* tag) {
    return [&calls, tag](const WebRequest& r) { calls.push_back(std::string(tag) + ":" + std::string(r.Text())); };
  };
  auto a = Web::Get(server_.Url("/hello"), {}, ObjectRef(live.get()), record("live"));
  auto b = Web::Get(server_.Url("/hello"), {}, ObjectRef(doomed.get()), record("doomed"));
  auto c = Web::Get(server_.Url("/hello"), {}, ObjectRef(), record("ownerless"));
  auto d = Web::Get(server_.Url("/slow"), {}, ObjectRef(live.get()), record("disposed"));
  // Ends the owner before any Poll, so b's answer arrives with its owner gone. An empty ObjectRef,
  // as for c, means no owner, and that callback still runs.
  doomed.reset();
  ASSERT_TRUE(PollUntil([&] { return a->IsDone() && b->IsDone() && c->IsDone(); }));
  EXPECT_TRUE(b->Succeeded());  // the transfer itself finished; only its answer was dropped
  EXPECT_FALSE(d->IsDone());
  // The request d is on the slow route and still open here. Dispose finishes it at once, without a
  // Poll and without calling its callback.
  d->Dispose();
  EXPECT_TRUE(d->IsDone());
  EXPECT_EQ(d->Result(), WebResult::Cancelled);
  EXPECT_EQ(Web::PendingCount(), 0u);
  Web::Poll();
  // The requests run side by side and may finish in any order, so the calls are sorted before
  // comparing.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"live:hello ", "ownerless:hello "}));
}

TEST_F(WebTest, CallbackMayStartAndDisposeRequests) {
  auto owner = std::make_unique<Owner>();
  std::shared_ptr<WebRequest> second;
  std::shared_ptr<WebRequest> slow = Web::Get(server_.Url("/slow"));
  auto first = Web::Get(server_.Url("/hello"), {}, ObjectRef(owner.get()), [&](const WebRequest&) {
    // Both calls change the client's set of requests while Poll is in the middle of delivering an
    // answer, so Poll must cope with that.
    slow->Dispose();
    second = Web::Get(server_.Url("/binary"));
  });
  ASSERT_TRUE(PollUntil([&] { return second && second->IsDone(); }));
  EXPECT_EQ(slow->Result(), WebResult::Cancelled);
  EXPECT_EQ(second->Data().size(), 256u);
}

TEST_F(WebTest, FileAddressesAndAtomicWrites) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("web_test_" + std::to_string(getpid()));
  fs::create_directories(dir / "with space");
  std::string path = (dir / "with space" / "aW1n").string();

  ASSERT_TRUE(engine::AtomicFile::WriteText(path, "old"));
  // The zero among the bytes would cut the data short if it were handled as a C string.
  const uint8_t png[] = {0x89, 'P', 'N', 'G', 0, 1, 2};
  ASSERT_TRUE(engine::AtomicFile::Write(path, png));
  size_t files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir / "with space")) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind

  auto r = Web::Get("file://" + path);
  EXPECT_FALSE(r->IsDone());
  // One Poll is enough for a file address, found or not, and the space in the path needs no
  // escaping.
  Web::Poll();
  ASSERT_TRUE(r->IsDone());
  EXPECT_EQ(r->Result(), WebResult::Success);
  EXPECT_EQ(r->Data(), std::vector<uint8_t>(std::begin(png), std::end(png)));

  auto missing = Web::Get("file://" + (dir / "absent").string());
  Web::Poll();
  EXPECT_EQ(missing->Result(), WebResult::ConnectionError);

  {
    std::vector<std::string> errors;
    int id = engine::Log::AddListener(
        [&](const std::string& m, const std::string&, engine::LogKind) { errors.push_back(m); });
    // The parent folder is absent, so the write must return false and log one message. The
    // listener refers to errors, so it is removed before that vector goes.
    EXPECT_FALSE(engine::AtomicFile::WriteText((dir / "no folder" / "x").string(), "data"));
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors.size(), 1u);
  }
  fs::remove_all(dir);
}

TEST(WebText, FormEscapingAndReachabilityOverride) {
  // Letters, digits and - _ . * pass through, a space becomes + and the other bytes here become
  // %XX, the tilde included. The é is two UTF-8 bytes, hence %C3%A9.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"abc-_.*XYZ019", "abc-_.*XYZ019"},   {"a b", "a+b"},
      {"a+b", "a%2Bb"}, {"~/?#&=%", "%7E%2F%3F%23%26%3D%25"}, {"é", "%C3%A9"},
  };
  for (auto [plain, escaped] : cases) EXPECT_EQ(Web::EscapeUrl(plain), escaped) << plain;
  EXPECT_EQ(Web::FormBody({{"a", "1"}, {"b c", "x y"}}), "a=1&b+c=x+y");

  Web::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Web::Reachability(), NetworkReachability::NotReachable);
  Web::SetReachabilityOverride(NetworkReachability::Reachable);
  EXPECT_EQ(Web::Reachability(), NetworkReachability::Reachable);
  // The override is static and would carry over to later tests in the same process, so it is
  // cleared.
  Web::SetReachabilityOverride(std::nullopt);
}

}  // namespace
