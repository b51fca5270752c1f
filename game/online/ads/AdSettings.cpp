/*
 * Reads the ad settings from JSON text and writes them back under the same keys. Parse is all or
 * nothing: the first bad field logs the reason with its source and returns no settings, so a
 * caller never gets a half-filled object. The Read helpers share one rule: a missing key is fine
 * and leaves the default, and false means the value cannot be used. Keys that Parse doesn't look
 * up are ignored.
 */
#include "game/online/ads/AdSettings.h"

#include <cmath>

#include "engine/codecs/Json.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Null counts as missing here, unlike in the two helpers below, which refuse it. A text over 1024
// bytes has already been copied to out when false is returned, so the caller must then discard the
// object.
bool ReadText(const engine::JsonValue& o, const char* name, std::string& out) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return out.size() <= 1024;
}

bool ReadBool(const engine::JsonValue& o, const char* name, bool& out) {
  auto it = o.find(name);
  if (it == o.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool ReadEnum(const engine::JsonValue& o, const char* name, int maxValue, int& out) {
  auto it = o.find(name);
  if (it == o.end()) return true;
  if (!it->is_number_integer()) return false;
  // The range is checked at 64 bits, before narrowing. 4294967297 would become 1 as a 32-bit int
  // and pass for a known value; here it is refused.
  const int64_t v = it->get<int64_t>();
  if (v < 0 || v > maxValue) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::optional<AdSettings> AdSettings::Parse(std::string_view text, std::string_view source) {
  auto refuse = [&](std::string_view why) -> std::optional<AdSettings> {
    engine::Log::Warning("Ads: the settings from " + std::string(source) + " are refused (" + std::string(why) + ")");
    return std::nullopt;
  };
  // The size is checked before parsing, so an overlong text costs no parsing work.
  if (text.size() > kMaxTextBytes) return refuse("too long");
  std::optional<engine::JsonValue> json = engine::Json::Parse(text);
  if (!json) return refuse("not JSON");
  if (!json->is_object()) return refuse("not an object");
  AdSettings s;
  if (auto it = json->find("lastTimeShowInterstitial"); it != json->end()) {
    if (!it->is_number()) return refuse("lastTimeShowInterstitial is not a number");
    const double v = it->get<double>();
    // Both ends are allowed: 0 and 86400 pass, -1 and 86401 refuse the whole text. Null is refused
    // as well, by the number test above.
    if (!std::isfinite(v) || v < 0 || v > 86400.0) return refuse("lastTimeShowInterstitial out of range");
    s.lastTimeShowInterstitial = static_cast<float>(v);
  }
  // A missing or null list is accepted and leaves the settings without networks.
  if (auto it = json->find("advertiserSettings"); it != json->end() && !it->is_null()) {
    if (!it->is_array()) return refuse("advertiserSettings is not a list");
    if (it->size() > kMaxNetworks) return refuse("too many networks");
    for (const auto& a : *it) {
      if (!a.is_object()) return refuse("a network entry is not an object");
      AdvertiserSettings entry;
      // An entry without the key keeps 0, so it is read as the enum's value 0 and not refused.
      // ReadEnum has limited the number to 0 to 6 before the cast; the platform below works the
      // same way with 0 and 1.
      int advertiser = 0;
      if (!ReadEnum(a, "advertiser", 6, advertiser)) return refuse("unknown advertiser");
      entry.advertiser = static_cast<SupportedAdvertisers>(advertiser);
      if (!ReadBool(a, "useSDK", entry.useSDK)) return refuse("useSDK is not true or false");
      if (auto p = a.find("platformSettings"); p != a.end() && !p->is_null()) {
        // A null or missing list gives a network with no platforms; more than four entries refuse
        // the whole text.
        if (!p->is_array() || p->size() > 4) return refuse("platformSettings is not a short list");
        for (const auto& ps : *p) {
          if (!ps.is_object()) return refuse("a platform entry is not an object");
          PlatformSettings pe;
          int platform = 0;
          if (!ReadEnum(ps, "platform", 1, platform)) return refuse("unknown platform");
          pe.platform = static_cast<SupportedPlatforms>(platform);
          if (!ReadBool(ps, "enabled", pe.enabled) || !ReadText(ps, "appId", pe.appId) ||
              !ReadText(ps, "idBanner", pe.idBanner) || !ReadText(ps, "idInterstitial", pe.idInterstitial) ||
              !ReadText(ps, "idRewarded", pe.idRewarded))
            return refuse("a platform field of the wrong kind");
          entry.platformSettings.push_back(std::move(pe));
        }
      }
      // Entries keep the order of the text, and a network listed twice is stored twice.
      s.advertiserSettings.push_back(std::move(entry));
    }
  }
  return s;
}

// The enums are written as plain numbers because ReadEnum accepts only integers. Every field is
// written, defaults included, so the output doesn't depend on Parse filling gaps.
std::string AdSettings::ToJson() const {
  engine::JsonValue list = engine::JsonValue::array();
  for (const AdvertiserSettings& a : advertiserSettings) {
    engine::JsonValue platforms = engine::JsonValue::array();
    for (const PlatformSettings& p : a.platformSettings)
      platforms.push_back({{"platform", static_cast<int>(p.platform)},
                           {"enabled", p.enabled},
                           {"appId", p.appId},
                           {"idBanner", p.idBanner},
                           {"idInterstitial", p.idInterstitial},
                           {"idRewarded", p.idRewarded}});
    list.push_back(
        {{"advertiser", static_cast<int>(a.advertiser)}, {"useSDK", a.useSDK}, {"platformSettings", platforms}});
  }
  engine::JsonValue o = {{"lastTimeShowInterstitial", lastTimeShowInterstitial}, {"advertiserSettings", list}};
  return engine::Json::Dump(o);
}

// Returns the first Android entry whether it is enabled or not, and null when there is none, so
// callers check both. The pointer leads into the given list and is good only while that list lives
// unchanged.
const PlatformSettings* AdSettings::AndroidEntry(const std::vector<PlatformSettings>& list) {
  for (const PlatformSettings& p : list)
    if (p.platform == SupportedPlatforms::Android) return &p;
  return nullptr;
}

}  // namespace game
