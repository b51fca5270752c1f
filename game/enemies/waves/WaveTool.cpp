/*
 * Runs the wave generator and the money report from command-line arguments. Run parses them into
 * Options, then either reports on an existing list file or builds a generator object, takes its
 * composed kinds or generated waves as text, and emits that to a file or the output stream.
 * Generation depends on order: options are set on an inactive object, the dice are seeded, and
 * then the object is activated. The money report shares WaveMoney between the printed text and the
 * CSV file.
 */
#include "game/enemies/waves/WaveTool.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/codecs/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/AtomicFile.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/enemies/waves/RandomEnemyAppearMorvane3.h"

namespace game {

using CreatDataMorvane3::RandomEnemyAppearMorvane3;

namespace {

// Bounds that keep a generated list within what the wave-list loader accepts.
constexpr int kMaxWaves = 1000;
constexpr int kMaxUnits = 10000;
constexpr float kMaxShare = 1000;

// The defaults stand for options not given, and Usage quotes several of them, so the two must
// change together.
struct Options {
  std::string command;
  std::string file;
  std::string out;
  std::string dataFolder;
  int map = 1;
  int waves = 10;
  int difficulty = 1;
  float land = 100, sea = 0, fly = 0;
  std::vector<int> bosses;
  uint32_t seed = 1;
  int min = 20, max = 60, spread = 4;
};

// The whole text must be the number: "12x", an empty string, a leading plus sign or a value too
// big for long long gives no value.
std::optional<long long> Integer(const std::string& text, long long low, long long high) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
  return v;
}

std::optional<float> Share(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The empty test matters because strtof stops at the very start of an empty text, which is also
  // its end, and would pass as 0. The finite test refuses "nan" and "inf", which strtof accepts.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0 || v > kMaxShare) {
    return std::nullopt;
  }
  return v;
}

// Fills o from the arguments; the fault in *why when one is bad.
bool Parse(const std::vector<std::string>& args, Options& o, std::string* why) {
  if (args.empty()) {
    *why = "no command";
    return false;
  }
  o.command = args[0];
  size_t i = 1;
  if (o.command == "report") {
    // An argument starting with "--" is taken as an option, so the file name cannot have been
    // given.
    if (args.size() < 2 || args[1].rfind("--", 0) == 0) {
      *why = "report needs a wave-list file";
      return false;
    }
    o.file = args[1];
    i = 2;
  } else if (o.command != "compose" && o.command != "generate") {
    *why = "unknown command \"" + o.command + "\"";
    return false;
  }
  // Options come strictly in name and value pairs, so the index moves by two. A repeated option
  // overwrites the earlier value, except --bosses, which adds to the list.
  for (; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
      *why = name + " needs a value";
      return false;
    }
    const std::string& value = args[i + 1];
    // Stores the value only if it parses within the range; otherwise the field keeps its old value
    // and why names the option and its limits.
    auto integer = [&](int& field, long long low, long long high) {
      auto v = Integer(value, low, high);
      if (!v) *why = name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      if (v) field = static_cast<int>(*v);
      return v.has_value();
    };
    auto share = [&](float& field) {
      auto v = Share(value);
      if (!v) *why = name + " must be a share from 0 to 1000";
      if (v) field = *v;
      return v.has_value();
    };
    bool ok = true;
    if (name == "--map") {
      ok = integer(o.map, 0, 99999);
    } else if (name == "--waves") {
      ok = integer(o.waves, 1, kMaxWaves);
    } else if (name == "--difficulty") {
      ok = integer(o.difficulty, 0, 20);
    } else if (name == "--min") {
      ok = integer(o.min, 1, kMaxUnits);
    } else if (name == "--max") {
      ok = integer(o.max, 1, kMaxUnits);
    } else if (name == "--spread") {
      ok = integer(o.spread, 0, 20);
    } else if (name == "--land") {
      ok = share(o.land);
    } else if (name == "--sea") {
      ok = share(o.sea);
    } else if (name == "--fly") {
      ok = share(o.fly);
    } else if (name == "--seed") {
      // Parsed as long long because the largest seed does not fit a 32-bit int.
      auto v = Integer(value, 0, 4294967295LL);
      if (!v) *why = "--seed must be a whole number from 0 to 4294967295";
      if (v) o.seed = static_cast<uint32_t>(*v);
      ok = v.has_value();
    } else if (name == "--bosses") {
      std::stringstream list(value);
      std::string item;
      // An empty item between commas is refused, so "1,,2" fails, while "1," is read as just 1. An
      // empty value selects no boss.
      while (ok && std::getline(list, item, ',')) {
        auto v = Integer(item, 0, CreatDataMorvane3::DataEnemyMorvane3::kBossCount - 1);
        if (!v) *why = "--bosses takes boss indexes from 0 to 10, separated by commas";
        if (v) o.bosses.push_back(static_cast<int>(*v));
        ok = v.has_value();
      }
    } else if (name == "--out") {
      o.out = value;
    } else if (name == "--data-folder") {
      o.dataFolder = value;
    } else {
      *why = "unknown option " + name;
      ok = false;
    }
    if (!ok) return false;
  }
  // Checked after the loop because the options may come in either order. Defaults count as well:
  // --min 70 alone is refused, as max is still 60.
  if (o.min > o.max) {
    *why = "--min must not exceed --max";
    return false;
  }
  // A report reads a finished list and composes nothing, so the shares do not matter to it.
  if (o.command != "report" && o.land <= 0 && o.sea <= 0 && o.fly <= 0) {
    *why = "at least one of --land, --sea and --fly must be above 0";
    return false;
  }
  return true;
}

// The generator on an object of its own, set up before it wakes so the composer sees the
// options.
RandomEnemyAppearMorvane3* MakeGenerator(const Options& o) {
  engine::GameObject* obj = engine::GameObject::Create("WaveTool");
  // Inactive while the options go in; composing at activation would otherwise see the default
  // shares and flags.
  obj->SetActive(false);
  auto* gen = obj->AddComponent<RandomEnemyAppearMorvane3>();
  gen->indexMap = o.map;
  gen->numberWaveInMap = o.waves;
  gen->levelDifficult = o.difficulty;
  gen->persendAppearLand = o.land;
  gen->persendAppearSea = o.sea;
  gen->persendAppearFly = o.fly;
  for (int b : o.bosses) gen->SetBossFlag(b, true);
  gen->numberEnemyMinInWave = o.min;
  gen->numberEnemyMaxInWave = o.max;
  gen->biggerAndSmaller = o.spread;
  // Seeding directly before activation makes the composer's draws start from the seed. RandomEnemy
  // later continues the same sequence, so a draw added in between would change the lists a seed
  // gives.
  engine::Random::Seed(o.seed);
  obj->SetActive(true);
  return gen;
}

// With no --out the text itself goes to out; otherwise out gets just a line naming the file. False
// means the write failed and err has been told.
bool Emit(const Options& o, const std::string& text, std::ostream& out, std::ostream& err) {
  if (o.out.empty()) {
    out << text;
    return true;
  }
  if (!engine::AtomicFile::WriteText(o.out, text)) {
    err << "wave tool: could not write " << o.out << "\n";
    return false;
  }
  out << "written " << o.out << "\n";
  return true;
}

int Report(const Options& o, std::ostream& out, std::ostream& err) {
  std::ifstream in(o.file, std::ios::binary);
  if (!in) {
    err << "wave tool: cannot read " << o.file << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<engine::JsonValue> json = engine::Json::Parse(text.str());
  // Stays as the reason when parsing gives no value; FromJson overwrites it when the JSON is valid
  // but the list is refused.
  std::string fault = "not JSON";
  std::optional<ScriptableMapMorvane3> list = json ? ScriptableMapMorvane3::FromJson(*json, &fault) : std::nullopt;
  if (!list) {
    err << "wave tool: " << o.file << " refused: " << fault << "\n";
    return 1;
  }
  // Must come before Caculate, which builds the path of the CSV file from this folder.
  if (!o.dataFolder.empty()) engine::Application::SetPersistentDataPath(o.dataFolder);
  long long total = 0;
  // Since C++17 the operands of << are evaluated left to right, so MoneyReport has filled total
  // before it is printed.
  out << WaveTool::MoneyReport(*list, &total) << "score=" << total << "\n";
  if (!WaveTool::Caculate(*list)) {
    err << "wave tool: could not write the report to " << engine::Application::PersistentDataPath() << "\n";
    return 1;
  }
  return 0;
}

long long WaveMoney(const LisParaInWave& wave) {
  long long sum = 0;
  for (const ParameterSortEnemy& e : wave.lisParaEnemyInWave) {
    // The cast makes the product long long: 10000 units at 300000 each give 3000000000, beyond a
    // 32-bit int.
    sum += static_cast<long long>(e.numberEnemy) * Data_Enemy_Save::GetIntityEnemy(e.enemyID).moneyWhenDie;
  }
  return sum;
}

}  // namespace

std::string WaveTool::Usage() {
  return "usage: wavetool compose|generate [options]\n"
         "       wavetool report WAVE_LIST.json [--data-folder DIR]\n"
         "  compose   prints the kind order composed for a map: id, spacing, pause\n"
         "  generate  writes a generated wave list (JSON) to --out or the standard output\n"
         "  report    the money each wave pays; also written to tournament.CSV in the data folder\n"
         "options: --map N --waves N (1-1000) --difficulty N (0-20) --seed N\n"
         "         --land S --sea S --fly S (shares of the terrains, 0-1000; land 100 by default)\n"
         "         --bosses I,J,... (0 laser, 1 random dropper, 2 dropper, 3 rocket, 4 machine gun,\n"
         "           5 sea laser, 6 shield, 7 machine gun on bullet, 8 tower lock, 9 flying\n"
         "           detoxification, 10 flying laser-rocket)\n"
         "         --min N --max N (units per wave after the first, 20 and 60) --spread N (4)\n"
         "         --out FILE\n";
}

// One row per wave with its index from 0 and its sum, such as "0,250". An empty list gives an
// empty text and a total of 0; total may be null.
std::string WaveTool::MoneyReport(const ScriptableMapMorvane3& dataMap, long long* total) {
  std::string text;
  long long grand = 0;
  for (size_t i = 0; i < dataMap.lisWave.size(); ++i) {
    const long long sum = WaveMoney(dataMap.lisWave[i]);
    grand += sum;
    text += std::to_string(i) + "," + std::to_string(sum) + "\n";
  }
  if (total) *total = grand;
  return text;
}

// Writes the same rows as MoneyReport and logs each sum besides. The grand total goes to the log
// but not into the file. The result is whether the file was written.
bool WaveTool::Caculate(const ScriptableMapMorvane3& dataMap) {
  std::string text;
  long long grand = 0;
  for (size_t i = 0; i < dataMap.lisWave.size(); ++i) {
    const long long sum = WaveMoney(dataMap.lisWave[i]);
    grand += sum;
    engine::Log::Error("score wave " + std::to_string(i) + " =" + std::to_string(sum));
    text += std::to_string(i) + "," + std::to_string(sum) + "\n";
  }
  engine::Log::Error("score=" + std::to_string(grand));
  return engine::AtomicFile::WriteText(engine::Application::PersistentDataPath() + "/tournament.CSV", text);
}

// Returns 0 on success, 1 when the work fails or yields nothing, and 2 for bad arguments, which
// also print the usage.
int WaveTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  std::string why;
  if (!Parse(args, o, &why)) {
    err << "wave tool: " << why << "\n" << Usage();
    return 2;
  }
  // The composer and the generator are components, so they need a world to live in.
  std::unique_ptr<engine::Engine> own;
  // A world that already exists is used as it is. One made here is held by own until Run returns,
  // so it outlives the generator object.
  if (!engine::Engine::HasCurrent()) own = std::make_unique<engine::Engine>();
  if (o.command == "report") return Report(o, out, err);

  RandomEnemyAppearMorvane3* gen = MakeGenerator(o);
  std::string text;
  if (o.command == "compose") {
    std::ostringstream lines;
    for (const auto& kind : gen->lisDataEnemy) {
      lines << kind.enemyID << " " << kind.timeAppear << " " << kind.timeTop << "\n";
    }
    text = lines.str();
  } else {
    // Called directly, so the list is complete on return and does not wait for the component's
    // Start.
    gen->RandomEnemy();
    // An empty list leaves text empty, which leads to the "nothing composed" error below and not
    // to a file without waves.
    if (!gen->dataMap.lisWave.empty()) text = engine::Json::ToValue(gen->dataMap).dump(2) + "\n";
  }
  // Everything needed is already copied into text; gen must not be used after this.
  engine::Engine::Destroy(gen->gameObject);
  if (text.empty()) {
    err << "wave tool: nothing composed\n";
    return 1;
  }
  return Emit(o, text, out, err) ? 0 : 1;
}

}  // namespace game
