#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codecs/Json.h"
#include "game/enemies/waves/ParameterSortEnemy.h"

namespace game {

// The wave list of one map and play mode, a data asset loaded by resource path
// ("DataO_CallEnemy/MapNormal/Map" + n, "DataO_CallEnemy/Tournament/Map" + n). The file
// format is described in assets/README.md; Json::ToText writes it.
class ScriptableMapMorvane3 {
 public:
  std::vector<LisParaInWave> lisWave;

  // The list at a resource path, or null when there is none or the file is refused (one
  // log line naming the file and the fault).
  static std::shared_ptr<ScriptableMapMorvane3> Load(const std::string& path);
  // The list in a JSON value; no value and the fault in *fault when refused.
  static std::optional<ScriptableMapMorvane3> FromJson(const engine::JsonValue& json, std::string* fault);

  // Whether an id names one of the enemy kinds of the stat table.
  static bool IsEnemyIdKnown(int enemyID);

  // Writes this list's money report (the wave tool's "/tournament.CSV").
  bool Caculate() const;
};

ENGINE_JSON_RECORD(ScriptableMapMorvane3, lisWave)

}  // namespace game
