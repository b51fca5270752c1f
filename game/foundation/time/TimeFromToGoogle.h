#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"

namespace game {

// The network date: learnt once per run from the Date header of a public web page, then
// moved on with real time, so neither the battle speed nor a paused battle changes it.
// While the app is suspended real time may stand still; the stored pause time covers what
// real time did not count. Until a time is known (and for the whole run when none could be
// fetched, or the header is malformed) every answer comes from the device clock.
class TimeFromToGoogle : public engine::Behaviour {
 public:
  static engine::Handle<TimeFromToGoogle> Ins;
  // The fetched universal time, moved forward by the paused periods real time missed.
  static engine::DateTime GoogleTimeGMT;

  // Any public page whose answer carries a standard Date header; empty fetches nothing
  // and the device clock is used. The start-up scene reads it from the text setting
  // "UrlTimeGoogle", which is empty until an address is configured.
  std::string urlTime;
  bool hasTimeGoogle = false;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // A network date learnt elsewhere (the game server's clock after a login), used when no
  // page's date was fetched; moved on with real time from now.
  void SetNetworkTime(const engine::DateTime& utc);

  // Local time now.
  static engine::DateTime Now();
  static engine::DateTime UtcNow();
  static engine::DateTime TimeGoogle() { return UtcNow(); }
  // "yyyy-MM-dd" of Now().
  static std::string NowShortString();
  static std::string NowString();
  static std::string UtcNowString();
  // The short and the header form; no date when the text does not match.
  static std::optional<engine::DateTime> ParseDate(std::string_view text);
  static std::optional<engine::DateTime> ParseTime(std::string_view text);
  // The universal time of an answer's Date header; none (one log line) when it does not
  // read or lies outside the years a network date may have.
  static std::optional<engine::DateTime> ReadDateHeader(std::string_view header);
  // At most 60 seconds apart.
  static bool isUsingUbbiasedTime(const engine::DateTime& a, const engine::DateTime& b);
  static void WriteTimestamp(const std::string& key, const engine::DateTime& time);
  static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& fallback);
  static void WriteTimeStamp(const std::string& key, const engine::DateTime& time) { WriteTimestamp(key, time); }
  static engine::DateTime ReadTimeStamp(const std::string& key, const engine::DateTime& fallback) {
    return ReadTimestamp(key, fallback);
  }

  static constexpr const char* kKeySessionEnd = "SessionEnd";
  static constexpr const char* kKeyUrlTime = "UrlTimeGoogle";
  static constexpr const char* kKeyDeffer = "DefferTimeGoogleVsUnbiasedTime";
  static constexpr float kTimeOutSeconds = 4.0f;
  // A network date outside these years counts as none: a date text carries years 1 to
  // 9999, and the answer is moved on by the run's real time and the local offset.
  static constexpr int kMinNetworkYear = 2;
  static constexpr int kMaxNetworkYear = 9998;

 private:
  engine::Routine FetchTime();
  // Seconds of real time since the fetch.
  double RealSecondsSinceFetch() const;

  double realTimeAtFetch_ = 0.0;
  std::optional<double> realTimeAtPause_;
};

}  // namespace game
