/*
 * Keeps the game server's players, sessions, leaderboards, battles, codes, events and reports in
 * PostgreSQL through libpq. A storage method borrows a Connection through a Lease from a bounded
 * pool, runs prepared SQL on it and copies the rows out of a Result; the Lease gives the
 * connection back on return or on an exception. Writes that must land together run inside a Tx.
 * Races between requests are settled by the database, with unique constraints, ON CONFLICT and row
 * locks, because the mutex here guards just the pool. The constructor migrates the schema before
 * any other method can run.
 */
#include "server/PgStorage.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "server/Crypto.h"

namespace server {

namespace {

// The same tables, columns and numbering as the SQLite file; PostgreSQL's own types and a
// sequence for the time a score was reached, so score posts never queue on one counter row.
const char* const kMigrations[] = {
    // 1: players, devices, accounts, sessions, data, title data, codes, statistics.
    R"sql(
CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', created BIGINT NOT NULL);
CREATE TABLE devices (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id));
CREATE TABLE accounts (name TEXT PRIMARY KEY, password_hash TEXT NOT NULL,
  player_id TEXT NOT NULL UNIQUE REFERENCES players(id), created BIGINT NOT NULL);
CREATE TABLE sessions (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
  expires BIGINT NOT NULL);
CREATE INDEX sessions_expires ON sessions(expires);
CREATE TABLE player_data (player_id TEXT NOT NULL, internal INTEGER NOT NULL, key TEXT NOT NULL,
  value TEXT NOT NULL, PRIMARY KEY (player_id, internal, key));
CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE gift_codes (code TEXT PRIMARY KEY, end_date TEXT NOT NULL, gifts TEXT NOT NULL);
CREATE TABLE redemptions (player_id TEXT NOT NULL, code TEXT NOT NULL, request_id TEXT NOT NULL,
  answer TEXT NOT NULL, PRIMARY KEY (player_id, code), UNIQUE (player_id, request_id));
CREATE TABLE seasons (statistic TEXT PRIMARY KEY, version INTEGER NOT NULL, next_reset BIGINT NOT NULL);
CREATE TABLE statistics (statistic TEXT NOT NULL, version INTEGER NOT NULL, player_id TEXT NOT NULL,
  value BIGINT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (statistic, version, player_id));
CREATE INDEX statistics_rank ON statistics(statistic, version, value DESC, seq);
CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL);
CREATE SEQUENCE statistics_seq;
)sql",
    // 2: friends for the friends leaderboard.
    R"sql(
CREATE TABLE friends (player_id TEXT NOT NULL, friend_id TEXT NOT NULL, PRIMARY KEY (player_id, friend_id));
)sql",
    // 3: analytics batches (each stored once by its id) and error reports.
    R"sql(
CREATE TABLE event_batches (batch_id TEXT PRIMARY KEY, day TEXT NOT NULL);
CREATE TABLE events (batch_id TEXT NOT NULL REFERENCES event_batches(batch_id), seq INTEGER NOT NULL,
  day TEXT NOT NULL, name TEXT NOT NULL, param TEXT NOT NULL DEFAULT '', value BIGINT,
  PRIMARY KEY (batch_id, seq));
CREATE INDEX events_day_name ON events(day, name);
CREATE TABLE reports (id BIGSERIAL PRIMARY KEY, received BIGINT NOT NULL, header TEXT NOT NULL,
  text TEXT NOT NULL);
)sql",
    // 4: tournament battles (one score each) and season prize claims (one per player and season).
    R"sql(
CREATE TABLE tournament_battles (battle_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
  map INTEGER NOT NULL, started BIGINT NOT NULL, score BIGINT);
CREATE TABLE season_claims (player_id TEXT NOT NULL, statistic TEXT NOT NULL, version INTEGER NOT NULL,
  request_id TEXT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (player_id, statistic, version),
  UNIQUE (player_id, request_id));
)sql",
};

// The schema version is the number of migrations applied, so entry v of the array takes a database
// from version v to v + 1. Append new migrations at the end: a database that has passed an entry
// does not run it again, so an edit to an old one would not reach it.
constexpr int kLatest = static_cast<int>(sizeof kMigrations / sizeof kMigrations[0]);
// RollFrom keeps each player's best under this statistic with the version fixed at 0, so these
// values carry over from season to season.
constexpr const char* kHallOfFame = "HallOfFame";
constexpr const char* kUniqueViolation = "23505";

// The limit is $3 and the offset $4, so callers pass the row count before the start. The order
// matches the statistics_rank index, which lets PostgreSQL read a page without sorting the season.
// Entries whose player has no players row drop out in the join.
const char* const kTopSql =
    "SELECT s.player_id, p.display_name, p.avatar_url, p.country, s.value FROM statistics s "
    "JOIN players p ON p.id = s.player_id WHERE s.statistic = $1 AND s.version = $2 "
    "ORDER BY s.value DESC, s.seq ASC LIMIT $3 OFFSET $4";
// Counts the entries before the player's in the rank index: two ranges of it, never the season.
const char* const kPositionSql =
    "SELECT (SELECT COUNT(*) FROM statistics WHERE statistic = $1 AND version = $2 AND value > $3) + "
    "(SELECT COUNT(*) FROM statistics WHERE statistic = $1 AND version = $2 AND value = $3 AND seq < $4)";
// Shared with QueryPlan, so the plan shown belongs to the query that really runs.
const char* const kGiftCodeSql = "SELECT end_date, gifts FROM gift_codes WHERE code = $1";
const char* const kMailSql = "SELECT key, value FROM player_data WHERE player_id = $1 AND internal = $2";

// A bound parameter: text, or SQL null.
struct Param {
  // An own copy of the text: Run and ExecText hand libpq pointers into it, which stay valid
  // because the parameter list outlives the call.
  std::optional<std::string> value;
  Param(const std::string& s) : value(s) {}  // NOLINT: parameters read best as plain values
  // The pointer must not be null; SQL null is passed as an empty optional instead.
  Param(const char* s) : value(std::string(s)) {}
  Param(int64_t v) : value(std::to_string(v)) {}
  Param(int v) : value(std::to_string(v)) {}
  Param(const std::optional<std::string>& v) : value(v) {}
};

// Null and text that does not start with a number both give 0. That covers an SQL null, which
// libpq returns as empty text, and the empty row count of a command that has none.
int64_t ToInt(const char* text) { return text ? std::strtoll(text, nullptr, 10) : 0; }

}  // namespace

// Sole owner of one PGresult. It can be moved but not copied, so the result is cleared once; a
// moved-from Result holds null, which PQclear accepts.
class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  Result& operator=(Result&&) = delete;

  PGresult* Raw() const { return r_; }
  // A null result, which libpq returns when it runs out of memory, reads as PGRES_FATAL_ERROR, so
  // the callers' status checks catch it too.
  ExecStatusType Status() const { return PQresultStatus(r_); }
  int Rows() const { return PQntuples(r_); }
  // The row and column must exist, so check Rows() first. An SQL null comes back as empty text and
  // cannot be told from a stored empty string.
  std::string Text(int row, int col) const {
    return std::string(PQgetvalue(r_, row, col), static_cast<size_t>(PQgetlength(r_, row, col)));
  }
  int64_t Int(int row, int col) const { return ToInt(PQgetvalue(r_, row, col)); }
  // Rows the command wrote. An insert skipped by ON CONFLICT DO NOTHING counts 0, which is how
  // callers learn that the row was already there.
  int64_t Affected() const { return ToInt(PQcmdTuples(r_)); }

 private:
  PGresult* r_;
};

// One connection and the statements prepared on it.
class PgStorage::Connection {
 public:
  explicit Connection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
    // PQconnectdb returns an object even for a failed connection, and null just when memory ran
    // out, so both have to be tested.
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
      // libpq's message names the host and the reason, never the password.
      std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
      while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
      // A constructor that throws gets no destructor call, so the failed connection has to be
      // freed here, after its message was copied.
      PQfinish(conn_);
      conn_ = nullptr;
      throw std::runtime_error("cannot connect to PostgreSQL: " + message);
    }
  }
  ~Connection() { PQfinish(conn_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Reports what libpq last saw and sends nothing to the server. A connection cut while idle still
  // looks healthy until a statement on it fails.
  bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

  // Runs one statement with bound parameters; throws on any failure.
  Result Exec(const char* sql, std::initializer_list<Param> params = {}) {
    bool unique = false;
    Result r = Run(sql, params, unique);
    // Callers of Exec do not expect a duplicate. Where one is possible, use TryWrite or an ON
    // CONFLICT clause.
    if (unique) throw std::runtime_error("postgres: a unique constraint refused a write");
    return r;
  }
  // A write that a unique constraint may refuse: false then.
  bool TryWrite(const char* sql, std::initializer_list<Param> params, int64_t* affected = nullptr) {
    // The return value and the count answer different questions. A plain insert that hits a unique
    // constraint returns false; one with ON CONFLICT DO NOTHING returns true and reports 0
    // affected rows. Inside a Tx use the second form, because PostgreSQL refuses all further
    // statements in a transaction after an error, a unique violation included.
    bool unique = false;
    Result r = Run(sql, params, unique);
    if (affected) *affected = unique ? 0 : r.Affected();
    return !unique;
  }
  // A statement made at run time: bound parameters, not kept prepared.
  Result ExecText(const std::string& sql, std::initializer_list<Param> params = {}) {
    // Run's cache is keyed by the address of the SQL text, which a string built at run time cannot
    // offer as a lasting key, so this path sends the text itself each time.
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p.value ? p.value->c_str() : nullptr);
    Result r(
        PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    if (r.Status() != PGRES_COMMAND_OK && r.Status() != PGRES_TUPLES_OK) Fail(r.Raw());
    return r;
  }
  // Statements with no parameters, several at once (migrations).
  void Script(const char* sql) {
    // PQexec stops at the first statement that fails and returns that one's result, so a single
    // status check covers the whole script.
    Result r(PQexec(conn_, sql));
    if (r.Status() != PGRES_COMMAND_OK && r.Status() != PGRES_TUPLES_OK) Fail(r.Raw());
  }

 private:
  // Returns normally in two cases: success, or a unique violation with `unique` set to true. Other
  // failures throw through Fail. The caller sets `unique` to false beforehand, as it is not reset
  // here.
  Result Run(const char* sql, std::initializer_list<Param> params, bool& unique) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& p : params) {
      values.push_back(p.value ? p.value->c_str() : nullptr);
      lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
    }
    // Each statement is prepared once per connection and run by name after that.
    auto it = prepared_.find(sql);
    // The lookup compares the pointer, not the text, so `sql` must be a literal or another string
    // that lives as long as the connection.
    if (it == prepared_.end()) {
      // Names follow the cache size: s0, s1, s2. The entry is added after a successful prepare, so
      // a failed one leaves its name free for the next attempt. PostgreSQL keeps prepared
      // statements across a rollback, so the cache stays right when a Tx is undone.
      std::string name = "s" + std::to_string(prepared_.size());
      // No parameter types are given, so the server infers them from the SQL. Where the context
      // leaves the type open, the statement needs a cast such as $1::integer.
      Result prep(PQprepare(conn_, name.c_str(), sql, static_cast<int>(values.size()), nullptr));
      if (prep.Status() != PGRES_COMMAND_OK) Fail(prep.Raw());
      it = prepared_.emplace(sql, name).first;
    }
    Result r(PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(values.size()), values.data(), lengths.data(),
                            nullptr, 0));
    if (r.Status() == PGRES_COMMAND_OK || r.Status() == PGRES_TUPLES_OK) return r;
    // There may be no SQLSTATE at all, for example when the connection was lost; that case falls
    // through to Fail.
    const char* state = r.Raw() ? PQresultErrorField(r.Raw(), PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::string(state) == kUniqueViolation) {
      unique = true;
      return r;
    }
    Fail(r.Raw());
  }

  // Does not take over `raw`: the caller's Result clears it while the exception unwinds, which is
  // why the text is copied into a string before the throw.
  [[noreturn]] void Fail(PGresult* raw) {
    // The primary message only: the detail line may quote stored values.
    const char* primary = raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // Errors that libpq raises itself, such as a lost connection, may carry no primary field; the
    // connection's own message stands in.
    std::string message = primary ? primary : PQerrorMessage(conn_);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw std::runtime_error("postgres: " + message);
  }

  PGconn* conn_;
  // Statement names by the address of their SQL. They belong to this one session, so a new
  // connection starts with an empty map.
  std::unordered_map<const char*, std::string> prepared_;
};

// A pooled connection, handed back when the call is done (or dropped when it broke).
class PgStorage::Lease {
 public:
  Lease(PgStorage& owner, std::unique_ptr<Connection> c) : owner_(owner), c_(std::move(c)) {}
  // A moved-from Lease holds no connection and returns nothing, so each connection goes back once.
  ~Lease() {
    if (c_) owner_.Release(std::move(c_));
  }
  Lease(Lease&& o) noexcept : owner_(o.owner_), c_(std::move(o.c_)) {}
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  Lease& operator=(Lease&&) = delete;
  Connection* operator->() { return c_.get(); }
  Connection& operator*() { return *c_; }

 private:
  // A plain reference: the storage must outlive its leases.
  PgStorage& owner_;
  std::unique_ptr<Connection> c_;
};

namespace {

// Rolls back unless committed, so an exception leaves nothing half written.
class Tx {
 public:
  // Declare a Tx after its Lease. Locals are destroyed in reverse order, so the rollback runs
  // before the connection returns to the pool; the other way round, the next caller could get it
  // in an open transaction.
  explicit Tx(PgStorage::Connection& c) : c_(c) { c_.Script("BEGIN"); }
  ~Tx() {
    if (done_) return;
    // Script throws on failure, and an exception that leaves a destructor ends the process, so it
    // stops here.
    try {
      c_.Script("ROLLBACK");
    } catch (const std::exception&) {
      // A broken connection has rolled back by itself and is dropped from the pool.
    }
  }
  Tx(const Tx&) = delete;
  Tx& operator=(const Tx&) = delete;
  void Commit() {
    c_.Script("COMMIT");
    // Set after COMMIT went through: if that throws, the destructor still tries to roll back.
    done_ = true;
  }

 private:
  PgStorage::Connection& c_;
  bool done_ = false;
};

}  // namespace

// A pool size below 1 becomes 1. A negative schemaVersion means the latest; others are capped at
// it, so with four migrations 2 stops after the second and 9 means 4.
PgStorage::PgStorage(const std::string& conninfo, int poolSize, int schemaVersion)
    : conninfo_(conninfo), poolSize_(static_cast<size_t>(std::max(1, poolSize))) {
  // This opens the first connection, so a bad connection string or an unreachable server makes the
  // constructor throw.
  Migrate(schemaVersion < 0 ? kLatest : std::min(schemaVersion, kLatest));
}

// Connection is a complete type at this point, which destroying the idle connections requires.
PgStorage::~PgStorage() = default;

// Hands out an idle connection if there is one, else opens a new one while fewer than poolSize_
// exist, else waits for a Release.
PgStorage::Lease PgStorage::Acquire() {
  std::unique_lock lock(poolMutex_);
  // A bounded wait: a pool held by stuck calls answers this one with an error, not a hang.
  if (!poolFree_.wait_for(lock, std::chrono::seconds(10), [this] { return !idle_.empty() || open_ < poolSize_; })) {
    throw std::runtime_error("postgres: no free connection");
  }
  // The connection returned last is taken first, so under light load the same few stay in use with
  // their statements already prepared.
  if (!idle_.empty()) {
    auto c = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(c));
  }
  // The slot is claimed before the lock is let go. Connecting can be slow and should not block
  // other callers, yet they must already see this connection counted or the pool could outgrow its
  // limit.
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<Connection>(conninfo_));
  } catch (...) {
    // The connection was not made, so its slot is given back and one waiter woken to try; the
    // caller gets the original error.
    std::lock_guard again(poolMutex_);
    --open_;
    poolFree_.notify_one();
    throw;
  }
}

// Both branches free one place, either an idle connection or an unused slot, so one waiter is
// woken in each case.
void PgStorage::Release(std::unique_ptr<Connection> connection) {
  std::lock_guard lock(poolMutex_);
  if (connection->Healthy()) {
    idle_.push_back(std::move(connection));
  } else {
    // A broken connection is not kept: it closes as the parameter goes away, and a later Acquire
    // opens a fresh one in its slot.
    --open_;
  }
  poolFree_.notify_one();
}

int PgStorage::LatestSchemaVersion() { return kLatest; }

int PgStorage::SchemaVersion() {
  auto c = Acquire();
  Result r = c->Exec("SELECT version FROM schema_version");
  return r.Rows() ? static_cast<int>(r.Int(0, 0)) : 0;
}

// The whole upgrade is one transaction. PostgreSQL rolls back table changes too, so a failure in
// any migration leaves the old schema together with its old version number.
void PgStorage::Migrate(int target) {
  auto c = Acquire();
  Tx tx(*c);
  // Servers starting together on one database take turns.
  c->Exec("SELECT pg_advisory_xact_lock(hashtext(current_schema()))");
  // Has to follow the advisory lock, since two sessions creating the same table at once can
  // collide even with IF NOT EXISTS. The lock is held until the transaction ends.
  c->Script("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  Result r = c->Exec("SELECT version FROM schema_version");
  int version = r.Rows() ? static_cast<int>(r.Int(0, 0)) : 0;
  // A new database gets its single version row here, because the UPDATE in the loop changes an
  // existing row and adds none.
  if (!r.Rows()) c->Exec("INSERT INTO schema_version (version) VALUES (0)");
  if (version > kLatest) throw std::runtime_error("database schema is newer than this server");
  // From version 2 to target 4 this runs entries 2 and 3 and stores 3, then 4. A database already
  // at or past the target is left as it is; there is no way down.
  for (int v = version; v < target; ++v) {
    c->Script(kMigrations[v]);
    c->Exec("UPDATE schema_version SET version = $1", {v + 1});
  }
  tx.Commit();
}

namespace {

// Works on the caller's connection, so the new player belongs to the caller's transaction if one
// is open. A taken id adds no row and raises no error, so the next attempt can go on in that same
// transaction.
std::string InsertPlayer(PgStorage::Connection& c, int64_t now) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string id = RandomHex(8);
    int64_t added = 0;
    c.TryWrite("INSERT INTO players (id, created) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING", {id, now}, &added);
    if (added == 1) return id;
  }
  throw std::runtime_error("cannot make a player id");
}

}  // namespace

// Finds the device's player or makes both in one go; the flag in the outcome is true for a newly
// made player. The usual case ends at the first SELECT, without a transaction.
LoginOutcome PgStorage::LoginDevice(const std::string& deviceDigest, int64_t now) {
  auto c = Acquire();
  for (int attempt = 0; attempt < 4; ++attempt) {
    {
      Result r = c->Exec("SELECT player_id FROM devices WHERE digest = $1", {deviceDigest});
      if (r.Rows()) return LoginOutcome{r.Text(0, 0), false};
    }
    // The player is inserted first because devices refers to it. If the device row turns out to be
    // taken, leaving this scope without a commit removes the player again, so no player is left
    // without a device.
    Tx tx(*c);
    std::string player = InsertPlayer(*c, now);
    int64_t added = 0;
    c->TryWrite("INSERT INTO devices (digest, player_id) VALUES ($1, $2) ON CONFLICT (digest) DO NOTHING",
                {deviceDigest, player}, &added);
    if (added == 1) {
      tx.Commit();
      return LoginOutcome{player, true};
    }
    // Another first login of this device got there first: ours is rolled back, theirs read.
  }
  throw std::runtime_error("device login kept colliding");
}

// A digest belongs to one player, so linking a known device moves it to the new one. The player
// must exist, or the foreign key makes this throw.
void PgStorage::LinkDevice(const std::string& deviceDigest, const std::string& playerId) {
  auto c = Acquire();
  c->Exec(
      "INSERT INTO devices (digest, player_id) VALUES ($1, $2) "
      "ON CONFLICT (digest) DO UPDATE SET player_id = excluded.player_id",
      {deviceDigest, playerId});
}

// False covers two cases that the caller cannot tell apart here: the name is taken, or this player
// already has an account. An unknown player breaks the foreign key and throws instead.
bool PgStorage::CreateAccount(const std::string& name, const std::string& passwordHash, const std::string& playerId,
                              int64_t now) {
  auto c = Acquire();
  return c->TryWrite("INSERT INTO accounts (name, password_hash, player_id, created) VALUES ($1, $2, $3, $4)",
                     {name, passwordHash, playerId, now});
}

std::optional<std::pair<std::string, std::string>> PgStorage::FindAccount(const std::string& name) {
  auto c = Acquire();
  Result r = c->Exec("SELECT password_hash, player_id FROM accounts WHERE name = $1", {name});
  if (!r.Rows()) return std::nullopt;
  return std::make_pair(r.Text(0, 0), r.Text(0, 1));
}

std::string PgStorage::NewPlayer(int64_t now) {
  auto c = Acquire();
  return InsertPlayer(*c, now);
}

std::optional<PlayerRecord> PgStorage::FindPlayer(const std::string& playerId) {
  auto c = Acquire();
  Result r = c->Exec("SELECT id, display_name, avatar_url, country FROM players WHERE id = $1", {playerId});
  if (!r.Rows()) return std::nullopt;
  return PlayerRecord{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2), r.Text(0, 3)};
}

// An absent field is bound as SQL null and COALESCE keeps the stored value, while an empty string
// overwrites it. An unknown player id changes nothing and raises no error.
void PgStorage::UpdateProfile(const std::string& playerId, const std::optional<std::string>& displayName,
                              const std::optional<std::string>& avatarUrl, const std::optional<std::string>& country) {
  auto c = Acquire();
  c->Exec(
      "UPDATE players SET display_name = COALESCE($2, display_name), avatar_url = COALESCE($3, avatar_url), "
      "country = COALESCE($4, country) WHERE id = $1",
      {playerId, displayName, avatarUrl, country});
}

void PgStorage::AddSession(const std::string& tokenDigest, const std::string& playerId, int64_t expires) {
  auto c = Acquire();
  if (!c->TryWrite("INSERT INTO sessions (token_digest, player_id, expires) VALUES ($1, $2, $3)",
                   {tokenDigest, playerId, expires})) {
    throw std::runtime_error("session token collision");
  }
}

std::optional<std::string> PgStorage::SessionPlayer(const std::string& tokenDigest, int64_t now) {
  auto c = Acquire();
  // Expired sessions are swept about once a minute, not on every request.
  int64_t last = lastPurge_.load();
  // With the last sweep at 1000, a call at 1059 skips it and one at 1060 sweeps. The exchange lets
  // one of several simultaneous requests do the work, and the second test restarts the timing if
  // the clock was set back.
  if ((now - last >= 60 || now < last) && lastPurge_.compare_exchange_strong(last, now)) {
    c->Exec("DELETE FROM sessions WHERE expires <= $1", {now});
  }
  // Expiry is checked here as well, because the sweep lags behind. A session with expires 5000
  // works at 4999 and is refused at 5000.
  Result r = c->Exec("SELECT player_id FROM sessions WHERE token_digest = $1 AND expires > $2", {tokenDigest, now});
  if (!r.Rows()) return std::nullopt;
  return r.Text(0, 0);
}

// Returns the season in force, creating its row at version 0 on first use and rolling it when its
// end has passed. No timer is involved: a season closes when the first request after its end asks
// for it.
Season PgStorage::CurrentSeason(const std::string& statistic, int64_t now, int64_t seasonSeconds) {
  auto c = Acquire();
  Result r = c->Exec("SELECT version, next_reset FROM seasons WHERE statistic = $1", {statistic});
  if (!r.Rows()) {
    // Seasons line up on whole periods since the epoch's first Monday (1970-01-05).
    constexpr int64_t kFirstMonday = 4 * 86400;
    int64_t next = 0;  // no resets
    // For weekly seasons and now = 1000000: (1000000 - 345600) / 604800 is 1, plus 1 is 2, so the
    // next reset is 345600 + 2 * 604800 = 1555200, a Monday. A time exactly on a boundary gets the
    // following one.
    if (seasonSeconds > 0) next = kFirstMonday + ((now - kFirstMonday) / seasonSeconds + 1) * seasonSeconds;
    c->Exec(
        "INSERT INTO seasons (statistic, version, next_reset) VALUES ($1, 0, $2) ON CONFLICT (statistic) DO NOTHING",
        {statistic, next});
    // Another request may have inserted the row first, in which case ours was skipped. Reading it
    // back gives both the same season.
    Result again = c->Exec("SELECT version, next_reset FROM seasons WHERE statistic = $1", {statistic});
    if (!again.Rows()) throw std::runtime_error("season row vanished");
    return Season{static_cast<int>(again.Int(0, 0)), again.Int(0, 1)};
  }
  Season season{static_cast<int>(r.Int(0, 0)), r.Int(0, 1)};
  // A stored reset time of 0 means the season does not end by itself, whatever length the caller
  // passes.
  if (seasonSeconds > 0 && season.nextReset > 0 && now >= season.nextReset) {
    // One roll closes the season however long the server was away; the missed ones were empty.
    int64_t periods = (now - season.nextReset) / seasonSeconds + 1;
    // With a weekly reset due at 1555200 and now = 2900000, periods is 2 + 1 = 3 and the next
    // reset 3369600, the first one after now. The version still goes up by just one.
    return RollFrom(statistic, season.version, season.nextReset + periods * seasonSeconds, false);
  }
  return season;
}

// Ends the season at once, even before its time. The 0 is not looked at when `always` is true, and
// nextReset is stored as given.
Season PgStorage::RollSeason(const std::string& statistic, int64_t nextReset) {
  return RollFrom(statistic, 0, nextReset, true);
}

// Rolls the season under its row's lock. Unless `always`, only when it is still `fromVersion`:
// two requests that both saw the season end roll it once.
Season PgStorage::RollFrom(const std::string& statistic, int fromVersion, int64_t nextReset, bool always) {
  auto c = Acquire();
  Tx tx(*c);
  // FOR UPDATE makes a second roll wait here until the first commits; it then reads the raised
  // version.
  Result r = c->Exec("SELECT version, next_reset FROM seasons WHERE statistic = $1 FOR UPDATE", {statistic});
  // A statistic without a season row counts as being at version 0, so its first roll starts
  // version 1.
  int version = r.Rows() ? static_cast<int>(r.Int(0, 0)) : 0;
  // Someone else has rolled it already. Going on would close the new season moments after it
  // began, so the caller gets the current one.
  if (!always && r.Rows() && version != fromVersion) {
    Season current{version, r.Int(0, 1)};
    tx.Commit();
    return current;
  }
  // Each player's season best raises their hall of fame value.
  c->Exec(
      "INSERT INTO statistics (statistic, version, player_id, value, seq) "
      "SELECT $1, 0, s.player_id, s.value, s.seq FROM statistics s WHERE s.statistic = $2 AND s.version = $3 "
      "ON CONFLICT (statistic, version, player_id) DO UPDATE SET "
      "value = excluded.value, seq = excluded.seq WHERE excluded.value > statistics.value",
      {kHallOfFame, statistic, version});
  // Committed together with the hall of fame update, so a season cannot close without its bests
  // being carried over. The closed version's entries stay in the statistics table and can still be
  // read by their version.
  c->Exec(
      "INSERT INTO seasons (statistic, version, next_reset) VALUES ($1, $2, $3) "
      "ON CONFLICT (statistic) DO UPDATE SET version = excluded.version, next_reset = excluded.next_reset",
      {statistic, version + 1, nextReset});
  tx.Commit();
  return Season{version + 1, nextReset};
}

// The version is the caller's, normally taken from CurrentSeason. With 500 stored at seq 7,
// posting 500 or less changes nothing and posting 600 takes a new seq. The sequence moves on even
// when the post changes nothing, so gaps are normal; just the order counts.
void PgStorage::PostStatistic(const std::string& statistic, int version, const std::string& playerId, int64_t value) {
  auto c = Acquire();
  // The best value stands; an equal later value keeps the earlier time, so ties go to the
  // player who got there first.
  c->Exec(
      "INSERT INTO statistics (statistic, version, player_id, value, seq) "
      "VALUES ($1, $2, $3, $4, nextval('statistics_seq')) "
      "ON CONFLICT (statistic, version, player_id) DO UPDATE SET value = excluded.value, "
      "seq = excluded.seq WHERE excluded.value > statistics.value",
      {statistic, version, playerId, value});
}

std::vector<LeaderboardRow> PgStorage::Leaderboard(const std::string& statistic, int version, int start, int max,
                                                   const std::vector<std::string>* onlyPlayers) {
  auto c = Acquire();
  std::vector<LeaderboardRow> rows;
  if (!onlyPlayers) {
    // The limit goes before the offset, as kTopSql numbers them.
    Result r = c->Exec(kTopSql, {statistic, version, max, start});
    for (int i = 0; i < r.Rows(); ++i) {
      // Positions follow from the page: with start 20 the first row is 21. Equal values still get
      // different positions, since seq orders them.
      rows.push_back(
          LeaderboardRow{r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), start + i + 1, r.Int(i, 4)});
    }
    return rows;
  }
  // A friends board: positions among the listed players.
  struct Ranked {
    // A row with its seq, which breaks ties in the sort but is not part of the answer.
    LeaderboardRow row;
    int64_t seq;
  };
  std::vector<Ranked> all;
  // One query per listed player. A player with no entry this season is left out, and an id listed
  // twice would take two positions, so the list should hold distinct ids.
  for (const auto& id : *onlyPlayers) {
    Result r = c->Exec(
        "SELECT s.player_id, p.display_name, p.avatar_url, p.country, s.value, s.seq FROM statistics s "
        "JOIN players p ON p.id = s.player_id WHERE s.statistic = $1 AND s.version = $2 AND s.player_id = $3",
        {statistic, version, id});
    if (r.Rows()) {
      all.push_back(
          Ranked{LeaderboardRow{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2), r.Text(0, 3), 0, r.Int(0, 4)}, r.Int(0, 5)});
    }
  }
  // Must stay the same order as in kTopSql, or two players could swap places between the full
  // board and the friends board.
  std::sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
    return a.row.value != b.row.value ? a.row.value > b.row.value : a.seq < b.seq;
  });
  // Positions are given over the whole sorted list before the page is cut: with five players,
  // start 1 and max 2, the rows returned have positions 2 and 3.
  for (size_t i = 0; i < all.size(); ++i) {
    all[i].row.position = static_cast<int>(i) + 1;
    if (static_cast<int>(i) >= start && static_cast<int>(rows.size()) < max) rows.push_back(all[i].row);
  }
  return rows;
}

std::optional<LeaderboardRow> PgStorage::LeaderboardEntry(const std::string& statistic, int version,
                                                          const std::string& playerId) {
  auto c = Acquire();
  Result r = c->Exec(
      "SELECT s.value, s.seq, p.display_name, p.avatar_url, p.country FROM statistics s "
      "JOIN players p ON p.id = s.player_id WHERE s.statistic = $1 AND s.version = $2 AND s.player_id = $3",
      {statistic, version, playerId});
  if (!r.Rows()) return std::nullopt;
  LeaderboardRow row{playerId, r.Text(0, 2), r.Text(0, 3), r.Text(0, 4), 0, r.Int(0, 0)};
  // The row's own value and seq go in, so the count covers higher values plus equal ones reached
  // earlier. Three higher and one earlier tie make 4, hence position 5.
  Result rank = c->Exec(kPositionSql, {statistic, version, row.value, r.Int(0, 1)});
  row.position = rank.Rows() ? static_cast<int>(rank.Int(0, 0)) + 1 : 1;
  return row;
}

// The score column stays null, which marks the battle as open until PostBattleScore fills it.
void PgStorage::OpenBattle(const TournamentBattle& battle) {
  auto c = Acquire();
  if (!c->TryWrite("INSERT INTO tournament_battles (battle_id, player_id, map, started) VALUES ($1, $2, $3, $4)",
                   {battle.battleId, battle.playerId, battle.map, battle.started})) {
    throw std::runtime_error("postgres: a battle id was drawn twice");
  }
}

std::optional<TournamentBattle> PgStorage::FindBattle(const std::string& battleId) {
  auto c = Acquire();
  Result r = c->Exec("SELECT player_id, map, started FROM tournament_battles WHERE battle_id = $1", {battleId});
  if (!r.Rows()) return std::nullopt;
  return TournamentBattle{battleId, r.Text(0, 0), static_cast<int>(r.Int(0, 1)), r.Int(0, 2)};
}

// Uses up the battle and raises the player's best in one transaction, so a failure leaves the
// battle open for another try. A score below the player's best still uses up the battle and
// returns Posted.
BattleScoreResult PgStorage::PostBattleScore(const std::string& battleId, const std::string& playerId,
                                             const std::string& statistic, int version, int64_t value) {
  auto c = Acquire();
  Tx tx(*c);
  // The row's lock holds a second post of the same battle until this one commits.
  Result taken = c->Exec(
      "UPDATE tournament_battles SET score = $1 WHERE battle_id = $2 AND player_id = $3 AND score IS NULL "
      "RETURNING battle_id",
      {value, battleId, playerId});
  // No row means already scored, unknown, or another player's battle. The second query separates
  // the first case; the other two both answer NoBattle. Returning without a commit undoes nothing,
  // as nothing was written.
  if (!taken.Rows()) {
    Result seen =
        c->Exec("SELECT 1 FROM tournament_battles WHERE battle_id = $1 AND player_id = $2", {battleId, playerId});
    return seen.Rows() ? BattleScoreResult::AlreadyScored : BattleScoreResult::NoBattle;
  }
  // The same rule as PostStatistic, repeated because calling that method would use another
  // connection and commit on its own. Change both together.
  c->Exec(
      "INSERT INTO statistics (statistic, version, player_id, value, seq) "
      "VALUES ($1, $2, $3, $4, nextval('statistics_seq')) "
      "ON CONFLICT (statistic, version, player_id) DO UPDATE SET value = excluded.value, "
      "seq = excluded.seq WHERE excluded.value > statistics.value",
      {statistic, version, playerId, value});
  tx.Commit();
  return BattleScoreResult::Posted;
}

// Records one prize claim and makes retries repeatable: the same request id gets the first answer
// again, not a second prize. recordedAnswer is set for Claimed and Replayed and left untouched
// otherwise.
SeasonClaimResult PgStorage::ClaimSeason(const std::string& playerId, const std::string& statistic, int version,
                                         const std::string& requestId, const std::string& answerJson,
                                         std::string& recordedAnswer) {
  auto c = Acquire();
  auto recorded = [&]() -> std::optional<SeasonClaimResult> {
    Result r = c->Exec("SELECT statistic, version, answer FROM season_claims WHERE player_id = $1 AND request_id = $2",
                       {playerId, requestId});
    if (!r.Rows()) return std::nullopt;
    // The request id was already spent on a different statistic or season, so its stored answer
    // does not belong to this claim.
    if (r.Text(0, 0) != statistic || r.Int(0, 1) != version) return SeasonClaimResult::OtherRequest;
    recordedAnswer = r.Text(0, 2);
    return SeasonClaimResult::Replayed;
  };
  if (auto seen = recorded()) return *seen;
  // The unique constraints settle a race: one claim per player and season, one per request id.
  if (!c->TryWrite(
          "INSERT INTO season_claims (player_id, statistic, version, request_id, answer) VALUES ($1, $2, $3, $4, $5)",
          {playerId, statistic, version, requestId, answerJson})) {
    // The insert lost to an earlier or simultaneous claim. If that one had our request id, it was
    // this request sent twice and gets the stored answer; otherwise the season was claimed under
    // another id. This read works because no transaction is open for the refused insert to abort.
    if (auto seen = recorded()) return *seen;
    return SeasonClaimResult::AlreadyClaimed;
  }
  recordedAnswer = answerJson;
  return SeasonClaimResult::Claimed;
}

std::vector<std::string> PgStorage::Friends(const std::string& playerId) {
  auto c = Acquire();
  std::vector<std::string> out;
  // The "C" collation sorts by bytes, so the order does not depend on the database's locale.
  Result r = c->Exec("SELECT friend_id FROM friends WHERE player_id = $1 ORDER BY friend_id COLLATE \"C\"", {playerId});
  for (int i = 0; i < r.Rows(); ++i) out.push_back(r.Text(i, 0));
  return out;
}

void PgStorage::AddFriend(const std::string& playerId, const std::string& friendId) {
  auto c = Acquire();
  Tx tx(*c);
  // Friendship is stored as two rows, one each way, so Friends can look up either player by
  // player_id alone. Rows already there are skipped, so adding a friend again changes nothing.
  for (auto [a, b] : {std::pair{playerId, friendId}, std::pair{friendId, playerId}}) {
    c->Exec("INSERT INTO friends (player_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {a, b});
  }
  tx.Commit();
}

// Internal and ordinary data share the table but not their keys: the same key can exist once in
// each, and the flag picks which set is read.
std::map<std::string, std::string> PgStorage::PlayerData(const std::string& playerId, bool internal) {
  auto c = Acquire();
  std::map<std::string, std::string> out;
  Result r = c->Exec(kMailSql, {playerId, internal ? 1 : 0});
  for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = r.Text(i, 1);
  return out;
}

// All the values are stored or none. Keys that are not in the map keep their stored values.
void PgStorage::SetPlayerData(const std::string& playerId, bool internal,
                              const std::map<std::string, std::string>& values) {
  auto c = Acquire();
  Tx tx(*c);
  for (const auto& [key, value] : values) {
    c->Exec(
        "INSERT INTO player_data (player_id, internal, key, value) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (player_id, internal, key) DO UPDATE SET value = excluded.value",
        {playerId, internal ? 1 : 0, key, value});
  }
  tx.Commit();
}

// Writes only if the stored value is still `expected`; no expected value means the key must not
// exist yet. Two callers who both read "5" and write "6": the first changes one row, the second
// finds "6", changes none and gets false, so it should read again.
bool PgStorage::ReplaceInternal(const std::string& playerId, const std::string& key,
                                const std::optional<std::string>& expected, const std::string& value) {
  auto c = Acquire();
  int64_t changed = 0;
  // One statement each way, so two writers of the same value cannot both win.
  if (!expected) {
    c->TryWrite(
        "INSERT INTO player_data (player_id, internal, key, value) VALUES ($1, 1, $2, $3) ON CONFLICT DO NOTHING",
        {playerId, key, value}, &changed);
  } else {
    c->TryWrite("UPDATE player_data SET value = $4 WHERE player_id = $1 AND internal = 1 AND key = $2 AND value = $3",
                {playerId, key, *expected, value}, &changed);
  }
  return changed == 1;
}

std::vector<std::string> PgStorage::AllPlayers() {
  auto c = Acquire();
  std::vector<std::string> out;
  Result r = c->Exec("SELECT id FROM players ORDER BY created, id COLLATE \"C\"");
  for (int i = 0; i < r.Rows(); ++i) out.push_back(r.Text(i, 0));
  return out;
}

std::map<std::string, std::string> PgStorage::TitleData() {
  auto c = Acquire();
  std::map<std::string, std::string> out;
  Result r = c->Exec("SELECT key, value FROM title_data");
  for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = r.Text(i, 1);
  return out;
}

// No value deletes the key, while an empty string is stored as a value. Deleting a key that is not
// there does nothing.
void PgStorage::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
  auto c = Acquire();
  if (!value) {
    c->Exec("DELETE FROM title_data WHERE key = $1", {key});
    return;
  }
  c->Exec("INSERT INTO title_data (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
          {key, *value});
}

// Putting an existing code replaces its date and gifts. Redemptions hold their own copy of the
// gifts, so answers already given do not change.
void PgStorage::PutGiftCode(const GiftCodeRecord& code) {
  auto c = Acquire();
  c->Exec(
      "INSERT INTO gift_codes (code, end_date, gifts) VALUES ($1, $2, $3) "
      "ON CONFLICT (code) DO UPDATE SET end_date = excluded.end_date, gifts = excluded.gifts",
      {code.code, code.endDate, code.giftsJson});
}

std::optional<GiftCodeRecord> PgStorage::FindGiftCode(const std::string& code) {
  auto c = Acquire();
  Result r = c->Exec(kGiftCodeSql, {code});
  if (!r.Rows()) return std::nullopt;
  return GiftCodeRecord{code, r.Text(0, 0), r.Text(0, 1)};
}

std::vector<std::string> PgStorage::RedeemedCodes(const std::string& playerId) {
  auto c = Acquire();
  std::vector<std::string> out;
  Result r = c->Exec("SELECT code FROM redemptions WHERE player_id = $1 ORDER BY code COLLATE \"C\"", {playerId});
  for (int i = 0; i < r.Rows(); ++i) out.push_back(r.Text(i, 0));
  return out;
}

// Checks for a repeated request before it looks at the code, so a retry gets its stored answer
// even after the code has expired. answerJson is set for Redeemed and Replayed and left alone
// otherwise.
RedeemResult PgStorage::Redeem(const std::string& playerId, const std::string& code, const std::string& requestId,
                               const std::string& today, std::string& answerJson) {
  auto c = Acquire();
  auto recorded = [&]() -> std::optional<RedeemResult> {
    Result r =
        c->Exec("SELECT code, answer FROM redemptions WHERE player_id = $1 AND request_id = $2", {playerId, requestId});
    if (!r.Rows()) return std::nullopt;
    // This request id already redeemed another code; handing out that code's gifts here would
    // answer the wrong request.
    if (r.Text(0, 0) != code) return RedeemResult::AlreadyUsed;
    answerJson = r.Text(0, 1);
    return RedeemResult::Replayed;
  };
  if (auto seen = recorded()) return *seen;
  Result found = c->Exec(kGiftCodeSql, {code});
  if (!found.Rows()) return RedeemResult::Unknown;
  // The end date is the last valid day, in UTC; both are "yyyy-MM-dd", so text order is date order.
  if (today > found.Text(0, 0)) return RedeemResult::Expired;
  std::string gifts = found.Text(0, 1);
  // The unique constraints settle a race: one claim per player and code, one per request id.
  if (!c->TryWrite("INSERT INTO redemptions (player_id, code, request_id, answer) VALUES ($1, $2, $3, $4)",
                   {playerId, code, requestId, gifts})) {
    // As in ClaimSeason: the same request id means a resend and gets the stored answer, any other
    // id means the player had used this code before.
    if (auto seen = recorded()) return *seen;
    return RedeemResult::AlreadyUsed;
  }
  answerJson = gifts;
  return RedeemResult::Redeemed;
}

// Returns PostgreSQL's plan for one of the queries above as text, one line per row. EXPLAIN plans
// the query without running it. The transaction is there for SET LOCAL, which ends with it, so the
// pooled connection goes back with its usual settings.
std::string PgStorage::QueryPlan(HotQuery query) {
  auto c = Acquire();
  Tx tx(*c);
  // A test database is small enough that reading a table whole is cheapest; with scans priced
  // out the planner still picks one when no index fits, which is what this is asked to show.
  c->Script("SET LOCAL enable_seqscan = off");
  std::string sql;
  switch (query) {
    case HotQuery::Top:
      sql = kTopSql;
      break;
    case HotQuery::Position:
      sql = kPositionSql;
      break;
    case HotQuery::GiftCode:
      sql = kGiftCodeSql;
      break;
    case HotQuery::Mail:
      sql = kMailSql;
      break;
  }
  // Sample values; their number and order must match the placeholders of the query chosen above.
  Result r = query == HotQuery::Top        ? c->ExecText("EXPLAIN " + sql, {"Tournament", 0, 50, 0})
             : query == HotQuery::Position ? c->ExecText("EXPLAIN " + sql, {"Tournament", 0, 500, 7})
             : query == HotQuery::GiftCode ? c->ExecText("EXPLAIN " + sql, {"SPRING"})
                                           : c->ExecText("EXPLAIN " + sql, {"player", 1});
  std::string plan;
  for (int i = 0; i < r.Rows(); ++i) plan += r.Text(i, 0) + "\n";
  tx.Commit();
  return plan;
}

// Fills a leaderboard with `count` made-up players. Rows that exist are left alone, so seeding the
// same version again does not change its values.
void PgStorage::SeedLeaderboard(const std::string& statistic, int version, int count, int64_t seed) {
  auto c = Acquire();
  {
    Tx tx(*c);
    c->Exec(
        "INSERT INTO players (id, display_name, created) SELECT 'seed' || n, 'Player ' || n, 0 "
        "FROM generate_series(1, $1::integer) n ON CONFLICT DO NOTHING",
        {count});
    // seq runs from -count to -1: with 1000 players n = 1 gets -1000 and n = 1000 gets -1. The
    // sequence for real posts starts at 1, so the two do not overlap and a seeded player wins a
    // tie. The count is bound twice because $4 is an integer and $5 a bigint.
    c->Exec(
        "INSERT INTO statistics (statistic, version, player_id, value, seq) "
        "SELECT $1, $2, 'seed' || n, (n * 2654435761 + $3::bigint) % 1000003, n - $5::bigint - 1 "
        "FROM generate_series(1, $4::integer) n ON CONFLICT DO NOTHING",
        {statistic, version, seed, count, count});
    tx.Commit();
  }
  // Updates the planner's table statistics after the bulk insert; without this it could choose
  // plans for the size the tables had before.
  c->Script("ANALYZE players; ANALYZE statistics");
}

bool PgStorage::RecordEvents(const std::string& batchId, const std::string& day,
                             const std::vector<EventRecord>& events) {
  auto c = Acquire();
  Tx tx(*c);
  // A batch sent again finds its id taken: it is acknowledged, not counted twice.
  int64_t added = 0;
  c->TryWrite("INSERT INTO event_batches (batch_id, day) VALUES ($1, $2) ON CONFLICT DO NOTHING", {batchId, day},
              &added);
  // Leaving without a commit is enough, since the skipped insert wrote nothing.
  if (added != 1) return false;
  // Numbers the events from 0 within the batch; together with the batch id it forms the primary
  // key and keeps their order.
  int64_t seq = 0;
  for (const auto& e : events) {
    // An event without a value is stored as SQL null, which stays distinct from a value of 0.
    std::optional<std::string> value;
    if (e.value) value = std::to_string(*e.value);
    c->Exec("INSERT INTO events (batch_id, seq, day, name, param, value) VALUES ($1, $2, $3, $4, $5, $6)",
            {batchId, seq++, day, e.name, e.param, value});
  }
  // The batch id and its events become visible together. If an event fails, the id is rolled back
  // too, so the same batch can be sent again in full.
  tx.Commit();
  return true;
}

// Counts events, not the sum of their values. A name with no event that day is missing from the
// map rather than 0.
std::map<std::string, int64_t> PgStorage::EventCounts(const std::string& day) {
  auto c = Acquire();
  std::map<std::string, int64_t> out;
  Result r = c->Exec("SELECT name, COUNT(*) FROM events WHERE day = $1 GROUP BY name", {day});
  for (int i = 0; i < r.Rows(); ++i) out[r.Text(i, 0)] = r.Int(i, 1);
  return out;
}

void PgStorage::AddReport(const ReportRecord& report) {
  auto c = Acquire();
  Tx tx(*c);
  c->Exec("INSERT INTO reports (received, header, text) VALUES ($1, $2, $3)",
          {report.received, report.header, report.text});
  // Trims by id: with a limit of 100 and a newest id of 250, ids up to 150 go. Ids can have gaps,
  // as a failed insert still uses one up, so fewer reports than the limit may remain.
  c->Exec("DELETE FROM reports WHERE id <= (SELECT MAX(id) FROM reports) - $1", {static_cast<int64_t>(kMaxReports)});
  tx.Commit();
}

// Newest first. A negative max is raised to 0 and gives an empty list, because PostgreSQL rejects
// a negative LIMIT.
std::vector<ReportRecord> PgStorage::LatestReports(int max) {
  auto c = Acquire();
  std::vector<ReportRecord> out;
  Result r = c->Exec("SELECT received, header, text FROM reports ORDER BY id DESC LIMIT $1",
                     {static_cast<int64_t>(std::max(0, max))});
  for (int i = 0; i < r.Rows(); ++i) out.push_back(ReportRecord{r.Int(i, 0), r.Text(i, 1), r.Text(i, 2)});
  return out;
}

}  // namespace server
