#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "HouseVideo.h"
#include "MapScreenWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/Sub_DailyGift.h"
#include "game/progression/quest/Quest.h"

// The map screen's daily boards on an injected local clock (offset 0, so local is UTC), on a
// fresh install, with a start of the program that can be made again.
class DailyWorld : public MapScreenWorld {
 protected:
  void SetUp() override {
    MapScreenWorld::SetUp();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 1, 10, 0, 0});
    engine::Clock::Set(clock_);
    NewRun();
  }
  void TearDown() override {
    engine::Clock::Set(nullptr);
    MapScreenWorld::TearDown();
  }
  // What a new start of the program forgets.
  static void NewRun() {
    game::OpenDailyGiftWhenStart::ResetForNewRun();
    game::Data_Quest::ResetForNewRun();
    game::CheckOpenFromQuest::isOpenFromQuest = false;
    game::Data_MapExpStar::ResetStatics();
    game::Data_MoneyGame::ResetStatics();
  }
  // The program started again on its stored data, then the map screen.
  void Restart() {
    NewRun();
    OpenMapScreen();
  }
  void Video(bool ready) { game::Advertisements::Ins->isVideoReady = ready; }
  void AnswerVideo(bool watched) { AnswerHouseVideo(World(), watched); }
  static game::TypePobup Top() { return game::ControlClickPobup::GetPobupDisplaying(); }
  static std::string Text(engine::GameObject* o) {
    auto* t = o ? o->GetComponentInChildren<game::TextInObj>(true) : nullptr;
    return t ? t->GetTex() : "<none>";
  }
  static bool On(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
  void Shoot(const std::string& name) {
    Frame();
    const auto dir = std::filesystem::current_path() / "daily_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }

  std::shared_ptr<engine::ManualClock> clock_;
};
