/*
 * Runs the wave tool's commands and its money report against a private data folder. Run passes the
 * arguments and two string streams to the tool, so a test can judge the exit code, the printed
 * text and the files left behind. The codes seen here are 0 for success, 1 for a file that cannot
 * be read, accepted or written, and 2 for a wrong command line. Example supplies the two-wave list
 * that the report tests share.
 */
#include "game/enemies/waves/WaveTool.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using game::LisParaInWave;
using game::ParameterSortEnemy;
using game::ScriptableMapMorvane3;
using game::WaveTool;

namespace {

class WaveToolTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The process id keeps test processes running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("td-wavetool-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    oldData = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.string());
  }
  void TearDown() override {
    // The data path is shared by the whole process, so it is put back before the folder it names
    // is deleted.
    engine::Application::SetPersistentDataPath(oldData);
    fs::remove_all(dir);
    TestWorld::TearDown();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Run(std::vector<std::string> args) {
    // The streams live as long as the test, so without this a second command's text would follow
    // the first's.
    out.str("");
    err.str("");
    return WaveTool::Run(args, out, err);
  }
  static ScriptableMapMorvane3 Example() {
    ScriptableMapMorvane3 list;
    LisParaInWave w0, w1;
    // The expected sums fit 2 for each 111 and 4 for each 112: wave 0 gives 10*2 + 5*4 = 40 and
    // wave 1 gives 3*2 = 6.
    w0.lisParaEnemyInWave = {ParameterSortEnemy(111, 10, 1, 0), ParameterSortEnemy(112, 5, 1, 2)};
    w1.lisParaEnemyInWave = {ParameterSortEnemy(111, 3, 1, 0)};
    list.lisWave = {w0, w1};
    return list;
  }

  fs::path dir;
  std::string oldData;
  std::ostringstream out, err;
};

TEST_F(WaveToolTest, MoneyReportOfTwoWaves) {
  std::vector<std::string> errors;
  int listener = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) errors.push_back(m);
  });
  ASSERT_TRUE(WaveTool::Caculate(Example()));
  // The listener refers to the local errors vector, so it must be gone before that vector is.
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(Read(dir / "tournament.CSV"), "0,40\n1,6\n");
  EXPECT_EQ(errors, (std::vector<std::string>{"score wave 0 =40", "score wave 1 =6", "score=46"}));
  // Run again: the file is replaced, not appended to.
  ScriptableMapMorvane3 one;
  one.lisWave.resize(1);
  ASSERT_TRUE(WaveTool::Caculate(one));
  EXPECT_EQ(Read(dir / "tournament.CSV"), "0,0\n");
}

TEST_F(WaveToolTest, ReportCommandReadsAWaveListFile) {
  const fs::path file = dir / "Map1.json";
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the command opens it.
  std::ofstream(file) << engine::Json::ToText(Example());
  ASSERT_EQ(Run({"report", file.string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "0,40\n1,6\nscore=46\n");
  EXPECT_EQ(Read(dir / "tournament.CSV"), "0,40\n1,6\n");

  const fs::path other = dir / "other";
  fs::create_directories(other);
  ASSERT_EQ(Run({"report", file.string(), "--data-folder", other.string()}), 0) << err.str();
  EXPECT_EQ(Read(other / "tournament.CSV"), "0,40\n1,6\n");
}

TEST_F(WaveToolTest, ReportRefusesBadFiles) {
  std::ofstream(dir / "bad.json")
      << "{\"lisWave\": [{\"lisParaEnemyInWave\": [{\"enemyID\": 120, \"numberEnemy\": 1}]}]}";
  std::ofstream(dir / "text.json") << "not json";
  EXPECT_EQ(Run({"report", (dir / "bad.json").string()}), 1);
  EXPECT_NE(err.str().find("unknown enemy id 120"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"report", (dir / "text.json").string()}), 1);
  EXPECT_EQ(Run({"report", (dir / "missing.json").string()}), 1);
  // None of the three refusals may leave a report behind, not even an empty one.
  EXPECT_FALSE(fs::exists(dir / "tournament.CSV"));
}

TEST_F(WaveToolTest, GenerateWritesTheWaveListFormat) {
  ASSERT_EQ(Run({"generate", "--waves", "8", "--land", "70", "--fly", "30", "--bosses", "0,9", "--seed", "42"}), 0)
      << err.str();
  auto json = engine::Json::Parse(out.str());
  ASSERT_TRUE(json.has_value());
  std::string fault;
  auto list = ScriptableMapMorvane3::FromJson(*json, &fault);
  ASSERT_TRUE(list.has_value()) << fault;
  EXPECT_EQ(list->lisWave.size(), 8u);
  const std::string first = out.str();
  ASSERT_EQ(Run({"generate", "--waves", "8", "--land", "70", "--fly", "30", "--bosses", "0,9", "--seed", "42"}), 0);
  EXPECT_EQ(out.str(), first);

  const fs::path file = dir / "Map3.json";
  // With --out the list goes to the file, and options left out here, such as --waves, take
  // defaults that still make a valid list.
  ASSERT_EQ(Run({"generate", "--map", "3", "--seed", "1", "--out", file.string()}), 0) << err.str();
  auto written = engine::Json::Parse(Read(file));
  ASSERT_TRUE(written.has_value());
  EXPECT_TRUE(ScriptableMapMorvane3::FromJson(*written, nullptr).has_value());
}

TEST_F(WaveToolTest, ComposePrintsTheKindOrder) {
  ASSERT_EQ(Run({"compose", "--land", "1"}), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all[0], "111 0.28 5");
  EXPECT_EQ(all[15], "1115 2 5");
}

TEST_F(WaveToolTest, BadCommandLines) {
  // One wrong entry refuses a whole list, as 11 does in "1,11", and values are also checked
  // against each other, as with a minimum of 50 over a maximum of 10.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"draw"},
      {"report"},
      {"generate", "--waves"},
      {"generate", "--waves", "0"},
      {"generate", "--waves", "1001"},
      {"generate", "--waves", "ten"},
      {"generate", "--land", "nan"},
      {"generate", "--land", "-1"},
      {"generate", "--land", "0"},
      {"generate", "--bosses", "1,11"},
      {"generate", "--seed", "-3"},
      {"generate", "--min", "50", "--max", "10"},
      {"generate", "--colour", "red"},
  };
  for (const auto& args : bad) {
    // The first case has no arguments, so the failure message must check the size before it
    // indexes the list.
    EXPECT_EQ(Run(args), 2) << (args.empty() ? "" : args[0]) << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_NE(err.str().find("usage: wavetool"), std::string::npos);
  }
}

TEST_F(WaveToolTest, UnwritableOutput) {
  // Missing parent folders are not created, and the failure counts as a file error (1), not a
  // usage error (2).
  EXPECT_EQ(Run({"generate", "--out", (dir / "no" / "such" / "x.json").string()}), 1);
  engine::Application::SetPersistentDataPath((dir / "missing-folder").string());
  EXPECT_FALSE(WaveTool::Caculate(Example()));
}

}  // namespace
