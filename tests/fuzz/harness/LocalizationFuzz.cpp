#include "FuzzWorld.h"
#include "engine/localization/Localization.h"
#include "game/presentation/text/Tex.h"

// The text table's translations "text/Localization", read as on first use, then every
// language switched to and texts looked up through the game's text table.
int LocalizationFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  fuzz::ScratchAssets assets({{"text/Localization.json", fuzz::Text(data, size)}}, false);
  engine::Localization::Load();
  for (const std::string& name : engine::Localization::Languages()) {
    fuzz::Check(engine::Localization::HasLanguage(name), "localisation: a listed language is not there");
    engine::Localization::SetCurrentLanguage(name);
    engine::Localization::GetTranslation("VICTORY");
    engine::Localization::GetTranslation(name);
  }
  for (int i = 0; i < static_cast<int>(game::Tex::kLanguageNames.size()); ++i) {
    game::Tex::SetLanguage(i);
    fuzz::Check(!game::Tex::VICTORY().empty() && !game::Tex::Play().empty(), "localisation: a text came out empty");
    game::Tex::lisT();
    game::Tex::lisInforSkillHero();
  }
  return 0;
}
