/*
 * Converts mail, gift and leaderboard records between JSON and plain structs. The parsers read
 * fields through Member, which checks the type first, so one bad field costs that field's value
 * and not the whole record. Mail goes both ways, and ToJson writes the same member names that
 * ParseMessageInfos reads.
 */
#include "game/online/backend/BackendRecords.h"

#include <limits>

namespace game {

using nlohmann::json;

namespace {

// T picks the branch at compile time: bool, int, and text for the rest. Nothing is converted
// between kinds, so the string "5" or the number 5.0 read as an int gives the fallback.
template <class T>
T Member(const json& object, const char* name, T fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else if constexpr (std::is_same_v<T, int>) {
    if (!it->is_number_integer()) return fallback;
    // Read as 64 bits first, so that a number such as 3000000000 is seen to be out of int range
    // and gives the fallback instead of a wrapped value.
    auto v = it->get<int64_t>();
    return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() ? fallback : static_cast<int>(v);
  } else {
    return it->is_string() ? it->get<std::string>() : fallback;
  }
}

}  // namespace

bool MessageInfos::HasMailClose() const {
  for (const auto& m : list) {
    if (!m.isOpen) return true;
  }
  return false;
}

json ToJson(const MessageInfos& mails) {
  json list = json::array();
  for (const auto& m : mails.list) {
    list.push_back(json{{"isOpen", m.isOpen},
                        {"index", m.index},
                        {"id", m.id},
                        {"content", m.content},
                        {"date", m.date},
                        {"message", m.message},
                        {"title", m.title},
                        {"endDate", m.endDate}});
  }
  return json{{"list", list}};
}

std::optional<MessageInfos> ParseMessageInfos(const std::string& text) {
  json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  MessageInfos out;
  auto list = parsed.find("list");
  // An object without a usable list still counts as an answer: an empty mail list, not nullopt.
  if (list == parsed.end() || !list->is_array()) return out;
  for (const auto& m : *list) {
    // A list entry that is no object is dropped, so the result can be shorter than the stored
    // list.
    if (!m.is_object()) continue;
    MessageInfo mail;
    mail.isOpen = Member(m, "isOpen", false);
    mail.index = Member(m, "index", 0);
    mail.id = Member(m, "id", std::string());
    mail.content = Member(m, "content", std::string());
    mail.date = Member(m, "date", std::string());
    mail.message = Member(m, "message", std::string());
    mail.title = Member(m, "title", std::string());
    mail.endDate = Member(m, "endDate", std::string());
    out.list.push_back(std::move(mail));
  }
  return out;
}

std::vector<GiftCodeData> ParseGiftList(const json& list) {
  std::vector<GiftCodeData> out;
  if (!list.is_array()) return out;
  for (const auto& g : list) {
    if (g.is_object()) out.push_back({Member(g, "key", std::string()), Member(g, "value", std::string())});
  }
  return out;
}

std::optional<PlayerLeaderboardEntry> ParseLeaderboardEntry(const json& e) {
  if (!e.is_object()) return std::nullopt;
  PlayerLeaderboardEntry row;
  row.PlayFabId = Member(e, "playerId", std::string());
  row.DisplayName = Member(e, "displayName", std::string());
  row.Position = Member(e, "position", 0);
  row.StatValue = Member(e, "value", 0);
  row.AvatarUrl = Member(e, "avatarUrl", std::string());
  row.CountryCode = Member(e, "country", std::string());
  return row;
}

}  // namespace game
