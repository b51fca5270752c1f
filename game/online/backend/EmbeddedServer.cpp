/*
 * Runs one server per process and hands out its loopback address. Url starts it on first use or
 * after the data folder changed, RunningUrl only looks, and Stop destroys it. All the calls take
 * the same mutex, so two callers cannot start two servers at once.
 */
#include "game/online/backend/EmbeddedServer.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/SqliteStorage.h"

namespace game {

namespace {

struct Running {
  std::string dataPath;
  std::string url;
  std::unique_ptr<server::GameServer> server;
};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<Running>& Current() {
  static std::unique_ptr<Running> running;
  return running;
}

}  // namespace

std::string EmbeddedServer::Url() {
  std::lock_guard lock(Mutex());
  const std::string& dataPath = engine::Application::PersistentDataPath();
  auto& running = Current();
  if (running && running->dataPath == dataPath) return running->url;
  // The old server goes before the new one is built, so the two are never alive together; a failed
  // start then leaves none running.
  running.reset();
  auto next = std::make_unique<Running>();
  next->dataPath = dataPath;
  try {
    auto storage = std::make_shared<server::SqliteStorage>(dataPath + "/server.db");
    server::ServerConfig config;
    // Operators reach the embedded server only with a key from the game's environment.
    config.adminKey = server::GameServer::AdminKeyFromEnvironment();
    if (const char* flags = std::getenv("TD_FLAG_IMAGE_URL")) config.flagImageBase = flags;
    // The game's own score caps and league table: a score or a claim is judged by the data
    // the battle and the board use.
    std::string why;
    // Missing or unreadable rules are logged and the server still starts. Caps are read before
    // leagues, and a failure in the caps leaves the leagues unread.
    auto caps = engine::Assets::LoadText("online/TournamentScoreCaps");
    auto leagues = engine::Assets::LoadText("online/Leagues");
    if (!caps || !config.tournament.ReadCaps(*caps, &why) || !leagues || !config.tournament.ReadLeagues(*leagues, &why))
      engine::Log::Error("Embedded server: no tournament rules (" + (why.empty() ? "file missing" : why) +
                         "); tournament battles are refused");
    next->server = std::make_unique<server::GameServer>(storage, config);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Embedded server: cannot open its storage: ") + e.what());
    return "";
  }
  // Port 0 lets the system pick a free port, and the number that comes back goes into the address.
  int port = next->server->Start("127.0.0.1", 0);
  if (port < 0) {
    engine::Log::Error("Embedded server: cannot listen on a loopback port");
    return "";
  }
  next->url = "http://127.0.0.1:" + std::to_string(port);
  // Published only after listening succeeded: on the early returns next is destroyed, and the
  // following call tries again from the start.
  running = std::move(next);
  return running->url;
}

std::string EmbeddedServer::RunningUrl() {
  std::lock_guard lock(Mutex());
  auto& running = Current();
  return running && running->dataPath == engine::Application::PersistentDataPath() ? running->url : std::string();
}

void EmbeddedServer::Stop() {
  std::lock_guard lock(Mutex());
  Current().reset();
}

bool EmbeddedServer::IsRunning() {
  std::lock_guard lock(Mutex());
  return Current() != nullptr;
}

}  // namespace game
