#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// One achievement of the table "online/achievements": the battle's index, the game
// service's id (a deployment setting) and the name its board shows.
struct AchivementInfo {
  int index = 0;
  std::string id;
  std::string name;
};

// The platform achievements: an index the battle reports is mapped to its id and kept once
// by the game service.
class Sub_Achivement : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Achivement> instan;

  // The first instance stays across scene loads; a later one destroys itself.
  void Awake() override;
  // Ignored on campaign map 1 at normal difficulty.
  static void UnlockAchivement(int index);
  static void ShowAchivement();
  // Whether an index has an achievement id.
  static bool HasAchivementId(int index);
  // The id of an index, "" for none.
  static std::string AchivementId(int index);
  // The table, in its file's order; empty (one log line) when it cannot be read.
  static const std::vector<AchivementInfo>& Table();
  // Reads a table file's text; entries that cannot be read are skipped.
  static std::vector<AchivementInfo> ParseTable(const std::string& text);
  static constexpr const char* kTablePath = "online/achievements";
};

// The achievements button: its label and the screen.
class Btn_ShowAchivement : public engine::Behaviour {
 public:
  void Start() override;
  void ShowAchivement();
};

}  // namespace game
