// The authors' map design tool: writes the campaign's generated maps from the plan, checks
// that the committed files are what the plan writes, and prints the difficulty figures.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/storage/AtomicFile.h"
#include "game/campaign/design/MapDesign.h"

namespace {

// Gives nullopt when the file can't be opened, which stays distinct from an empty file's "".
// Binary mode keeps line endings as stored, so the comparison in main is byte for byte.
std::optional<std::string> Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns 2 so that main can pass it on as the exit code, apart from the 1 used for failures and
// for differences found by check.
int Usage() {
  std::cerr << "usage: mapdesign write|check|figures [--root SOURCE_TREE]\n"
               "  write    writes every file of the plan (tools/mapdesign/campaign.json) into the tree\n"
               "  check    names every file that differs from what the plan writes\n"
               "  figures  prints the difficulty figure of every campaign map (README table rows)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  std::filesystem::path root = ".";
  // The option counts only directly after the command: one argument keeps the current folder as
  // root, while two, or four and more, end in the usage text.
  if (args.size() == 3 && args[1] == "--root") {
    root = args[2];
  } else if (args.size() != 1) {
    return Usage();
  }
  // The tower kinds' names come from the tree's own text tables.
  engine::Assets::SetRoot((root / "assets").string());
  // The plan loads before the command word is looked at, so a misspelt command with an unreadable
  // plan exits with 1, not 2.
  const std::optional<std::string> planText = Read(root / game::MapDesign::kPlanPath);
  if (!planText) {
    std::cerr << "mapdesign: cannot read " << (root / game::MapDesign::kPlanPath).string() << "\n";
    return 1;
  }
  std::string fault;
  const std::optional<game::MapDesign> design = game::MapDesign::FromPlan(*planText, &fault);
  if (!design) {
    std::cerr << "mapdesign: the plan is refused: " << fault << "\n";
    return 1;
  }
  const std::string& command = args[0];
  if (command == "write" || command == "check") {
    int differ = 0;
    for (const game::MapDesign::File& f : design->Files()) {
      const std::filesystem::path path = root / f.path;
      // A file that can't be read is nullopt, which equals no text, so it counts as differing.
      // Matching files are left untouched by write.
      if (Read(path) == f.text) continue;
      ++differ;
      if (command == "check") {
        std::cout << "differs: " << f.path << "\n";
        continue;
      }
      std::filesystem::create_directories(path.parent_path());
      // The first failure ends the run, but files already written stay. A second run skips those,
      // since they now match.
      if (!engine::AtomicFile::WriteText(path.string(), f.text)) {
        std::cerr << "mapdesign: could not write " << path.string() << "\n";
        return 1;
      }
      std::cout << "written " << f.path << "\n";
    }
    // Only check turns differences into a failing exit code; for write they are the files it has
    // just brought up to date.
    return command == "check" && differ > 0 ? 1 : 0;
  }
  if (command == "figures") {
    std::vector<std::pair<int, std::string>> handMade;
    // Maps below the plan's first one are read from the tree: a first map of 4 reads 1, 2 and 3.
    // An empty plan gives 1, so the loop reads none.
    const int first = design->Maps().empty() ? 1 : design->Maps().front().map;
    for (int m = 1; m < first; ++m)
      if (auto text = Read(root / ("assets/DataO_CallEnemy/MapNormal/Map" + std::to_string(m) + ".json")))
        handMade.emplace_back(m, *text);
    std::cout << "| Map | Units | Normal | Hard | Very hard |\n|---|---|---|---|---|\n";
    for (const auto& f : design->Figures(handMade))
      std::cout << "| " << f.map << " | " << f.units << std::fixed << std::setprecision(0) << " | " << f.byDifficulty[0]
                << " | " << f.byDifficulty[1] << " | " << f.byDifficulty[2] << " |\n";
    std::cout << "\n| Map | Zulon before | Script's towers | Level allowed | Script's level |\n|---|---|---|---|---|\n";
    auto row = [](const game::MapDesign::MapPlan& p) {
      std::string kinds;
      // The separator is empty before the first kind, so towers 2 and 5 become "2, 5".
      for (int t : p.towers) kinds += (kinds.empty() ? "" : ", ") + std::to_string(t);
      std::cout << "| " << (p.side ? "side " : "") << p.map << " | " << game::MapDesign::ZulonBefore(p.map) << " | "
                << kinds << " | " << game::MapDesign::AllowedLevel(p) << " | " << p.towerLevel << " |\n";
    };
    for (const auto& p : design->Maps()) row(p);
    for (const auto& p : design->SideMaps()) row(p);
    return 0;
  }
  return Usage();
}
