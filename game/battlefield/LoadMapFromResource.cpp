/*
 * Builds template paths from a map number and passes each one through a lookup in the engine's
 * templates, so a caller gets a path that exists or an empty string. The campaign count is the one
 * piece of shared state: it is filled on request and holds until ResetCount.
 */
#include "game/battlefield/LoadMapFromResource.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

int LoadMapFromResource::numberMapNormal = -1;

namespace {
std::string PathIfAny(const std::string& path) { return engine::Engine::HasTemplate(path) ? path : ""; }
}  // namespace

std::string LoadMapFromResource::GetMapNormal(int indexMap) {
  return PathIfAny(std::string(kFolderMapNormal) + "/Map" + std::to_string(indexMap));
}

std::vector<std::string> LoadMapFromResource::GetAllObjMapNormal() {
  return engine::Engine::TemplatesInFolder(kFolderMapNormal);
}

int LoadMapFromResource::GetNumberMapNormal() {
  // Negative means not counted yet. A count of 0 is a valid result and is kept too.
  if (numberMapNormal < 0) numberMapNormal = static_cast<int>(GetAllObjMapNormal().size());
  return numberMapNormal;
}

std::string LoadMapFromResource::GetMapNormalBranch(int indexMap) {
  engine::Log::Info("LOAD MAP BRANCH: " + std::to_string(indexMap));
  return PathIfAny(std::string(kFolderMapNormalBranch) + "/Map" + std::to_string(indexMap));
}

std::vector<std::string> LoadMapFromResource::GetAllMapNormalBranch() {
  return engine::Engine::TemplatesInFolder(kFolderMapNormalBranch);
}

void LoadMapFromResource::ResetCount() { numberMapNormal = -1; }

}  // namespace game
