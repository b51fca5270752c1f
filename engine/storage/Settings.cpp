#include "engine/storage/Settings.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// How long an open waits for another copy of the game holding the file.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kRetryMs = 5;
// A backstop only: the journal is folded in at Checkpoint(); past this many pages (about
// 40 MB, far beyond a scene's writes) SQLite folds it in on its own.
constexpr int kAutoCheckpointPages = 10000;
// Rows carried out of a damaged file at most (the store holds a few hundred).
constexpr size_t kMaxSalvagedRows = 1000000;
// Seeks past damaged pages at most, each one further than the last that found nothing.
constexpr int kMaxSalvageSeeks = 256;

bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A row as it is read out of one file and written into another.
struct StoredRow {
  std::string key;
  int kind = 0;
  int type = SQLITE_NULL;
  int64_t i = 0;
  double f = 0.0;
  std::string text;
};

enum class OpenResult { kOk, kDamaged, kUnwritable, kUnusable };

class Store {
 public:
  ~Store() { Close(); }
  sqlite3* Db() const { return db_; }

  // A fresh store in memory.
  void OpenMemory() {
    Close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !CreateTable() || !Prepare()) {
      Log::Error("Settings store: no store in memory");
    }
  }

  // A file store; the result tells why it could not be used.
  OpenResult OpenPath(const std::string& path, std::string* why) {
    Close();
    int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Fail(code, why);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db_, "main") == 1) {
      *why = "the file cannot be written";
      Close();
      return OpenResult::kUnwritable;
    }
    // A damaged file reads as CORRUPT or NOTADB, or fails its check; anything else (a
    // journal that cannot be made, a locked file) is not damage.
    std::string check;
    code = Patiently([&] { return QueryText("PRAGMA quick_check", &check); });
    if (code != SQLITE_OK) return Fail(code, why);
    if (check != "ok") {
      *why = "integrity check: " + check;
      Close();
      return OpenResult::kDamaged;
    }
    if ((code = Patiently([&] { return Exec("PRAGMA journal_mode=WAL"); })) != SQLITE_OK ||
        (code = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
        (code = Exec(("PRAGMA wal_autocheckpoint=" + std::to_string(kAutoCheckpointPages)).c_str())) != SQLITE_OK)
      return Fail(code, why);
    // The first real write tells whether the folder takes the journal. Taken under the
    // write lock, so copies of the game starting together wait for each other.
    if ((code = Patiently([&] { return Exec("BEGIN IMMEDIATE"); })) != SQLITE_OK) return Fail(code, why);
    code = CreateTableCode();
    if (code == SQLITE_OK) code = Exec("PRAGMA user_version=1");
    if (code != SQLITE_OK) {
      Exec("ROLLBACK");
      return Fail(code, why);
    }
    if ((code = Exec("COMMIT")) != SQLITE_OK) {
      Exec("ROLLBACK");
      return Fail(code, why);
    }
    if (!Prepare()) {
      *why = sqlite3_errmsg(db_);
      Close();
      return OpenResult::kUnusable;
    }
    persistent_ = true;
    return OpenResult::kOk;
  }

  // The rows of a file that must not be written, copied into a store in memory.
  bool OpenReadOnlyCopy(const std::string& path) {
    Close();
    std::vector<StoredRow> rows;
    if (!ReadRows("file:" + UriPath(path) + "?mode=ro", &rows, false) &&
        !ReadRows("file:" + UriPath(path) + "?immutable=1", &rows, false))
      return false;
    OpenMemory();
    return WriteRows(rows);
  }

  // Every row of a damaged file that still reads, in order until the first unreadable one.
  static int Salvage(const std::string& path, std::vector<StoredRow>* rows) {
    ReadRows("file:" + UriPath(path) + "?mode=ro", rows, true);
    return static_cast<int>(rows->size());
  }

  bool WriteRows(const std::vector<StoredRow>& rows) {
    if (rows.empty()) return true;
    if (Exec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
    for (const StoredRow& r : rows) {
      sqlite3_reset(set_);
      sqlite3_bind_text(set_, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(set_, 2, r.kind);
      if (r.type == SQLITE_INTEGER) {
        sqlite3_bind_int64(set_, 3, r.i);
      } else if (r.type == SQLITE_FLOAT) {
        sqlite3_bind_double(set_, 3, r.f);
      } else if (r.type == SQLITE_TEXT || r.type == SQLITE_BLOB) {
        sqlite3_bind_text(set_, 3, r.text.data(), static_cast<int>(r.text.size()), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(set_, 3);
      }
      if (sqlite3_step(set_) != SQLITE_DONE) {
        sqlite3_reset(set_);
        Exec("ROLLBACK");
        return false;
      }
    }
    sqlite3_reset(set_);
    if (Exec("COMMIT") != SQLITE_OK) {
      Exec("ROLLBACK");
      return false;
    }
    return true;
  }

  void Close() {
    if (db_ && depth_ > 0) Log::Error("Settings store closed inside a transaction; its writes are rolled back");
    for (sqlite3_stmt** st : {&get_, &set_, &del_, &delAll_}) {
      if (*st) sqlite3_finalize(*st);
      *st = nullptr;
    }
    if (db_) {
      if (persistent_ && depth_ == 0)
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      sqlite3_close(db_);
    }
    db_ = nullptr;
    persistent_ = false;
    depth_ = 0;
    doomed_ = false;
    ++generation_;
  }

  void Checkpoint() {
    if (!db_ || !persistent_ || depth_ > 0) return;
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK && code != SQLITE_BUSY)
      Log::Warning(std::string("Settings checkpoint: ") + sqlite3_errmsg(db_));
  }

  bool IsOpen() const { return db_ != nullptr; }
  bool persistent_ = false;

  // Looks a key up; returns whether it exists and its kind. The statement stays on the
  // row until Reset.
  bool Find(const std::string& key, int* kind) {
    if (!get_) return false;
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(get_) != SQLITE_ROW) return false;
    *kind = sqlite3_column_int(get_, 0);
    return true;
  }
  sqlite3_stmt* Row() { return get_; }

  bool Set(const std::string& key, int kind, int64_t i, const std::string* text) {
    if (!set_) return false;
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(set_, 2, kind);
    if (kind == kText) {
      sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int64(set_, 3, i);
    }
    return Step(set_, "write of \"" + key + "\"");
  }

  bool Delete(const std::string& key) {
    if (!del_) return false;
    sqlite3_reset(del_);
    sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Step(del_, "delete of \"" + key + "\"");
  }

  bool DeleteAll() { return delAll_ && Step(delAll_, "wipe"); }

  // Transactions: one SQLite transaction for the outermost scope, joined by inner ones.
  uint64_t Begin() {
    if (depth_++ == 0) {
      doomed_ = false;
      if (!db_ || Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
        Log::Error(std::string("Settings transaction cannot begin: ") + (db_ ? sqlite3_errmsg(db_) : "no store"));
        doomed_ = true;
      }
    }
    return generation_;
  }

  bool End(uint64_t generation, bool commit) {
    if (generation != generation_ || depth_ == 0) return false;
    if (!commit) Doom();
    bool ok = !doomed_;
    if (--depth_ > 0) return ok;
    if (ok) {
      if (Exec("COMMIT") != SQLITE_OK) {
        Log::Error(std::string("Settings transaction cannot commit: ") + sqlite3_errmsg(db_) + "; rolled back");
        Exec("ROLLBACK");
        ok = false;
      }
    }
    doomed_ = false;
    return ok;
  }

  bool Doomed() const { return depth_ > 0 && doomed_; }
  bool InTransaction() const { return depth_ > 0; }
  int failAfter_ = 0;

 private:
  // Some steps of an open (a journal mode change, a check while another copy recovers the
  // journal) answer "locked" without waiting; they are tried again up to the time-out.
  template <class Step>
  static int Patiently(Step step) {
    int code = step();
    for (int waited = 0; ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) && waited < kBusyTimeoutMs;
         waited += kRetryMs) {
      sqlite3_sleep(kRetryMs);
      code = step();
    }
    return code;
  }

  static std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : fs::absolute(path).string()) {
      if (c == '%' || c == '?' || c == '#') {
        static const char* hex = "0123456789ABCDEF";
        out += '%';
        out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
        out += hex[static_cast<unsigned char>(c) & 0xf];
      } else {
        out += c;
      }
    }
    return out;
  }

  // Every row of a file, or false. A salvage (partial) keeps what it read and goes on past
  // a damaged page from ever further row ids, so rows beyond it are carried too.
  static bool ReadRows(const std::string& uri, std::vector<StoredRow>* rows, bool partial) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    bool whole = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db, "SELECT rowid, key, kind, value FROM settings WHERE rowid > ?1 ORDER BY rowid",
                                    -1, &st, nullptr) == SQLITE_OK;
    std::vector<StoredRow> read;
    int64_t after = 0;  // the store's row ids are all above 0
    int64_t skip = 1;
    for (int attempt = 0; whole || (partial && st && attempt < kMaxSalvageSeeks); ++attempt) {
      sqlite3_reset(st);
      sqlite3_bind_int64(st, 1, after);
      int code = SQLITE_DONE;
      bool moved = false;
      while (read.size() < kMaxSalvagedRows && (code = sqlite3_step(st)) == SQLITE_ROW) {
        after = sqlite3_column_int64(st, 0);
        moved = true;
        read.push_back(RowAt(st));
      }
      if (code != SQLITE_ROW && code != SQLITE_DONE) {
        whole = false;
      } else {
        break;  // the end, or as many rows as a salvage takes
      }
      skip = moved ? 1 : skip * 2;
      if (after > INT64_MAX / 2 - skip) break;
      after += skip;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (whole || partial) {
      for (StoredRow& r : read) rows->push_back(std::move(r));
    }
    return whole;
  }

  // The key, kind and value columns (1 to 3) of a row.
  static StoredRow RowAt(sqlite3_stmt* st) {
    StoredRow r;
    const unsigned char* k = sqlite3_column_text(st, 1);
    r.key.assign(k ? reinterpret_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
    r.kind = sqlite3_column_int(st, 2);
    r.type = sqlite3_column_type(st, 3);
    if (r.type == SQLITE_INTEGER) r.i = sqlite3_column_int64(st, 3);
    if (r.type == SQLITE_FLOAT) r.f = sqlite3_column_double(st, 3);
    if (r.type == SQLITE_TEXT || r.type == SQLITE_BLOB) {
      const unsigned char* t = sqlite3_column_text(st, 3);
      r.text.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(st, 3)));
    }
    return r;
  }

  OpenResult Fail(int code, std::string* why) {
    *why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Close();
    if (IsDamage(code)) return OpenResult::kDamaged;
    int primary = code & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_IOERR ||
        primary == SQLITE_FULL)
      return OpenResult::kUnwritable;
    return OpenResult::kUnusable;
  }

  // A failed write inside a transaction takes back the whole transaction at once.
  void Doom() {
    if (depth_ == 0 || doomed_) return;
    doomed_ = true;
    Exec("ROLLBACK");
  }

  bool Step(sqlite3_stmt* st, const std::string& what) {
    if (Doomed()) {
      sqlite3_reset(st);
      return false;
    }
    int code = SQLITE_DONE;
    const char* message = nullptr;
    if (failAfter_ > 0 && --failAfter_ == 0) {
      code = SQLITE_FULL;
      message = "database or disk is full";
    } else {
      code = sqlite3_step(st);
      if (code != SQLITE_DONE) message = sqlite3_errmsg(db_);
    }
    sqlite3_reset(st);
    if (code == SQLITE_DONE) return true;
    std::string line = "Settings " + what + " failed: " + message;
    if (depth_ > 0) line += "; every change of the transaction is rolled back";
    Log::Error(line);
    Doom();
    return false;
  }

  int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  int Exec(const std::string& sql) { return Exec(sql.c_str()); }

  int QueryText(const char* sql, std::string* out) {
    sqlite3_stmt* st = nullptr;
    int code = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (code == SQLITE_OK) {
      code = sqlite3_step(st);
      if (code == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        *out = t ? reinterpret_cast<const char*>(t) : "";
        code = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return code;
  }

  int CreateTableCode() {
    return Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  }
  bool CreateTable() { return CreateTableCode() == SQLITE_OK; }

  bool Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT kind, value FROM settings WHERE key = ?1", -1, &get_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1, &set_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &del_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM settings", -1, &delAll_, nullptr) == SQLITE_OK;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* delAll_ = nullptr;
  int depth_ = 0;
  bool doomed_ = false;
  uint64_t generation_ = 1;
};

std::function<void(const std::string&)>& ReadObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

void Observe(const std::string& key) {
  if (ReadObserver()) ReadObserver()(key);
}

Store& TheStore() {
  static Store s;
  if (!s.IsOpen()) s.OpenMemory();
  return s;
}

// "settings.sqlite" -> "settings.sqlite.damaged-20260131-235959" (a free name).
std::string DamagedName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string base = path + ".damaged-" + stamp;
  std::error_code ec;
  std::string name = base;
  for (int n = 2; n < 1000 && fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Moves the file and its journal aside; false when the folder does not allow it.
bool MoveAside(const std::string& path, const std::string& aside) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return false;
  if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
  fs::remove(path + "-shm", ec);
  return true;
}

// Integer reads are asked every frame by some screens: each answer is remembered until
// the next call that may change anything in the store (any write, delete, transaction
// step, open or close), which starts a new epoch.
uint64_t readEpoch = 1;
struct RememberedInt {
  uint64_t epoch = 0;
  bool found = false;
  int value = 0;
};
std::unordered_map<std::string, RememberedInt>& RememberedInts() {
  static auto* ints = new std::unordered_map<std::string, RememberedInt>();
  return *ints;
}
void NewEpoch() {
  ++readEpoch;
  // Keys seen once stay few; the map is dropped if a run reads very many.
  if (RememberedInts().size() > 4096) RememberedInts().clear();
}

}  // namespace

bool Settings::OpenFile(const std::string& path) {
  NewEpoch();
  std::error_code ec;
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  Store& s = TheStore();
  std::string why;
  OpenResult result = s.OpenPath(path, &why);
  if (result == OpenResult::kOk) return true;

  if (result == OpenResult::kUnwritable) {
    if (fs::exists(path, ec) && s.OpenReadOnlyCopy(path)) {
      Log::Warning("Settings store \"" + path + "\" cannot be written (" + why +
                   "): its values are read and this run's changes are kept in memory only");
    } else {
      s.OpenMemory();
      Log::Error("Settings store \"" + path + "\" cannot be opened (" + why +
                 "): this run's changes are kept in memory only");
    }
    return false;
  }

  if (result == OpenResult::kDamaged) {
    std::vector<StoredRow> rows;
    int carried = Store::Salvage(path, &rows);
    std::string aside = DamagedName(path);
    if (MoveAside(path, aside) && s.OpenPath(path, &why) == OpenResult::kOk && s.WriteRows(rows)) {
      Log::Error("Settings store \"" + path + "\" is damaged: kept as \"" + aside + "\", " + std::to_string(carried) +
                 " readable rows carried over to a fresh \"" + path + "\"");
      return true;
    }
    s.OpenMemory();
    s.WriteRows(rows);
    Log::Error("Settings store \"" + path + "\" is damaged and cannot be replaced; " + std::to_string(carried) +
               " readable rows are used and this run's changes are kept in memory only");
    return false;
  }

  s.OpenMemory();
  Log::Error("Settings store \"" + path + "\" cannot be used (" + why +
             "): this run's changes are kept in memory only");
  return false;
}

void Settings::UseMemory() {
  NewEpoch();
  TheStore().OpenMemory();
}

std::string Settings::DefaultPath() { return Application::PersistentDataPath() + "/settings.sqlite"; }

bool Settings::IsPersistent() { return TheStore().persistent_; }

void Settings::Checkpoint() {
  NewEpoch();
  TheStore().Checkpoint();
}

void Settings::Close() {
  NewEpoch();
  TheStore().Close();
}

int Settings::GetInt(const std::string& key, int defaultValue) {
  Observe(key);
  Store& s = TheStore();
  RememberedInt& known = RememberedInts()[key];
  if (known.epoch == readEpoch) return known.found ? known.value : defaultValue;
  int kind = -1;
  known = RememberedInt{readEpoch, false, 0};
  if (s.Find(key, &kind) && kind == kInt) {
    known.found = true;
    known.value = static_cast<int>(sqlite3_column_int64(s.Row(), 1));
  }
  sqlite3_reset(s.Row());
  return known.found ? known.value : defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
  Observe(key);
  Store& s = TheStore();
  int kind = -1;
  float result = defaultValue;
  if (s.Find(key, &kind) && kind == kFloat) {
    int type = sqlite3_column_type(s.Row(), 1);
    if (type == SQLITE_INTEGER) {
      // The float's own bits, so every pattern comes back.
      auto bits = static_cast<uint32_t>(sqlite3_column_int64(s.Row(), 1));
      std::memcpy(&result, &bits, sizeof result);
    } else if (type == SQLITE_FLOAT) {
      // Written as a number by older builds.
      double d = sqlite3_column_double(s.Row(), 1);
      if (d >= -3.4028234663852886e38 && d <= 3.4028234663852886e38) result = static_cast<float>(d);
    }
  }
  sqlite3_reset(s.Row());
  return result;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  Observe(key);
  Store& s = TheStore();
  int kind = -1;
  std::string result = defaultValue;
  if (s.Find(key, &kind) && kind == kText) {
    const unsigned char* t = sqlite3_column_text(s.Row(), 1);
    int n = sqlite3_column_bytes(s.Row(), 1);
    result.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(n));
  }
  sqlite3_reset(s.Row());
  return result;
}

bool Settings::SetInt(const std::string& key, int value) {
  NewEpoch();
  return TheStore().Set(key, kInt, value, nullptr);
}
bool Settings::SetFloat(const std::string& key, float value) {
  NewEpoch();
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return TheStore().Set(key, kFloat, static_cast<int64_t>(bits), nullptr);
}
bool Settings::SetString(const std::string& key, const std::string& value) {
  NewEpoch();
  return TheStore().Set(key, kText, 0, &value);
}

bool Settings::HasKey(const std::string& key) {
  Observe(key);
  Store& s = TheStore();
  int kind = -1;
  bool found = s.Find(key, &kind);
  sqlite3_reset(s.Row());
  return found;
}

bool Settings::DeleteKey(const std::string& key) {
  NewEpoch();
  return TheStore().Delete(key);
}
bool Settings::DeleteAll() {
  NewEpoch();
  return TheStore().DeleteAll();
}

Settings::Transaction::Transaction() : store_((NewEpoch(), TheStore().Begin())) {}

Settings::Transaction::~Transaction() {
  NewEpoch();
  if (open_) TheStore().End(store_, false);
}

bool Settings::Transaction::Commit() {
  if (!open_) return false;
  open_ = false;
  NewEpoch();
  return TheStore().End(store_, true);
}

bool Settings::Transaction::Failed() { return TheStore().Doomed(); }

bool Settings::InTransaction() { return TheStore().InTransaction(); }

void Settings::FailWriteForTesting(int n) {
  NewEpoch();
  TheStore().failAfter_ = n > 0 ? n : 0;
}

std::string Settings::DumpForTesting() {
  Store& s = TheStore();
  std::string out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.Db(), "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &st, nullptr) !=
      SQLITE_OK)
    return "unreadable";
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < 3; ++c) {
      const unsigned char* t = sqlite3_column_text(st, c);
      out.append(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(st, c)));
      out.push_back(c < 2 ? ' ' : '\n');
    }
  }
  sqlite3_finalize(st);
  return out;
}

void Settings::ObserveReadsForTesting(std::function<void(const std::string& key)> observer) {
  ReadObserver() = std::move(observer);
}

}  // namespace engine
