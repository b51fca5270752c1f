/*
 * Turns the map screen's JSON text into a MapLayout and then cuts it down to the maps that can be
 * opened. Loading runs in two stages: parsing checks the text alone, and a second pass compares
 * the result with the templates the engine has. A fault in the overall structure refuses the whole
 * text, while a bad button or side map costs just that entry and a warning. The second pass relies
 * on the parser having sorted the buttons by map number.
 */
#include "game/campaign/layout/MapLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// A missing key counts as success and leaves `out` at its default; false means the key is there
// but malformed. So a button without "at" is kept at its default position.
bool ReadPoint(const Json& j, const char* key, engine::Vector2& out) {
  if (!j.contains(key)) return true;
  const Json& p = j[key];
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  out = {p[0].get<float>(), p[1].get<float>()};
  return true;
}

bool ReadFloat(const Json& j, const char* key, float& out) {
  if (!j.contains(key)) return true;
  if (!j[key].is_number()) return false;
  out = j[key].get<float>();
  return true;
}

std::string PathOf(int map) { return "map/MapNormal/Map" + std::to_string(map); }

}  // namespace

std::optional<MapLayout> MapLayout::Parse(const std::string& text, const std::string& source) {
  auto refuse = [&source](const std::string& why) {
    engine::Log::Warning("Map layout " + source + " is refused: " + why);
    return std::nullopt;
  };
  // With exceptions turned off, bad syntax gives a discarded value, which the next line tests.
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return refuse("not a JSON object");
  MapLayout layout;
  if (j.contains("bounds")) {
    const Json& b = j["bounds"];
    if (!b.is_object() || !ReadFloat(b, "anchorLeft", layout.anchorLeft) ||
        !ReadFloat(b, "anchorRight", layout.anchorRight) || !ReadFloat(b, "moveLeft", layout.moveLeft) ||
        !ReadFloat(b, "moveRight", layout.moveRight))
      return refuse("\"bounds\" holds four numbers");
    // Fields left out of "bounds" take part with their defaults, so giving a single number can
    // still break the order and refuse the layout.
    if (!(layout.anchorLeft < layout.moveLeft && layout.moveLeft <= layout.moveRight &&
          layout.moveRight < layout.anchorRight))
      return refuse("the soft bounds lie inside the hard ones");
  }
  if (!ReadPoint(j, "restPoint", layout.restPoint)) return refuse("\"restPoint\" is [x, y]");
  if (!ReadFloat(j, "worldWidth", layout.worldWidth) || layout.worldWidth <= 0.0f || layout.worldWidth > 1000.0f)
    return refuse("\"worldWidth\" is a number from 0 to 1000");
  if (!j.contains("buttons") || !j["buttons"].is_array()) return refuse("\"buttons\" is a list");
  for (const Json& e : j["buttons"]) {
    Button b;
    if (!e.is_object() || !e.contains("map") || !e["map"].is_number_integer() || !ReadPoint(e, "at", b.at)) {
      engine::Log::Warning("Map layout " + source + ": a button without a map number or with a bad point is skipped");
      continue;
    }
    b.map = e["map"].get<int>();
    layout.buttons.push_back(b);
  }
  if (j.contains("sideMaps")) {
    if (!j["sideMaps"].is_array()) return refuse("\"sideMaps\" is a list");
    for (const Json& e : j["sideMaps"]) {
      SideMap s;
      if (!e.is_object() || !e.contains("map") || !e["map"].is_number_integer() || !e.contains("name") ||
          !e["name"].is_string() || !ReadPoint(e, "at", s.at)) {
        engine::Log::Warning("Map layout " + source + ": a side map without a map number or name is skipped");
        continue;
      }
      s.map = e["map"].get<int>();
      s.name = e["name"].get<std::string>();
      layout.sideMaps.push_back(s);
    }
  }
  // KeepPlayable counts upwards through this order. The stable sort leaves duplicates in file
  // order, so the first one listed is the one that can be kept.
  std::stable_sort(layout.buttons.begin(), layout.buttons.end(),
                   [](const Button& a, const Button& b) { return a.map < b.map; });
  return layout;
}

// Keeps the buttons whose maps run 1, 2, 3... without a gap. With buttons 1, 2, 4, 5 the expected
// number stays at 3 after map 2, so both 4 and 5 are dropped; a duplicate fails the same test.
void MapLayout::KeepPlayable() {
  std::vector<Button> kept;
  for (const Button& b : buttons) {
    const int next = static_cast<int>(kept.size()) + 1;
    if (!engine::Engine::HasTemplate(PathOf(b.map))) {
      engine::Log::Warning("Map layout: map " + std::to_string(b.map) + " has no template; its button is skipped");
      continue;
    }
    if (b.map != next) {
      engine::Log::Warning("Map layout: map " + std::to_string(b.map) + " follows no button of map " +
                           std::to_string(next) + "; its button is skipped");
      continue;
    }
    kept.push_back(b);
  }
  buttons = kept;
  const int count = static_cast<int>(buttons.size());
  // Only warns, and stops at the first number without a template or after 200 maps.
  for (int map = count + 1; map <= count + 200 && engine::Engine::HasTemplate(PathOf(map)); ++map)
    engine::Log::Warning("Map layout: map " + std::to_string(map) + " has a template but no button");
  // Must follow the button filtering: the kept buttons are exactly 1 to `count`, so this range
  // test also proves that the campaign map has a button.
  std::erase_if(sideMaps, [count](const SideMap& s) {
    const bool ok =
        s.map >= 1 && s.map <= count && engine::Engine::HasTemplate("map/MapNormalBranch/Map" + std::to_string(s.map));
    if (!ok) engine::Log::Warning("Map layout: side map " + std::to_string(s.map) + " has no template or no button");
    return !ok;
  });
}

MapLayout MapLayout::Load() {
  std::optional<MapLayout> layout;
  if (std::optional<std::string> text = engine::Assets::LoadText(kPath))
    layout = Parse(*text, kPath);
  else
    engine::Log::Warning(std::string("Map layout ") + kPath + " is missing");
  // A missing or refused file falls back to the default layout, which goes through the same
  // filter.
  MapLayout out = layout ? *layout : MapLayout();
  out.KeepPlayable();
  return out;
}

}  // namespace game
