/*
 * Gives every fuzz input the same starting point and the means to report a broken property. A
 * World resets engine, store and game statics, and counts the errors logged while it lives.
 * ScratchAssets points the asset loader at a folder holding the input's files, and PlayBattle runs
 * a battle in that World, failing if its error count rises. Both rest on one scratch folder per
 * process, named after the process id. Fail either aborts or calls the installed handler, so code
 * after a failed check must cope with going on.
 */
#include "FuzzWorld.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/scenes/Scenes.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::function<void(const std::string&)>& FailHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

// The environment is read once, on first use, and only the exact value "1" turns play on;
// SetPlayAccepted overrides it from then on.
bool& PlayFlag() {
  static bool play = [] {
    const char* env = std::getenv("TD_FUZZ_PLAY");
    return env && std::string(env) == "1";
  }();
  return play;
}

}  // namespace

void Fail(const std::string& what) {
  if (FailHandler()) {
    FailHandler()(what);
    return;
  }
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}

// An empty handler, such as nullptr, brings back the printing and aborting.
void SetFailHandler(std::function<void(const std::string&)> handler) { FailHandler() = std::move(handler); }

bool PlayAccepted() { return PlayFlag(); }
void SetPlayAccepted(bool play) { PlayFlag() = play; }

// An empty input may come with a null pointer, so data is not touched when size is 0. Zero bytes
// inside the input are kept, as the length is passed along.
std::string Text(const uint8_t* data, size_t size) {
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
}

World::World() {
  // Files the game keeps beside its store go to the scratch folder, never the user's.
  static const std::string data = [] {
    fs::path p = ScratchFolder() / "data";
    std::error_code ec;
    fs::create_directories(p, ec);
    return p.string();
  }();
  engine::Application::SetPersistentDataPath(data);
  // The variable's presence is what counts: even TD_FUZZ_ECHO=0 turns the echo on.
  engine::Log::SetEcho(std::getenv("TD_FUZZ_ECHO") != nullptr);
  engine::Settings::UseMemory();
  // A fixed seed, so that an input that once broke a property draws the same numbers when
  // replayed.
  engine::Random::Seed(12345);
  engine::Localization::Reset();
  engine_ = std::make_unique<engine::Engine>();
  game::Data_MapExpStar::ResetStatics();
  game::Data_MoneyGame::ResetStatics();
  game::ControlClickPobup::ResetForNewRun();
  game::LoadMapFromResource::ResetCount();
  game::Btn_X2Speed::ResetStatics();
  engine::Application::SetBuildInfo("1.0.0", "Tower Defence", "Kp31 Studio", "com.kp31.towerdefence");
  engine::Audio::Init(true);
  engine::Screen::Reset();
  game::Sub_DoorLoading::ResetForNewRun();
  game::DarkNight::isOffDoorLoad = false;
  game::Sub_Sound::ResetLogOnce();
  game::Sub_Talk::ResetSignals();
  game::LanguageControl::deleWhenChangeChanguage.Clear();
  // The listener holds this object's address, so the destructor must remove it.
  listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) {
      // The settings board writes the language it starts with to the error log on every map
      // screen; that line reports no fault.
      if (kind == engine::LogKind::Error && m.rfind("SetLanguage=", 0) == 0) return;
      ++errors_;
      lastError_ = m;
    }
  });
}

World::~World() {
  // Removed first, so that nothing logged while the engine is torn down reaches the counters.
  engine::Log::RemoveListener(listener_);
  engine::Web::CancelAll();
  engine::Time::SetTimeScale(1.0f);
  engine_.reset();
  game::LoadMapFromResource::ResetCount();
  engine::Settings::ObserveReadsForTesting(nullptr);
}

fs::path ScratchFolder() {
  static const fs::path folder = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // Folders left by fuzzers that were stopped on a fault.
    for (const auto& e : fs::directory_iterator(base, ec)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("td-fuzz-", 0) != 0) continue;
      // The process id follows the eight characters of "td-fuzz-", so "td-fuzz-4121" gives 4121. A
      // name without a number gives 0 and is left alone.
      const long pid = std::strtol(name.c_str() + 8, nullptr, 10);
      // Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone means it
      // is gone; a process owned by another user fails with EPERM, and its folder stays.
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
    }
    fs::path f = base / ("td-fuzz-" + std::to_string(::getpid()));
    // An earlier process may have had the same id, so its leftovers are cleared before the folder
    // is used.
    fs::remove_all(f, ec);
    fs::create_directories(f, ec);
    // An atexit function can't capture the chosen path, so it rebuilds the name under both
    // possible bases; removing a folder that isn't there does no harm.
    std::atexit([] {
      std::error_code e;
      fs::remove_all(fs::path("/dev/shm") / ("td-fuzz-" + std::to_string(::getpid())), e);
      fs::remove_all(fs::temp_directory_path() / ("td-fuzz-" + std::to_string(::getpid())), e);
    });
    return f;
  }();
  return folder;
}

const std::string& ScratchAssets::RealRoot() {
  static const std::string root = engine::Assets::DefaultRoot();
  return root;
}

namespace {

// A copy of the assets folder (4.5 MB), made once per process: the asset index resolves
// links to their targets, so a folder of links would not do.
const fs::path& Mirror() {
  static const fs::path mirror = [] {
    fs::path m = ScratchFolder() / "assets";
    std::error_code ec;
    const fs::path real = fs::canonical(ScratchAssets::RealRoot(), ec);
    for (auto it = fs::recursive_directory_iterator(real, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      // Separate from ec, which the loop tests: one file that fails to copy is passed over without
      // ending the walk.
      std::error_code each;
      const fs::path rel = it->path().lexically_relative(real);
      if (it->is_directory(each)) {
        fs::create_directories(m / rel, each);
      } else {
        fs::copy_file(it->path(), m / rel, fs::copy_options::overwrite_existing, each);
      }
    }
    return m;
  }();
  return mirror;
}

}  // namespace

ScratchAssets::ScratchAssets(const std::vector<std::pair<std::string, std::string>>& files, bool shipped)
    : shipped_(shipped) {
  previous_ = engine::Assets::Root();
  std::error_code ec;
  if (shipped) {
    root_ = Mirror();
  } else {
    root_ = ScratchFolder() / "alone";
    // Clears the files of an earlier object, so the folder holds only those given now.
    fs::remove_all(root_, ec);
  }
  for (const auto& [rel, text] : files) {
    // Removing the old copy first makes the write create a new file, whatever permissions the
    // copied one carried.
    fs::remove(root_ / rel, ec);
    fs::create_directories((root_ / rel).parent_path(), ec);
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  replaced_ = files;
  engine::Assets::SetRoot(root_.string());
}

// The mirror is shared by the whole process, so each replaced file is copied back from the real
// assets. A path that the real folder lacks just stays deleted. Since the previous root is
// restored too, nested objects must end in reverse order of creation.
ScratchAssets::~ScratchAssets() {
  std::error_code ec;
  for (const auto& [rel, text] : replaced_) {
    fs::remove(root_ / rel, ec);
    if (!shipped_) continue;
    const fs::path real = fs::canonical(RealRoot(), ec) / rel;
    if (fs::exists(real, ec)) fs::copy_file(real, root_ / rel, fs::copy_options::overwrite_existing, ec);
  }
  engine::Assets::SetRoot(previous_);
}

void PlayTenSeconds(World& world, const std::string& what) {
  PlayBattle(world, what, game::BattleDriver::BattleSetup(2, 1, 7), "", 10.0);
}

// Returns null when the battle does not load, but an unplayed battle when its script is refused;
// both are reported through Fail first. Play stops at the given game time or when the battle ends,
// whichever comes first.
std::unique_ptr<game::BattleDriver::Battle> PlayBattle(World& world, const std::string& what,
                                                       const game::BattleDriver::BattleSetup& setup,
                                                       const std::string& script, double seconds) {
  game::Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  // Map 1's story has played once: the driver skips it on a later play.
  engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
  game::RegisterScenes();
  auto battle = std::make_unique<game::BattleDriver::Battle>(world.Engine());
  std::string fault;
  // Taken before loading, so errors logged while loading or accepting the script count against the
  // battle too.
  const int before = world.Errors();
  if (!battle->Load(setup, &fault)) {
    Fail(what + ": accepted but the battle does not load: " + fault);
    return nullptr;
  }
  if (!script.empty()) {
    std::optional<game::BattleDriver::PlayerScript> steps = game::BattleDriver::PlayerScript::Parse(script, &fault);
    if (!steps || !battle->Accept(*steps, &fault)) {
      Fail(what + ": the battle does not take its script: " + fault);
      return battle;
    }
  }
  while (battle->GameSeconds() < seconds && !battle->Ended()) battle->Step();
  if (world.Errors() != before) Fail(what + ": the battle logged an error: " + world.LastError());
  return battle;
}

}  // namespace fuzz
