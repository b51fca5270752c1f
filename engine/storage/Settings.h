#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The persistent key-value store: 32-bit integers, 32-bit floats and texts under
// case-sensitive keys, one value of one kind per key. A getter gives its default for a
// missing key (or one holding another kind) and never writes it. Floats read back
// bit-exact, NaN payloads included.
//
// Durability. Every change outside a transaction is committed at once to one SQLite file
// (WAL journal, synchronous=NORMAL):
// - a killed process (crash, task kill) loses nothing that was set: every committed write
//   is in the journal, and the next open replays it;
// - a power cut or an OS crash can lose the last writes before the journal reached the
//   disk, never the file itself: the store reopens as it stood a moment earlier.
// The journal is folded into the file only at Checkpoint() (app pause, scene loads,
// Close), never during a write, so a write never stalls a frame.
//
// Transactions. When one player action writes several keys that must agree (a purchase:
// money and stock; an unlock or upgrade and its price; a victory's stars, gifts, money and
// opened map; a daily gift and its next time; a restore), hold a Transaction around the
// writes: a killed process then leaves either all of them or none, and a failed write
// takes back every write of the action.
//
// Integer reads are remembered in memory until this process next changes, opens or
// closes the store: another process writing the same file meanwhile is not seen.
//
// A file that can be read but not written is served read-only: its values are read,
// this run's changes are kept in memory only. A damaged file is kept aside under a dated
// name and every row that can still be read is carried over to a fresh file.
class Settings {
 public:
  // Opens (or creates) the store file. Returns whether changes now persist. A file that
  // cannot be written is read into memory; a damaged one is moved aside and salvaged into
  // a fresh file; with no usable file at all the game runs on a store in memory. Each case
  // writes one log line.
  static bool OpenFile(const std::string& path);
  // A fresh store in memory (tests, or when no file can be used).
  static void UseMemory();
  // The default file in the user's data folder.
  static std::string DefaultPath();
  static bool IsPersistent();
  // Folds the journal into the file. Outside a transaction only; cheap when nothing changed.
  static void Checkpoint();
  static void Close();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Writes report whether they took (a failure is also logged once).
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();

  // One all-or-nothing change. The scope begins a transaction (or joins the one already
  // open: nested scopes commit with the outermost), reads see its own writes, and the
  // outermost Commit makes them durable together. A failed write rolls everything back at
  // once (one log line) and refuses the scope's later writes; leaving any scope without
  // Commit (an exception, an early return) rolls everything back too.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // True when every write of the whole transaction took (and, for the outermost scope,
    // was committed); false when it was rolled back.
    bool Commit();
    // A write failed (or an inner scope was left): everything has been rolled back.
    static bool Failed();

   private:
    bool open_ = true;
    uint64_t store_ = 0;
  };
  static bool InTransaction();

  // Tests: the n-th store write from now (1 = the next) fails as a full disk would;
  // 0 turns it off.
  static void FailWriteForTesting(int n);
  // Tests: every row as "key kind value" lines sorted by key, to compare a store before
  // and after an action.
  static std::string DumpForTesting();
  // Tests: called with the key of every read (Get*, HasKey); null stops it.
  static void ObserveReadsForTesting(std::function<void(const std::string& key)> observer);
};

}  // namespace engine
