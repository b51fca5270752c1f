#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/campaign/design/MapDesign.h"

// The source tree this test was built from, and the campaign plan in it.
namespace campaign_source {

inline std::filesystem::path Root() { return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".."; }

inline std::optional<std::string> Read(const std::string& relative) {
  std::ifstream in(Root() / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::optional<game::MapDesign> Plan(std::string* fault) {
  const std::optional<std::string> text = Read(game::MapDesign::kPlanPath);
  if (!text) {
    *fault = "no plan";
    return std::nullopt;
  }
  return game::MapDesign::FromPlan(*text, fault);
}

}  // namespace campaign_source
