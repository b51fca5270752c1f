#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/online/backend/BackendRecords.h"

namespace engine {
class WebRequest;
class Texture;
}  // namespace engine

namespace game {

// A backend error as the handlers see it.
struct BackendError {
  int httpCode = 0;
  std::string error;         // the server's word ("NotLoggedIn", "CodeUsed", ...), or "NetworkError"
  std::string errorMessage;  // empty when the server gave none
  std::map<std::string, std::vector<std::string>> errorDetails;
};

// A backend login's answer.
struct LoginResult {
  std::string playFabId;
  bool newlyCreated = false;
};

// The around-the-player answer.
struct LeaderboardAroundResult {
  std::vector<PlayerLeaderboardEntry> leaderboard;
  int version = 0;
  std::optional<std::string> nextReset;  // "yyyy-MM-ddTHH:mm:ssZ"
};

// A season's prizes as the server granted them.
struct SeasonClaimAnswer {
  int version = 0;
  int score = 0;
  std::string league;  // empty when the league table has none
  struct Prize {
    std::string kind;  // "Coin", "Gem", ...
    int value = 0;
  };
  std::vector<Prize> prizes;
};

// The one connection to the game's backend and to the account service. Persistent, reached
// through Instance; every request goes through the engine's web client and answers on the
// main thread. The player is known to the server only through the session token of a login.
class MyPlayFabManager : public engine::Behaviour {
 public:
  static engine::Handle<MyPlayFabManager> Instance;

  // Logged in during this run; kept static so callers without the component can ask.
  static bool IsLoggedOnPlayFab;
  static std::string PlayFabUserId;

  using Callback = std::function<void()>;
  using SuccessPostScore = std::function<void(const std::string&, int)>;
  using ErrorCallback = std::function<void(const BackendError*)>;

  // Allows the start-up device login after one success on the install.
  bool isAutoLoginDevice = true;
  int currentMapTournament = 0;
  double timeNowTemp = 0.0;
  std::function<void(double)> onChangeTimeNow;
  std::function<void(const BackendError&)> PlayFabError;  // optional error listener

  // Gift codes and mail of this login.
  std::optional<PlayfabListKeyGiftCode> playfabListKeyGiftCode;
  std::optional<MessageInfos> listMail;
  bool isLoadedListMail = false;
  std::function<void()> callbackMailChanged;

  static constexpr int PictureWidth = 140;
  static constexpr int PictureHeight = 140;
  // Each request's limit in real seconds; an answer later than this is a network error.
  static inline float requestTimeoutSeconds = 10.0f;

  void Awake() override;
  void Start() override;

  // Login (the device, the account service), its sequence and the server clock.
  void LogOnPlayFabDevice(Callback callback, Callback fail, bool forceCallback);
  // Sign-in through the account service (its own board asks for a name and a password),
  // then the backend login with its session and the link of this device.
  void LogOnFacebook(Callback successCallback, Callback errorCallback, Callback onPlayfabLoginSuccess,
                     Callback onPlayfabLoginError);
  // The account service's request behind its board.
  void RequestAccountSession(const std::string& name, const std::string& password, bool create,
                             std::function<void(const AccountResult&)> done);
  void LinkDevice();
  void SetLoggedInfo();
  // Nothing in the game calls these: out of the account service, and the login forgotten.
  void LogOutFacebook();
  void ClearData();
  // The player's own flag in leaderboard rows ("" until the country lookup answered).
  static std::string countryCode();
  static std::string FacebookUserName();
  void UpdatePlayFabDisplayUserName();
  // An account-service result is valid without an error and not cancelled; an invalid one
  // is logged by its kind and outcome only (the result holds the session).
  static bool ValidateResult(const std::string& kind, bool cancelled, const std::string& errorText);

  void GetTime(std::function<void(int64_t unixSeconds)> success, std::function<void(const std::string&)> errors);
  void PlayFabErrorCallback(const BackendError& error);
  // The text PlayFabErrorCallback logs.
  static std::string ErrorText(const BackendError& error);

  // Statistics and leaderboards.
  static void PostScore(const std::string& statisticName, int value, SuccessPostScore successPostScore = nullptr,
                        Callback failed = nullptr);
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                      std::function<void(const std::vector<PlayerLeaderboardEntry>&)> successCallback,
                      ErrorCallback error, int startPosition);
  void GetLeaderboardAroundMe(const std::string& statisticName, int maxResultsCount,
                              std::function<void(const LeaderboardAroundResult&)> successCallback, ErrorCallback error);
  void GetLeaderboardVersion(const std::string& statisticName, int version,
                             std::function<void(const LeaderboardAroundResult&)> complete, Callback error);

  // Tournament battles: the server opens one when the pre-battle play starts it, and takes
  // one score for it. The id of the running battle is kept for the run.
  static std::string tournamentBattleId;
  void StartTournamentBattle(int map, std::function<void(const std::string& battleId)> done = nullptr);
  // The prizes of an ended season, judged by the server from the score it holds; the same
  // request id gets the same answer again (an answer lost on the way).
  void ClaimSeasonPrizes(int version, const std::string& requestId,
                         std::function<void(const SeasonClaimAnswer&)> success, ErrorCallback error);
  static std::string NewRequestId();

  // Per-player data in the compressed text form.
  using DataAnswer = std::function<void(bool ok, const std::optional<std::string>& text)>;
  void GetUserData(bool forceLogin, const std::string& key, DataAnswer complete);
  void UpdateUserData(bool forceLogin, const std::string& key, const std::string& text,
                      std::function<void(bool)> complete);

  // Gift codes: checked and recorded by the server.
  void GetGiftCode();
  void CheckGiftCode(const std::string& text, std::function<void(const std::vector<GiftCodeData>&)> success,
                     Callback error);
  // Grants a redeemed code's rewards that no board took (an answer lost and given again).
  static void GrantGiftCodeRewards(const std::vector<GiftCodeData>& gifts);

  // Mail, through the player's own session.
  void GetMail(Callback callback);
  void UpdateMail();
  void DeleteMail(int i);
  void DeleteMailAll();

  // Leaderboard images through the file cache.
  static std::string GetLinkFlat(const std::string& country);
  void DownloadOrCache(const std::string& url, const std::string& fileID,
                       std::function<void(std::shared_ptr<engine::Texture>)> www);
  // The cache file name of an image id: URL-safe Base64 of its bytes, a digest for long ids.
  static std::string CacheFileName(const std::string& fileID);
  static constexpr size_t kMaxImageBytes = 1u << 20;

  // The server's base address: the "ServerUrl" setting, else TD_SERVER_URL, else the embedded server.
  static std::string ServerUrl();
  // This install's device id, kept in its own file of the data folder.
  static std::string DeviceUniqueIdentifier();

  static constexpr const char* kKeyLoggedOnFacebook = "IsLoggedOnFacebook";
  static constexpr const char* kKeyLoggedOnPlayFabFacebook = "IsLoggedOnPlayFabFacebook";
  static constexpr const char* kKeyLoggedOnPlayFabDevice = "IsLoggedOnPlayFabDevice";
  static constexpr const char* kKeyFacebookUserId = "FacebookUserId";
  static constexpr const char* kKeyFacebookUserName = "FacebookUserName";
  static constexpr const char* kKeySyncCloudFirstTime = "IS_SYNC_CLOUD_FIRST_TIME";
  static constexpr const char* kKeyPendingGiftCode = "PendingGiftCode";
  static constexpr const char* kKeyServerUrl = "ServerUrl";
  static constexpr const char* kKeyGiftCodeData = "PlayfabDataGiftCode";
  static constexpr const char* kKeyCountryCode = "CountryCode";

  // The session of the last login (never logged, never stored).
  const std::string& SessionTicket() const { return sessionTicket_; }

 private:
  using Answer = std::function<void(const nlohmann::json*, const BackendError*)>;
  // A JSON request to the backend with this login's session; exactly one of the answer's
  // arguments is set. A failure is logged in one line, unless the answer logs it itself.
  void Send(const std::string& method, const std::string& path, const nlohmann::json& body, Answer answer,
            bool logsItself = false);
  void PlayFabLoginSuccessCallback(const LoginResult& result);
  void LogOnPlayFabFacebook(Callback callback, Callback fail, bool forceCallback, const std::string& accessToken,
                            const LoginResult& result);
  void StartServerClock(int64_t unixSeconds);
  void CountTimer();
  void WriteMail();
  void RedeemPending();
  engine::Routine CheckGiftCodeRoutine(std::string text, std::function<void(const std::vector<GiftCodeData>&)> success,
                                       Callback error);

  std::string sessionTicket_;
  bool redeemInFlight_ = false;
  bool mailReadFailed_ = false;
  bool countryLookedUp_ = false;
  bool accountSignedIn_ = false;
  std::string accountName_;
};

}  // namespace game
