#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzWorld.h"
#include "engine/core/Application.h"
#include "engine/platform/GameService.h"
#include "engine/platform/LocalNotifications.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/online/analytics/AnalyticsQueue.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/web/APIUtils.h"
#include "game/online/web/CheckVersionUpdate.h"
#include "game/online/web/ErrorLog.h"

// The web clients' readers of outside text: the server's version and batch answers, a store
// page's version, and the small files the game keeps beside its store (the analytics queue,
// the reminder's schedule, the kept achievements) and its achievement table.
int WebAnswerFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  // The kept files go to a scratch data folder, and nothing is shown on the desktop.
  static const std::string folder = [] {
    std::filesystem::path p = fuzz::ScratchFolder() / "web_data";
    std::filesystem::create_directories(p);
    return p.string();
  }();
  engine::Application::SetPersistentDataPath(folder);
  std::vector<engine::LocalNotification> shown;
  engine::LocalNotifications::CaptureShown(&shown);
  const std::string text = fuzz::Text(data, size);
  std::string version;
  if (game::Sub_FireBase::ReadVersionAnswer(text, version)) {
    fuzz::Check(version.size() <= 32, "web answer: an accepted version is too long");
    game::CheckVersionUpdate::CompareVersions("1.0.0", version);
  }
  game::CheckVersionUpdate::VersionNumber(text);
  fuzz::Check(game::CheckVersionUpdate::CompareVersions(text, text) == 0, "web answer: a version differs from itself");
  if (auto id = game::AnalyticsQueue::ReadAnswer(text))
    fuzz::Check(id->size() == 32, "web answer: a batch id is not 32 long");
  if (game::APIUtils::ScrapeVersion(text, version)) {
    bool differ = false;
    game::APIUtils::FirstTwoPartsDiffer("1.0.0", version, differ);
  }
  game::ErrorLog::MaskSecrets(text);

  game::AnalyticsQueue::State state = game::AnalyticsQueue::Parse(text);
  fuzz::Check(state.events.size() <= game::AnalyticsQueue::kMaxEvents, "analytics queue: past its bound");
  for (const auto& e : state.events)
    fuzz::Check(game::AnalyticsQueue::IsName(e.name, false) && game::AnalyticsQueue::IsName(e.param, true),
                "analytics queue: an unusable name is kept");
  // As the file of a run: read, added to, batched, written and read back.
  game::AnalyticsQueue::Reload();
  { std::ofstream(game::AnalyticsQueue::FilePath(), std::ios::binary) << text; }
  game::AnalyticsQueue::Add({"Che_Do_Kho", "Map_Thuong", 3});
  if (auto batch = game::AnalyticsQueue::NextBatch()) {
    fuzz::Check(batch->events.size() <= game::AnalyticsQueue::kBatchSize, "analytics queue: a batch too large");
    game::AnalyticsQueue::Reload();
    auto again = game::AnalyticsQueue::InFlight();
    fuzz::Check(again && again->batchId == batch->batchId, "analytics queue: the batch in flight is not kept");
  }
  game::AnalyticsQueue::Reload();

  fuzz::Check(engine::LocalNotifications::Parse(text).size() <= engine::LocalNotifications::kMaxKept,
              "notifications: past their bound");
  { std::ofstream(engine::LocalNotifications::FilePath(), std::ios::binary) << text; }
  engine::LocalNotifications::ShowDue();
  engine::LocalNotifications::CancelAll();
  engine::LocalNotifications::CaptureShown(nullptr);

  fuzz::Check(engine::GameService::Parse(text).size() <= engine::GameService::kMaxAchievements,
              "game service: past its bound");
  game::Sub_Achivement::ParseTable(text);
  return 0;
}
