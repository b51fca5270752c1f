// How many players one game server serves: the server runs in this process on a loopback port
// over each storage engine, and simulated players drive it through libcurl's multi interface.
// Every loop is bounded in count and in time, and only loopback is ever addressed.
//
// PostgreSQL runs come from TD_BENCH_POSTGRES (a "key=value" connection string; scripts/bench-server
// starts a throw-away server and sets it); without it they are skipped.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <libpq-fe.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/PgStorage.h"
#include "server/SqliteStorage.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

enum Engine { kSqlite = 0, kPostgres = 1 };

double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

// A fresh database seeded with `players` made-up players, and the server over it.
class Deployment {
 public:
  Deployment(Engine engine, int players, bool rateLimits) {
    if (engine == kPostgres) {
      const char* conninfo = std::getenv("TD_BENCH_POSTGRES");
      if (!conninfo || !*conninfo) {
        why_ = "TD_BENCH_POSTGRES is not set (scripts/bench-server starts a PostgreSQL server)";
        return;
      }
      schema_ = "bench_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++);
      base_ = conninfo;
      if (!Exec(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_)) return;
      storage_ = std::make_shared<server::PgStorage>(base_ + " options='-c search_path=" + schema_ + "'", 32);
    } else {
      dir_ = std::filesystem::temp_directory_path() /
             ("td_bench_server_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
      storage_ = std::make_shared<server::SqliteStorage>((dir_ / "server.db").string());
    }
    storage_->SeedLeaderboard("Tournament", 0, players, 11);
    server::ServerConfig config;
    config.seasonSeconds = 0;  // no roll in the middle of a run
    // One map whose battles may score anything at any pace: the load, not the caps, is measured.
    config.tournament.maps[1] = {1'000'000, 0};
    config.threads = 64;
    if (!rateLimits) {
      // Players without pauses ask far more than the per-player limit allows.
      config.ratePerSecond = 1e9;
      config.rateBurst = 1e9;
    }
    server_ = std::make_unique<server::GameServer>(storage_, config);
    port_ = server_->Start("127.0.0.1", 0);
    if (port_ < 0) why_ = "the server could not listen";
  }
  ~Deployment() {
    server_.reset();
    storage_.reset();
    if (!schema_.empty()) Exec(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  bool Ok() const { return why_.empty() && storage_ && port_ > 0; }
  const std::string& Why() const { return why_; }
  int Port() const { return port_; }
  server::Storage& Storage() { return *storage_; }

 private:
  bool Exec(const std::string& conninfo, const std::string& sql) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
      PGresult* r = PQexec(c, ("SET client_min_messages = warning; " + sql).c_str());
      ok = PQresultStatus(r) == PGRES_COMMAND_OK;
      if (!ok) why_ = std::string("postgres: ") + PQresultErrorMessage(r);
      PQclear(r);
    } else {
      why_ = std::string("postgres: ") + PQerrorMessage(c);
    }
    PQfinish(c);
    return ok;
  }

  static inline int counter_ = 0;
  std::string why_;
  std::string base_;
  std::string schema_;
  std::filesystem::path dir_;
  std::shared_ptr<server::Storage> storage_;
  std::unique_ptr<server::GameServer> server_;
  int port_ = -1;
};

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

struct LoadResult {
  int64_t offered = 0;  // requests sent inside the run
  double nominal = 0;   // what the players would ask of a server that answers at once
  int64_t served = 0;   // answered 200
  int64_t failed = 0;   // anything else: an error status, a refused or timed-out connection
  double seconds = 0;
  std::vector<double> latencyMs;
};

struct LoadShape {
  int players;
  double seconds;
  double meanPause;  // 0: back to back
  bool keepAlive;
};

// One simulated player: logs in by device, then in turn posts a score, reads the top 50 and
// reads its own entry.
struct Player {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string token;
  std::string battleId;  // the tournament battle its next score belongs to
  std::string body;
  std::string answer;
  int step = -1;  // -1: login
  double due = 0;
  bool inFlight = false;
};

LoadResult Drive(int port, const LoadShape& shape, uint32_t seed) {
  RaiseOpenFileLimit();
  LoadResult result;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> pause(0.5 * shape.meanPause, 1.5 * shape.meanPause);
  std::uniform_real_distribution<double> start(0.0, shape.meanPause > 0 ? 1.0 : 0.05);
  std::uniform_int_distribution<int> score(0, 1'000'000);
  std::string base = "http://127.0.0.1:" + std::to_string(port);

  CURLM* multi = curl_multi_init();
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(shape.players + 16));
  std::vector<Player> players(static_cast<size_t>(shape.players));
  const double t0 = Seconds(Clock::now());
  const double end = t0 + shape.seconds;
  const double hardStop = end + 10.0;  // answers still out by then count as failed
  using Due = std::pair<double, size_t>;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> queue;
  for (size_t i = 0; i < players.size(); ++i) {
    Player& p = players[i];
    p.easy = curl_easy_init();
    curl_easy_setopt(p.easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(p.easy, CURLOPT_WRITEDATA, &p.answer);
    curl_easy_setopt(p.easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(i));
    curl_easy_setopt(p.easy, CURLOPT_TIMEOUT_MS, 10'000L);
    curl_easy_setopt(p.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(p.easy, CURLOPT_FORBID_REUSE, shape.keepAlive ? 0L : 1L);
    p.due = t0 + start(random);
    queue.emplace(p.due, i);
  }

  auto send = [&](size_t i, double now) {
    Player& p = players[i];
    p.answer.clear();
    std::string path;
    if (p.step < 0) {
      path = "/api/login/device";
      p.body = json{{"deviceId", "bench-" + std::to_string(seed) + "-" + std::to_string(i)}}.dump();
    } else if (p.step % 4 == 0) {
      path = "/api/tournament/start";
      p.body = json{{"map", 1}}.dump();
    } else if (p.step % 4 == 1) {
      path = "/api/statistics/update";
      p.body =
          json{{"statistics", {{{"name", "Tournament"}, {"value", score(random)}}}}, {"battleId", p.battleId}}.dump();
    } else if (p.step % 4 == 2) {
      path = "/api/leaderboard";
      p.body = json{{"name", "Tournament"}, {"start", 0}, {"max", 50}}.dump();
    } else {
      path = "/api/leaderboard/around";
      p.body = json{{"name", "Tournament"}, {"max", 1}}.dump();
    }
    curl_slist_free_all(p.headers);
    p.headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!p.token.empty()) p.headers = curl_slist_append(p.headers, ("Authorization: Bearer " + p.token).c_str());
    curl_easy_setopt(p.easy, CURLOPT_URL, (base + path).c_str());
    curl_easy_setopt(p.easy, CURLOPT_HTTPHEADER, p.headers);
    curl_easy_setopt(p.easy, CURLOPT_POSTFIELDS, p.body.c_str());
    p.inFlight = true;
    (void)now;
    curl_multi_add_handle(multi, p.easy);
  };

  // Bounded: one turn per millisecond at most (plus wake-ups) until the hard stop.
  for (int64_t turn = 0; turn < 10'000'000; ++turn) {
    double now = Seconds(Clock::now());
    if (now >= hardStop) break;
    while (!queue.empty() && queue.top().first <= now) {
      size_t i = queue.top().second;
      queue.pop();
      if (players[i].due >= end) continue;  // the run is over for this player
      ++result.offered;
      send(i, now);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      size_t i = reinterpret_cast<size_t>(priv);
      Player& p = players[i];
      long status = 0;
      curl_easy_getinfo(p.easy, CURLINFO_RESPONSE_CODE, &status);
      double done = Seconds(Clock::now());
      bool ok = msg->data.result == CURLE_OK && status == 200;
      curl_multi_remove_handle(multi, p.easy);
      p.inFlight = false;
      if (ok) {
        ++result.served;
        // From the time the request was due, so a late send counts against the server.
        result.latencyMs.push_back((done - p.due) * 1000.0);
        if (p.step < 0) {
          json login = json::parse(p.answer, nullptr, false);
          p.token = login.is_object() ? login.value("sessionTicket", "") : "";
        } else if (p.step % 4 == 0) {
          json battle = json::parse(p.answer, nullptr, false);
          p.battleId = battle.is_object() ? battle.value("battleId", "") : "";
        }
      } else {
        ++result.failed;
      }
      if (p.step < 0 && p.token.empty()) continue;  // a player whose login failed stops
      ++p.step;
      double next = shape.meanPause > 0 ? p.due + pause(random) : done;
      p.due = std::max(next, done);
      if (p.due < end) queue.emplace(p.due, i);
    }
    if (now >= end && running == 0) break;
    double wait = queue.empty() ? 0.01 : std::clamp(queue.top().first - now, 0.0, 0.01);
    curl_multi_poll(multi, nullptr, 0, std::max(1, static_cast<int>(wait * 1000)), nullptr);
  }
  for (auto& p : players) {
    if (p.inFlight) {
      ++result.failed;
      curl_multi_remove_handle(multi, p.easy);
    }
    curl_easy_cleanup(p.easy);
    curl_slist_free_all(p.headers);
  }
  curl_multi_cleanup(multi);
  result.seconds = Seconds(Clock::now()) - t0;
  if (shape.meanPause > 0) result.nominal = shape.players * (1.0 + shape.seconds / shape.meanPause);
  return result;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  size_t k = static_cast<size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

void Report(benchmark::State& state, const LoadResult& r) {
  state.counters["requests_per_s"] = static_cast<double>(r.served) / std::max(r.seconds, 1e-9);
  state.counters["p50_ms"] = Percentile(r.latencyMs, 0.50);
  state.counters["p99_ms"] = Percentile(r.latencyMs, 0.99);
  state.counters["failed"] = static_cast<double>(r.failed);
  if (r.nominal > 0) state.counters["served_pct"] = 100.0 * static_cast<double>(r.served) / r.nominal;
}

// 1,000 players at once, about one request a second each, for 30 s.
void BM_SteadyLoad(benchmark::State& state) {
  Deployment d(static_cast<Engine>(state.range(0)), 100'000, true);
  if (!d.Ok()) {
    state.SkipWithError(d.Why().c_str());
    return;
  }
  for (auto _ : state) {
    LoadResult r = Drive(d.Port(), LoadShape{1000, 30.0, 1.0, false}, 1);
    state.SetIterationTime(r.seconds);
    Report(state, r);
  }
}

// 64 players without pauses, on kept-alive connections, for 10 s.
void BM_Saturation(benchmark::State& state) {
  Deployment d(static_cast<Engine>(state.range(0)), 100'000, false);
  if (!d.Ok()) {
    state.SkipWithError(d.Why().c_str());
    return;
  }
  for (auto _ : state) {
    LoadResult r = Drive(d.Port(), LoadShape{64, 10.0, 0.0, true}, 2);
    state.SetIterationTime(r.seconds);
    Report(state, r);
  }
}

// The storage's own reads as the board grows: the top 50, and the position of a player in the
// middle of the board (the count of the entries above theirs).
void BM_Growth(benchmark::State& state, bool top) {
  int players = static_cast<int>(state.range(1));
  Deployment d(static_cast<Engine>(state.range(0)), players, true);
  if (!d.Ok()) {
    state.SkipWithError(d.Why().c_str());
    return;
  }
  auto board = d.Storage().Leaderboard("Tournament", 0, players / 2, 1, nullptr);
  if (board.empty()) {
    state.SkipWithError("the seeded board is empty");
    return;
  }
  std::string middle = board[0].playerId;
  for (auto _ : state) {
    if (top) {
      benchmark::DoNotOptimize(d.Storage().Leaderboard("Tournament", 0, 0, 50, nullptr));
    } else {
      benchmark::DoNotOptimize(d.Storage().LeaderboardEntry("Tournament", 0, middle));
    }
  }
}

void BM_Top50(benchmark::State& state) { BM_Growth(state, true); }
void BM_PositionOfTheMiddlePlayer(benchmark::State& state) { BM_Growth(state, false); }

void EngineArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"postgres"});
  b->Arg(kSqlite)->Arg(kPostgres);
}
void GrowthArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"postgres", "players"});
  for (int engine : {kSqlite, kPostgres}) {
    for (int players : {1'000, 100'000, 1'000'000}) b->Args({engine, players});
  }
}

}  // namespace

BENCHMARK(BM_SteadyLoad)->Apply(EngineArgs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Saturation)->Apply(EngineArgs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Top50)->Apply(GrowthArgs)->MinTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionOfTheMiddlePlayer)->Apply(GrowthArgs)->MinTime(0.5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  curl_global_cleanup();
  return 0;
}
