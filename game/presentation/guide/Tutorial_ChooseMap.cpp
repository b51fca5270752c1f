#include "game/presentation/guide/Tutorial_ChooseMap.h"

#include "engine/storage/Settings.h"

namespace game {

bool Tutorial_ChooseMap::IsTutorialChooseMap() { return engine::Settings::GetInt(kKeyCheckTutorial, 0) == 0; }

void Tutorial_ChooseMap::SetTutorialChooseMapFinish() { engine::Settings::SetInt(kKeyCheckTutorial, 1); }

}  // namespace game
