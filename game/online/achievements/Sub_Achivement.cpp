/*
 * Turns the battle's achievement index into the game service's id and asks the service to unlock
 * it. The pairs come from a JSON asset that Table loads on first use and keeps, and every lookup
 * goes through Table. An index without an id is passed over silently. The button class sets its
 * label and opens the service's screen.
 */
#include "game/online/achievements/Sub_Achivement.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/GameService.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

engine::Handle<Sub_Achivement> Sub_Achivement::instan;

void Sub_Achivement::Awake() { engine::Engine::KeepFirstInstance(instan, this); }

bool Sub_Achivement::HasAchivementId(int index) { return !AchivementId(index).empty(); }

std::vector<AchivementInfo> Sub_Achivement::ParseTable(const std::string& text) {
  std::vector<AchivementInfo> out;
  // With exceptions switched off, broken JSON gives a discarded value, which is not an object and
  // so ends in the warning below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json& list = j.is_object() ? j.value("achievements", nlohmann::json()) : nlohmann::json();
  if (!list.is_array()) {
    engine::Log::Warning("Achievements: the table is not a list of achievements");
    return out;
  }
  for (const auto& e : list) {
    // At most 1000 entries are kept; the rest of a longer list is not read.
    if (out.size() >= 1000) break;
    // The null default makes a missing key fail the same type test as a wrong one, so the get
    // calls below find the types they ask for. An index of 1.5 is refused too.
    if (!e.is_object() || !e.value("index", nlohmann::json()).is_number_integer() ||
        !e.value("id", nlohmann::json()).is_string() || !e.value("name", nlohmann::json()).is_string()) {
      engine::Log::Warning("Achievements: an entry of the table is not an index, an id and a name");
      continue;
    }
    AchivementInfo info{e["index"].get<int>(), e["id"].get<std::string>(), e["name"].get<std::string>()};
    if (info.id.empty() || info.id.size() > 128 || info.name.size() > 128) continue;
    bool seen = false;
    // The first entry of an index wins: with index 3 listed as "a" and then as "b", only "a" is
    // kept.
    for (const auto& o : out) seen = seen || o.index == info.index;
    if (!seen) out.push_back(std::move(info));
  }
  return out;
}

const std::vector<AchivementInfo>& Sub_Achivement::Table() {
  static std::optional<std::vector<AchivementInfo>> table;
  static std::string root;
  // The table is read again only when the asset root changes. A failed load is kept as an empty
  // table, so the warning is not repeated on every lookup. A reload replaces the entries, so don't
  // hold references to them across a change of root.
  if (!table || root != engine::Assets::Root()) {
    root = engine::Assets::Root();
    auto text = engine::Assets::LoadText(kTablePath);
    if (!text) engine::Log::Warning("Achievements: the table is missing");
    table = text ? ParseTable(*text) : std::vector<AchivementInfo>{};
  }
  return *table;
}

std::string Sub_Achivement::AchivementId(int index) {
  for (const auto& info : Table()) {
    if (info.index == index) return info.id;
  }
  return "";
}

void Sub_Achivement::UnlockAchivement(int index) {
  if (Data_MapExpStar::GetMapCurrent() == 1 && Data_MapExpStar::typeLevelPlay() == 1) return;
  std::string id = AchivementId(index);
  if (id.empty()) return;
  engine::GameService::UnlockAchievement(id);
}

void Sub_Achivement::ShowAchivement() { engine::GameService::ShowAchievementsUI(); }

void Btn_ShowAchivement::Start() {
  if (TextInObj* label = gameObject->GetComponentInChildren<TextInObj>()) label->SetTex(Tex::ACHIEVEMENTS());
}

void Btn_ShowAchivement::ShowAchivement() {
  if (Sub_Achivement::instan) Sub_Achivement::ShowAchivement();
}

}  // namespace game
