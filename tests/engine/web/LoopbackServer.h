#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/web/Web.h"

// A cpp-httplib server on 127.0.0.1 at a port the system picks, stopped when it goes.
// Its handlers run on the server's threads and must not touch the engine.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Loopback traffic must never be sent to a proxy from the environment.
    for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      unsetenv(v);
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Start() {
    // One request per connection, so stopping never waits for an idle kept-alive one.
    server.set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server.listen_after_bind(); });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server.is_running();
  }
  void Stop() {
    release = true;
    if (thread_.joinable()) {
      server.stop();
      thread_.join();
    }
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server;
  // Lets slow handlers finish early.
  std::atomic<bool> release{false};

 private:
  int port_ = 0;
  std::thread thread_;
};

// Polls the web client until the condition holds or the wall-clock limit passes.
inline bool PollUntil(const std::function<bool()>& done, double seconds = 5.0) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine::Web::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
