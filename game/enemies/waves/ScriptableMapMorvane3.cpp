/*
 * Turns JSON into a checked wave list and refuses the whole list at the first fault. Load reads
 * the asset and hands it to FromJson, which walks the waves and passes each entry to ReadEntry;
 * that in turn uses ReadSeconds for the two times. A fault text travels back up the same path,
 * gaining the wave number on the way, and Load logs it with the file path.
 */
#include "game/enemies/waves/ScriptableMapMorvane3.h"

#include <cmath>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/enemies/kinds/EnemyTables.h"
#include "game/enemies/waves/WaveTool.h"

namespace game {

namespace {

// The longest pause or spacing a file may ask for; anything longer is a typing slip.
constexpr double kMaxSeconds = 3600.0;
// More units than this in one entry would flood every pool.
constexpr int kMaxNumberEnemy = 10000;

// On a missing field out is left untouched, so the 0 comes from the default of ParameterSortEnemy.
bool ReadSeconds(const engine::JsonValue& entry, const char* name, float& out, std::string& fault) {
  auto it = entry.find(name);
  if (it == entry.end()) return true;  // a missing time is 0
  // The finite test is needed beside the range, because NaN compares false with both limits and
  // would pass them.
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0 ||
      it->get<double>() > kMaxSeconds) {
    fault = std::string(name) + " must be a number of seconds from 0 to 3600";
    return false;
  }
  out = static_cast<float>(it->get<double>());
  return true;
}

// Fills out field by field, so after a failure it may be half written; FromJson then drops the
// whole list.
bool ReadEntry(const engine::JsonValue& entry, ParameterSortEnemy& out, std::string& fault) {
  if (!entry.is_object()) {
    fault = "an entry is not an object";
    return false;
  }
  auto id = entry.find("enemyID");
  if (id == entry.end() || !id->is_number_integer()) {
    fault = "an entry has no integer enemyID";
    return false;
  }
  int64_t idValue = id->get<int64_t>();
  // The range is tested on the 64-bit value before narrowing: 4294967301 cast straight to a 32-bit
  // int would typically become 5 and could match a real kind.
  if (idValue < 0 || idValue > 99999 || !ScriptableMapMorvane3::IsEnemyIdKnown(static_cast<int>(idValue))) {
    fault = "unknown enemy id " + std::to_string(idValue);
    return false;
  }
  out.enemyID = static_cast<int>(idValue);
  auto number = entry.find("numberEnemy");
  if (number == entry.end() || !number->is_number_integer() || number->get<int64_t>() < 0 ||
      number->get<int64_t>() > kMaxNumberEnemy) {
    fault = "enemy " + std::to_string(idValue) + ": numberEnemy must be an integer from 0 to 10000";
    return false;
  }
  out.numberEnemy = static_cast<int>(number->get<int64_t>());
  // The second time is not read when the first fails, so fault keeps the first reason.
  return ReadSeconds(entry, "timeAppearEnemy", out.timeAppearEnemy, fault) &&
         ReadSeconds(entry, "timeAppearTop", out.timeAppearTop, fault);
}

}  // namespace

bool ScriptableMapMorvane3::IsEnemyIdKnown(int enemyID) {
  for (const EnemyStatRow& row : EnemyTables::kStats)
    if (row.id == enemyID) return true;
  return false;
}

std::optional<ScriptableMapMorvane3> ScriptableMapMorvane3::FromJson(const engine::JsonValue& json,
                                                                     std::string* fault) {
  std::string why;
  ScriptableMapMorvane3 list;
  auto waves = json.is_object() ? json.find("lisWave") : json.end();
  if (!json.is_object() || waves == json.end() || !waves->is_array()) {
    why = "no lisWave array";
  } else {
    // The break in the entry loop leaves that loop alone; the test of why is what stops the walk
    // over the waves. An empty lisWave array passes and gives an empty list.
    for (size_t w = 0; w < waves->size() && why.empty(); ++w) {
      const engine::JsonValue& wave = (*waves)[w];
      auto entries = wave.is_object() ? wave.find("lisParaEnemyInWave") : wave.end();
      if (!wave.is_object() || entries == wave.end() || !entries->is_array()) {
        why = "wave " + std::to_string(w) + " has no lisParaEnemyInWave array";
        break;
      }
      // This reference holds because lisWave does not grow again until the next wave.
      LisParaInWave& made = list.lisWave.emplace_back();
      for (const engine::JsonValue& entry : *entries) {
        if (!ReadEntry(entry, made.lisParaEnemyInWave.emplace_back(), why)) {
          // ReadEntry has put its reason in why, and the wave index goes in front, as in "wave 2:
          // unknown enemy id 100000".
          why = "wave " + std::to_string(w) + ": " + why;
          break;
        }
      }
    }
  }
  if (!why.empty()) {
    if (fault) *fault = why;
    return std::nullopt;
  }
  return list;
}

std::shared_ptr<ScriptableMapMorvane3> ScriptableMapMorvane3::Load(const std::string& path) {
  // A missing or unreadable file is reported by the asset loader itself.
  std::optional<engine::JsonValue> json = engine::Assets::LoadJson(path);
  if (!json) return nullptr;
  std::string fault;
  std::optional<ScriptableMapMorvane3> list = FromJson(*json, &fault);
  if (!list) {
    engine::Log::Warning("Wave list \"" + path + "\" refused: " + fault);
    return nullptr;
  }
  return std::make_shared<ScriptableMapMorvane3>(std::move(*list));
}

bool ScriptableMapMorvane3::Caculate() const { return WaveTool::Caculate(*this); }

}  // namespace game
