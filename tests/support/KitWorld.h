#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/buttons/Event_Button.h"

// A fresh engine with an empty popup stack, a 16:9 screen and the kit's statics as at
// program start; it also collects the warning lines written during the test.
class KitWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::ControlClickPobup::ResetForNewRun();
    game::Sub_Sound::ResetLogOnce();
    game::Event_Button::objChoosedFirstTime.Reset();
    engine::Screen::Reset();
    listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind kind) {
      if (kind != engine::LogKind::Info) warnings.push_back(m);
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    engine::Screen::Reset();
    game::ControlClickPobup::ResetForNewRun();
    TestWorld::TearDown();
  }
  int WarningsContaining(const std::string& part) const {
    int n = 0;
    for (const auto& w : warnings) n += w.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> warnings;

 private:
  int listener_ = 0;
};
