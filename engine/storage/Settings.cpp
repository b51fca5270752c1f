#include "engine/storage/Settings.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

enum Kind { kInt = 0, kFloat = 1, kText = 2 };

class Store {
 public:
  ~Store() { Close(); }

  bool Open(const std::string& path, bool memory) {
    Close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(memory ? ":memory:" : path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      Log::Error("Settings store \"" + path + "\" cannot be opened: " + (db_ ? sqlite3_errmsg(db_) : "no memory"));
      Close();
      return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!memory) {
      // A damaged file is kept as it is; the player's progress may still be recoverable.
      sqlite3_stmt* st = nullptr;
      bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW &&
                std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
      sqlite3_finalize(st);
      if (!ok) {
        Log::Error("Settings store \"" + path + "\" is damaged; it is left untouched and progress is not saved");
        Close();
        return false;
      }
      Exec("PRAGMA journal_mode=WAL");
      Exec("PRAGMA synchronous=NORMAL");
    }
    if (!Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value)")) {
      Close();
      return false;
    }
    persistent_ = !memory;
    return Prepare();
  }

  void Close() {
    for (sqlite3_stmt** st : {&get_, &set_, &del_, &delAll_}) {
      if (*st) sqlite3_finalize(*st);
      *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    persistent_ = false;
  }

  bool IsOpen() const { return db_ != nullptr; }
  bool persistent_ = false;

  // Looks a key up; returns whether it exists and its kind. The statement stays on the
  // row until Reset.
  bool Find(const std::string& key, int* kind) {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(get_) != SQLITE_ROW) return false;
    *kind = sqlite3_column_int(get_, 0);
    return true;
  }
  sqlite3_stmt* Row() { return get_; }

  void Set(const std::string& key, int kind, int64_t i, double f, const std::string* text) {
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(set_, 2, kind);
    if (kind == kInt) {
      sqlite3_bind_int64(set_, 3, i);
    } else if (kind == kFloat) {
      sqlite3_bind_double(set_, 3, f);
    } else {
      sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(set_) != SQLITE_DONE) Log::Error(std::string("Settings write failed: ") + sqlite3_errmsg(db_));
    sqlite3_reset(set_);
  }

  void Delete(const std::string& key) {
    sqlite3_reset(del_);
    sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(del_) != SQLITE_DONE) Log::Error(std::string("Settings delete failed: ") + sqlite3_errmsg(db_));
    sqlite3_reset(del_);
  }

  void DeleteAll() {
    sqlite3_reset(delAll_);
    if (sqlite3_step(delAll_) != SQLITE_DONE) Log::Error(std::string("Settings wipe failed: ") + sqlite3_errmsg(db_));
    sqlite3_reset(delAll_);
  }

 private:
  bool Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      Log::Error(std::string("Settings store: ") + (err ? err : "error"));
      sqlite3_free(err);
      return false;
    }
    return true;
  }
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
};

Store& TheStore() {
  static Store s;
  if (!s.IsOpen()) s.Open(":memory:", true);
  return s;
}

}  // namespace

bool Settings::OpenFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  Store& s = TheStore();
  if (s.Open(path, false)) return true;
  s.Open(":memory:", true);
  return false;
}

void Settings::UseMemory() { TheStore().Open(":memory:", true); }

std::string Settings::DefaultPath() { return Application::PersistentDataPath() + "/settings.sqlite"; }

bool Settings::IsPersistent() { return TheStore().persistent_; }

void Settings::Close() { TheStore().Close(); }

int Settings::GetInt(const std::string& key, int defaultValue) {
  Store& s = TheStore();
  int kind = -1;
  int result = defaultValue;
  if (s.Find(key, &kind) && kind == kInt) result = static_cast<int>(sqlite3_column_int64(s.Row(), 1));
  sqlite3_reset(s.Row());
  return result;
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
  Store& s = TheStore();
  int kind = -1;
  float result = defaultValue;
  if (s.Find(key, &kind) && kind == kFloat) result = static_cast<float>(sqlite3_column_double(s.Row(), 1));
  sqlite3_reset(s.Row());
  return result;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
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

void Settings::SetInt(const std::string& key, int value) { TheStore().Set(key, kInt, value, 0.0, nullptr); }
void Settings::SetFloat(const std::string& key, float value) {
  TheStore().Set(key, kFloat, 0, static_cast<double>(value), nullptr);
}
void Settings::SetString(const std::string& key, const std::string& value) {
  TheStore().Set(key, kText, 0, 0.0, &value);
}

bool Settings::HasKey(const std::string& key) {
  Store& s = TheStore();
  int kind = -1;
  bool found = s.Find(key, &kind);
  sqlite3_reset(s.Row());
  return found;
}

void Settings::DeleteKey(const std::string& key) { TheStore().Delete(key); }
void Settings::DeleteAll() { TheStore().DeleteAll(); }

}  // namespace engine
