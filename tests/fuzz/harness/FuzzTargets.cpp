/*
 * Ties each fuzzer's name to the function that reads its input. The libFuzzer program looks up its
 * single entry point here by name, while the replay test walks the whole table to make one test
 * per target.
 */
#include "FuzzWorld.h"

// Declared here by hand at global scope, outside namespace fuzz, to match the definitions. A
// signature that differs from its definition shows up only at link time.
int MapTemplateFuzz(const uint8_t* data, size_t size);
int WaveListFuzz(const uint8_t* data, size_t size);
int TowerTemplatesFuzz(const uint8_t* data, size_t size);
int HeroTemplatesFuzz(const uint8_t* data, size_t size);
int ItemTemplatesFuzz(const uint8_t* data, size_t size);
int LocalizationFuzz(const uint8_t* data, size_t size);
int PlayerScriptFuzz(const uint8_t* data, size_t size);
int BackupPayloadFuzz(const uint8_t* data, size_t size);
int BackupTextFuzz(const uint8_t* data, size_t size);
int SnapshotFuzz(const uint8_t* data, size_t size);
int StoredValuesFuzz(const uint8_t* data, size_t size);
int NetworkDateFuzz(const uint8_t* data, size_t size);
int BundleFuzz(const uint8_t* data, size_t size);
int ServerRequestFuzz(const uint8_t* data, size_t size);
int ServerAnswerFuzz(const uint8_t* data, size_t size);
int WebAnswerFuzz(const uint8_t* data, size_t size);

namespace fuzz {

// Built on the first call and never changed afterwards, so pointers into it stay valid until the
// process exits.
const std::vector<Target>& Targets() {
  // The names are those of the fuzzer programs (fuzz_<name>) and of the corpus folders.
  static const std::vector<Target> targets = {
      {"map_template", MapTemplateFuzz},
      {"wave_list", WaveListFuzz},
      {"tower_templates", TowerTemplatesFuzz},
      {"hero_templates", HeroTemplatesFuzz},
      {"item_templates", ItemTemplatesFuzz},
      {"localization", LocalizationFuzz},
      {"player_script", PlayerScriptFuzz},
      {"backup_payload", BackupPayloadFuzz},
      {"backup_text", BackupTextFuzz},
      {"snapshot", SnapshotFuzz},
      {"stored_values", StoredValuesFuzz},
      {"network_date", NetworkDateFuzz},
      {"bundle", BundleFuzz},
      {"server_request", ServerRequestFuzz},
      {"server_answer", ServerAnswerFuzz},
      {"web_answer", WebAnswerFuzz},
  };
  return targets;
}

// Compares whole names by content and case: "map_template" is found, "map" is not. An unknown name
// gives null, which callers must test before using the entry.
const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
