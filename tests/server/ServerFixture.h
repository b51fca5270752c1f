#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/GameServer.h"
#include "server/SqliteStorage.h"

namespace servertest {

using nlohmann::json;

struct Answer {
  int status = 0;
  json body;
};

// A real server on a loopback port over a fresh SQLite file, with a clock the test moves.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("td_server_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    config_.now = [this] { return now_.load(); };
    config_.adminKey = "test-admin-key";
    config_.passwordIterations = 1000;
    Configure(config_);
    Restart();
  }
  void TearDown() override {
    server_.reset();
    storage_.reset();
    std::filesystem::remove_all(dir_);
  }
  virtual void Configure(server::ServerConfig&) {}

  void Restart() {
    server_.reset();
    storage_ = std::make_shared<server::SqliteStorage>(DbPath());
    server_ = std::make_unique<server::GameServer>(storage_, config_);
    port_ = server_->Start("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
  }
  std::string DbPath() const { return (dir_ / "server.db").string(); }

  Answer Post(const std::string& path, const json& body, const std::string& token = "",
              const std::string& adminKey = "") {
    return PostRaw(path, body.dump(), token, adminKey);
  }
  Answer PostRaw(const std::string& path, const std::string& body, const std::string& token = "",
                 const std::string& adminKey = "") {
    httplib::Client client("127.0.0.1", port_);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    if (!adminKey.empty()) headers.emplace("X-Admin-Key", adminKey);
    auto res = client.Post(path, headers, body, "application/json");
    Answer a;
    if (!res) return a;
    a.status = res->status;
    a.body = json::parse(res->body, nullptr, false);
    return a;
  }
  Answer Admin(const std::string& path, const json& body) { return Post(path, body, "", config_.adminKey); }

  // A device login's session token.
  std::string Login(const std::string& device, std::string* playerId = nullptr) {
    Answer a = Post("/api/login/device", {{"deviceId", device}});
    EXPECT_EQ(a.status, 200) << a.body.dump();
    if (playerId) *playerId = a.body.value("playerId", "");
    return a.body.value("sessionTicket", "");
  }

  static inline int counter_ = 0;
  std::filesystem::path dir_;
  server::ServerConfig config_;
  std::atomic<int64_t> now_{1'767'225'600};  // 2026-01-01 00:00:00 UTC, a Thursday
  std::shared_ptr<server::SqliteStorage> storage_;
  std::unique_ptr<server::GameServer> server_;
  int port_ = 0;
};

}  // namespace servertest
