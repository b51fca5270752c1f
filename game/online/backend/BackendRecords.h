#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One mail of the player's list.
struct MessageInfo {
  bool isOpen = false;
  int index = 0;
  std::string id;
  std::string content;
  std::string date;
  std::string message;
  std::string title;
  std::string endDate;
};

struct MessageInfos {
  std::vector<MessageInfo> list;
  bool HasMailClose() const;
};

struct GiftCodeData {
  std::string key;
  std::string value;
};

struct GiftCodeInfo {
  std::string code;
  std::string endDate;
  std::vector<GiftCodeData> listGift;
};

struct GiftCodeInfos {
  std::vector<GiftCodeInfo> list;
};

// The codes this player has redeemed.
struct PlayfabListKeyGiftCode {
  std::vector<std::string> keys;
};

// One leaderboard row; the rows keep the images they downloaded in avatar and flag.
struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int Position = 0;
  int StatValue = 0;
  std::string AvatarUrl;
  std::string CountryCode;
};

// The account service's answer to a sign-in.
struct AccountResult {
  bool cancelled = false;
  std::string error;      // empty on success
  std::string errorWord;  // the server's word for a refusal
  std::string playerId;
  std::string name;
  std::string sessionTicket;
  bool newlyCreated = false;
};

// JSON forms: members named as the fields, in their order; a missing or mistyped member keeps
// its default. A text that is no JSON object gives none.
nlohmann::json ToJson(const MessageInfos& mails);
std::optional<MessageInfos> ParseMessageInfos(const std::string& text);
std::vector<GiftCodeData> ParseGiftList(const nlohmann::json& list);
std::optional<PlayerLeaderboardEntry> ParseLeaderboardEntry(const nlohmann::json& entry);

}  // namespace game
