#pragma once

#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/sound/Audio.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

// GameWorld plus the scene flow's statics as at program start: no door, no overlay, the
// silent sound backend, and the warnings of the test collected.
class FlowWorld : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Audio::Init(true);
    engine::Screen::Reset();
    game::Sub_DoorLoading::ResetForNewRun();
    game::DarkNight::isOffDoorLoad = false;
    game::Sub_Sound::ResetLogOnce();
    game::Sub_Talk::ResetSignals();
    game::LanguageControl::deleWhenChangeChanguage.Clear();
    listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind kind) {
      if (kind != engine::LogKind::Info) warnings.push_back(m);
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    engine::Time::SetTimeScale(1.0f);
    GameWorld::TearDown();
  }
  int WarningsContaining(const std::string& part) const {
    int n = 0;
    for (const auto& w : warnings) n += w.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  // The map-screen tutorial done, so the back key may act.
  static void FinishMapTutorial() { game::Tutorial_ChooseMap::SetTutorialChooseMapFinish(); }

  std::vector<std::string> warnings;

 private:
  int listener_ = 0;
};
