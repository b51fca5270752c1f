/*
 * Gives the ad tests a local HTTP server with scripted answers and a fixture that builds the ad
 * component inside a game world. A test fills the answer strings, stores the server's address with
 * UseServer, creates the component with MakeAds and steps frames until a flag or callback shows
 * the outcome. Frames move game time, but web answers need real time, so the stepping helpers
 * sleep a little while a request is pending. The address has to be stored before the first frames
 * run, since the set-up fetches from it then.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameWorld.h"
#include "LoopbackOnly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_Ads.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/backend/MyPlayFabManager.h"

// A stand-in game server for the ad settings: what each route answers is set by the test.
class SettingsServer {
 public:
  SettingsServer() {
    server_.Get("/api/remote-settings",
                [this](const httplib::Request&, httplib::Response& res) { Answer(engineAnswer, engineDelayMs, res); });
    server_.Get("/api/remote-config",
                [this](const httplib::Request&, httplib::Response& res) { Answer(configAnswer, 0, res); });
    // The system picks a free port, so several servers can exist side by side. Binding here, ahead
    // of the thread, means port_ is known before Url can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Listening blocks, hence the thread. The wait that follows keeps a test from sending a
    // request, or the destructor from calling stop, before the server is up.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SettingsServer() {
    // stop makes listen_after_bind return; without it the join would never end.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // {"values": {"APIInfo": text}}
  static std::string Values(const std::string& apiInfo) {
    nlohmann::json j = {{"values", {{"APIInfo", apiInfo}}}};
    return j.dump();
  }

  // Handler threads read these strings without a lock, so set them before the first request goes
  // out.
  std::string engineAnswer = R"({"values":{}})";
  std::string configAnswer = R"({"values":{}})";
  std::atomic<int> engineDelayMs{0};

 private:
  void Answer(const std::string& body, int delayMs, httplib::Response& res) {
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    res.set_content(body, "application/json");
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// The ad layer as the game creates it, over the built-in settings unless a test gives others.
class AdsWorld : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    UseLoopbackOnly();
    // Both flags are static and outlive a test, so they are cleared at each end.
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
    listener_ = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogKind kind) {
      (void)kind;
      lines.push_back(message);
    });
  }
  void TearDown() override {
    // The listener captures this, so it has to go before the fixture does.
    engine::Log::RemoveListener(listener_);
    engine::Web::CancelAll();
    GameWorld::TearDown();
    game::HouseAds::ResetForNewRun();
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
  }
  // A new run of the game on the same install.
  void RestartEngine() {
    engine::Web::CancelAll();
    // The old engine is destroyed before the new one is built. Assigning the new one directly
    // would have both alive for a moment.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    ads = nullptr;
  }
  game::Advertisements* MakeAds(bool testFill = true) {
    ads = engine::GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
    // With the test fill on, the house network has something to show even when no other games are
    // known.
    ads->isVideoReady = testFill;
    return ads;
  }
  // Frames of game time that also give the web client real time to answer.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (engine::Web::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The condition is tested before each frame and once more after the last, so one met by the
  // final frame still counts.
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Run(1);
    }
    return done();
  }
  // Real seconds of the house video's countdown, stepped as frames.
  void Seconds(float s) { Run(static_cast<int>(s * 49.0f) + 2); }
  int Count(const std::string& line) const {
    int n = 0;
    // A substring match, and a log line adds at most 1 however often the text occurs in it.
    for (const auto& l : lines) n += l.find(line) != std::string::npos;
    return n;
  }
  std::vector<game::SupportedAdvertisers> Networks() const {
    std::vector<game::SupportedAdvertisers> out;
    for (const auto& a : ads->allAdvertisers) out.push_back(a.typeAds);
    return out;
  }
  // Only these networks, in this order, all on the house network.
  static std::string SettingsOf(std::vector<int> advertisers, float interval = 30.0f) {
    // Made as an array explicitly, so an empty list is written as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    for (int a : advertisers) {
      // The ids carry the advertiser's number: 1 gives app1, b1, i1 and r1, which shows whose
      // entry was read.
      const std::string id = std::to_string(a);
      nlohmann::json platform = {{"platform", 0},
                                 {"enabled", true},
                                 {"appId", "app" + id},
                                 {"idBanner", "b" + id},
                                 {"idInterstitial", "i" + id},
                                 {"idRewarded", "r" + id}};
      nlohmann::json entry = {{"advertiser", a}, {"useSDK", true}};
      entry["platformSettings"] = nlohmann::json::array({platform});
      list.push_back(entry);
    }
    return nlohmann::json{{"lastTimeShowInterstitial", interval}, {"advertiserSettings", list}}.dump();
  }
  void UseServer(const SettingsServer& s) {
    engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl, s.Url());
  }

  game::Advertisements* ads = nullptr;
  std::vector<std::string> lines;
  int listener_ = 0;
};
