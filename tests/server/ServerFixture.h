/*
 * Supplies the base classes and helpers the server tests share. EngineTest gives each test an
 * empty database, a SQLite file in a temporary directory or a PostgreSQL schema, and removes it
 * afterwards. ServerTest builds on it: it sets the configuration and a movable clock, opens the
 * storage, starts a real server on a free port, and offers helpers that send JSON requests and log
 * players in. Tests without a usable PostgreSQL server are skipped, so every derived SetUp must
 * stop when the base has skipped.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/PgStorage.h"
#include "server/SqliteStorage.h"

namespace servertest {

using nlohmann::json;

// What one request came back with. Status 0 means that no HTTP answer arrived at all.
struct Answer {
  int status = 0;
  json body;
};

enum class Engine { Sqlite, Postgres };

// A record in the client's compressed text form: Base64 of the text's length (4 bytes, low
// first) and its gzip stream.
inline std::string CompressedRecord(const std::string& text) {
  std::vector<unsigned char> block;
  const uint32_t n = static_cast<uint32_t>(text.size());
  // Lowest byte first: a length of 300 (0x012C) is stored as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<unsigned char>(n >> (8 * i)));
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the largest possible output for this input, so the single deflate call
  // below can finish without a loop that grows the buffer.
  std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  // avail_out now holds the unused room, so the difference is the length of the stream.
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  block.insert(block.end(), out.begin(), out.end());
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string b64;
  // Three bytes become four digits of six bits each. A last group of one byte gives two digits and
  // "==", one of two bytes gives three digits and "=".
  for (size_t i = 0; i < block.size(); i += 3) {
    uint32_t v = static_cast<uint32_t>(block[i]) << 16;
    if (i + 1 < block.size()) v |= static_cast<uint32_t>(block[i + 1]) << 8;
    if (i + 2 < block.size()) v |= block[i + 2];
    b64 += digits[(v >> 18) & 63];
    b64 += digits[(v >> 12) & 63];
    b64 += i + 1 < block.size() ? digits[(v >> 6) & 63] : '=';
    b64 += i + 2 < block.size() ? digits[v & 63] : '=';
  }
  return b64;
}

// Becomes the last part of the test's name, as in Engines/MailTest.../Sqlite. googletest accepts
// only letters, digits and underscores there.
inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// The PostgreSQL server the tests use: TD_TEST_POSTGRES (a "key=value" connection string), else
// the one scripts/postgres started (TD_TEST_POSTGRES_DIR, by default this build's). Empty, with
// the reason, when there is none.
inline std::string PostgresConninfo(std::string& whyNot) {
  // A variable that is set but empty counts as unset, here and for the directory below.
  if (const char* direct = std::getenv("TD_TEST_POSTGRES"); direct && *direct) return direct;
  const char* dir = std::getenv("TD_TEST_POSTGRES_DIR");
  if (!dir || !*dir) dir = TD_TEST_POSTGRES_DIR_DEFAULT;  // the one this build's ctest starts
  std::ifstream skipped(std::string(dir) + "/skipped");
  // A recorded reason for skipping wins over a connection string in the same directory. An empty
  // file is ignored and the search goes on.
  if (skipped && std::getline(skipped, whyNot) && !whyNot.empty()) return "";
  std::ifstream conninfo(std::string(dir) + "/conninfo");
  std::string line;
  if (!conninfo || !std::getline(conninfo, line) || line.empty()) {
    whyNot = "no PostgreSQL test server is running (ctest starts one; scripts/postgres start " + std::string(dir) +
             " does by hand)";
    return "";
  }
  return line;
}

// One database per test on either engine: a fresh SQLite file, or a fresh schema on the
// PostgreSQL test server.
class EngineTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    // The process id keeps parallel test programs apart, the counter keeps tests within one
    // program apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("td_server_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    // Process ids are reused, so an earlier run may have left a directory of the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (GetParam() == Engine::Postgres) {
      std::string whyNot;
      std::string base = PostgresConninfo(whyNot);
      // Leaves only this SetUp. googletest still calls TearDown after a skip, which is why schema_
      // is set later, once there is a server to drop it from.
      if (base.empty()) GTEST_SKIP() << "PostgreSQL tests skipped: " << whyNot;
      base_ = base;
      // Takes a second number from the same counter, so the schema's number differs from the
      // directory's.
      schema_ = "t" + std::to_string(::getpid()) + "_" + std::to_string(counter_++);
      ExecPostgres(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_);
    }
  }
  void TearDown() override {
    // Empty for SQLite and for skipped tests, where there is no schema to drop.
    if (!schema_.empty()) ExecPostgres(base_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    std::filesystem::remove_all(dir_);
  }

  bool IsPostgres() const { return GetParam() == Engine::Postgres; }
  std::string DbPath() const { return (dir_ / "server.db").string(); }
  // What `tdserver --db` takes for this test's database.
  std::string DbAddress() const {
    // The search_path option makes unqualified table names resolve in this test's schema on every
    // connection. It is appended as one more key=value pair, so the base string must be of that
    // form and not a URI.
    return IsPostgres() ? base_ + " options='-c search_path=" + schema_ + "'" : DbPath();
  }
  std::shared_ptr<server::Storage> OpenStorage(int schemaVersion = -1) const {
    if (IsPostgres()) return std::make_shared<server::PgStorage>(DbAddress(), 8, schemaVersion);
    return std::make_shared<server::SqliteStorage>(DbPath(), schemaVersion);
  }
  int LatestSchemaVersion() const {
    return IsPostgres() ? server::PgStorage::LatestSchemaVersion() : server::SqliteStorage::LatestSchemaVersion();
  }
  // Raw SQL on this test's database, behind the storage's back.
  void ExecRaw(const std::string& sql) const {
    if (IsPostgres()) {
      ExecPostgres(DbAddress(), sql);
      return;
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &raw), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text. The pointer is null when the statement
    // succeeded.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }
  // Every byte the database keeps, as text: the file and its log, or every row of the schema.
  std::string StoredText() const {
    if (!IsPostgres()) {
      std::string raw;
      // In write-ahead mode, committed pages can sit in the "-wal" file before they reach the main
      // one. A file that does not exist adds nothing.
      for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(DbPath() + suffix, std::ios::binary);
        raw += std::string(std::istreambuf_iterator<char>(in), {});
      }
      return raw;
    }
    std::string out;
    PGconn* c = PQconnectdb(DbAddress().c_str());
    PGresult* tables = PQexec(c, "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()");
    for (int i = 0; i < PQntuples(tables); ++i) {
      std::string table = PQgetvalue(tables, i, 0);
      // Casting the whole row to text puts all its columns in one string, whatever their types.
      PGresult* rows = PQexec(c, ("SELECT t::text FROM " + table + " t").c_str());
      for (int r = 0; r < PQntuples(rows); ++r) out += std::string(PQgetvalue(rows, r, 0)) + "\n";
      PQclear(rows);
    }
    PQclear(tables);
    PQfinish(c);
    return out;
  }

  static void ExecPostgres(const std::string& conninfo, const std::string& sql) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    // Hides the notice that DROP ... IF EXISTS gives when there is nothing to drop. PQexec runs
    // all the statements and returns the result of the last one, or of the one that failed.
    PGresult* r = PQexec(c, ("SET client_min_messages = warning; " + sql).c_str());
    ExecStatusType status = PQresultStatus(r);
    // The message belongs to the result, so it is copied before PQclear.
    std::string message = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    ASSERT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) << message;
  }

  static inline std::atomic<int> counter_{0};
  std::filesystem::path dir_;
  std::string base_;
  std::string schema_;
};

// A real server on a loopback port over a fresh database, with a clock the test moves.
class ServerTest : public EngineTest {
 protected:
  // The configuration must be complete before Restart, which builds the server from it.
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    // Reads now_ on every call, so a test can move time while the server runs.
    config_.now = [this] { return now_.load(); };
    config_.adminKey = "test-admin-key";
    config_.passwordIterations = 1000;
    // Map 1's battles may score to the top cap at any pace; a test of the caps sets its own.
    config_.tournament.maps[1] = {config_.maxScore, 0};
    // Called after the defaults are set, so a derived suite's changes win over them.
    Configure(config_);
    Restart();
  }
  // The server goes first because it uses the storage. Both must be gone before the base class
  // drops the schema or deletes the files under them.
  void TearDown() override {
    server_.reset();
    storage_.reset();
    EngineTest::TearDown();
  }
  virtual void Configure(server::ServerConfig&) {}

  // Also callable in the middle of a test: the database stays, so whatever the new server knows of
  // earlier requests was read back from storage.
  void Restart() {
    server_.reset();
    storage_.reset();
    storage_ = OpenStorage();
    server_ = std::make_unique<server::GameServer>(storage_, config_);
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The port may
    // change with each restart.
    port_ = server_->Start("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
  }

  Answer Post(const std::string& path, const json& body, const std::string& token = "",
              const std::string& adminKey = "") {
    return PostRaw(path, body.dump(), token, adminKey);
  }
  // Takes the body as text, so a test can also send something that is not valid JSON.
  Answer PostRaw(const std::string& path, const std::string& body, const std::string& token = "",
                 const std::string& adminKey = "") {
    // A new client, and so a new connection, for each call. No client state is shared, which lets
    // several threads post at the same time.
    httplib::Client client("127.0.0.1", port_);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    if (!adminKey.empty()) headers.emplace("X-Admin-Key", adminKey);
    auto res = client.Post(path, headers, body, "application/json");
    Answer a;
    if (!res) {
      a.body = json{{"error", "NoAnswer"}, {"message", httplib::to_string(res.error())}};
      return a;
    }
    a.status = res->status;
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing, and the status can still be checked.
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

  // Opens a tournament battle on the map and posts its score; the post's status.
  int PostTournamentScore(const std::string& token, int64_t value, int map = 1) {
    Answer battle = Post("/api/tournament/start", {{"map", map}}, token);
    // If the battle cannot be opened, its status is returned and no score is posted. A caller
    // expecting an error code should know it can come from either request.
    if (battle.status != 200) return battle.status;
    return Post("/api/statistics/update",
                {{"statistics", {{{"name", "Tournament"}, {"value", value}}}}, {"battleId", battle.body["battleId"]}},
                token)
        .status;
  }

  server::ServerConfig config_;
  // Atomic because the server's threads read it while the test changes it.
  std::atomic<int64_t> now_{1'767'225'600};  // 2026-01-01 00:00:00 UTC, a Thursday
  std::shared_ptr<server::Storage> storage_;
  std::unique_ptr<server::GameServer> server_;
  int port_ = 0;
};

// Runs a suite's tests on both engines.
#define SERVER_TEST_ON_BOTH_ENGINES(Suite) \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineName)

}  // namespace servertest
