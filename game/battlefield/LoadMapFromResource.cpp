#include "game/battlefield/LoadMapFromResource.h"

#include "engine/core/Engine.h"

namespace game {

int LoadMapFromResource::numberMapNormal = -1;

int LoadMapFromResource::GetNumberMapNormal() {
  if (numberMapNormal < 0) {
    numberMapNormal = static_cast<int>(engine::Engine::TemplatesInFolder(kFolderMapNormal).size());
  }
  return numberMapNormal;
}

void LoadMapFromResource::ResetCount() { numberMapNormal = -1; }

}  // namespace game
