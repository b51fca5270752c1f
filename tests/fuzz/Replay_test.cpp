// Every file of the fuzzers' seed corpora and of regressions/ fed to its fuzzer's entry
// point, with accepted maps, wave lists and player scripts also played for ten seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzWorld.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFuzzDir = TD_FUZZ_DIR;
// Two levels above the fuzz folder, so "/src/tests/fuzz" gives "/src". It must stay below
// kFuzzDir, because constants in one file are initialised in the order they are written.
const fs::path kSourceDir = kFuzzDir.parent_path().parent_path();

// Every input of a fuzzer: its corpus and regression folders and the seeds.txt folders.
std::vector<fs::path> Inputs(const std::string& name) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that can't be opened sets ec and yields no entries, so a fuzzer without a regressions
  // folder simply adds nothing. Subfolders are not entered.
  auto addFolder = [&](const fs::path& dir, bool onlyData) {
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      if (!e.is_regular_file(ec)) continue;
      const std::string ext = e.path().extension().string();
      if (!onlyData || ext == ".json" || ext == ".txt") files.push_back(e.path());
    }
  };
  addFolder(kFuzzDir / "corpus" / name, false);
  addFolder(kFuzzDir / "regressions" / name, false);
  std::ifstream seeds(kFuzzDir / "seeds.txt");
  for (std::string line; std::getline(seeds, line);) {
    std::istringstream words(line);
    std::string first;
    // A seeds.txt line is a fuzzer's name followed by folders relative to the source root. Blank
    // lines and lines for other fuzzers are skipped, and one name may have several lines.
    if (!(words >> first) || first != name) continue;
    for (std::string folder; words >> folder;) addFolder(kSourceDir / folder, true);
  }
  // Directory order is unspecified; sorting makes each run replay the inputs in the same order.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReplayTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    fuzz::SetPlayAccepted(true);
    // With this handler set, fuzz::Fail returns instead of aborting, so an entry point runs on
    // after a broken property and may report several. The handler holds this fixture's address,
    // hence its removal in TearDown.
    fuzz::SetFailHandler([this](const std::string& what) { faults_.push_back(what); });
  }
  void TearDown() override {
    fuzz::SetFailHandler(nullptr);
    fuzz::SetPlayAccepted(false);
    engine::Log::SetEcho(true);
  }
  std::vector<std::string> faults_;
};

TEST_P(ReplayTest, EveryInputKeepsTheProperties) {
  const fuzz::Target* target = fuzz::FindTarget(GetParam());
  ASSERT_NE(target, nullptr);
  const std::vector<fs::path> files = Inputs(GetParam());
  ASSERT_FALSE(files.empty()) << "no corpus for " << GetParam();
  for (const fs::path& file : files) {
    const std::string bytes = Read(file);
    // Emptied before each input, so a fault is reported against the file that caused it.
    faults_.clear();
    target->entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    for (const std::string& f : faults_) ADD_FAILURE() << file.lexically_relative(kSourceDir).string() << ": " << f;
  }
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const fuzz::Target& t : fuzz::Targets()) names.emplace_back(t.name);
  return names;
}

// The target's name becomes the test's suffix, so it may hold only letters, digits and
// underscores, as in "map_template".
INSTANTIATE_TEST_SUITE_P(Fuzzers, ReplayTest, ::testing::ValuesIn(Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
