#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/TournamentRules.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Storage;
class RateLimiter;

struct ServerConfig {
  // A "Tournament" season; at its end every player's best raises "HallOfFame".
  int64_t seasonSeconds = 7 * 86400;
  int64_t sessionSeconds = 24 * 3600;
  size_t maxBodyBytes = (1u << 20) + (64u << 10);
  size_t maxValueBytes = 1u << 20;  // one stored value, a backup included
  size_t maxKeyBytes = 64;
  size_t maxFieldBytes = 256;  // names, ids, codes, addresses
  size_t maxKeysPerWrite = 16;
  // Player-data keys that hold one whole record in the compressed form: a write of one that
  // is not whole is refused and the stored one kept.
  std::vector<std::string> wholeRecordKeys{"UserBackUp"};
  // The longest text such a record may inflate to.
  size_t maxRecordTextBytes = 8u << 20;
  int maxJsonDepth = 16;
  int maxLeaderboardRows = 100;
  int64_t maxScore = 100'000'000;
  // Per player and per device: a burst, refilled at a steady rate.
  double ratePerSecond = 10.0;
  double rateBurst = 60.0;
  int passwordIterations = 100'000;
  // Request threads; 0 keeps the HTTP library's own count (one per core less one, at least 8).
  // An open keep-alive connection holds its thread until it goes idle for a second.
  int threads = 0;
  // Analytics batches and error reports.
  size_t maxEventBatchBytes = 64u << 10;
  size_t maxEventsPerBatch = 100;
  // The HTTP library refuses form posts over 8 KiB itself.
  size_t maxReportBytes = 8u << 10;
  size_t maxReportTextBytes = 6000;
  // Where the flag pictures come from ("<base><country>/flat/64.png"); empty serves none.
  std::string flagImageBase;
  // The tournament's score caps per map and its league table; a map without a cap opens no
  // battle.
  TournamentRules tournament;
  // Admin requests need this key in "X-Admin-Key"; empty turns them off.
  std::string adminKey;
  // Unix seconds; the system clock unless a test sets one.
  std::function<int64_t()> now;
};

// The game's HTTP/JSON server over one storage. Its own threads serve requests; Stop (or the
// destructor) ends them. Shares nothing with its caller but the storage it was given.
class GameServer {
 public:
  GameServer(std::shared_ptr<Storage> storage, ServerConfig config);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds and starts serving; port 0 picks a free one. The bound port, or -1 on failure.
  int Start(const std::string& host, int port);
  void Stop();
  int Port() const { return port_; }
  bool IsRunning() const { return thread_.joinable(); }

  // Reads the admin key from the environment ("TD_ADMIN_KEY").
  static std::string AdminKeyFromEnvironment();

 private:
  void Route();
  // The game's web pages and forms: version, store and community pages, analytics, reports.
  void RouteWeb();
  int64_t Now() const;

  std::shared_ptr<Storage> storage_;
  ServerConfig config_;
  std::unique_ptr<httplib::Server> http_;
  std::unique_ptr<RateLimiter> limiter_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace server
