/*
 * Turns the JSON text of the reward icon table into pictures and finds one by reward key. Parse
 * builds the table and paints each colour through the caller's callback; SetRank then appends the
 * league entries to the same list that GetIconItem searches. Bad input never throws here: it costs
 * the one icon concerned, or all of them when the text is no JSON object.
 */
#include "game/online/giftcode/DataAllItemReward.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

DataAllItemReward::Picture DataAllItemReward::GetIconItem(const std::string& key) const {
  if (key == "COIN") return coin;
  if (key == "GEM" || key == "EXP") return gem;
  if (key == "TICKET") return ticket;
  // The first match wins, so an entry read from the JSON hides a league of the same name that
  // SetRank appended after it.
  for (const DataItemReward& item : list)
    if (item.key == key) return item.icon;
  return nullptr;
}

// Needs rankData set beforehand and changes nothing without it. Each call appends again, so
// calling it twice leaves duplicates in the list.
void DataAllItemReward::SetRank(const std::function<Picture(RankingEnum)>& iconOf) {
  if (!rankData) return;
  for (const PvPRanking& league : rankData->PvPRankings)
    list.push_back({RankingName(league.league), iconOf ? iconOf(league.league) : nullptr});
}

bool DataAllItemReward::ParseColour(const std::string& text, engine::Color& colour) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  // Each step reads the two digits after position i: "#FF8000" runs i = 0, 2, 4 and gives 255, 128
  // and 0, so about 1, 0.5 and 0. The alpha keeps its preset 1 unless a fourth pair follows.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int v = 0;
    for (size_t k = 1; k <= 2; ++k) {
      const char c = text[i + k];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    parts[i / 2] = static_cast<float>(v) / 255.0f;
  }
  // Written only once every digit has been read, so a refused text leaves the caller's colour
  // untouched.
  colour = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

std::shared_ptr<DataAllItemReward> DataAllItemReward::Parse(const std::string& text,
                                                            const std::function<Picture(const engine::Color&)>& paint) {
  using nlohmann::json;
  auto table = std::make_shared<DataAllItemReward>();
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("Reward icons: not a JSON object; no icons");
    return table;
  }
  auto picture = [&paint](const json& value, const std::string& key) -> Picture {
    engine::Color colour;
    if (!value.is_string() || !ParseColour(value.get<std::string>(), colour)) {
      engine::Log::Error("Reward icons: the icon of " + key + " is not a colour \"#RRGGBB\"; it shows none");
      return nullptr;
    }
    return paint ? paint(colour) : nullptr;
  };
  // A missing key comes through as a JSON null, which the lambda logs and turns into no picture.
  table->coin = picture(doc.value("coin", json()), "coin");
  table->gem = picture(doc.value("gem", json()), "gem");
  table->ticket = picture(doc.value("ticket", json()), "ticket");
  for (const json& entry : doc.value("list", json::array())) {
    if (!entry.is_object() || !entry.value("key", json()).is_string()) continue;
    const std::string key = entry["key"].get<std::string>();
    // An entry with an unreadable colour still keeps its place in the list, with no icon.
    table->list.push_back({key, picture(entry.value("icon", json()), key)});
  }
  return table;
}

}  // namespace game
