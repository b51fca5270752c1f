/*
 * Asks the game server for the caller's country and hands the code to a callback, from a routine
 * that runs on the caller's component.
 */
#include "game/online/web/CheckIPInternet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

void CheckIPInternet::CheckIPCountry(engine::Component* target, std::function<void(const std::string&)> callback) {
  // Without a component to run on, the callback is dropped uncalled.
  if (!target) return;
  target->StartRoutine(Lookup(std::move(callback)));
}

engine::Routine CheckIPInternet::Lookup(std::function<void(const std::string&)> callback) {
  engine::WebOptions options;
  options.timeoutSeconds = MyPlayFabManager::requestTimeoutSeconds;
  options.maxResponseBytes = 64u << 10;
  auto request = engine::Web::Get(MyPlayFabManager::ServerUrl() + "/json/", options);
  co_await engine::WaitFor(request);
  if (request->IsNetworkError()) {
    if (callback) callback("");
    co_return;
  }
  // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
  nlohmann::json answer = nlohmann::json::parse(request->Text(), nullptr, false);
  if (answer.is_discarded()) {
    engine::Log::Warning("Country lookup: the answer is not JSON");
    co_return;
  }
  IpLocation location;
  // value() throws on anything but an object, so that is tested first. A missing or non-text code
  // leaves "".
  if (answer.is_object() && answer.value("countryCode", nlohmann::json()).is_string()) {
    location.countryCode = answer["countryCode"].get<std::string>();
  }
  if (callback) callback(location.countryCode);
}

}  // namespace game
