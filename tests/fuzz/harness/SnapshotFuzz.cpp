#include "FuzzWorld.h"
#include "engine/storage/Settings.h"
#include "game/battle/snapshot/SaveScene.h"

// A battle snapshot's stored text, read back as the continue board reads it.
int SnapshotFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  const std::string text = fuzz::Text(data, size);
  const std::string key = game::SaveScene::KeyOf(1, 2, 3);
  engine::Settings::SetString(key, text);
  const std::string before = engine::Settings::DumpForTesting();
  std::optional<game::IntityWaveSave> save = game::SaveScene::Read(engine::Settings::GetString(key), 3);
  fuzz::Check(engine::Settings::DumpForTesting() == before, "snapshot: reading it changed the store");
  if (!save) return 0;
  // What it reads back as is what it writes again.
  const std::string written = game::SaveScene::Write(*save);
  std::optional<game::IntityWaveSave> reread = game::SaveScene::Read(written, 3);
  fuzz::Check(reread.has_value(), "snapshot: an accepted snapshot's own text is refused");
  if (reread) fuzz::Check(game::SaveScene::Write(*reread) == written, "snapshot: it does not write back equal");
  return 0;
}
