#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/driver/BattleDriver.h"

namespace fuzz {

// One reader's entry point: the bytes of one input, as libFuzzer hands them.
using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;
  Entry entry;
};

// Every fuzzer, by name ("map_template").
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// A broken property. By default it prints the fault and aborts, so libFuzzer keeps the
// input; the replay test collects the faults instead.
void Fail(const std::string& what);
void SetFailHandler(std::function<void(const std::string&)> handler);
inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// Whether accepted maps and wave lists are also played for ten seconds of battle (the
// replay test, or TD_FUZZ_PLAY=1 for a fuzzer); too slow for every fuzzed input.
bool PlayAccepted();
void SetPlayAccepted(bool play);

// A fresh engine, store in memory, fixed dice and the game's statics as at program start,
// for one input. Counts the log lines at error level the input caused.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  engine::Engine& Engine() { return *engine_; }
  int Errors() const { return errors_; }
  const std::string& LastError() const { return lastError_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  int listener_ = 0;
  int errors_ = 0;
  std::string lastError_;
};

// The shipped assets with some files replaced: a scratch folder holding every other
// file of the real assets folder copied. The asset loader reads from it while the object lives;
// without a scratch object it reads the real folder.
class ScratchAssets {
 public:
  // Each pair: a path inside the assets folder ("map/MapNormal/Map2.json") and its text.
  // Without shipped, the folder holds those files alone (quicker to index).
  ScratchAssets(const std::vector<std::pair<std::string, std::string>>& files, bool shipped);
  ~ScratchAssets();
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  // The real assets folder, whatever scratch folder is in use.
  static const std::string& RealRoot();

 private:
  std::filesystem::path root_;
  std::string previous_;
  std::vector<std::pair<std::string, std::string>> replaced_;
  bool shipped_ = false;
};

// A folder of this process for scratch files, made on first use.
std::filesystem::path ScratchFolder();

// Plays the loaded scene's battle: map 2 at normal difficulty from the map screen for ten
// seconds of game time. Fails the property when it does not load or logs an error.
void PlayTenSeconds(World& world, const std::string& what);
// The same for a battle of the setup that takes the player script (steps in the driver's
// form) and runs for the seconds of game time; the battle itself when it loaded.
std::unique_ptr<game::BattleDriver::Battle> PlayBattle(World& world, const std::string& what,
                                                       const game::BattleDriver::BattleSetup& setup,
                                                       const std::string& script, double seconds);

std::string Text(const uint8_t* data, size_t size);

}  // namespace fuzz
