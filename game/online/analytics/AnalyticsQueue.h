#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One analytics event: a name and, when given, one named whole number.
struct AnalyticsEvent {
  std::string name;
  std::string param;
  std::optional<int64_t> value;
  bool operator==(const AnalyticsEvent&) const = default;
};

// The batch on its way to the server. It keeps its id until the server acknowledges it, so
// a batch sent again after a lost answer is counted once.
struct AnalyticsBatch {
  std::string batchId;
  std::vector<AnalyticsEvent> events;
  int64_t dropped = 0;
};

// The events waiting for the server, in a small file of the data folder ("analytics.json"),
// so events of an offline run are sent in order by a later one. The queue is bounded: past
// kMaxEvents the oldest waiting event is dropped and counted, and the count goes with the
// next batch.
class AnalyticsQueue {
 public:
  static constexpr size_t kMaxEvents = 500;
  static constexpr size_t kBatchSize = 50;

  // Queues an event whose names hold only letters, digits, "_" and "." (64 at most); any
  // other is refused with one log line.
  static bool Add(const AnalyticsEvent& event);
  // The batch in flight, or a new one of the oldest events (written before it is sent);
  // none when nothing waits.
  static std::optional<AnalyticsBatch> NextBatch();
  // The server took the batch: it leaves the queue.
  static void Acknowledge(const std::string& batchId);
  static std::vector<AnalyticsEvent> Waiting();
  static std::optional<AnalyticsBatch> InFlight();
  static int64_t Dropped();
  static std::string FilePath();
  // Forgets the cached file (tests that change the data folder).
  static void Reload();

  // The names' rule shared with the server.
  static bool IsName(const std::string& name, bool allowEmpty);
  // A batch as the server takes it, and the server's answer read back: the acknowledged id,
  // none for an answer that is not one.
  static std::string BatchJson(const AnalyticsBatch& batch);
  static std::optional<std::string> ReadAnswer(const std::string& text);
  // Reads a kept file's text: what can be read of it is kept, the rest dropped with one log line.
  struct State {
    std::vector<AnalyticsEvent> events;
    std::optional<AnalyticsBatch> batch;
    int64_t dropped = 0;
  };
  static State Parse(const std::string& text);
};

}  // namespace game
