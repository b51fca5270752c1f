/*
 * Keeps analytics events in memory and in a JSON file until the server confirms them. Load fills
 * the one shared Cache from the file on first use or when the path changes, and each change is
 * written back in full by Save. Add appends to the waiting events, NextBatch moves the oldest into
 * a single batch, and Acknowledge removes that batch when its id comes back. Until then NextBatch
 * returns the same batch, so at most one is in flight.
 */
#include "game/online/analytics/AnalyticsQueue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace game {
namespace {

using nlohmann::json;

constexpr size_t kMaxFileBytes = 1u << 20;

struct Cache {
  bool loaded = false;
  std::string path;
  AnalyticsQueue::State state;
};
Cache cache;

json EventJson(const AnalyticsEvent& e) {
  json j{{"name", e.name}};
  if (!e.param.empty()) j["param"] = e.param;
  if (e.value) j["value"] = *e.value;
  return j;
}

std::optional<AnalyticsEvent> ReadEvent(const json& j) {
  // Needed before the reads below: value() throws on JSON that is not an object.
  if (!j.is_object()) return std::nullopt;
  AnalyticsEvent e;
  const json& name = j.value("name", json());
  const json& param = j.value("param", json(""));
  if (!name.is_string() || !param.is_string()) return std::nullopt;
  e.name = name.get<std::string>();
  e.param = param.get<std::string>();
  // The rule Add applies, repeated because the file's text may not have come from Add.
  if (!AnalyticsQueue::IsName(e.name, false) || !AnalyticsQueue::IsName(e.param, true)) return std::nullopt;
  if (j.contains("value") && !j["value"].is_null()) {
    if (!j["value"].is_number_integer()) return std::nullopt;
    e.value = j["value"].get<int64_t>();
  }
  return e;
}

bool IsBatchId(const std::string& s) {
  return s.size() == 32 &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// 32 hex digits of 4 random bits each give a 128-bit id, in the lower-case form IsBatchId accepts.
std::string NewBatchId() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(hex[rd() % 16]);
  return id;
}

AnalyticsQueue::State& Load() {
  std::string path = AnalyticsQueue::FilePath();
  if (cache.loaded && cache.path == path) return cache.state;
  // Marked as loaded before reading, so a missing or oversized file counts as an empty queue and
  // is not read again on every call.
  cache = Cache{true, path, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return cache.state;
  // Room for one byte more than the limit: if that byte gets filled, the file is too large, and
  // this is known without reading the rest.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    engine::Log::Warning("Analytics: the queue file is too large; its events are dropped");
    return cache.state;
  }
  cache.state = AnalyticsQueue::Parse(text);
  return cache.state;
}

// Writes to cache.path, so Load must have run first. A failed write is logged and the events stay
// in memory, to be written again with the next change.
void Save() {
  const AnalyticsQueue::State& s = cache.state;
  json events = json::array();
  for (const auto& e : s.events) events.push_back(EventJson(e));
  json out{{"events", events}, {"dropped", s.dropped}};
  // Goes through BatchJson so that the file and the server get the same form of a batch.
  if (s.batch) out["batch"] = json::parse(AnalyticsQueue::BatchJson(*s.batch));
  std::error_code ec;
  std::filesystem::create_directories(engine::Application::PersistentDataPath(), ec);
  if (!engine::AtomicFile::WriteText(cache.path, out.dump()))
    engine::Log::Warning("Analytics: the queue file could not be written");
}

}  // namespace

bool AnalyticsQueue::IsName(const std::string& name, bool allowEmpty) {
  if (name.empty()) return allowEmpty;
  if (name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  });
}

std::string AnalyticsQueue::FilePath() {
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / "analytics.json").string();
}

void AnalyticsQueue::Reload() { cache = Cache{}; }

AnalyticsQueue::State AnalyticsQueue::Parse(const std::string& text) {
  State s;
  // The last argument turns exceptions off: broken text gives a discarded value, which is not an
  // object and ends in the warning below.
  json j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Warning("Analytics: the queue file is unreadable; its events are dropped");
    return s;
  }
  bool skipped = false;
  if (const json& list = j.value("events", json()); list.is_array()) {
    for (const auto& e : list) {
      // The file lists the oldest events first, so the earliest are kept here: of 510 readable
      // entries, 500 stay and 10 are counted as dropped.
      if (s.events.size() >= kMaxEvents) {
        ++s.dropped;
        continue;
      }
      if (auto ev = ReadEvent(e)) {
        s.events.push_back(*ev);
      } else {
        skipped = true;
      }
    }
  }
  if (const json& d = j.value("dropped", json()); d.is_number_integer() && d.get<int64_t>() > 0)
    s.dropped += std::min<int64_t>(d.get<int64_t>(), 1'000'000'000);
  if (const json& b = j.value("batch", json()); b.is_object()) {
    AnalyticsBatch batch;
    const json& id = b.value("batchId", json());
    const json& list = b.value("events", json());
    // A bad id or a list of more than 50 entries loses the whole batch, while a single unreadable
    // event below loses just itself and the batch keeps its id.
    if (id.is_string() && IsBatchId(id.get<std::string>()) && list.is_array() && list.size() <= kBatchSize) {
      batch.batchId = id.get<std::string>();
      for (const auto& e : list) {
        if (auto ev = ReadEvent(e)) {
          batch.events.push_back(*ev);
        } else {
          skipped = true;
        }
      }
      if (const json& d = b.value("dropped", json()); d.is_number_integer() && d.get<int64_t>() > 0)
        batch.dropped = std::min<int64_t>(d.get<int64_t>(), 1'000'000'000);
      // A batch with neither events nor a dropped count has nothing to tell the server, so it is
      // not kept.
      if (!batch.events.empty() || batch.dropped > 0) s.batch = std::move(batch);
    } else {
      skipped = true;
    }
  }
  if (skipped) engine::Log::Warning("Analytics: unreadable entries of the queue file are dropped");
  return s;
}

bool AnalyticsQueue::Add(const AnalyticsEvent& event) {
  if (!IsName(event.name, false) || !IsName(event.param, true)) {
    engine::Log::Warning("Analytics: an event with an unusable name is not sent");
    return false;
  }
  State& s = Load();
  const size_t inFlight = s.batch ? s.batch->events.size() : 0;
  // Events in flight count towards the limit but are not removed, as they may already have been
  // sent. With 50 in flight and 450 waiting, one waiting event goes and the new one brings the
  // total back to 500.
  while (!s.events.empty() && s.events.size() + inFlight >= kMaxEvents) {
    s.events.erase(s.events.begin());
    ++s.dropped;
  }
  s.events.push_back(event);
  Save();
  return true;
}

std::optional<AnalyticsBatch> AnalyticsQueue::NextBatch() {
  State& s = Load();
  if (s.batch) return s.batch;
  // A dropped count alone is worth a batch, which then has an empty event list.
  if (s.events.empty() && s.dropped == 0) return std::nullopt;
  AnalyticsBatch batch;
  batch.batchId = NewBatchId();
  // 120 waiting events leave as batches of 50, 50 and 20, each formed after the one before is
  // acknowledged.
  const size_t n = std::min(kBatchSize, s.events.size());
  batch.events.assign(s.events.begin(), s.events.begin() + static_cast<std::ptrdiff_t>(n));
  s.events.erase(s.events.begin(), s.events.begin() + static_cast<std::ptrdiff_t>(n));
  batch.dropped = s.dropped;
  // The count now belongs to the batch; leaving it here as well would report it twice.
  s.dropped = 0;
  s.batch = batch;
  // Saved before the caller can send it, so a later run that loads the file repeats the batch
  // under the same id.
  Save();
  return batch;
}

void AnalyticsQueue::Acknowledge(const std::string& batchId) {
  State& s = Load();
  // An answer for another batch, such as a late repeat for one already acknowledged, must not
  // remove the current one.
  if (!s.batch || s.batch->batchId != batchId) return;
  s.batch.reset();
  Save();
}

std::vector<AnalyticsEvent> AnalyticsQueue::Waiting() { return Load().events; }
std::optional<AnalyticsBatch> AnalyticsQueue::InFlight() { return Load().batch; }
// Includes the count travelling with the batch, so the total does not fall when NextBatch moves
// it, but does once the batch is acknowledged.
int64_t AnalyticsQueue::Dropped() {
  const State& s = Load();
  return s.dropped + (s.batch ? s.batch->dropped : 0);
}

std::string AnalyticsQueue::BatchJson(const AnalyticsBatch& batch) {
  json events = json::array();
  for (const auto& e : batch.events) events.push_back(EventJson(e));
  json out{{"batchId", batch.batchId}, {"events", events}};
  if (batch.dropped > 0) out["dropped"] = batch.dropped;
  return out.dump();
}

// Checks the form of the id only; whether it names the batch in flight is decided by Acknowledge.
std::optional<std::string> AnalyticsQueue::ReadAnswer(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const json& id = j.value("batchId", json());
  if (!id.is_string() || !IsBatchId(id.get<std::string>())) return std::nullopt;
  return id.get<std::string>();
}

}  // namespace game
