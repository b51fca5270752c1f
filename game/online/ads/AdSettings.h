#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The value numbers are part of the remote settings format.
enum class SupportedAdvertisers {
  Admob = 0,
  EngineAds = 1,
  IronSource = 2,
  AppLovin = 3,
  Facebook = 4,
  MoPub = 5,
  AdColony = 6
};
enum class SupportedAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };
enum class BannerPosition { Bot = 0, Top = 1 };
enum class SupportedPlatforms { Android = 0, iOS = 1 };

struct PlatformSettings {
  SupportedPlatforms platform = SupportedPlatforms::Android;
  bool enabled = false;
  std::string appId;
  std::string idBanner;
  std::string idInterstitial;
  std::string idRewarded;
};

struct AdvertiserSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  bool useSDK = false;
  std::vector<PlatformSettings> platformSettings;
};

struct AdSettings {
  // Seconds of game time between two interstitials.
  float lastTimeShowInterstitial = 0.0f;
  // The order in which the networks are asked, for every ad kind.
  std::vector<AdvertiserSettings> advertiserSettings;

  // Settings texts beyond this are refused whole: the settings of a handful of networks are
  // a few kilobytes.
  static constexpr size_t kMaxTextBytes = 64u << 10;
  static constexpr size_t kMaxNetworks = 16;

  // The record of a settings text; none (with one log line naming `source`) when the text is
  // too long, is not JSON, or is not an object of this shape.
  static std::optional<AdSettings> Parse(std::string_view text, std::string_view source);
  std::string ToJson() const;
  // The first entry for Android, which is the only platform the adapters set up.
  static const PlatformSettings* AndroidEntry(const std::vector<PlatformSettings>& list);
};

}  // namespace game
