/*
 * Carries the game's exchange with its backend: sign-in, scores, leaderboards, tournament battles,
 * per-player data, gift codes, mail and cached pictures. JSON requests go through Send, which adds
 * the session ticket and turns every outcome into one answer, either a JSON object or an error.
 * Both sign-in paths store the ticket and then run PlayFabLoginSuccessCallback, which sets the
 * login flag and asks for gift codes, time, tournament map and mail. Score, tournament and user
 * data calls check that flag first. Gift code requests still waiting for an answer are kept in
 * Settings, so they survive a restart.
 */
#include "game/online/backend/MyPlayFabManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/codecs/Base64.h"
#include "engine/codecs/NumberText.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/GameService.h"
#include "engine/render/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/StringCompressor.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/online/account/UIAccountSignIn.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/web/CheckIPInternet.h"
#include "server/Crypto.h"

namespace game {

using engine::Log;
using engine::Settings;
using nlohmann::json;

engine::Handle<MyPlayFabManager> MyPlayFabManager::Instance;
bool MyPlayFabManager::IsLoggedOnPlayFab = false;
std::string MyPlayFabManager::PlayFabUserId;
std::string MyPlayFabManager::tournamentBattleId;

namespace {

bool Flag(const char* key) { return Settings::GetInt(key, 0) == 1; }

// Gives 32 hex digits of four random bits each, 128 bits in all. DeviceUniqueIdentifier relies on
// the length of 32 to recognise a whole id.
std::string RandomId() {
  std::random_device device;
  std::string out;
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) out.push_back(kDigits[device() & 15]);
  return out;
}

// The redemptions sent but not yet answered, oldest first: [{"code", "requestId"}].
// A field's text, or nothing when the field is missing or holds something else.
std::string TextOf(const json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The stored redemptions still waiting for their answer; entries that are not records are dropped.
json PendingCodes() {
  json pending = json::parse(Settings::GetString(MyPlayFabManager::kKeyPendingGiftCode, "[]"), nullptr, false);
  json kept = json::array();
  if (pending.is_array()) {
    for (const auto& p : pending) {
      if (p.is_object()) kept.push_back(p);
    }
  }
  // Written back only when something was dropped, so that the warning comes once and not on every
  // read.
  if (!pending.is_array() || kept.size() != pending.size()) {
    Log::Warning("Pending gift codes: stored entries that are not redemption records are dropped");
    Settings::SetString(MyPlayFabManager::kKeyPendingGiftCode, kept.dump());
  }
  return kept;
}

void SetPendingCodes(const json& pending) {
  Settings::SetString(MyPlayFabManager::kKeyPendingGiftCode, pending.dump());
}

// Removes every record with this request id. An empty id matches the records that have none, which
// is how RedeemPending clears incomplete entries. The stored list is read afresh, because other
// answers may have changed it since the request went out.
void DropPending(const std::string& requestId) {
  json pending = PendingCodes();
  json kept = json::array();
  for (const auto& p : pending) {
    if (TextOf(p, "requestId") != requestId) kept.push_back(p);
  }
  SetPendingCodes(kept);
}

// Accepts one to three plain ASCII letters. GetLinkFlat puts the code into an address path, so
// characters such as '/' or '.' must not get through.
bool IsCountryCode(const std::string& country) {
  if (country.empty() || country.size() > 3) return false;
  return std::all_of(country.begin(), country.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

void MyPlayFabManager::Awake() {
  if (!engine::Engine::KeepFirstInstance(Instance, this)) return;
}

void MyPlayFabManager::Start() {
  // Only the manager held by Instance logs in, so a duplicate object starts no second login.
  if (Instance.Get() != this) return;
  // An automatic login happens only on an install that has logged in before, by either way. Even
  // after an account login it goes through the device id, which LinkDevice has sent to the server
  // under the account's session.
  if (isAutoLoginDevice && (Flag(kKeyLoggedOnPlayFabFacebook) || Flag(kKeyLoggedOnPlayFabDevice))) {
    LogOnPlayFabDevice(nullptr, nullptr, false);
  }
}

// Picks the address in order: the stored setting, then the environment, then the embedded server,
// which this call may start. Trailing slashes are cut because request paths begin with one:
// "base/" and "/api/time" join to "base/api/time". The result is empty when no address is set and
// the embedded server cannot start.
std::string MyPlayFabManager::ServerUrl() {
  std::string url = Settings::GetString(kKeyServerUrl, "");
  if (url.empty()) {
    const char* env = std::getenv("TD_SERVER_URL");
    if (env) url = env;
  }
  if (url.empty()) url = EmbeddedServer::Url();
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string MyPlayFabManager::DeviceUniqueIdentifier() {
  // Its own file, so a cloud restore (which wipes the settings) keeps the device's account.
  std::string path = engine::Application::PersistentDataPath() + "/device_id";
  std::ifstream in(path);
  std::string id;
  // Only a line of exactly 32 characters is accepted, so a missing, empty or cut-off file leads to
  // a new id.
  if (in && std::getline(in, id) && id.size() == 32) return id;
  id = RandomId();
  if (!engine::AtomicFile::WriteText(path, id)) Log::Error("Device id: cannot write " + path);
  return id;
}

// The answer gets exactly one non-null argument: ok for a success with a JSON object, error for
// everything else. Both point to objects that live only during the call, so a callback must copy
// what it keeps. logsItself is for callers that report errors on their own, so that one failure is
// not logged twice. raw is called without a check and must not be empty.
void MyPlayFabManager::Send(const std::string& method, const std::string& path, const json& body, Answer raw,
                            bool logsItself) {
  Answer answer = [raw, path, logsItself](const json* ok, const BackendError* error) {
    if (error && !logsItself) Log::Error("Backend " + path + " failed: " + error->error + " " + error->errorMessage);
    raw(ok, error);
  };
  std::string base = ServerUrl();
  if (base.empty()) {
    BackendError error{0, "NetworkError", "no server", {}};
    // Answers arrive on a later frame, as from the network.
    InvokeNextFrame([answer, error] { answer(nullptr, &error); });
    return;
  }
  engine::WebOptions options;
  options.timeoutSeconds = requestTimeoutSeconds;
  options.maxResponseBytes = 4u << 20;
  if (!sessionTicket_.empty()) options.headers.emplace_back("Authorization", "Bearer " + sessionTicket_);
  engine::Web::SendJson(
      method, base + path, method == "GET" ? std::string() : body.dump(), options, engine::ObjectRef(this),
      [answer](const engine::WebRequest& r) {
        // Parsed before the status is looked at, since refusals carry JSON too. Broken text
        // becomes a discarded value, which fails both is_object checks below.
        json parsed = json::parse(r.Text(), nullptr, false);
        if (r.Succeeded()) {
          if (parsed.is_object()) {
            answer(&parsed, nullptr);
            return;
          }
          BackendError error{
              static_cast<int>(r.StatusCode()), "BadAnswer", "the server's answer is not a JSON object", {}};
          answer(nullptr, &error);
          return;
        }
        BackendError error;
        error.httpCode = static_cast<int>(r.StatusCode());
        if (r.IsHttpError() && parsed.is_object()) {
          // value() throws when the stored type does not fit the type of the default, so the type
          // is tested first through a json default. The answers read further down follow the same
          // pattern.
          error.error = parsed.value("error", json("")).is_string() ? parsed.value("error", "") : "";
          error.errorMessage = parsed.value("message", json("")).is_string() ? parsed.value("message", "") : "";
        } else {
          error.error = r.IsHttpError() ? "HttpError" : "NetworkError";
          error.errorMessage = r.Error();
        }
        answer(nullptr, &error);
      });
}

// ---- Login ----

void MyPlayFabManager::LogOnPlayFabDevice(Callback callback, Callback fail, bool forceCallback) {
  // With a login already standing no request is sent. The callback then runs at once if
  // forceCallback is set; otherwise neither callback runs.
  if (IsLoggedOnPlayFab) {
    if (forceCallback && callback) callback();
    return;
  }
  Send(
      "POST", "/api/login/device", json{{"deviceId", DeviceUniqueIdentifier()}},
      [this, callback, fail](const json* ok, const BackendError* error) {
        if (error) {
          PlayFabErrorCallback(*error);
          if (fail) fail();
          return;
        }
        std::string ticket = ok->value("sessionTicket", json("")).is_string() ? ok->value("sessionTicket", "") : "";
        LoginResult result{ok->value("playerId", json("")).is_string() ? ok->value("playerId", "") : "",
                           ok->value("newlyCreated", json(false)).is_boolean() && ok->value("newlyCreated", false)};
        // A login needs both ticket and player id. A success answer lacking either is reported as
        // an error before any state is touched, so half a session never counts as logged in.
        if (ticket.empty() || result.playFabId.empty()) {
          PlayFabErrorCallback(BackendError{200, "BadAnswer", "login answer without a session", {}});
          if (fail) fail();
          return;
        }
        // The ticket goes first: PlayFabLoginSuccessCallback sends requests at once, and they need
        // it in their header.
        sessionTicket_ = ticket;
        PlayFabLoginSuccessCallback(result);
        if (callback) callback();
      },
      true);
}

// Passes only when there is neither an error text nor a cancel. LogOnFacebook also calls it with a
// fixed error text, just for the log line, when no board exists.
bool MyPlayFabManager::ValidateResult(const std::string& kind, bool cancelled, const std::string& errorText) {
  if (errorText.empty() && !cancelled) return true;
  // The result itself holds the session; only its kind and outcome are logged.
  Log::Error(kind + " is invalid (Cancelled=" + (cancelled ? "True" : "False") + ", Error=" + errorText + ")");
  return false;
}

// Touches neither sessionTicket_ nor the login flag: done receives the session, and its receiver
// decides what to do with it. done runs for failures too, with errorWord and error filled from the
// backend's error.
void MyPlayFabManager::RequestAccountSession(const std::string& name, const std::string& password, bool create,
                                             std::function<void(const AccountResult&)> done) {
  Send(
      "POST", "/api/login/account", json{{"name", name}, {"password", password}, {"create", create}},
      [done, name](const json* ok, const BackendError* error) {
        AccountResult result;
        if (error) {
          result.errorWord = error->error;
          result.error = error->errorMessage.empty() ? error->error : error->errorMessage;
        } else {
          auto text = [ok](const char* key) {
            return ok->value(key, json("")).is_string() ? ok->value(key, "") : std::string();
          };
          result.sessionTicket = text("sessionTicket");
          result.playerId = text("playerId");
          result.name = text("name").empty() ? name : text("name");
          result.newlyCreated = ok->value("newlyCreated", json(false)).is_boolean() && ok->value("newlyCreated", false);
          if (result.sessionTicket.empty() || result.playerId.empty()) {
            result.errorWord = "BadAnswer";
            result.error = "answer without a session";
          }
        }
        if (done) done(result);
      },
      true);
}

// Works in two steps with a pair of callbacks each. The first pair reports the account sign-in,
// the second the backend login that follows it with the ticket from the same answer. When the
// account is already signed in, only successCallback runs and the second pair stays silent.
void MyPlayFabManager::LogOnFacebook(Callback successCallback, Callback errorCallback, Callback onPlayfabLoginSuccess,
                                     Callback onPlayfabLoginError) {
  if (accountSignedIn_) {
    // Already signed in to the account service: refresh the name, no backend login.
    SetLoggedInfo();
    if (successCallback) successCallback();
    return;
  }
  if (!UIAccountSignIn::Ins) {
    ValidateResult("LoginResult", false, "no sign-in board");
    if (errorCallback) errorCallback();
    return;
  }
  // The board's answer can come after this object is gone, so the callback holds a handle and
  // tests it before touching any member.
  engine::Handle<MyPlayFabManager> self(this);
  UIAccountSignIn::Ins->Open(
      [self, successCallback, errorCallback, onPlayfabLoginSuccess, onPlayfabLoginError](const AccountResult& result) {
        if (!self) return;
        if (!ValidateResult("LoginResult", result.cancelled, result.error)) {
          if (errorCallback) errorCallback();
          return;
        }
        self->accountSignedIn_ = true;
        Settings::SetString(kKeyFacebookUserId, result.playerId);
        self->accountName_ = result.name;
        self->SetLoggedInfo();
        if (successCallback) successCallback();
        self->LogOnPlayFabFacebook(onPlayfabLoginSuccess, onPlayfabLoginError, true, result.sessionTicket,
                                   LoginResult{result.playerId, result.newlyCreated});
      });
}

// Runs before the backend login: PlayFabLoginSuccessCallback sends the display name only when
// kKeyLoggedOnFacebook is 1, and that name is read from the settings written here.
void MyPlayFabManager::SetLoggedInfo() {
  Settings::SetInt(kKeyLoggedOnFacebook, 1);
  if (accountName_.empty()) return;  // the profile name is unknown: nothing changes
  Settings::SetString(kKeyFacebookUserName, accountName_);
  DataPlayerFB::SetNamePlayer(accountName_);
}

void MyPlayFabManager::LogOnPlayFabFacebook(Callback callback, Callback fail, bool forceCallback,
                                            const std::string& accessToken, const LoginResult& result) {
  if (IsLoggedOnPlayFab) {
    if (forceCallback && callback) callback();
    return;
  }
  if (accessToken.empty()) {
    PlayFabErrorCallback(BackendError{0, "NotLoggedIn", "no account session", {}});
    if (fail) fail();
    return;
  }
  // The account service's session is a backend session of the account's player.
  sessionTicket_ = accessToken;
  Settings::SetInt(kKeyLoggedOnPlayFabFacebook, 1);
  PlayFabLoginSuccessCallback(result);
  if (callback) callback();
  LinkDevice();
}

void MyPlayFabManager::LogOutFacebook() {
  Settings::SetInt(kKeyLoggedOnFacebook, 0);
  Settings::SetString(kKeyFacebookUserName, "");
  accountSignedIn_ = false;
  accountName_.clear();
  IsLoggedOnPlayFab = false;
  engine::GameService::SetSignedIn(false);
}

void MyPlayFabManager::ClearData() {
  Settings::SetInt(kKeyLoggedOnFacebook, 0);
  IsLoggedOnPlayFab = false;
  engine::GameService::SetSignedIn(false);
}

std::string MyPlayFabManager::countryCode() { return Settings::GetString(kKeyCountryCode, ""); }

std::string MyPlayFabManager::FacebookUserName() { return Settings::GetString(kKeyFacebookUserName, ""); }

void MyPlayFabManager::LinkDevice() {
  if (!Flag(kKeyLoggedOnFacebook)) return;
  Send("POST", "/api/link/device", json{{"deviceId", DeviceUniqueIdentifier()}},
       [](const json*, const BackendError*) {});
}

// Shared end of the device and the account login. The flag and the user id are set before the
// requests below go out. Their answers arrive later and in no fixed order, so none of them may
// rely on another's result.
void MyPlayFabManager::PlayFabLoginSuccessCallback(const LoginResult& result) {
  IsLoggedOnPlayFab = true;
  // The platform's game service signs in with the backend login.
  engine::GameService::SetSignedIn(true);
  PlayFabUserId = result.playFabId;
  Settings::SetInt(kKeyLoggedOnPlayFabDevice, 1);
  if (result.newlyCreated) Settings::SetInt(kKeySyncCloudFirstTime, 1);
  if (!countryLookedUp_) {
    // Once a run, when the server is known to answer (the embedded one starts with the first request).
    countryLookedUp_ = true;
    // The lookup answers later, and a logout may have happened by then. The login flag is checked
    // again so that no profile update goes out without a login; the code itself is stored either
    // way.
    CheckIPInternet::CheckIPCountry(this, [this](const std::string& code) {
      Settings::SetString(kKeyCountryCode, code);
      // Other players see the flag in leaderboard rows.
      if (!code.empty() && IsLoggedOnPlayFab) {
        Send("POST", "/api/profile/update", json{{"country", code}}, [](const json*, const BackendError*) {});
      }
    });
  }
  // The account service has no profile pictures: the picture query of a social login is not made.
  if (Flag(kKeyLoggedOnFacebook)) UpdatePlayFabDisplayUserName();
  GetGiftCode();
  GetTime(
      [this](int64_t unixSeconds) {
        StartServerClock(unixSeconds);
        // The network date comes from the game's server when no page gave one.
        if (TimeFromToGoogle::Ins && !TimeFromToGoogle::Ins->hasTimeGoogle) {
          TimeFromToGoogle::Ins->SetNetworkTime(engine::DateTime::FromUnixSeconds(unixSeconds, 0));
        }
      },
      nullptr);
  Send("POST", "/api/title/get", json{{"keys", {"Tournament"}}}, [this](const json* ok, const BackendError*) {
    // An answer's members are read with value(): a const [] of a missing member reads past the end.
    const json data = ok ? ok->value("data", json()) : json();
    // A failed request gives a null value here, so it ends at the same check as a malformed
    // answer, and currentMapTournament keeps its old value.
    if (!data.is_object()) return;
    const json value = data.value("Tournament", json());
    if (!value.is_string()) return;
    if (auto map = engine::NumberText::ParseInt(value.get<std::string>())) currentMapTournament = *map;
  });
  GetMail(nullptr);
}

void MyPlayFabManager::UpdatePlayFabDisplayUserName() {
  if (!IsLoggedOnPlayFab) {
    Log::Error("Display name update: not logged on the backend");
    return;
  }
  Send(
      "POST", "/api/profile/update", json{{"displayName", Settings::GetString(kKeyFacebookUserName, "")}},
      [this](const json*, const BackendError* error) {
        if (error) PlayFabErrorCallback(*error);
      },
      true);
}

// Success needs an integer in "unix". A failed request and an answer without that integer both go
// to errors, the second with a fixed text. Either callback may be empty, as the login's call
// shows.
void MyPlayFabManager::GetTime(std::function<void(int64_t)> success, std::function<void(const std::string&)> errors) {
  Send("GET", "/api/time", json::object(), [success, errors](const json* ok, const BackendError* error) {
    const json seconds = ok ? ok->value("unix", json()) : json();
    if (seconds.is_number_integer()) {
      if (success) success(seconds.get<int64_t>());
      return;
    }
    if (errors) errors(error ? error->errorMessage : "the server time is missing");
  });
}

void MyPlayFabManager::StartServerClock(int64_t unixSeconds) {
  timeNowTemp = static_cast<double>(unixSeconds);
  // A login can come again in one run. Without the cancel a second timer would count as well, and
  // the clock would advance two seconds per second.
  CancelInvoke("CountTimer");
  // Game time: the clock stands still while paused and runs twice as fast at speed 2.
  InvokeRepeating("CountTimer", 0.0f, 1.0f, [this] { CountTimer(); });
}

void MyPlayFabManager::CountTimer() {
  timeNowTemp += 1.0;
  if (onChangeTimeNow) onChangeTimeNow(timeNowTemp);
}

// As an example, the message "Bad name" with the detail name holding "short" and "empty" gives
// "Bad name", a line break, "name => short | empty" and another line break.
std::string MyPlayFabManager::ErrorText(const BackendError& error) {
  std::string text = error.errorMessage.empty() ? "The backend gave no error message" : error.errorMessage;
  if (!error.errorDetails.empty()) text += "\r\n";
  for (const auto& [key, values] : error.errorDetails) {
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) joined += (i ? " | " : "") + values[i];
    text += key + " => " + joined + "\r\n";
  }
  return text;
}

void MyPlayFabManager::PlayFabErrorCallback(const BackendError& error) {
  if (PlayFabError) PlayFabError(error);
  Log::Error(ErrorText(error));
}

// ---- Statistics and leaderboards ----

void MyPlayFabManager::PostScore(const std::string& statisticName, int value, SuccessPostScore successPostScore,
                                 Callback failed) {
  // Without a login or an instance the score is dropped with a log line and neither callback runs,
  // so a caller must not wait for one.
  if (!IsLoggedOnPlayFab || !Instance) {
    Log::Error("PostScore " + statisticName + " = " + std::to_string(value) + ": not logged on the backend");
    return;
  }
  MyPlayFabManager* self = Instance.Get();
  // The nested braces build a list holding one object: the name "Tournament" with the value 500
  // gives {"statistics":[{"name":"Tournament","value":500}]}.
  json body{{"statistics", {{{"name", statisticName}, {"value", value}}}}};
  // A tournament score names the battle the server opened for it.
  if (statisticName == "Tournament") body["battleId"] = tournamentBattleId;
  self->Send(
      "POST", "/api/statistics/update", body,
      [self, statisticName, value, successPostScore, failed](const json* ok, const BackendError* error) {
        if (error) {
          self->PlayFabErrorCallback(*error);
          if (failed) failed();
          return;
        }
        (void)ok;
        if (successPostScore) successPostScore(statisticName, value);
      },
      true);
}

namespace {

std::vector<PlayerLeaderboardEntry> Entries(const json& answer) {
  std::vector<PlayerLeaderboardEntry> out;
  const json& entries = answer.value("entries", json());
  if (!entries.is_array()) return out;
  for (const auto& e : entries) {
    // Entries that are no objects are skipped, so fewer rows than the answer held may come back.
    if (auto row = ParseLeaderboardEntry(e)) out.push_back(*row);
  }
  return out;
}

LeaderboardAroundResult AroundResult(const json& answer) {
  LeaderboardAroundResult out;
  out.leaderboard = Entries(answer);
  out.version = answer.value("version", json(0)).is_number_integer() ? answer.value("version", 0) : 0;
  if (answer.value("nextReset", json()).is_string()) out.nextReset = answer["nextReset"].get<std::string>();
  return out;
}

}  // namespace

void MyPlayFabManager::GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                                      std::function<void(const std::vector<PlayerLeaderboardEntry>&)> successCallback,
                                      ErrorCallback error, int startPosition) {
  if (!IsLoggedOnPlayFab) {
    Log::Error("GetLeaderboard => Not logged on the backend!");
    return;
  }
  Send("POST", "/api/leaderboard",
       json{{"name", statisticName}, {"friendsOnly", friendsOnly}, {"max", maxResultsCount}, {"start", startPosition}},
       [successCallback, error](const json* ok, const BackendError* e) {
         if (e) {
           if (error) error(e);
           return;
         }
         if (successCallback) successCallback(Entries(*ok));
       });
}

void MyPlayFabManager::GetLeaderboardAroundMe(const std::string& statisticName, int maxResultsCount,
                                              std::function<void(const LeaderboardAroundResult&)> successCallback,
                                              ErrorCallback error) {
  if (!IsLoggedOnPlayFab) {
    Log::Error("GetLeaderboardAroundMe => Not logged on the backend!");
    return;
  }
  Send("POST", "/api/leaderboard/around", json{{"name", statisticName}, {"max", maxResultsCount}},
       [successCallback, error](const json* ok, const BackendError* e) {
         if (e) {
           if (error) error(e);
           return;
         }
         if (successCallback) successCallback(AroundResult(*ok));
       });
}

// Unlike the two calls above, this one makes no login check of its own, hands no details to error,
// and treats an answer without rows as a failure. It asks for a single row, as the callers of
// complete get the version and reset time with it.
void MyPlayFabManager::GetLeaderboardVersion(const std::string& statisticName, int version,
                                             std::function<void(const LeaderboardAroundResult&)> complete,
                                             Callback error) {
  Send("POST", "/api/leaderboard/around", json{{"name", statisticName}, {"max", 1}, {"version", version}},
       [complete, error](const json* ok, const BackendError*) {
         if (ok) {
           LeaderboardAroundResult result = AroundResult(*ok);
           if (!result.leaderboard.empty()) {
             if (complete) complete(result);
             return;
           }
         }
         if (error) error();
       });
}

// ---- Tournament battles and season prizes ----

std::string MyPlayFabManager::NewRequestId() { return RandomId(); }

// Because the id is cleared first, a refused or lost start leaves none, and a score posted then
// carries an empty battleId. done runs only on success; a failure gives the caller no call.
void MyPlayFabManager::StartTournamentBattle(int map, std::function<void(const std::string&)> done) {
  // A battle of an earlier start is over: its id no longer scores.
  tournamentBattleId.clear();
  if (!IsLoggedOnPlayFab) {
    Log::Error("StartTournamentBattle => Not logged on the backend!");
    return;
  }
  Send("POST", "/api/tournament/start", json{{"map", map}}, [done](const json* ok, const BackendError*) {
    if (!ok) return;
    std::string id = TextOf(*ok, "battleId");
    if (id.empty()) {
      Log::Error("Backend /api/tournament/start: the answer holds no battle");
      return;
    }
    tournamentBattleId = id;
    if (done) done(id);
  });
}

void MyPlayFabManager::ClaimSeasonPrizes(int version, const std::string& requestId,
                                         std::function<void(const SeasonClaimAnswer&)> success, ErrorCallback error) {
  if (!IsLoggedOnPlayFab) {
    Log::Error("ClaimSeasonPrizes => Not logged on the backend!");
    return;
  }
  Send("POST", "/api/tournament/claim", json{{"version", version}, {"requestId", requestId}},
       [success, error](const json* ok, const BackendError* e) {
         if (e) {
           if (error) error(e);
           return;
         }
         SeasonClaimAnswer answer;
         // Accepts only integers that fit an int, so the get<int>() calls after it cannot wrap:
         // 3000000000 fails the test.
         auto whole = [](const json& j, const char* key) {
           auto it = j.find(key);
           return it != j.end() && it->is_number_integer() && it->get<int64_t>() >= INT32_MIN &&
                  it->get<int64_t>() <= INT32_MAX;
         };
         // The version and the prize list are required. A missing score reads as 0, and a prize
         // without a usable value is left out of the list.
         if (!whole(*ok, "version") || !ok->value("prizes", json()).is_array()) {
           Log::Error("Backend /api/tournament/claim: the answer is not a claim");
           BackendError bad{200, "BadAnswer", "the answer is not a claim", {}};
           if (error) error(&bad);
           return;
         }
         answer.version = (*ok)["version"].get<int>();
         answer.score = whole(*ok, "score") ? (*ok)["score"].get<int>() : 0;
         answer.league = TextOf(*ok, "league");
         for (const json& p : (*ok)["prizes"]) {
           if (!p.is_object() || !whole(p, "value")) continue;
           answer.prizes.push_back({TextOf(p, "PrizeType"), p["value"].get<int>()});
         }
         if (success) success(answer);
       });
}

// ---- Per-player data ----

void MyPlayFabManager::GetUserData(bool forceLogin, const std::string& key, DataAnswer complete) {
  // With forceLogin a device login goes first, and this call then repeats with forceLogin false,
  // so it cannot loop. Without a login and without forceLogin, or when that login fails, complete
  // does not run.
  if (!IsLoggedOnPlayFab) {
    if (forceLogin) LogOnPlayFabDevice([this, key, complete] { GetUserData(false, key, complete); }, nullptr, false);
    return;
  }
  Send("POST", "/api/data/get", json::object(), [key, complete](const json* ok, const BackendError* error) {
    if (!complete) return;
    if (error) {
      // The second argument tells the failures apart: "Error" for a failed request, an empty
      // string for a key stored empty, and nullopt for a missing key or text that does not
      // decompress.
      complete(false, std::string("Error"));
      return;
    }
    const json& data = ok->value("data", json());
    if (!data.is_object() || !data.contains(key) || !data[key].is_string()) {
      complete(false, std::nullopt);
      return;
    }
    const std::string& value = data[key].get_ref<const std::string&>();
    if (value.empty()) {
      complete(false, std::string());
      return;
    }
    auto text = CompressString::StringCompressor::DecompressString(value);
    if (!text) {
      complete(false, std::nullopt);
      return;
    }
    complete(true, *text);
  });
}

void MyPlayFabManager::UpdateUserData(bool forceLogin, const std::string& key, const std::string& text,
                                      std::function<void(bool)> complete) {
  if (!IsLoggedOnPlayFab) {
    if (forceLogin) {
      LogOnPlayFabDevice([this, key, text, complete] { UpdateUserData(false, key, text, complete); }, nullptr, false);
    }
    return;
  }
  // The text is compressed here and decompressed in GetUserData, so the two must change together.
  Send("POST", "/api/data/update", json{{"data", {{key, CompressString::StringCompressor::CompressString(text)}}}},
       [complete](const json* ok, const BackendError*) {
         if (complete) complete(ok != nullptr);
       });
}

// ---- Gift codes ----

void MyPlayFabManager::GetGiftCode() {
  // The codes themselves stay on the server, which checks every redemption.
  Send("POST", "/api/codes/redeemed", json::object(), [this](const json* ok, const BackendError*) {
    // The new record replaces the whole list, and an empty one is set even when the request fails.
    // CheckGiftCodeRoutine refuses as long as playfabListKeyGiftCode has no value, so this answer
    // is what opens redemption.
    PlayfabListKeyGiftCode record;
    const json keys = ok ? ok->value("keys", json()) : json();
    if (keys.is_array()) {
      for (const auto& k : keys) {
        if (k.is_string()) record.keys.push_back(k.get<std::string>());
      }
    }
    playfabListKeyGiftCode = record;
  });
  RedeemPending();
}

void MyPlayFabManager::RedeemPending() {
  // A redemption whose answer never came: the same request again gets the server's recorded answer.
  for (const auto& p : PendingCodes()) {
    const std::string code = TextOf(p, "code");
    const std::string requestId = TextOf(p, "requestId");
    if (code.empty() || requestId.empty()) {
      DropPending(requestId);
      continue;
    }
    Send("POST", "/api/codes/redeem", json{{"code", code}, {"requestId", requestId}},
         [this, code, requestId](const json* ok, const BackendError* error) {
           // No answer, or one that may hide a recorded redemption: still pending.
           if (error && !(error->httpCode >= 400 && error->httpCode < 500)) return;
           // Past the check above, either ok is set or the error is a refusal from 400 to 499.
           // Both settle the record, but only ok pays out the rewards.
           if (ok) {
             GrantGiftCodeRewards(ParseGiftList(ok->value("listGift", json())));
             // The list is asked for at the same time and may not be there yet, or may already
             // hold this code, so both are checked before the code is added.
             if (playfabListKeyGiftCode &&
                 std::find(playfabListKeyGiftCode->keys.begin(), playfabListKeyGiftCode->keys.end(), code) ==
                     playfabListKeyGiftCode->keys.end()) {
               playfabListKeyGiftCode->keys.push_back(code);
             }
           }
           DropPending(requestId);
         });
  }
}

// A broken amount costs only its own reward, and the rest of the list is still granted. "COIN"
// with "500" adds 500 through AddZulon, while "-5" is logged and skipped.
void MyPlayFabManager::GrantGiftCodeRewards(const std::vector<GiftCodeData>& gifts) {
  for (const auto& g : gifts) {
    auto amount = engine::NumberText::ParseInt(g.value);
    if (!amount || *amount < 0) {
      Log::Error("Gift code reward " + g.key + " has no usable amount: " + g.value);
      continue;
    }
    if (g.key == "COIN") {
      Data_MoneyGame::AddZulon(*amount);
    } else if (g.key == "EXP") {
      Data_MapExpStar::AddExp(*amount);
    } else if (g.key == "TICKET") {
      Data_CircleWhell::AddTickit(*amount);
    }  // other kinds grant nothing, as at the board's claim
  }
}

void MyPlayFabManager::CheckGiftCode(const std::string& text,
                                     std::function<void(const std::vector<GiftCodeData>&)> success, Callback error) {
  StartRoutine(CheckGiftCodeRoutine(text, std::move(success), std::move(error)));
}

// The parameters are taken by value: the routine resumes after CheckGiftCode has returned, when
// references into the caller's strings could dangle.
engine::Routine MyPlayFabManager::CheckGiftCodeRoutine(std::string text,
                                                       std::function<void(const std::vector<GiftCodeData>&)> success,
                                                       Callback error) {
  co_await engine::NextFrame{};
  auto refuse = [&error] {
    if (error) error();
  };
  if (!playfabListKeyGiftCode) {
    refuse();
    co_return;
  }
  const auto& keys = playfabListKeyGiftCode->keys;
  // Codes already redeemed are refused without a request, and so is any code while another one
  // waits for its answer.
  if (std::find(keys.begin(), keys.end(), text) != keys.end() || redeemInFlight_) {
    refuse();
    co_return;
  }
  // The request id stays on the device until the answer is in, so a lost answer is asked again.
  std::string requestId;
  json pending = PendingCodes();
  for (const auto& p : pending) {
    // A code still waiting from an earlier try is sent again under its stored id, so the server
    // sees the same request and not a second one.
    if (TextOf(p, "code") == text && !TextOf(p, "requestId").empty()) requestId = TextOf(p, "requestId");
  }
  if (requestId.empty()) {
    requestId = RandomId();
    pending.push_back(json{{"code", text}, {"requestId", requestId}});
    // Stored before the request goes out. The other way round, a game that ended in between would
    // have no record to ask with.
    SetPendingCodes(pending);
  }
  redeemInFlight_ = true;
  Send("POST", "/api/codes/redeem", json{{"code", text}, {"requestId", requestId}},
       [this, text, requestId, success, error](const json* ok, const BackendError* e) {
         // Cleared first and on every outcome, or one failure would block all further codes for
         // the run.
         redeemInFlight_ = false;
         if (ok) {
           if (playfabListKeyGiftCode) playfabListKeyGiftCode->keys.push_back(text);
           std::vector<GiftCodeData> gifts = ParseGiftList(ok->value("listGift", json()));
           // The board takes the rewards from here; the request is settled.
           DropPending(requestId);
           // Unlike RedeemPending, this path does not call GrantGiftCodeRewards: the receiver of
           // success takes the rewards, and granting them here too would pay twice.
           if (success) success(gifts);
           return;
         }
         // Only a refusal settles it; a lost or broken answer is asked again at the next login.
         if (e->httpCode >= 400 && e->httpCode < 500) DropPending(requestId);
         if (error) error();
       });
}

// ---- Mail ----

void MyPlayFabManager::GetMail(Callback callback) {
  // isLoadedListMail turns true even after a failed read; mailReadFailed_ tells the difference,
  // and WriteMail needs both. A failed read calls neither callback.
  Send("POST", "/api/mail/get", json::object(), [this, callback](const json* ok, const BackendError*) {
    isLoadedListMail = true;
    if (!ok) {
      listMail.reset();
      mailReadFailed_ = true;
      return;
    }
    mailReadFailed_ = false;
    const json& message = ok->value("Message", json());
    // A missing or empty message means that the player has no mail. That is still a successful
    // read, so listMail holds no value but WriteMail may write.
    if (message.is_string() && !message.get<std::string>().empty()) {
      if (auto parsed = ParseMessageInfos(message.get<std::string>())) listMail = *parsed;
    } else {
      listMail.reset();
    }
    if (callback) callback();
    if (callbackMailChanged) callbackMailChanged();
  });
}

void MyPlayFabManager::WriteMail() {
  // A list that is present is written whole. Without one, an empty list goes out only after a
  // successful read that found no mail.
  if (!listMail && (mailReadFailed_ || !isLoadedListMail)) {
    // Without the stored list an empty write would wipe mail this device never saw.
    Log::Error("Mail write skipped: the mail list was not read");
    return;
  }
  json list = listMail ? ToJson(*listMail)["list"] : json::array();
  // The answer is only logged (by Send, when it is a refusal or a failure).
  Send("POST", "/api/mail/update", json{{"list", list}}, [](const json*, const BackendError*) {});
}

void MyPlayFabManager::UpdateMail() {
  if (callbackMailChanged) callbackMailChanged();
  WriteMail();
}

void MyPlayFabManager::DeleteMail(int i) {
  // The argument is a position in the list, not a mail's index member. A position out of range
  // changes nothing and sends nothing.
  if (!listMail || i < 0 || i >= static_cast<int>(listMail->list.size())) return;
  listMail->list.erase(listMail->list.begin() + i);
  WriteMail();
  if (callbackMailChanged) callbackMailChanged();
}

void MyPlayFabManager::DeleteMailAll() {
  // The list is emptied and not reset, so WriteMail still finds a value and sends the empty list.
  if (listMail) listMail->list.clear();
  WriteMail();
  if (callbackMailChanged) callbackMailChanged();
}

// ---- Image cache ----

std::string MyPlayFabManager::GetLinkFlat(const std::string& country) {
  // The flag pictures are the server's, like every other address the game uses.
  return ServerUrl() + "/flags/" + (IsCountryCode(country) ? country : std::string("none")) + "/flat/64.png";
}

// Ids can be addresses, whose slashes must not reach a file name, so the id is encoded or hashed.
// An id of 96 bytes becomes 128 characters of Base64 after "img_"; from 97 bytes on the digest is
// used. An empty id shares the file of "temp".
std::string MyPlayFabManager::CacheFileName(const std::string& fileID) {
  const std::string& id = fileID.empty() ? std::string("temp") : fileID;
  // Long ids (addresses) would pass the file name limit; their digest names them instead.
  if (id.size() > 96) return "img_h" + server::Sha256Hex(id);
  return "img_" + engine::Base64::EncodeUrlSafe(id);
}

void MyPlayFabManager::DownloadOrCache(const std::string& url, const std::string& fileID,
                                       std::function<void(std::shared_ptr<engine::Texture>)> www) {
  // A picture from the cache reaches www before this call returns, a fetched one only when its
  // answer is in. On failure www does not run, so a caller must have something else to show.
  std::string path = engine::Application::PersistentDataPath() + "/" + CacheFileName(fileID);
  if (std::filesystem::exists(path)) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (auto texture = engine::Texture::Decode(bytes)) {
      if (www) www(texture);
      return;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // not a picture: fetch it again
  }
  // Only the game server's addresses are fetched; it decides where pictures come from.
  const std::string base = ServerUrl() + "/";
  // base ends in '/', so a size of 1 means that there is no server address. The slash also makes
  // the comparison cover the whole address: with the base "abc/", "abcd/x" does not match.
  if (base.size() <= 1 || url.compare(0, base.size(), base) != 0) {
    Log::Warning("Image cache: not a server address: " + url);
    return;
  }
  engine::WebOptions options;
  options.timeoutSeconds = requestTimeoutSeconds;
  options.maxResponseBytes = kMaxImageBytes;
  engine::Web::Get(url, options, engine::ObjectRef(this), [path, www](const engine::WebRequest& r) {
    if (!r.Succeeded()) return;
    std::vector<unsigned char> bytes(r.Data().begin(), r.Data().end());
    auto texture = engine::Texture::Decode(bytes);
    if (!texture) return;  // only pictures are kept
    if (!engine::AtomicFile::Write(path, r.Data())) return;
    if (www) www(texture);
  });
}

}  // namespace game
