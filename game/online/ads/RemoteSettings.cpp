/*
 * Fetches two sets of key and text pairs from the game's server and keeps them in one shared
 * State. Both go through Fetch and ReadValues, which yield either a complete map or nothing.
 * Remote settings are readable as soon as they arrive, while remote configuration waits in
 * configFetched until ActivateFetched copies it to configActive.
 */
#include "game/online/ads/RemoteSettings.h"

#include "engine/codecs/Json.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "game/online/web/ServerAddress.h"

namespace game {

namespace {

using Values = std::map<std::string, std::string>;

struct State {
  Values settings;
  Values configDefaults;
  Values configFetched;
  Values configActive;
};

State& S() {
  static State s;
  return s;
}

// {"values": {key: text}}; none for anything else.
std::optional<Values> ReadValues(const engine::WebRequest& request, const char* what) {
  // A failed request returns without the warning below, which is for answers that arrived but
  // cannot be used.
  if (!request.Succeeded()) return std::nullopt;
  std::string_view text = request.Text();
  auto refuse = [&](const char* why) -> std::optional<Values> {
    engine::Log::Warning(std::string(what) + ": the server's answer is refused (" + why + ")");
    return std::nullopt;
  };
  if (text.size() > RemoteSettings::kMaxAnswerBytes) return refuse("too long");
  auto json = engine::Json::Parse(text);
  if (!json || !json->is_object()) return refuse("not a JSON object");
  auto it = json->find("values");
  if (it == json->end() || !it->is_object()) return refuse("no values");
  Values out;
  for (auto v = it->begin(); v != it->end(); ++v) {
    // One value of another type refuses the whole answer, so callers do not get a partial map. An
    // empty "values" object is a good answer and gives an empty map.
    if (!v.value().is_string()) return refuse("a value is not a text");
    out[v.key()] = v.value().get<std::string>();
  }
  return out;
}

// The callback keeps `what` as a bare pointer until the answer comes, so it must outlive the
// request; the callers pass literals.
void Fetch(engine::Behaviour* owner, const std::string& path, const char* what,
           std::function<void(std::optional<Values>)> done) {
  const std::string base = ServerAddress::ForStartUp();
  if (base.empty() || !owner) {
    // Runs before Fetch returns, so callers must be ready for their callback to come inside their
    // own call.
    done(std::nullopt);
    return;
  }
  engine::WebOptions options;
  options.timeoutSeconds = 10.0f;
  // One byte over the 262144 that ReadValues accepts, so an answer of exactly that size still
  // fits.
  options.maxResponseBytes = RemoteSettings::kMaxAnswerBytes + 1;
  engine::Web::Get(
      base + path, options, engine::ObjectRef(owner),
      [done = std::move(done), what](const engine::WebRequest& request) { done(ReadValues(request, what)); });
}

}  // namespace

void RemoteSettings::ForceUpdate(engine::Behaviour* owner, std::function<void()> done) {
  Fetch(owner, "/api/remote-settings", "Remote settings", [done = std::move(done)](std::optional<Values> values) {
    // Nothing is half applied: the values change only with a whole good answer.
    if (values) S().settings = std::move(*values);
    if (done) done();
  });
}

std::string RemoteSettings::GetJson(const std::string& key, const std::string& defaultValue) {
  auto it = S().settings.find(key);
  return it == S().settings.end() ? defaultValue : it->second;
}

void RemoteSettings::ResetForNewRun() { S().settings.clear(); }

void RemoteConfig::SetDefaults(Values defaults) { S().configDefaults = std::move(defaults); }

// Success changes only the fetched set; GetString keeps giving the earlier values until
// ActivateFetched. A failure leaves the last fetched set in place.
void RemoteConfig::FetchAsync(engine::Behaviour* owner, float /*cacheAgeSeconds*/, std::function<void(bool)> done) {
  Fetch(owner, "/api/remote-config", "Remote configuration", [done = std::move(done)](std::optional<Values> values) {
    const bool ok = values.has_value();
    if (ok) S().configFetched = std::move(*values);
    if (done) done(ok);
  });
}

// Replaces the active set whole: a key missing from the fetched set falls back to its default.
void RemoteConfig::ActivateFetched() { S().configActive = S().configFetched; }

// A key that is active with an empty text still wins over its default; a key unknown to both sets
// gives an empty text.
std::string RemoteConfig::GetString(const std::string& key) {
  if (auto it = S().configActive.find(key); it != S().configActive.end()) return it->second;
  if (auto it = S().configDefaults.find(key); it != S().configDefaults.end()) return it->second;
  return "";
}

void RemoteConfig::ResetForNewRun() {
  S().configDefaults.clear();
  S().configFetched.clear();
  S().configActive.clear();
}

}  // namespace game
