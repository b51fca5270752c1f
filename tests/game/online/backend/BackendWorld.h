/*
 * Gives backend tests a throwaway install: a temporary data folder, a real server over it, and a
 * manager whose requests are driven by stepping frames. A test usually calls Manager, then LogIn,
 * and waits with Until or Settle; RestartGame starts another run over the same stored settings.
 * FaultProxy stands between client and server once the ServerUrl setting holds its address, and
 * its mode picks what happens to a request.
 */
#pragma once

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameWorld.h"
#include "LoopbackOnly.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"

// A fresh data folder with the embedded server behind it, the backend connection on an
// object, and the error lines of the platform log.
class BackendWorld : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    UseLoopbackOnly();
    setenv("TD_ADMIN_KEY", kAdminKey, 1);
    oldDataPath_ = engine::Application::PersistentDataPath();
    // Process id plus counter keeps parallel test processes and successive tests apart: process
    // 4711 gets td_backend_4711_0, then td_backend_4711_1.
    dir_ = std::filesystem::temp_directory_path() /
           ("td_backend_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_.string());
    // Stopped after the folder has changed, so the next server to start opens its files in the new
    // one.
    game::EmbeddedServer::Stop();
    ResetRun();
    listener_ = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    // The listener holds this fixture, so it goes first; the server is stopped before its folder
    // is deleted.
    engine::Log::RemoveListener(listener_);
    engine::Web::CancelAll();
    GameWorld::TearDown();
    game::EmbeddedServer::Stop();
    ResetRun();
    game::MyPlayFabManager::requestTimeoutSeconds = 10.0f;
    engine::Application::SetPersistentDataPath(oldDataPath_);
    std::filesystem::remove_all(dir_);
    unsetenv("TD_ADMIN_KEY");
  }

  // What a new run of the game starts with.
  static void ResetRun() {
    // These are static and outlive the engine, so a new run has to clear them by hand.
    game::MyPlayFabManager::IsLoggedOnPlayFab = false;
    game::MyPlayFabManager::PlayFabUserId.clear();
    game::MyPlayFabManager::tournamentBattleId.clear();
  }

  // A new run on the same install: a new engine with the stored settings kept.
  void RestartGame() {
    engine::Web::CancelAll();
    // Destroyed before the new engine is built, so two never exist together. Manager pointers from
    // before this call must be fetched again.
    engine_.reset();
    ResetRun();
    engine_ = std::make_unique<engine::Engine>();
  }

  game::MyPlayFabManager* Manager(bool autoLogin = true) {
    auto* m = engine::GameObject::Create("MyPlayFabManager")->AddComponent<game::MyPlayFabManager>();
    // Set before the first frame, so the manager's start already sees it.
    m->isAutoLoginDevice = autoLogin;
    Frame(0.0);
    return m;
  }

  // Frames of no game time until the condition holds (real time bounded).
  bool Until(const std::function<bool()>& done, double seconds = 8.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Until every request has been answered.
  bool Settle() {
    // The extra frame lets work left by the last answers run; a request started in that frame is
    // not waited for.
    return Until([] { return engine::Web::PendingCount() == 0; }) && (Frame(0.0), true);
  }

  bool LogIn(game::MyPlayFabManager* m) {
    bool ok = false;
    // Not forced, so on a player already logged in the callback never comes and the wait runs out
    // with false.
    m->LogOnPlayFabDevice([&] { ok = true; }, nullptr, false);
    return Until([&] { return ok; }) && Settle();
  }

  // An operator request to the embedded server.
  int Admin(const std::string& path, const nlohmann::json& body) {
    std::string url = game::EmbeddedServer::Url();
    httplib::Client client(url);
    auto res = client.Post(path, httplib::Headers{{"X-Admin-Key", kAdminKey}}, body.dump(), "application/json");
    // 0 means no answer arrived at all.
    return res ? res->status : 0;
  }

  static constexpr const char* kAdminKey = "backend-test-admin";
  static inline int counter_ = 0;
  std::filesystem::path dir_;
  std::string oldDataPath_;
  int listener_ = 0;
  std::vector<std::string> errors;
};

// The real server behind a switch: passes requests on, or stops, slows down, errs, garbles
// or goes silent.
class FaultProxy {
 public:
  // Stop acts only through Url, so ServerUrl must be set again when entering or leaving it; the
  // other modes take effect on the next request.
  enum class Mode { Pass, Stop, Slow, Err, Garble, Silent };

  explicit FaultProxy(std::string target) : target_(std::move(target)) {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      Mode mode = this->mode;
      if (mode == Mode::Silent) {
        // Holds the request for at most 300 x 10 ms = 3 s, or until the destructor sets released_.
        for (int i = 0; i < 300 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
      }
      if (mode == Mode::Err) {
        res.status = 500;
        res.set_content(R"({"error":"Internal","message":"the server failed"})", "application/json");
        return;
      }
      if (mode == Mode::Garble) {
        res.set_content("<html>\x01\xff garbled", "text/html");
        return;
      }
      if (mode == Mode::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      httplib::Client client(target_);
      httplib::Headers headers;
      if (req.has_header("Authorization")) headers.emplace("Authorization", req.get_header_value("Authorization"));
      auto answer = req.method == "GET" ? client.Get(req.path, headers)
                                        : client.Post(req.path, headers, req.body, "application/json");
      if (!answer) {
        res.status = 502;
        return;
      }
      res.status = answer->status;
      res.set_content(answer->body, "application/json");
    };
    server_.Get(R"(/.*)", handle);
    server_.Post(R"(/.*)", handle);
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts means port_ is known when the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FaultProxy() {
    // Set first, so a silent request lets go at once and the join does not wait for it.
    released_ = true;
    server_.stop();
    thread_.join();
  }
  // A stopped server: the address refuses connections.
  std::string Url() const {
    return mode == Mode::Stop ? "http://127.0.0.1:1" : "http://127.0.0.1:" + std::to_string(port_);
  }

  std::atomic<Mode> mode{Mode::Pass};

 private:
  std::string target_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> released_{false};
};
