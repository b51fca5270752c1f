#include "FuzzWorld.h"
#include "engine/codecs/Json.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/StringCompressor.h"

namespace {

// A store holding a player's progress: two maps won, a hero, items and tower levels.
void FillStore() {
  constexpr const char* kProgress =
      R"({"username":"User1","zulon":500,"exp":40,"lisStarMapNormal":[3,2],"lisStarMapHard":[1],)"
      R"("lisStarMapVeryHard":[],"lisDataHero":[{"indexHero":1,"isUsed":1,"levelHero":2,"expCurrent":5,)"
      R"("levelDamage":1,"numberToUp":1,"levelDamageSkill1":0,"levelDamageSkill2":0}],)"
      R"("lisDataItem":[{"indexItem":1,"numberItem":3}],"lisLevelCannon":[1,0,-1],)"
      R"("dataBackup":{"VipPoint":2,"dataIAP":{"listIAP":["pack1"]}}})";
  fuzz::Check(game::DataPlayerFB::RestoreBackUp(kProgress, true), "backup: the store's progress is refused");
}

}  // namespace

// The backup payload's JSON, restored into a scratch store as a cloud restore does.
int BackupPayloadFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  FillStore();
  const std::string text = fuzz::Text(data, size);
  const std::string before = engine::Settings::DumpForTesting();
  const bool restored = game::DataPlayerFB::RestoreBackUp(text, (size & 1) != 0);
  std::optional<game::UserBackUp> payload = game::DataPlayerFB::ParseUserBackUp(text);
  fuzz::Check(restored == payload.has_value(), "backup: restored and parsed disagree");
  if (!payload) {
    fuzz::Check(engine::Settings::DumpForTesting() == before, "backup: a refused payload changed the store");
    return 0;
  }
  // Read back, the payload writes the same text again.
  const std::string again = engine::Json::ToText(*payload);
  std::optional<game::UserBackUp> reread = game::DataPlayerFB::ParseUserBackUp(again);
  fuzz::Check(reread.has_value(), "backup: an accepted payload's own text is refused");
  if (reread) fuzz::Check(engine::Json::ToText(*reread) == again, "backup: the payload does not re-encode equal");
  // And through the cloud's compressed form.
  auto unpacked =
      CompressString::StringCompressor::DecompressString(CompressString::StringCompressor::CompressString(again));
  fuzz::Check(unpacked && *unpacked == again, "backup: the compressed form does not read back");
  // What the profile and the next backup read of the restored store.
  game::DataPlayerFB::GetUserBackUp();
  for (int d = 1; d <= 3; ++d) game::DataPlayerFB::GetStringMapMax(d);
  game::DataPlayerFB::GetNumberHero();
  return 0;
}
