/*
 * Stores the schedule as a JSON list and treats that file as the only state: each operation reads
 * it, changes the list in memory and writes it back whole. Scheduling turns a delay into an
 * absolute due time in seconds, and polling compares those times with the clock, shows what is
 * due, then drops the one-time entries and moves the repeating ones on. Nothing is shown unless
 * ShowDue is called.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// Borrowed, not owned: the vector must outlive the capture, and setting null brings back the real
// notifier.
std::vector<LocalNotification>* capture = nullptr;
constexpr size_t kMaxFileBytes = 64u << 10;
constexpr size_t kMaxTextBytes = 1024;
// A repeat shorter than a minute cannot be meant; it would show on every poll.
constexpr int64_t kMinRepeatMs = 60'000;

int64_t NowUnix() { return Clock::NowUtc().ToUnixSeconds(); }

// The key names and the four-number colour array must stay in step with Parse, which drops an
// entry that lacks a required key.
nlohmann::json ToJson(const LocalNotification& n) {
  return nlohmann::json{{"id", n.id},
                        {"delayMs", n.delayMs},
                        {"repeatMs", n.repeatMs},
                        {"title", n.title},
                        {"text", n.text},
                        {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
                        {"sound", n.sound},
                        {"vibrate", n.vibrate},
                        {"lights", n.lights},
                        {"largeIcon", n.largeIcon},
                        {"soundName", n.soundName},
                        {"channel", n.channel},
                        {"dueUnix", n.dueUnix}};
}

void Write(const std::vector<LocalNotification>& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& n : list) out.push_back(ToJson(n));
  std::error_code ec;
  std::filesystem::create_directories(Application::PersistentDataPath(), ec);
  if (!AtomicFile::WriteText(LocalNotifications::FilePath(), out.dump()))
    Log::Warning("Notifications: the schedule could not be written");
}

std::vector<LocalNotification> Read() {
  std::ifstream in(LocalNotifications::FilePath(), std::ios::binary);
  if (!in) return {};
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    Log::Warning("Notifications: the schedule file is too large; nothing is scheduled");
    return {};
  }
  return LocalNotifications::Parse(text);
}

void Show(const LocalNotification& n) {
  if (capture) {
    capture->push_back(n);
    return;
  }
  // The "--" ends the option list, so a title or text that begins with a dash is shown as words
  // and not read as an option.
  if (Device::SpawnDetached("notify-send", {"--app-name=" + Application::ProductName(), "--", n.title, n.text})) return;
  Log::Info("Notification: " + n.title + ": " + n.text);
}

}  // namespace

std::string LocalNotifications::FilePath() {
  return (std::filesystem::path(Application::PersistentDataPath()) / "notifications.json").string();
}

std::vector<LocalNotification> LocalNotifications::Parse(const std::string& text) {
  std::vector<LocalNotification> out;
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    Log::Warning("Notifications: the schedule file is not a list; nothing is scheduled");
    return out;
  }
  for (const auto& e : list) {
    if (out.size() >= kMaxKept) break;
    if (!e.is_object()) continue;
    // Yields false for a missing key, a number with a fraction or a value out of range, so a chain
    // of these stops at the first bad field.
    auto integer = [&](const char* k, int64_t lo, int64_t hi, int64_t& v) {
      auto it = e.find(k);
      if (it == e.end() || !it->is_number_integer()) return false;
      v = it->get<int64_t>();
      return v >= lo && v <= hi;
    };
    auto str = [&](const char* k, std::string& v) {
      auto it = e.find(k);
      if (it == e.end() || !it->is_string() || it->get_ref<const std::string&>().size() > kMaxTextBytes) return false;
      v = it->get<std::string>();
      return true;
    };
    LocalNotification n;
    // Read at 64 bits and narrowed only after the range check, so an id too large for an int is
    // refused instead of being cut down to some other id.
    int64_t id = 0;
    bool ok = integer("id", INT32_MIN, INT32_MAX, id) && integer("delayMs", 0, INT64_C(1) << 50, n.delayMs) &&
              integer("repeatMs", 0, INT64_C(1) << 50, n.repeatMs) &&
              integer("dueUnix", -(INT64_C(1) << 40), INT64_C(1) << 40, n.dueUnix) && str("title", n.title) &&
              str("text", n.text) && str("channel", n.channel);
    // Refusing short repeats also protects ShowDue, which divides by the repeat in whole seconds:
    // 500 ms would give a step of zero. Only the bad entry is lost; the rest of the list is still
    // read.
    if (!ok || (n.repeatMs != 0 && n.repeatMs < kMinRepeatMs)) {
      Log::Warning("Notifications: a malformed entry of the schedule is dropped");
      continue;
    }
    n.id = static_cast<int>(id);
    // These two are optional: when one is missing, too long or not a string, the field keeps its
    // default.
    str("largeIcon", n.largeIcon);
    str("soundName", n.soundName);
    n.sound = e.value("sound", true) == true;
    n.vibrate = e.value("vibrate", true) == true;
    n.lights = e.value("lights", true) == true;
    if (auto c = e.find("color"); c != e.end() && c->is_array() && c->size() == 4) {
      float v[4];
      bool fine = true;
      for (size_t i = 0; i < 4; ++i) {
        // Once one component is not a number the flag stays false, and the default colour is kept
        // instead of a half-read one.
        fine = fine && (*c)[i].is_number();
        v[i] = fine ? std::clamp((*c)[i].get<float>(), 0.0f, 1.0f) : 0.0f;
      }
      if (fine) n.color = Color{v[0], v[1], v[2], v[3]};
    }
    out.push_back(std::move(n));
  }
  return out;
}

void LocalNotifications::CancelAll() {
  // A missing file reads as an empty schedule, so removing it is enough, and having none to remove
  // is no error.
  std::error_code ec;
  std::filesystem::remove(FilePath(), ec);
}

void LocalNotifications::Schedule(LocalNotification notification) {
  // Anything below a minute but zero is raised to a minute, negative values included, so Parse
  // will accept the entry when it is read back.
  if (notification.repeatMs != 0 && notification.repeatMs < kMinRepeatMs) notification.repeatMs = kMinRepeatMs;
  notification.delayMs = std::max<int64_t>(0, notification.delayMs);
  // Due times are whole seconds and the division rounds down: a delay of 90,500 ms falls due 90
  // seconds from now.
  notification.dueUnix = NowUnix() + notification.delayMs / 1000;
  std::vector<LocalNotification> list = Read();
  // Done before the limit is checked, so replacing an entry in a full list does not push out
  // another one.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& n) { return n.id == notification.id; }),
             list.end());
  // New entries go to the back, so the front one has been in the list longest and makes room.
  if (list.size() >= kMaxKept) list.erase(list.begin());
  list.push_back(std::move(notification));
  Write(list);
}

std::vector<LocalNotification> LocalNotifications::Scheduled() { return Read(); }

int LocalNotifications::ShowDue() {
  std::vector<LocalNotification> list = Read();
  if (list.empty()) return 0;
  const int64_t now = NowUnix();
  int shown = 0;
  std::vector<LocalNotification> kept;
  for (auto& n : list) {
    if (n.dueUnix > now) {
      kept.push_back(n);
      continue;
    }
    Show(n);
    ++shown;
    if (n.repeatMs > 0) {
      // After a long time away it shows once and moves to its next time after now.
      const int64_t step = n.repeatMs / 1000;
      // Adds just enough whole steps to land after now, keeping the original rhythm. Due at 1000
      // with a step of 60 and now at 1130: 130 / 60 is 2, plus 1 is 3 steps, so it is next due at
      // 1180. When now equals the due time it moves by one step.
      n.dueUnix += ((now - n.dueUnix) / step + 1) * step;
      kept.push_back(n);
    }
  }
  // With nothing shown the list is unchanged, so frequent polling does not rewrite the file.
  if (shown > 0) Write(kept);
  return shown;
}

void LocalNotifications::CaptureShown(std::vector<LocalNotification>* into) { capture = into; }

}  // namespace engine
