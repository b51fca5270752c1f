#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The persistent key-value store: 32-bit integers, 32-bit floats and texts under
// case-sensitive keys, one value of one kind per key. A getter gives its default for a
// missing key (or one holding another kind) and never writes it. Every change is
// committed at once to one SQLite file (WAL journal, synchronous=NORMAL), so a crash loses
// nothing that was set. Floats read back bit-exact.
class SettingsBackend;

class Settings {
 public:
  // Opens (or creates) the store file. A file that cannot be opened or fails its
  // integrity check is left untouched for the user; the game then runs on a store in
  // memory and the failure is logged. Returns whether the file is in use.
  static bool OpenFile(const std::string& path);
  // A fresh store in memory (tests, or when no file can be used).
  static void UseMemory();
  // The default file in the user's data folder.
  static std::string DefaultPath();
  static bool IsPersistent();
  static void Close();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace engine
