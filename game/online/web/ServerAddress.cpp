/*
 * Picks the server address in order from the saved setting, the TD_SERVER_URL variable and the
 * embedded server, then strips trailing slashes; an empty result means no address.
 */
#include "game/online/web/ServerAddress.h"

#include <cstdlib>

#include "engine/storage/Settings.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

std::string ServerAddress::Known() {
  std::string url = engine::Settings::GetString(MyPlayFabManager::kKeyServerUrl, "");
  if (url.empty()) {
    const char* env = std::getenv("TD_SERVER_URL");
    if (env) url = env;
  }
  if (url.empty()) url = EmbeddedServer::RunningUrl();
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string ServerAddress::ForStartUp() {
  std::string url = Known();
  // Url() is asked only after Known() came back empty.
  if (url.empty() && startsEmbedded) url = EmbeddedServer::Url();
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace game
