/*
 * Checks that web answers reach game objects when only the engine's frame loop drives the client.
 * Fetcher starts requests from a routine or with a callback, while WebRoutineTest serves "/hi"
 * from a loopback server and steps frames until a condition holds.
 */
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/web/Web.h"

using namespace engine;

namespace {

class Fetcher : public Behaviour {
 public:
  std::string text;
  int64_t finishedAt = -1;
  int callbacks = 0;

  // The URL is taken by value: the routine outlives the call that starts it, and a reference to
  // the temporary from Url would dangle once that call is over.
  Routine Fetch(std::string url) {
    auto request = Web::Get(url, {2.0f, {}});
    co_await WaitFor(request);
    text = std::string(request->Text());
    finishedAt = Time::FrameCount();
  }

  void FetchWithCallback(const std::string& url) {
    // The callback holds a bare this, so the ObjectRef is what keeps it from running after this
    // object is destroyed.
    Web::Get(url, {}, ObjectRef(this), [this](const WebRequest& r) {
      ++callbacks;
      text = std::string(r.Text());
    });
  }
};

class WebRoutineTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    server_.server.Get("/hi",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    // Pending requests go first, while the server and the world they refer to still exist.
    Web::CancelAll();
    server_.Stop();
    TestWorld::TearDown();
  }
  // Steps frames (the engine polls the web client itself) until done, within a wall-clock limit.
  bool FramesUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  LoopbackServer server_;
};

TEST_F(WebRoutineTest, RoutineAwaitsAnAnswerPolledByTheFrameLoop) {
  auto* f = GameObject::Create("f")->AddComponent<Fetcher>();
  f->StartRoutine(f->Fetch(server_.Url("/hi")));
  ASSERT_TRUE(FramesUntil([&] { return f->finishedAt >= 0; }));
  EXPECT_EQ(f->text, "hi");
  EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebRoutineTest, AnswerForADestroyedOwnerIsDropped) {
  // A fresh engine per test: the poller must be registered again on this one.
  auto* kept = GameObject::Create("kept")->AddComponent<Fetcher>();
  auto* gone = GameObject::Create("gone")->AddComponent<Fetcher>();
  kept->FetchWithCallback(server_.Url("/hi"));
  gone->FetchWithCallback(server_.Url("/hi"));
  Engine::Destroy(gone->gameObject);
  Frame();  // the object's memory goes at the end of this frame
  // Waiting for no pending requests as well makes sure that the answer for gone has been handled
  // too, not just the one for kept.
  ASSERT_TRUE(FramesUntil([&] { return kept->callbacks > 0 && Web::PendingCount() == 0; }));
  EXPECT_EQ(kept->callbacks, 1);
  EXPECT_EQ(kept->text, "hi");
}

}  // namespace
