/*
 * Tests the analytics path from a logged event to the server's totals. Events go into a bounded
 * queue kept in the data folder, a sender component posts them in batches and repeats a batch
 * until it is acknowledged, and the server's admin route gives the counts to compare. Proxies in
 * front of the embedded server fail or lose answers, to show that nothing is lost and nothing is
 * counted twice. The queue, the sender's intervals and the start-up flags are static, so the
 * fixture sets them before each test and puts them back after it.
 */
#include <filesystem>
#include <fstream>

#include "BackendWorld.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/online/Advertisements.h"
#include "game/online/FirebaseControll.h"
#include "game/online/analytics/AnalyticsQueue.h"
#include "game/online/analytics/FaceBookEvent.h"

namespace {

using game::AnalyticsEvent;
using game::AnalyticsQueue;
using game::FirebaseControll;

// The real server behind a switch that can also store a request and then lose its answer.
class LosingProxy {
 public:
  explicit LosingProxy(std::string target) : target_(std::move(target)) {
    server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      // Counts each POST that arrives, including those that are then failed.
      ++requests;
      // Checked before anything is forwarded, so the server behind has not seen the batch. Once
      // this counter is used up, lost answers are next.
      if (failBeforeStoring > 0) {
        --failBeforeStoring;
        res.status = 500;
        res.set_content(R"({"error":"Internal","message":"the server failed"})", "application/json");
        return;
      }
      httplib::Client client(target_);
      // Forwarded before the answer is thrown away: the server has stored the batch while the
      // sender must believe that it failed.
      auto answer = client.Post(req.path, req.body, "application/json");
      if (loseAnswers > 0 || !answer) {
        // Stored by the server, but the answer never reaches the game.
        --loseAnswers;
        res.status = 502;
        return;
      }
      res.status = answer->status;
      res.set_content(answer->body, "application/json");
    });
    // GET requests pass straight through: they are neither counted nor failed.
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      httplib::Client client(target_);
      auto answer = client.Get(req.path);
      if (!answer) {
        res.status = 502;
        return;
      }
      res.status = answer->status;
      res.set_content(answer->body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LosingProxy() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Atomic, because the test sets and reads these while the server's threads change them.
  std::atomic<int> loseAnswers{0};
  std::atomic<int> failBeforeStoring{0};
  std::atomic<int> requests{0};

 private:
  std::string target_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

class AnalyticsTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    // The queue is static and would carry over events from the test before, so it is read again
    // once the base world is ready.
    AnalyticsQueue::Reload();
    // Short intervals let several sends and retries fit into a fraction of a second. TearDown
    // restores the normal 5 and 60 seconds.
    FirebaseControll::sendIntervalSeconds = 0.02f;
    FirebaseControll::maxRetrySeconds = 0.05f;
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
  }
  void TearDown() override {
    BackendWorld::TearDown();
    AnalyticsQueue::Reload();
    FirebaseControll::sendIntervalSeconds = 5.0f;
    FirebaseControll::maxRetrySeconds = 60.0f;
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
  }
  void StartSender() {
    engine::GameObject::Create("FirebaseControll")->AddComponent<FirebaseControll>();
    Frame(0.0);
  }
  // Real frames (the sender waits in real seconds) until the condition holds.
  bool RealUntil(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Both parts are needed: a batch being sent has left the waiting list but is not yet
  // acknowledged.
  static bool AllSent() { return AnalyticsQueue::Waiting().empty() && !AnalyticsQueue::InFlight(); }
  nlohmann::json Counts() {
    httplib::Client client(game::EmbeddedServer::Url());
    auto res = client.Post("/admin/events", httplib::Headers{{"X-Admin-Key", kAdminKey}}, "{}", "application/json");
    // Gives a null value when the server doesn't answer.
    return res ? nlohmann::json::parse(res->body)["counts"] : nlohmann::json();
  }
};

TEST_F(AnalyticsTest, TheQueueIsBoundedAndKeptInTheDataFolder) {
  // 510 events into a queue of 500: values 0 to 9 are pushed out, leaving 10 to 509. Add still
  // returns true for those that push out an older one.
  for (int i = 0; i < 510; ++i) EXPECT_TRUE(AnalyticsQueue::Add({"ev", "n", i}));
  std::vector<AnalyticsEvent> waiting = AnalyticsQueue::Waiting();
  ASSERT_EQ(waiting.size(), AnalyticsQueue::kMaxEvents);
  EXPECT_EQ(waiting.front().value, 10) << "the oldest went first";
  EXPECT_EQ(waiting.back().value, 509);
  EXPECT_EQ(AnalyticsQueue::Dropped(), 10);
  // A later run reads them back, the dropped count with them.
  AnalyticsQueue::Reload();
  EXPECT_EQ(AnalyticsQueue::Waiting().size(), AnalyticsQueue::kMaxEvents);
  EXPECT_EQ(AnalyticsQueue::Dropped(), 10);
  // The batch is the oldest events, in order, with the count.
  auto batch = AnalyticsQueue::NextBatch();
  ASSERT_TRUE(batch);
  ASSERT_EQ(batch->events.size(), AnalyticsQueue::kBatchSize);
  EXPECT_EQ(batch->events[0].value, 10);
  // The batch holds 50 events, so the last one, at index 49, has the value 10 + 49 = 59.
  EXPECT_EQ(batch->events[49].value, 59);
  EXPECT_EQ(batch->dropped, 10);
  EXPECT_EQ(AnalyticsQueue::NextBatch()->batchId, batch->batchId) << "the same batch until acknowledged";
  AnalyticsQueue::Acknowledge(batch->batchId);
  // The dropped count travels with the batch, so the acknowledgement clears it along with the 50
  // events, and the next batch starts at 60.
  EXPECT_EQ(AnalyticsQueue::Dropped(), 0);
  EXPECT_EQ(AnalyticsQueue::NextBatch()->events[0].value, 60);
  // Names that are not the game's are refused; a broken file holds nothing.
  EXPECT_FALSE(AnalyticsQueue::Add({"a b", "", {}}));
  EXPECT_FALSE(AnalyticsQueue::Add({"ok", "p=1", 1}));
  // The closing brace is missing, so the whole file is unreadable and even the good entry x is
  // lost. The temporary stream closes at the end of the statement, which puts the text on disk
  // before the reload.
  std::ofstream(AnalyticsQueue::FilePath()) << "{\"events\":[{\"name\":\"x\"},7,{\"name\":\"<b>\"}],\"batch\":3";
  AnalyticsQueue::Reload();
  EXPECT_TRUE(AnalyticsQueue::Waiting().empty());
  // Now the JSON is complete, and entries are judged one by one: x stays, while the number and the
  // refused name are skipped.
  std::ofstream(AnalyticsQueue::FilePath()) << R"({"events":[{"name":"x","value":2},7,{"name":"<b>"}]})";
  AnalyticsQueue::Reload();
  ASSERT_EQ(AnalyticsQueue::Waiting().size(), 1u);
  EXPECT_EQ(AnalyticsQueue::Waiting()[0], (AnalyticsEvent{"x", "", 2}));
}

TEST_F(AnalyticsTest, EventsOfAnOfflineRunAreSentInOrderWhenTheServerIsBack) {
  FaultProxy proxy(game::EmbeddedServer::Url());
  proxy.mode = FaultProxy::Mode::Stop;
  engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl, proxy.Url());
  StartSender();
  // 120 events make three batches of 50, 50 and 20.
  for (int i = 0; i < 120; ++i) FirebaseControll::LogEvent("Che_Do_Kho", "Map_Thuong", i);
  RealUntil([] { return false; }, 0.3);
  EXPECT_FALSE(game::Advertisements::IsFirebaseInitSuccess);
  // No event is lost while offline: those waiting and those in the open batch add up to all 120.
  EXPECT_EQ(AnalyticsQueue::Waiting().size() + AnalyticsQueue::InFlight()->events.size(), 120u);
  EXPECT_EQ(AnalyticsQueue::InFlight()->events[0].value, 0) << "the first batch holds the oldest";
  // A server that fails before storing anything, then one that answers.
  proxy.mode = FaultProxy::Mode::Err;
  engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl, proxy.Url());
  RealUntil([] { return false; }, 0.2);
  EXPECT_FALSE(AllSent());
  proxy.mode = FaultProxy::Mode::Pass;
  ASSERT_TRUE(RealUntil(AllSent));
  EXPECT_TRUE(game::Advertisements::IsFirebaseInitSuccess);
  // Exactly 120 also shows that the failed attempts added nothing to the total.
  EXPECT_EQ(Counts()["Che_Do_Kho"], 120);
}

TEST_F(AnalyticsTest, ABatchSentAgainAfterALostAnswerIsCountedOnce) {
  LosingProxy proxy(game::EmbeddedServer::Url());
  // The first POST fails unstored, the second and third are stored but their answers are lost, the
  // fourth delivers the same 50 events and the fifth the other 20. That makes at least 5 requests.
  proxy.loseAnswers = 2;
  proxy.failBeforeStoring = 1;
  engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl, proxy.Url());
  StartSender();
  for (int i = 0; i < 70; ++i) FirebaseControll::LogEvent(i % 2 ? "show_video_CustomAdmob" : "Che_Do_Kho");
  ASSERT_TRUE(RealUntil(AllSent));
  EXPECT_GE(proxy.requests.load(), 5) << "a failure, two lost answers, two batches";
  nlohmann::json counts = Counts();
  // 70 events alternate between two names, 35 each. Counting a repeated batch again would raise
  // both totals.
  EXPECT_EQ(counts["Che_Do_Kho"], 35);
  EXPECT_EQ(counts["show_video_CustomAdmob"], 35);
}

TEST_F(AnalyticsTest, TheAdLayerSendsOnceTheServerHasAnswered) {
  game::EmbeddedServer::Url();
  // Logged too early, this event is discarded, not kept for later, which is why the final count is
  // 1 and not 2.
  game::Advertisements::LogEvent("show_full_CustomAdmob");
  EXPECT_TRUE(AnalyticsQueue::Waiting().empty()) << "not before the service is usable";
  StartSender();
  ASSERT_TRUE(RealUntil([] { return game::Advertisements::IsFirebaseInitSuccess; }));
  EXPECT_TRUE(game::Advertisements::IsFirebaseInitCompleted);
  game::Advertisements::LogEvent("show_full_CustomAdmob");
  ASSERT_TRUE(RealUntil([] { return AllSent() && AnalyticsQueue::Dropped() == 0; }));
  ASSERT_TRUE(RealUntil([&] { return Counts().value("show_full_CustomAdmob", 0) == 1; }));
}

TEST_F(AnalyticsTest, TheMapEventsFollowTheKeyDecidedOnTheFirstRun) {
  struct Case {
    const char* what;
    bool firstRun;
    bool gift;
    bool branch;
    int typeLevel;
    std::optional<AnalyticsEvent> sent;
  };
  // The level type picks the event's name: 1, 2, and any other value as with 7. The branch flag
  // picks the map parameter, and the value is the map number, 4. A gift map sends nothing, and
  // neither does a later run.
  const Case cases[] = {
      {"first run, normal", true, false, false, 1, AnalyticsEvent{"Che_Do_Trung_Binh", "Map_Thuong", 4}},
      {"first run, hard branch", true, false, true, 2, AnalyticsEvent{"Che_Do_Kho", "Map_Nhanh", 4}},
      {"first run, other level", true, false, false, 7, AnalyticsEvent{"Che_Do_Rat_Kho", "Map_Thuong", 4}},
      {"first run, gift map", true, true, false, 1, std::nullopt},
      {"later run", false, false, false, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    engine::Settings::UseMemory();
    AnalyticsQueue::Reload();
    std::filesystem::remove(AnalyticsQueue::FilePath());
    game::Data_MapExpStar::ResetStatics();
    // Has to be set before the component's first frame, because that is when the key is decided: 1
    // on a first run, otherwise -1.
    if (!c.firstRun) engine::Settings::SetInt(game::LoadSceneStart::kKeyFirstInstall, 1);
    engine::GameObject::Create("FaceBookEvent")->AddComponent<game::FaceBookEvent>();
    Frame(0.0);
    EXPECT_EQ(game::FaceBookEvent::indexLogEvent(), c.firstRun ? 1 : -1) << c.what;
    game::Data_MapExpStar::SetPlayMapGift(c.gift);
    game::Data_MapExpStar::SetMapBranch(c.branch);
    game::FaceBookEvent::LogEventPlayMap(4, c.typeLevel);
    std::vector<AnalyticsEvent> waiting = AnalyticsQueue::Waiting();
    // Nothing sends the queue in this test, so what was logged can be read straight from the
    // waiting list.
    if (c.sent) {
      ASSERT_EQ(waiting.size(), 1u) << c.what;
      EXPECT_EQ(waiting[0], *c.sent) << c.what;
    } else {
      EXPECT_TRUE(waiting.empty()) << c.what;
    }
    // A decided key stays: a restored profile's -1 is never turned back.
    game::FaceBookEvent::SetIndexLogEvent(-1);
    // A second component on the same settings would be the one to decide again, so its first frame
    // must leave the -1 alone.
    engine::GameObject::Create("FaceBookEvent")->AddComponent<game::FaceBookEvent>();
    Frame(0.0);
    EXPECT_EQ(game::FaceBookEvent::indexLogEvent(), -1);
  }
  // The loop ends with the key at -1, the value under which the map event was not sent, so it goes
  // back to 1 for this last event.
  game::FaceBookEvent::SetIndexLogEvent(1);
  game::Data_MapExpStar::SetPlayMapGift(false);
  game::FaceBookEvent::LogEventCheckBug(17);
  EXPECT_EQ(AnalyticsQueue::Waiting().back(), (AnalyticsEvent{"BugDichKhongRaQuan", "id", 17}));
}

}  // namespace
