#pragma once

#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"

// A game world that places small fixture maps and keeps the log lines.
class BattlefieldWorld : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    game::RoundController::instan.Reset();
    game::Control_LandPutCannon::instan.Reset();
    listener_ = engine::Log::AddListener(
        [this](const std::string& m, const std::string&, engine::LogKind) { lines_.push_back(m); });
    engine::Log::CaptureDebug(&debug_);
  }
  void TearDown() override {
    engine::Log::CaptureDebug(nullptr);
    engine::Log::RemoveListener(listener_);
    GameWorld::TearDown();
  }

  // Places a map template given as JSON text, the way a battle places a map file.
  engine::GameObject* PlaceMap(const std::string& json) {
    auto value = engine::Json::Parse(json);
    EXPECT_TRUE(value.has_value());
    std::string fault;
    auto map = game::MapTemplate::FromJson(value.value_or(engine::JsonValue()), &fault);
    EXPECT_TRUE(map.has_value()) << fault;
    if (!map) return nullptr;
    std::string path = "test/Fixture" + std::to_string(++placed_);
    engine::Engine::RegisterTemplate(path, [m = *map](engine::GameObject& root) { game::MapTemplate::Build(m, root); });
    return engine::Engine::Instantiate(path);
  }

  // The fault a template is refused with ("" when accepted).
  static std::string Refusal(const std::string& json) {
    auto value = engine::Json::Parse(json);
    if (!value) return "not JSON";
    std::string fault;
    return game::MapTemplate::FromJson(*value, &fault) ? "" : fault;
  }

  bool Logged(const std::string& part) const {
    for (const auto& l : lines_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines_)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  std::vector<std::string> lines_;
  std::string debug_;
  int listener_ = 0;
  int placed_ = 0;
};
