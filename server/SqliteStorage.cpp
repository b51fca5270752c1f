/*
 * Stores players, sessions, leaderboards, gift codes, events and reports in one SQLite file. Many
 * writes are passed to Write as a lambda; RunJob queues jobs for the single thread in WriterLoop,
 * which commits the waiting ones together and then wakes their callers. Many reads borrow a pooled
 * Reader instead and do not wait for that thread. mutex_ guards the writing connection db_,
 * jobsMutex_ the queue and readersMutex_ the pool. Once the writer thread runs, code that uses db_
 * must be inside a job or hold mutex_.
 */
#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "server/Crypto.h"

namespace server {

namespace {

// Each entry brings the schema from version i to i + 1. Never edit a shipped entry: add one.
const char* const kMigrations[] = {
    // 1: players, devices, accounts, sessions, data, title data, codes, statistics.
    R"sql(
CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL);
CREATE TABLE devices (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id));
CREATE TABLE accounts (name TEXT PRIMARY KEY, password_hash TEXT NOT NULL,
  player_id TEXT NOT NULL UNIQUE REFERENCES players(id), created INTEGER NOT NULL);
CREATE TABLE sessions (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
  expires INTEGER NOT NULL);
CREATE INDEX sessions_expires ON sessions(expires);
CREATE TABLE player_data (player_id TEXT NOT NULL, internal INTEGER NOT NULL, key TEXT NOT NULL,
  value TEXT NOT NULL, PRIMARY KEY (player_id, internal, key));
CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE gift_codes (code TEXT PRIMARY KEY, end_date TEXT NOT NULL, gifts TEXT NOT NULL);
CREATE TABLE redemptions (player_id TEXT NOT NULL, code TEXT NOT NULL, request_id TEXT NOT NULL,
  answer TEXT NOT NULL, PRIMARY KEY (player_id, code), UNIQUE (player_id, request_id));
CREATE TABLE seasons (statistic TEXT PRIMARY KEY, version INTEGER NOT NULL, next_reset INTEGER NOT NULL);
CREATE TABLE statistics (statistic TEXT NOT NULL, version INTEGER NOT NULL, player_id TEXT NOT NULL,
  value INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (statistic, version, player_id));
CREATE INDEX statistics_rank ON statistics(statistic, version, value DESC, seq);
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)sql",
    // 2: friends for the friends leaderboard.
    R"sql(
CREATE TABLE friends (player_id TEXT NOT NULL, friend_id TEXT NOT NULL, PRIMARY KEY (player_id, friend_id));
)sql",
    // 3: analytics batches (each stored once by its id) and error reports.
    R"sql(
CREATE TABLE event_batches (batch_id TEXT PRIMARY KEY, day TEXT NOT NULL);
CREATE TABLE events (batch_id TEXT NOT NULL REFERENCES event_batches(batch_id), seq INTEGER NOT NULL,
  day TEXT NOT NULL, name TEXT NOT NULL, param TEXT NOT NULL DEFAULT '', value INTEGER,
  PRIMARY KEY (batch_id, seq));
CREATE INDEX events_day_name ON events(day, name);
CREATE TABLE reports (id INTEGER PRIMARY KEY AUTOINCREMENT, received INTEGER NOT NULL, header TEXT NOT NULL,
  text TEXT NOT NULL);
)sql",
    // 4: tournament battles (one score each) and season prize claims (one per player and season).
    R"sql(
CREATE TABLE tournament_battles (battle_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
  map INTEGER NOT NULL, started INTEGER NOT NULL, score INTEGER);
CREATE TABLE season_claims (player_id TEXT NOT NULL, statistic TEXT NOT NULL, version INTEGER NOT NULL,
  request_id TEXT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (player_id, statistic, version),
  UNIQUE (player_id, request_id));
)sql",
};

// The number of entries is also the newest version, here 4, so adding an entry raises it with no
// other edit.
constexpr int kLatest = static_cast<int>(sizeof kMigrations / sizeof kMigrations[0]);
constexpr const char* kHallOfFame = "HallOfFame";

// The order matches the statistics_rank index, so a page can be read from the index without a
// sort. Leaderboard reads the columns by number, so their order must stay.
const char* const kTopSql =
    "SELECT s.player_id, p.display_name, p.avatar_url, p.country, s.value FROM statistics s "
    "JOIN players p ON p.id = s.player_id WHERE s.statistic = ? AND s.version = ? "
    "ORDER BY s.value DESC, s.seq ASC LIMIT ? OFFSET ?";
// Counts the entries before the player's in the rank index: two ranges of it, never the season.
const char* const kPositionSql =
    "SELECT (SELECT COUNT(*) FROM statistics WHERE statistic = ?1 AND version = ?2 AND value > ?3) + "
    "(SELECT COUNT(*) FROM statistics WHERE statistic = ?1 AND version = ?2 AND value = ?3 AND seq < ?4)";
// QueryPlan uses this text and the next, so the plan it reports is that of the query Redeem or
// PlayerData runs.
const char* const kGiftCodeSql = "SELECT end_date, gifts FROM gift_codes WHERE code = ?";
const char* const kMailSql = "SELECT key, value FROM player_data WHERE player_id = ? AND internal = ?";

}  // namespace

// Owns one prepared statement. Parameters are numbered from 1 and result columns from 0, as in
// SQLite. It must not outlive its connection's use, so declare it after the Reader or inside the
// lock that covers db_.
class SqliteStorage::Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be passed.
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, int64_t value) {
    sqlite3_bind_int64(stmt_, i, value);
    return *this;
  }
  // True while a row is there.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sqlite step: ") + sqlite3_errmsg(db_));
  }
  // Runs a write; false when a unique constraint refused it.
  bool Run() {
    // One step completes a write that returns no rows. A refused foreign key also comes back as
    // SQLITE_CONSTRAINT, so false can mean an unknown player as well as a duplicate.
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    if (rc == SQLITE_CONSTRAINT) return false;
    throw std::runtime_error(std::string("sqlite write: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int i) {
    // The text is fetched before its byte count, since the fetch may convert the value and change
    // its length. NULL reads as an empty string.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
  }
  int64_t Int(int i) { return sqlite3_column_int64(stmt_, i); }
  bool IsNull(int i) { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A read-only connection from the pool, handed back when done. Each statement reads one
// committed state of the file.
class SqliteStorage::Reader {
 public:
  // Takes an idle connection if there is one, else opens another after releasing the lock. The
  // pool grows to the largest number of readers active at once and is closed by the SqliteStorage
  // destructor.
  explicit Reader(SqliteStorage& s) : s_(s) {
    {
      std::lock_guard lock(s_.readersMutex_);
      if (!s_.readers_.empty()) {
        db_ = s_.readers_.back();
        s_.readers_.pop_back();
        return;
      }
    }
    if (sqlite3_open_v2(s_.path_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      // SQLite can hand back a handle even when the open fails, so it must be closed. The message
      // is copied first because it belongs to the handle.
      sqlite3_close(db_);
      throw std::runtime_error("cannot open database to read: " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
  }
  // Statements on this connection must be finalized by now, or the next borrower would inherit
  // their open read and its old state. Declaring the Statement after the Reader ensures that.
  ~Reader() {
    std::lock_guard lock(s_.readersMutex_);
    s_.readers_.push_back(db_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  sqlite3* db() const { return db_; }

 private:
  SqliteStorage& s_;
  sqlite3* db_ = nullptr;
};

// Rolls back unless committed, so an exception leaves nothing half written.
// Inside the writer's group commit it is a savepoint, so it undoes only its own writes.
class SqliteStorage::Transaction {
 public:
  // Autocommit is off while a transaction is open, which is how nesting is detected. BEGIN
  // IMMEDIATE takes the write lock up front, so a transaction that reads first cannot lose the
  // lock to another writer before it writes.
  explicit Transaction(SqliteStorage& s) : s_(s), nested_(sqlite3_get_autocommit(s.db_) == 0) {
    // Nested savepoints can share one name because SQLite acts on the newest, and these objects
    // end in reverse order.
    s_.Exec(nested_ ? "SAVEPOINT tx" : "BEGIN IMMEDIATE");
  }
  ~Transaction() {
    if (done_) return;
    if (nested_) {
      // ROLLBACK TO undoes the writes but keeps the savepoint, so RELEASE must follow to remove
      // it. Exec is avoided because it can throw, which a destructor must not do.
      sqlite3_exec(s_.db_, "ROLLBACK TO tx", nullptr, nullptr, nullptr);
      sqlite3_exec(s_.db_, "RELEASE tx", nullptr, nullptr, nullptr);
    } else {
      sqlite3_exec(s_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  void Commit() {
    s_.Exec(nested_ ? "RELEASE tx" : "COMMIT");
    // Set only after the statement succeeds, so a failed commit is still rolled back by the
    // destructor.
    done_ = true;
  }

 private:
  SqliteStorage& s_;
  bool nested_;
  bool done_ = false;
};

// Opens or creates the file and migrates it before the writer thread starts, so no other thread
// uses db_ during setup. A negative schemaVersion means the newest, and one above kLatest is cut
// to it.
SqliteStorage::SqliteStorage(const std::string& path, int schemaVersion) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open database: " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  try {
    // WAL lets pooled readers go on reading the last committed state while a write is under way.
    Exec("PRAGMA journal_mode=WAL");
    // FULL syncs the log at each commit, a cost that WriterLoop spreads over a batch.
    Exec("PRAGMA synchronous=FULL");
    Exec("PRAGMA foreign_keys=ON");
    Migrate(schemaVersion < 0 ? kLatest : std::min(schemaVersion, kLatest));
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
  writer_ = std::thread([this] { WriterLoop(); });
  writerId_ = writer_.get_id();
}

// The order matters: refuse new jobs, let the writer finish the queued ones, join it, then close
// the connections. No Reader may still be in use by then.
SqliteStorage::~SqliteStorage() {
  {
    std::lock_guard lock(jobsMutex_);
    stopping_ = true;
  }
  jobsReady_.notify_all();
  writer_.join();
  for (sqlite3* reader : readers_) sqlite3_close(reader);
  sqlite3_close(db_);
}

// Queues the job, blocks until its batch has ended and rethrows its error in the caller's thread.
// The queue holds a pointer, so the job must stay alive until done is set, which the wait ensures.
// Calling this from the writer thread would wait forever, as that thread is the one that sets
// done.
void SqliteStorage::RunJob(WriteJob& job) {
  std::unique_lock lock(jobsMutex_);
  if (stopping_) throw std::runtime_error("storage is closing");
  jobs_.push_back(&job);
  jobsReady_.notify_one();
  jobsDone_.wait(lock, [&] { return job.done; });
  if (job.error) std::rethrow_exception(job.error);
}

// Takes jobs in arrival order and runs each batch as one transaction. With 300 jobs waiting, the
// first pass takes 256 and the next takes the other 44 plus later arrivals, up to the same limit.
void SqliteStorage::WriterLoop() {
  // Bounded so one commit never holds the writing connection for long.
  constexpr size_t kMaxBatch = 256;
  for (;;) {
    std::vector<WriteJob*> batch;
    {
      std::unique_lock lock(jobsMutex_);
      // stopping_ alone does not end the loop: jobs queued before it was set still run.
      jobsReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing waits
      while (!jobs_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(jobs_.front());
        jobs_.pop_front();
      }
    }
    {
      // Held for the whole batch, so methods that lock mutex_ themselves get the connection
      // between batches, never inside the open transaction.
      std::lock_guard connection(mutex_);
      std::exception_ptr batchError;
      try {
        Exec("BEGIN IMMEDIATE");
      } catch (...) {
        batchError = std::current_exception();
      }
      if (!batchError) {
        for (WriteJob* job : batch) {
          try {
            // This savepoint confines a failing job: its writes are undone and its error kept,
            // while the other jobs can still commit.
            Transaction own(*this);
            job->run();
            own.Commit();
          } catch (...) {
            job->error = std::current_exception();
          }
        }
        try {
          Exec("COMMIT");
        } catch (...) {
          batchError = std::current_exception();
          // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. If
          // SQLite has already rolled back, the error of this call is ignored.
          sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
      }
      // A failed commit kept none of the batch: every write of it reports the failure.
      if (batchError) {
        for (WriteJob* job : batch)
          if (!job->error) job->error = batchError;
      }
    }
    {
      // done is set only after the commit attempt, so a caller that returns without an exception
      // knows its write was committed. The lock also makes job.error visible to that caller.
      std::lock_guard lock(jobsMutex_);
      for (WriteJob* job : batch) job->done = true;
    }
    jobsDone_.notify_all();
  }
}

void SqliteStorage::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + message);
  }
}

// user_version is a number SQLite keeps in the file for the application. It is 0 in a new file, so
// Migrate starts with the first entry.
int SqliteStorage::SchemaVersion() {
  std::lock_guard lock(mutex_);
  Statement st(db_, "PRAGMA user_version");
  return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

int SqliteStorage::LatestSchemaVersion() { return kLatest; }

// A file at version 2 with target 4 runs kMigrations[2] and kMigrations[3]. A target at or below
// the file's version changes nothing.
void SqliteStorage::Migrate(int target) {
  int version = SchemaVersion();
  if (version > kLatest) throw std::runtime_error("database schema is newer than this server");
  for (int v = version; v < target; ++v) {
    // The version number is committed with the tables it describes, so a failure leaves the file
    // at the last finished step and the next start resumes there.
    Transaction tx(*this);
    Exec(kMigrations[v]);
    Exec(("PRAGMA user_version=" + std::to_string(v + 1)).c_str());
    tx.Commit();
  }
}

// Finds the device's player or makes one. Lookup and inserts share one job, so two first logins
// from one device cannot create two players: the later job sees the earlier one's row.
LoginOutcome SqliteStorage::LoginDevice(const std::string& deviceDigest, int64_t now) {
  return Write([&] {
    Transaction tx(*this);
    LoginOutcome out;
    {
      Statement st(db_, "SELECT player_id FROM devices WHERE digest = ?");
      st.Bind(1, deviceDigest);
      if (st.Step()) out.playerId = st.Text(0);
    }
    if (out.playerId.empty()) {
      // NewPlayer calls Write again from inside this job. That inner call has to run directly on
      // the writer thread, since a queued job would wait for this one to end.
      out.playerId = NewPlayer(now);
      out.newlyCreated = true;
      Statement st(db_, "INSERT INTO devices (digest, player_id) VALUES (?, ?)");
      st.Bind(1, deviceDigest).Bind(2, out.playerId).Run();
    }
    tx.Commit();
    return out;
  });
}

// A known device moves to the given player; the former player's row and data stay.
void SqliteStorage::LinkDevice(const std::string& deviceDigest, const std::string& playerId) {
  Write([&] {
    Statement st(db_,
                 "INSERT INTO devices (digest, player_id) VALUES (?, ?) "
                 "ON CONFLICT(digest) DO UPDATE SET player_id = excluded.player_id");
    st.Bind(1, deviceDigest).Bind(2, playerId).Run();
  });
}

// False when the name is taken or the player already has an account, since both are unique. An
// unknown player also gives false, through the foreign key.
bool SqliteStorage::CreateAccount(const std::string& name, const std::string& passwordHash, const std::string& playerId,
                                  int64_t now) {
  return Write([&] {
    Statement st(db_, "INSERT INTO accounts (name, password_hash, player_id, created) VALUES (?, ?, ?, ?)");
    return st.Bind(1, name).Bind(2, passwordHash).Bind(3, playerId).Bind(4, now).Run();
  });
}

std::optional<std::pair<std::string, std::string>> SqliteStorage::FindAccount(const std::string& name) {
  Reader reader(*this);
  Statement st(reader.db(), "SELECT password_hash, player_id FROM accounts WHERE name = ?");
  st.Bind(1, name);
  if (!st.Step()) return std::nullopt;
  return std::make_pair(st.Text(0), st.Text(1));
}

// Draws random ids until one is free: a taken id makes Run return false and the loop draws again.
// After 8 refusals it throws, which also undoes the LoginDevice transaction around it.
std::string SqliteStorage::NewPlayer(int64_t now) {
  return Write([&] {
    for (int attempt = 0; attempt < 8; ++attempt) {
      std::string id = RandomHex(8);
      Statement st(db_, "INSERT INTO players (id, created) VALUES (?, ?)");
      if (st.Bind(1, id).Bind(2, now).Run()) return id;
    }
    throw std::runtime_error("cannot make a player id");
  });
}

std::optional<PlayerRecord> SqliteStorage::FindPlayer(const std::string& playerId) {
  Reader reader(*this);
  Statement st(reader.db(), "SELECT id, display_name, avatar_url, country FROM players WHERE id = ?");
  st.Bind(1, playerId);
  if (!st.Step()) return std::nullopt;
  return PlayerRecord{st.Text(0), st.Text(1), st.Text(2), st.Text(3)};
}

// An absent value leaves its column alone, while an empty string clears it. The transaction keeps
// a profile from being updated in part. An unknown player matches no row and is no error.
void SqliteStorage::UpdateProfile(const std::string& playerId, const std::optional<std::string>& displayName,
                                  const std::optional<std::string>& avatarUrl,
                                  const std::optional<std::string>& country) {
  Write([&] {
    Transaction tx(*this);
    auto set = [&](const char* sql, const std::optional<std::string>& v) {
      if (!v) return;
      Statement st(db_, sql);
      st.Bind(1, *v).Bind(2, playerId).Run();
    };
    set("UPDATE players SET display_name = ? WHERE id = ?", displayName);
    set("UPDATE players SET avatar_url = ? WHERE id = ?", avatarUrl);
    set("UPDATE players SET country = ? WHERE id = ?", country);
    tx.Commit();
  });
}

void SqliteStorage::AddSession(const std::string& tokenDigest, const std::string& playerId, int64_t expires) {
  Write([&] {
    Statement st(db_, "INSERT INTO sessions (token_digest, player_id, expires) VALUES (?, ?, ?)");
    // A refused insert has to throw, as a plain return would look like a stored session.
    if (!st.Bind(1, tokenDigest).Bind(2, playerId).Bind(3, expires).Run()) {
      throw std::runtime_error("session token collision");
    }
  });
}

// The lookup tests the expiry itself, so it does not depend on the sweep: a session with expires
// 1000 is valid at 999 and refused at 1000, swept or not.
std::optional<std::string> SqliteStorage::SessionPlayer(const std::string& tokenDigest, int64_t now) {
  {
    // Expired sessions are swept about once a minute: a write on every request would queue all
    // of them behind SQLite's one writer.
    int64_t last = lastPurge_.load();
    // One of several simultaneous callers wins the exchange and sweeps; the others go on to the
    // lookup. The test now < last covers a clock set back, which would otherwise stop the sweeps
    // until it caught up.
    if ((now - last >= 60 || now < last) && lastPurge_.compare_exchange_strong(last, now)) {
      Write([&] {
        Statement drop(db_, "DELETE FROM sessions WHERE expires <= ?");
        drop.Bind(1, now).Run();
      });
    }
  }
  Reader reader(*this);
  Statement st(reader.db(), "SELECT player_id FROM sessions WHERE token_digest = ? AND expires > ?");
  st.Bind(1, tokenDigest).Bind(2, now);
  if (!st.Step()) return std::nullopt;
  return st.Text(0);
}

// Reads through db_, so the caller must hold mutex_; inside a transaction it sees that
// transaction's own writes. Version -1 means the statistic has no season row yet.
Season SqliteStorage::LoadSeason(const std::string& statistic) {
  Statement st(db_, "SELECT version, next_reset FROM seasons WHERE statistic = ?");
  st.Bind(1, statistic);
  if (!st.Step()) return Season{-1, 0};
  return Season{static_cast<int>(st.Int(0)), st.Int(1)};
}

// Returns the running season, creating or rolling it first if needed. A pooled read comes first.
// Only when there is no row or the season has run out does it take mutex_ and look again, because
// another thread may have done the work in between.
Season SqliteStorage::CurrentSeason(const std::string& statistic, int64_t now, int64_t seasonSeconds) {
  {
    // Most requests find the season running: read it without waiting for the writer.
    Reader reader(*this);
    Statement st(reader.db(), "SELECT version, next_reset FROM seasons WHERE statistic = ?");
    st.Bind(1, statistic);
    if (st.Step()) {
      Season running{static_cast<int>(st.Int(0)), st.Int(1)};
      if (seasonSeconds <= 0 || running.nextReset <= 0 || now < running.nextReset) return running;
    }
  }
  std::lock_guard lock(mutex_);
  Season season = LoadSeason(statistic);
  if (season.version < 0) {
    // Seasons line up on whole periods since the epoch's first Monday (1970-01-05).
    constexpr int64_t kFirstMonday = 4 * 86400;
    int64_t next = 0;  // no resets
    // With weeks of 604800 seconds and now at 1000000, one whole week has passed since 345600, so
    // next is 345600 + 2 * 604800 = 1555200. A time exactly on a boundary gives the following one.
    if (seasonSeconds > 0) next = kFirstMonday + ((now - kFirstMonday) / seasonSeconds + 1) * seasonSeconds;
    Statement st(db_, "INSERT OR IGNORE INTO seasons (statistic, version, next_reset) VALUES (?, 0, ?)");
    st.Bind(1, statistic).Bind(2, next).Run();
    return LoadSeason(statistic);
  }
  if (seasonSeconds > 0 && season.nextReset > 0 && now >= season.nextReset) {
    // One roll closes the season however long the server was away; the missed ones were empty.
    int64_t periods = (now - season.nextReset) / seasonSeconds + 1;
    return RollSeason(statistic, season.nextReset + periods * seasonSeconds);
  }
  return season;
}

// Closes the running season and opens the next. CurrentSeason calls it with mutex_ already held on
// the same thread, so mutex_ has to be recursive.
Season SqliteStorage::RollSeason(const std::string& statistic, int64_t nextReset) {
  std::lock_guard lock(mutex_);
  // Both writes must commit together: if the version changed alone, the closed season's values
  // would not reach the hall of fame.
  Transaction tx(*this);
  Season season = LoadSeason(statistic);
  // Without a season row, values posted under version 0 count as the season being closed, and
  // version 1 starts.
  if (season.version < 0) season.version = 0;
  {
    // Each player's season best raises their hall of fame value.
    Statement st(db_,
                 "INSERT INTO statistics (statistic, version, player_id, value, seq) "
                 "SELECT ?1, 0, s.player_id, s.value, s.seq FROM statistics s "
                 "WHERE s.statistic = ?2 AND s.version = ?3 AND true "
                 "ON CONFLICT(statistic, version, player_id) DO UPDATE SET "
                 "value = excluded.value, seq = excluded.seq WHERE excluded.value > statistics.value");
    // The original seq goes along, so equal values keep the order in which they were posted. A
    // stored 900 stays when the season brought 700 and is replaced when it brought 950.
    st.Bind(1, std::string(kHallOfFame)).Bind(2, statistic).Bind(3, static_cast<int64_t>(season.version)).Run();
  }
  {
    Statement st(db_,
                 "INSERT INTO seasons (statistic, version, next_reset) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(statistic) DO UPDATE SET version = excluded.version, next_reset = excluded.next_reset");
    st.Bind(1, statistic).Bind(2, static_cast<int64_t>(season.version + 1)).Bind(3, nextReset).Run();
  }
  tx.Commit();
  return Season{season.version + 1, nextReset};
}

// Keeps the player's best value. If A has 500 with seq 7 and B posts 500 with seq 9, A ranks
// first, and still does after posting 500 again as seq 12.
void SqliteStorage::PostStatistic(const std::string& statistic, int version, const std::string& playerId,
                                  int64_t value) {
  Write([&] {
    Transaction tx(*this);
    int64_t seq = 0;
    {
      Statement st(db_,
                   "INSERT INTO counters (name, value) VALUES ('statistics', 1) "
                   "ON CONFLICT(name) DO UPDATE SET value = value + 1 RETURNING value");
      // One counter serves all statistics, starting at 1 and rising in the order the writer runs
      // the posts, so ties do not depend on a clock. The enclosing block finalizes this statement
      // before Commit, since SQLite will not release a savepoint while a writing statement is
      // unfinished.
      if (st.Step()) seq = st.Int(0);
    }
    {
      // The best value stands; an equal later value keeps the earlier time, so ties go to the
      // player who got there first.
      Statement st(db_,
                   "INSERT INTO statistics (statistic, version, player_id, value, seq) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT(statistic, version, player_id) DO UPDATE SET value = excluded.value, "
                   "seq = excluded.seq WHERE excluded.value > statistics.value");
      st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, playerId).Bind(4, value).Bind(5, seq).Run();
    }
    tx.Commit();
  });
}

// Returns up to max rows from the zero-based start. Without a list it pages the whole season; with
// one it ranks just those players against each other, so a player can be 40th on one board and 2nd
// on the other.
std::vector<LeaderboardRow> SqliteStorage::Leaderboard(const std::string& statistic, int version, int start, int max,
                                                       const std::vector<std::string>* onlyPlayers) {
  Reader reader(*this);
  std::vector<LeaderboardRow> rows;
  if (!onlyPlayers) {
    // Walks the rank index from the page's first row.
    Statement st(reader.db(), kTopSql);
    st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, static_cast<int64_t>(max));
    st.Bind(4, static_cast<int64_t>(start));
    // Raised before each row is stored, so a page with start 20 begins at position 21.
    int position = start;
    while (st.Step())
      rows.push_back(LeaderboardRow{st.Text(0), st.Text(1), st.Text(2), st.Text(3), ++position, st.Int(4)});
    return rows;
  }
  // A friends board: positions among the listed players.
  std::vector<LeaderboardRow> all;
  // Players without a value in this version are left out. An id listed twice would take two
  // positions, so the list should hold each player once.
  for (const auto& id : *onlyPlayers) {
    Statement st(reader.db(),
                 "SELECT s.player_id, p.display_name, p.avatar_url, p.country, s.value, s.seq FROM statistics s "
                 "JOIN players p ON p.id = s.player_id WHERE s.statistic = ? AND s.version = ? AND s.player_id = ?");
    st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, id);
    if (st.Step()) {
      all.push_back(
          LeaderboardRow{st.Text(0), st.Text(1), st.Text(2), st.Text(3), static_cast<int>(st.Int(5)), st.Int(4)});
    }
  }
  std::sort(all.begin(), all.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
    return a.value != b.value ? a.value > b.value : a.position < b.position;  // position holds seq here
  });
  // Positions are numbered over the whole sorted list before paging: start 10 and max 5 return
  // positions 11 to 15.
  for (size_t i = 0; i < all.size(); ++i) {
    all[i].position = static_cast<int>(i) + 1;
    if (static_cast<int>(i) >= start && static_cast<int>(rows.size()) < max) rows.push_back(all[i]);
  }
  return rows;
}

std::optional<LeaderboardRow> SqliteStorage::LeaderboardEntry(const std::string& statistic, int version,
                                                              const std::string& playerId) {
  Reader reader(*this);
  Statement st(reader.db(),
               "SELECT s.value, s.seq, p.display_name, p.avatar_url, p.country FROM statistics s "
               "JOIN players p ON p.id = s.player_id WHERE s.statistic = ? AND s.version = ? AND s.player_id = ?");
  st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, playerId);
  if (!st.Step()) return std::nullopt;
  LeaderboardRow row{playerId, st.Text(2), st.Text(3), st.Text(4), 0, st.Int(0)};
  int64_t seq = st.Int(1);
  // st still stands on its row, which keeps the connection's read transaction open, so this count
  // sees the same state as the value and seq just read. Finishing st first would let a post slip
  // in between.
  Statement rank(reader.db(), kPositionSql);
  rank.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, row.value).Bind(4, seq);
  // With 3 higher values and 1 equal value posted earlier, the count is 4 and the position 5.
  row.position = rank.Step() ? static_cast<int>(rank.Int(0)) + 1 : 1;
  return row;
}

// score stays NULL here, which is what PostBattleScore takes as not yet scored.
void SqliteStorage::OpenBattle(const TournamentBattle& battle) {
  Write([&] {
    Statement st(db_, "INSERT INTO tournament_battles (battle_id, player_id, map, started) VALUES (?, ?, ?, ?)");
    st.Bind(1, battle.battleId).Bind(2, battle.playerId).Bind(3, static_cast<int64_t>(battle.map));
    if (!st.Bind(4, battle.started).Run()) throw std::runtime_error("sqlite: a battle id was drawn twice");
  });
}

std::optional<TournamentBattle> SqliteStorage::FindBattle(const std::string& battleId) {
  Reader reader(*this);
  Statement st(reader.db(), "SELECT player_id, map, started FROM tournament_battles WHERE battle_id = ?");
  st.Bind(1, battleId);
  if (!st.Step()) return std::nullopt;
  return TournamentBattle{battleId, st.Text(0), static_cast<int>(st.Int(1)), st.Int(2)};
}

// Marks the battle scored and posts its value in one transaction, so a battle counts once and
// cannot be marked without its value being weighed against the player's best.
BattleScoreResult SqliteStorage::PostBattleScore(const std::string& battleId, const std::string& playerId,
                                                 const std::string& statistic, int version, int64_t value) {
  return Write([&] {
    Transaction tx(*this);
    {
      Statement st(db_,
                   "UPDATE tournament_battles SET score = ? WHERE battle_id = ? AND player_id = ? AND score IS NULL "
                   "RETURNING battle_id");
      st.Bind(1, value).Bind(2, battleId).Bind(3, playerId);
      if (!st.Step()) {
        // No row was updated, so this tells a battle already scored from one that is not there.
        // Another player's battle counts as NoBattle.
        Statement seen(db_, "SELECT 1 FROM tournament_battles WHERE battle_id = ? AND player_id = ?");
        seen.Bind(1, battleId).Bind(2, playerId);
        return seen.Step() ? BattleScoreResult::AlreadyScored : BattleScoreResult::NoBattle;
      }
    }
    int64_t seq = 0;
    {
      Statement st(db_,
                   "INSERT INTO counters (name, value) VALUES ('statistics', 1) "
                   "ON CONFLICT(name) DO UPDATE SET value = value + 1 RETURNING value");
      if (st.Step()) seq = st.Int(0);
    }
    {
      Statement st(db_,
                   "INSERT INTO statistics (statistic, version, player_id, value, seq) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT(statistic, version, player_id) DO UPDATE SET value = excluded.value, "
                   "seq = excluded.seq WHERE excluded.value > statistics.value");
      st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, playerId).Bind(4, value).Bind(5, seq).Run();
    }
    tx.Commit();
    return BattleScoreResult::Posted;
  });
}

// Stores the answer with the claim so that a retry gets the same one. recordedAnswer is set only
// for Claimed and Replayed.
SeasonClaimResult SqliteStorage::ClaimSeason(const std::string& playerId, const std::string& statistic, int version,
                                             const std::string& requestId, const std::string& answerJson,
                                             std::string& recordedAnswer) {
  return Write([&] {
    Transaction tx(*this);
    {
      // The request id is looked up first, because a retry would otherwise hit the primary key and
      // be told AlreadyClaimed.
      Statement st(db_, "SELECT statistic, version, answer FROM season_claims WHERE player_id = ? AND request_id = ?");
      st.Bind(1, playerId).Bind(2, requestId);
      if (st.Step()) {
        if (st.Text(0) != statistic || st.Int(1) != version) return SeasonClaimResult::OtherRequest;
        recordedAnswer = st.Text(2);
        return SeasonClaimResult::Replayed;
      }
    }
    Statement st(
        db_, "INSERT INTO season_claims (player_id, statistic, version, request_id, answer) VALUES (?, ?, ?, ?, ?)");
    st.Bind(1, playerId).Bind(2, statistic).Bind(3, static_cast<int64_t>(version)).Bind(4, requestId);
    // The request id is new by now, so a refusal means the player claimed this season under
    // another id. Returning without Commit rolls back.
    if (!st.Bind(5, answerJson).Run()) return SeasonClaimResult::AlreadyClaimed;
    tx.Commit();
    recordedAnswer = answerJson;
    return SeasonClaimResult::Claimed;
  });
}

std::vector<std::string> SqliteStorage::Friends(const std::string& playerId) {
  Reader reader(*this);
  std::vector<std::string> out;
  Statement st(reader.db(), "SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id");
  st.Bind(1, playerId);
  while (st.Step()) out.push_back(st.Text(0));
  return out;
}

// Stores the pair in both directions, so Friends finds it from either side. Pairs already there
// are ignored, so repeating the call changes nothing.
void SqliteStorage::AddFriend(const std::string& playerId, const std::string& friendId) {
  Write([&] {
    Transaction tx(*this);
    for (auto [a, b] : {std::pair{playerId, friendId}, std::pair{friendId, playerId}}) {
      Statement st(db_, "INSERT OR IGNORE INTO friends (player_id, friend_id) VALUES (?, ?)");
      st.Bind(1, a).Bind(2, b).Run();
    }
    tx.Commit();
  });
}

// The internal flag splits a player's data into two sets, and the same key can hold a different
// value in each.
std::map<std::string, std::string> SqliteStorage::PlayerData(const std::string& playerId, bool internal) {
  Reader reader(*this);
  std::map<std::string, std::string> out;
  Statement st(reader.db(), kMailSql);
  st.Bind(1, playerId).Bind(2, static_cast<int64_t>(internal ? 1 : 0));
  while (st.Step()) out[st.Text(0)] = st.Text(1);
  return out;
}

// Keys not in the map keep their values, and the map is written whole or not at all.
void SqliteStorage::SetPlayerData(const std::string& playerId, bool internal,
                                  const std::map<std::string, std::string>& values) {
  Write([&] {
    Transaction tx(*this);
    for (const auto& [key, value] : values) {
      Statement st(db_,
                   "INSERT INTO player_data (player_id, internal, key, value) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT(player_id, internal, key) DO UPDATE SET value = excluded.value");
      st.Bind(1, playerId).Bind(2, static_cast<int64_t>(internal ? 1 : 0)).Bind(3, key).Bind(4, value).Run();
    }
    tx.Commit();
  });
}

// Writes only if the stored value still equals expected. An absent expected means the key must not
// exist, which differs from an empty string. If two callers both read "a" and try to replace it
// with something else, the first succeeds and the second gets false.
bool SqliteStorage::ReplaceInternal(const std::string& playerId, const std::string& key,
                                    const std::optional<std::string>& expected, const std::string& value) {
  return Write([&] {
    Transaction tx(*this);
    std::optional<std::string> stored;
    {
      Statement st(db_, "SELECT value FROM player_data WHERE player_id = ? AND internal = 1 AND key = ?");
      st.Bind(1, playerId).Bind(2, key);
      if (st.Step()) stored = st.Text(0);
    }
    if (stored != expected) return false;
    Statement st(db_,
                 "INSERT INTO player_data (player_id, internal, key, value) VALUES (?, 1, ?, ?) "
                 "ON CONFLICT(player_id, internal, key) DO UPDATE SET value = excluded.value");
    st.Bind(1, playerId).Bind(2, key).Bind(3, value).Run();
    tx.Commit();
    return true;
  });
}

std::vector<std::string> SqliteStorage::AllPlayers() {
  Reader reader(*this);
  std::vector<std::string> out;
  Statement st(reader.db(), "SELECT id FROM players ORDER BY created, id");
  while (st.Step()) out.push_back(st.Text(0));
  return out;
}

std::map<std::string, std::string> SqliteStorage::TitleData() {
  Reader reader(*this);
  std::map<std::string, std::string> out;
  Statement st(reader.db(), "SELECT key, value FROM title_data");
  while (st.Step()) out[st.Text(0)] = st.Text(1);
  return out;
}

// An absent value deletes the key, and deleting one that is not there is no error. An empty string
// is stored as a value.
void SqliteStorage::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
  Write([&] {
    if (!value) {
      Statement st(db_, "DELETE FROM title_data WHERE key = ?");
      st.Bind(1, key).Run();
      return;
    }
    Statement st(db_,
                 "INSERT INTO title_data (key, value) VALUES (?, ?) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    st.Bind(1, key).Bind(2, *value).Run();
  });
}

// Replacing a code leaves its redemptions alone. They hold their own copy of the gifts, so a
// replay still gives what was granted.
void SqliteStorage::PutGiftCode(const GiftCodeRecord& code) {
  Write([&] {
    Statement st(db_,
                 "INSERT INTO gift_codes (code, end_date, gifts) VALUES (?, ?, ?) "
                 "ON CONFLICT(code) DO UPDATE SET end_date = excluded.end_date, gifts = excluded.gifts");
    st.Bind(1, code.code).Bind(2, code.endDate).Bind(3, code.giftsJson).Run();
  });
}

std::optional<GiftCodeRecord> SqliteStorage::FindGiftCode(const std::string& code) {
  Reader reader(*this);
  Statement st(reader.db(), "SELECT code, end_date, gifts FROM gift_codes WHERE code = ?");
  st.Bind(1, code);
  if (!st.Step()) return std::nullopt;
  return GiftCodeRecord{st.Text(0), st.Text(1), st.Text(2)};
}

std::vector<std::string> SqliteStorage::RedeemedCodes(const std::string& playerId) {
  Reader reader(*this);
  std::vector<std::string> out;
  Statement st(reader.db(), "SELECT code FROM redemptions WHERE player_id = ? ORDER BY code");
  st.Bind(1, playerId);
  while (st.Step()) out.push_back(st.Text(0));
  return out;
}

// The replay check comes before the date check, so a retry with the same request id still gets its
// answer after the code has expired. answerJson is set only for Redeemed and Replayed.
RedeemResult SqliteStorage::Redeem(const std::string& playerId, const std::string& code, const std::string& requestId,
                                   const std::string& today, std::string& answerJson) {
  return Write([&] {
    Transaction tx(*this);
    {
      Statement st(db_, "SELECT code, answer FROM redemptions WHERE player_id = ? AND request_id = ?");
      st.Bind(1, playerId).Bind(2, requestId);
      if (st.Step()) {
        if (st.Text(0) != code) return RedeemResult::AlreadyUsed;
        answerJson = st.Text(1);
        return RedeemResult::Replayed;
      }
    }
    std::string gifts;
    {
      Statement st(db_, kGiftCodeSql);
      st.Bind(1, code);
      if (!st.Step()) return RedeemResult::Unknown;
      // The end date is the last valid day, in UTC; both are "yyyy-MM-dd", so text order is date order.
      if (today > st.Text(0)) return RedeemResult::Expired;
      gifts = st.Text(1);
    }
    Statement st(db_, "INSERT INTO redemptions (player_id, code, request_id, answer) VALUES (?, ?, ?, ?)");
    // The primary key on player and code decides here: a second request id for a code the player
    // has already used is refused.
    if (!st.Bind(1, playerId).Bind(2, code).Bind(3, requestId).Bind(4, gifts).Run()) return RedeemResult::AlreadyUsed;
    tx.Commit();
    answerJson = gifts;
    return RedeemResult::Redeemed;
  });
}

// EXPLAIN QUERY PLAN does not run the query, so its parameters can stay unbound. Column 3 holds
// the readable text of each plan step.
std::string SqliteStorage::QueryPlan(HotQuery query) {
  std::lock_guard lock(mutex_);
  const char* sql = query == HotQuery::Top        ? kTopSql
                    : query == HotQuery::Position ? kPositionSql
                    : query == HotQuery::GiftCode ? kGiftCodeSql
                                                  : kMailSql;
  Statement st(db_, (std::string("EXPLAIN QUERY PLAN ") + sql).c_str());
  std::string plan;
  while (st.Step()) plan += st.Text(3) + "\n";
  return plan;
}

// Fills a board with generated players in one transaction, outside the job queue but under mutex_.
// Rows already there are left alone.
void SqliteStorage::SeedLeaderboard(const std::string& statistic, int version, int count, int64_t seed) {
  std::lock_guard lock(mutex_);
  Transaction tx(*this);
  {
    Statement st(db_,
                 "INSERT OR IGNORE INTO players (id, display_name, created) "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                 "SELECT 'seed' || i, 'Player ' || i, 0 FROM n");
    st.Bind(1, static_cast<int64_t>(count)).Run();
  }
  {
    Statement st(db_,
                 "INSERT OR IGNORE INTO statistics (statistic, version, player_id, value, seq) "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?3) "
                 "SELECT ?1, ?2, 'seed' || i, (i * 2654435761 + ?4) % 1000003, i - ?3 - 1 FROM n");
    // Values depend only on i and the seed and stay below 1000003. seq runs from -count to -1, so
    // seeded rows come before posted ones of equal value, whose seq starts at 1.
    st.Bind(1, statistic).Bind(2, static_cast<int64_t>(version)).Bind(3, static_cast<int64_t>(count)).Bind(4, seed);
    st.Run();
  }
  tx.Commit();
  // Gathers statistics for the query planner, so that plans take the new rows into account.
  Exec("ANALYZE");
}

// False when the batch id is already stored; none of the events are then written, so a batch sent
// again is not counted twice. An empty batch still records its id.
bool SqliteStorage::RecordEvents(const std::string& batchId, const std::string& day,
                                 const std::vector<EventRecord>& events) {
  return Write([&] {
    Transaction tx(*this);
    {
      Statement st(db_, "INSERT INTO event_batches (batch_id, day) VALUES (?, ?)");
      if (!st.Bind(1, batchId).Bind(2, day).Run()) return false;
    }
    int64_t seq = 0;
    for (const auto& e : events) {
      Statement st(db_, "INSERT INTO events (batch_id, seq, day, name, param, value) VALUES (?, ?, ?, ?, ?, ?)");
      st.Bind(1, batchId).Bind(2, seq++).Bind(3, day).Bind(4, e.name).Bind(5, e.param);
      // An unbound parameter is NULL, so an event without a value stores NULL and not 0.
      if (e.value) st.Bind(6, *e.value);
      // The throw undoes the batch row too, so the same batch can be sent again in full.
      if (!st.Run()) throw std::runtime_error("sqlite: event row refused");
    }
    tx.Commit();
    return true;
  });
}

// Names without events on that day are missing from the map, not zero.
std::map<std::string, int64_t> SqliteStorage::EventCounts(const std::string& day) {
  std::lock_guard lock(mutex_);
  std::map<std::string, int64_t> out;
  Statement st(db_, "SELECT name, COUNT(*) FROM events WHERE day = ? GROUP BY name");
  st.Bind(1, day);
  while (st.Step()) out[st.Text(0)] = st.Int(1);
  return out;
}

void SqliteStorage::AddReport(const ReportRecord& report) {
  Write([&] {
    Transaction tx(*this);
    {
      Statement st(db_, "INSERT INTO reports (received, header, text) VALUES (?, ?, ?)");
      st.Bind(1, report.received).Bind(2, report.header).Bind(3, report.text).Run();
    }
    {
      Statement st(db_, "DELETE FROM reports WHERE id <= (SELECT MAX(id) FROM reports) - ?");
      // Newer reports have higher ids, so this trims the oldest. If kMaxReports were 100 and the
      // newest id 250, ids up to 150 would be deleted.
      st.Bind(1, static_cast<int64_t>(kMaxReports)).Run();
    }
    tx.Commit();
  });
}

std::vector<ReportRecord> SqliteStorage::LatestReports(int max) {
  std::lock_guard lock(mutex_);
  std::vector<ReportRecord> out;
  Statement st(db_, "SELECT received, header, text FROM reports ORDER BY id DESC LIMIT ?");
  // SQLite takes a negative LIMIT as no limit, so a negative max is raised to 0 and gives no rows.
  st.Bind(1, static_cast<int64_t>(std::max(0, max)));
  while (st.Step()) out.push_back(ReportRecord{st.Int(0), st.Text(1), st.Text(2)});
  return out;
}

}  // namespace server
