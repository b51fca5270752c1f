/*
 * Builds the addresses that lead out of the game, opens or shares them through the device, and
 * compares the installed version with the one on the store page. An address comes from a stored
 * setting or else a default; for the support mail and the more-games link, a filled field of the
 * live instance goes first. The version check is a routine: it fetches the page, ScrapeVersion
 * cuts out the version text, FirstTwoPartsDiffer judges it, and the callback runs only on a
 * difference.
 */
#include "game/online/web/APIUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

// May be empty: the static calls then go by settings and defaults alone.
engine::Handle<APIUtils> APIUtils::Ins;

namespace {

// A stored empty text counts as not set, so it cannot blank out the fallback.
std::string Setting(const char* key, const std::string& fallback) {
  std::string v = engine::Settings::GetString(key, "");
  return v.empty() ? fallback : v;
}

std::string MailSupport() {
  if (APIUtils* api = APIUtils::Ins.Get(); api && !api->mailSupport.empty()) return api->mailSupport;
  return Setting(APIUtils::kKeyMailSupport, "support@towerdefence.invalid");
}

std::string MoreGamesUrl() {
  if (APIUtils* api = APIUtils::Ins.Get(); api && !api->googlePlayStore.empty()) return api->googlePlayStore;
  return Setting(APIUtils::kKeyMoreGames, MyPlayFabManager::ServerUrl() + "/store/apps");
}

// Decodes one UTF-8 code point at `i`; false for a broken sequence (one byte is skipped).
bool NextCodePoint(const std::string& s, size_t& i, char32_t& cp) {
  // The lead byte's high bits give the number n of bytes that follow; a stray continuation byte
  // gives -1. For EA B0 80, n is 2 and the bits join as 0xA, 0x2B0, 0xAC00, the first Hangul
  // syllable.
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  // i + n is the index of the sequence's last byte, so one cut off by the end of the text is
  // refused before it is read.
  if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
    ++i;
    return false;
  }
  cp = n == 0 ? c : n == 1 ? (c & 0x1f) : n == 2 ? (c & 0x0f) : (c & 0x07);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((d & 0xc0) != 0x80) {
      // Only the lead byte is skipped, so decoding can pick up again at the very next byte, and
      // the caller's loop still moves on.
      ++i;
      return false;
    }
    cp = (cp << 6) | (d & 0x3f);
  }
  i += static_cast<size_t>(n) + 1;
  return true;
}

// Part 1 of "1.4.2" is "4". `has` tells a missing part from an empty one: "1." has an empty part
// 1, "1" has none.
std::string SplitPart(const std::string& s, int index, bool& has) {
  size_t start = 0;
  for (int k = 0; k < index; ++k) {
    size_t dot = s.find('.', start);
    if (dot == std::string::npos) {
      has = false;
      return {};
    }
    start = dot + 1;
  }
  has = true;
  // Without a further dot the count becomes huge, and substr stops at the end of the text.
  return s.substr(start, s.find('.', start) - start);
}

}  // namespace

void APIUtils::Awake() { engine::Engine::KeepFirstInstance(Ins, this); }

// The package id is appended straight to this, so a stored address must also end where the id
// belongs.
std::string APIUtils::StorePage() {
  return Setting(kKeyStorePage, MyPlayFabManager::ServerUrl() + "/store/details?id=");
}

std::string APIUtils::AppDetailsUrl() { return StorePage() + MyEscapeURL(engine::Application::PackageId()); }

void APIUtils::RateApp() { engine::Device::OpenUrl(AppDetailsUrl()); }

void APIUtils::MoreGame() { engine::Device::OpenUrl(MoreGamesUrl()); }

void APIUtils::SendMail() {
  engine::Device::OpenUrl("mailto:" + MailSupport() + "?subject=" + MyEscapeURL(engine::Application::ProductName()) +
                          "&body=" + MyEscapeURL(""));
}

void APIUtils::ShareApp() { engine::Device::ShareText(StorePage() + engine::Application::PackageId()); }

// Form encoding writes a space as "+", which a mailto subject would show as a plus sign; "%20"
// reads as a space there too.
std::string APIUtils::MyEscapeURL(const std::string& text) {
  std::string out = engine::Web::EscapeUrl(text);
  std::string result;
  for (char c : out) {
    if (c == '+') {
      result += "%20";
    } else {
      result += c;
    }
  }
  return result;
}

bool APIUtils::ScrapeVersion(const std::string& page, std::string& version) {
  size_t at = page.find("Current Version");
  // The window is a fixed 100 bytes from the label on; a page that ends sooner counts as having no
  // version.
  if (at == std::string::npos || page.size() - at < 100) return false;
  std::string window = page.substr(at, 100);
  std::string untagged;
  for (size_t i = 0; i < window.size();) {
    if (window[i] == '<') {
      size_t close = window.find('>', i);
      if (close != std::string::npos) {
        i = close + 1;
        continue;
      }
    }
    untagged += window[i++];
  }
  // The label's own letters fall to this filter as well: "Current Version1.4.2" leaves "1.4.2".
  // The result can be empty although the function returns true; FirstTwoPartsDiffer then gives no
  // verdict.
  version.clear();
  for (size_t i = 0; i < untagged.size();) {
    size_t from = i;
    char32_t cp = 0;
    if (!NextCodePoint(untagged, i, cp)) continue;
    if (cp == 'Z' || cp == '.' || (cp >= '0' && cp <= '9') || (cp >= 0xAC00 && cp <= 0xD7A3))
      version.append(untagged, from, i - from);
  }
  return true;
}

// Compares as text, not as numbers: "1.4.2" and "1.4.9" do not differ, "1.04" and "1.4" do.
// `differ` is left untouched when there is no verdict.
bool APIUtils::FirstTwoPartsDiffer(const std::string& own, const std::string& store, bool& differ) {
  bool h0 = false, h1 = false, s0 = false, s1 = false;
  std::string a = SplitPart(own, 0, h0) + "." + SplitPart(own, 1, h1);
  std::string b = SplitPart(store, 0, s0) + "." + SplitPart(store, 1, s1);
  if (!h1 || !s1) return false;
  differ = a != b;
  return true;
}

void APIUtils::CheckVesion(engine::Component* script, std::function<void()> callback) {
  if (script) script->StartRoutine(GoogleVersionCheck(std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it. An
// unreachable network, a failed request or an unreadable version ends the check silently, with the
// stored popup time kept.
engine::Routine APIUtils::GoogleVersionCheck(std::function<void()> callback) {
  if (engine::Web::Reachability() == engine::NetworkReachability::NotReachable) co_return;
  engine::WebOptions options;
  options.timeoutSeconds = MyPlayFabManager::requestTimeoutSeconds;
  options.maxResponseBytes = 4u << 20;
  // The page is asked for in English because ScrapeVersion searches for an English label.
  auto request = engine::Web::Get(AppDetailsUrl() + "&hl=en", options);
  co_await engine::WaitFor(request);
  if (!request->Succeeded()) co_return;
  std::string version;
  if (!ScrapeVersion(std::string(request->Text()), version)) co_return;
  bool differ = false;
  if (!FirstTwoPartsDiffer(engine::Application::Version(), version, differ)) co_return;
  if (differ) {
    if (callback) callback();
  } else if (engine::Settings::HasKey(kKeyShowUpdatePopupTime)) {
    engine::Settings::DeleteKey(kKeyShowUpdatePopupTime);
  }
}

void Feedback::FeedBackPageMorvane3() {
  engine::Device::OpenUrl(Setting(kKeyPage, MyPlayFabManager::ServerUrl() + "/community/page"));
}
void Feedback::FeedBackPageVelquor() { FeedBackPageMorvane3(); }
void Feedback::FeedBackGroupMorvane3() {
  engine::Device::OpenUrl(Setting(kKeyGroup, MyPlayFabManager::ServerUrl() + "/community/group"));
}
void Feedback::Rate() { APIUtils::RateApp(); }
void Feedback::MoreGame() { APIUtils::MoreGame(); }
void Feedback::FeedBackMail() { APIUtils::SendMail(); }
void Feedback::SendMail() { APIUtils::SendMail(); }
void Feedback::AddFriendFace() {}

}  // namespace game
