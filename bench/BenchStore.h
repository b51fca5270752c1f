#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

// A settings store file of its own for one benchmark, as the game writes it (one commit
// per change), removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(const char* name) : dir_(std::filesystem::temp_directory_path() / name) {
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir_);
    engine::Settings::OpenFile((dir_ / "settings.sqlite").string());
  }
  ~BenchStore() {
    engine::Settings::UseMemory();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};
