/*
 * Sends queued analytics events to the game server one batch at a time and learns on the way
 * whether that server is usable. LogEvent only adds to AnalyticsQueue; SendLoop takes a batch,
 * posts it and acknowledges it once the server has confirmed its id or refused it for good. What
 * the loop learns goes into the two static flags of Advertisements.
 */
#include "game/online/FirebaseControll.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "game/online/Advertisements.h"
#include "game/online/analytics/AnalyticsQueue.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/web/ServerAddress.h"

namespace game {

engine::Handle<FirebaseControll> FirebaseControll::Ins;

void FirebaseControll::LogEvent(std::string_view name) {
  AnalyticsQueue::Add(AnalyticsEvent{std::string(name), "", {}});
}

void FirebaseControll::LogEvent(std::string_view name, std::string_view param, int64_t value) {
  AnalyticsQueue::Add(AnalyticsEvent{std::string(name), std::string(param), value});
}

void FirebaseControll::Awake() { engine::Engine::KeepFirstInstance(Ins, this); }

void FirebaseControll::Start() {
  // A second loop would take batches from the same queue, so a duplicate component starts none.
  if (Ins.Get() == this) StartRoutine(SendLoop());
}

engine::Routine FirebaseControll::SendLoop() {
  float wait = sendIntervalSeconds;
  for (;;) {
    // Read again on each pass, so an address that becomes known later is picked up. While it is
    // empty no batch is taken.
    const std::string base = ServerAddress::Known();
    std::optional<AnalyticsBatch> batch = base.empty() ? std::nullopt : AnalyticsQueue::NextBatch();
    engine::WebOptions options;
    options.timeoutSeconds = MyPlayFabManager::requestTimeoutSeconds;
    options.maxResponseBytes = 16u << 10;
    if (!batch) {
      // Nothing to send: until the server has answered once, ask it whether it is there.
      if (!base.empty() && !Advertisements::IsFirebaseInitSuccess) {
        auto probe = engine::Web::Get(base + "/api/version", options);
        co_await engine::WaitFor(probe);
        if (probe->Succeeded()) Advertisements::IsFirebaseInitSuccess = true;
        // Completed is set even when the probe fails; the probe then repeats after each interval
        // until Success is set.
        Advertisements::IsFirebaseInitCompleted = true;
      }
      co_await engine::WaitForSecondsRealtime(sendIntervalSeconds);
      continue;
    }
    auto request = engine::Web::SendJson("POST", base + "/api/events", AnalyticsQueue::BatchJson(*batch), options,
                                         engine::ObjectRef(this), nullptr);
    co_await engine::WaitFor(request);
    Advertisements::IsFirebaseInitCompleted = true;
    bool sent = false;
    if (request->Succeeded()) {
      Advertisements::IsFirebaseInitSuccess = true;
      // Success needs the id of this very batch in the answer, not just a good status.
      if (AnalyticsQueue::ReadAnswer(std::string(request->Text())) == batch->batchId) {
        AnalyticsQueue::Acknowledge(batch->batchId);
        sent = true;
      } else {
        engine::Log::Warning("Analytics: the server's answer to a batch is unreadable; it is sent again later");
      }
    } else if (request->IsHttpError()) {
      // An error status still proves that the server answered; a request that got no answer leaves
      // the flag as it was.
      Advertisements::IsFirebaseInitSuccess = true;
      const long status = request->StatusCode();
      // A 400 drops the batch, while 429 and 503 keep it for another try.
      if (status != 429 && status < 500) {
        // A batch the server will never take would stop every later one.
        engine::Log::Warning("Analytics: the server refused a batch (" + request->Error() + "); it is dropped");
        AnalyticsQueue::Acknowledge(batch->batchId);
        sent = true;
      }
    }
    // Failures in a row wait 10, 20, 40, then 60 s with the default settings; a sent batch brings
    // the wait back to 5.
    wait = sent ? sendIntervalSeconds : std::min(maxRetrySeconds, std::max(wait * 2.0f, sendIntervalSeconds));
    // More waiting after a full batch goes on at once.
    if (sent && AnalyticsQueue::Waiting().empty()) co_await engine::WaitForSecondsRealtime(wait);
    if (!sent) co_await engine::WaitForSecondsRealtime(wait);
  }
}

}  // namespace game
