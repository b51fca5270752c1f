#include "FuzzWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Application.h"
#include "game/foundation/startup/BundleCache.h"

// An asset bundle download's body, read as the start-up loader reads it, kept in the
// device's bundle cache and read back from there; and the same text as a bundle address.
int BundleFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  static const std::string dataFolder = (fuzz::ScratchFolder() / "data").string();
  engine::Application::SetPersistentDataPath(dataFolder);
  const std::string body = fuzz::Text(data, size);
  game::BundleCache::NameOfUrl(body);
  std::shared_ptr<game::AssetBundle> bundle = game::BundleCache::Parse("mapp1", body);
  if (!bundle) {
    fuzz::Check(!game::BundleCache::Store("mapp1", "v1", body) || !game::BundleCache::Load("mapp1", "v1"),
                "bundle: a refused body came back from the cache");
    game::BundleCache::Clear("mapp1");
    return 0;
  }
  fuzz::Check(bundle->assets.is_object(), "bundle: its assets are not a record");
  fuzz::Check(game::BundleCache::Store("mapp1", "v1", body), "bundle: an accepted body is not kept");
  std::shared_ptr<game::AssetBundle> cached = game::BundleCache::Load("mapp1", "v1");
  fuzz::Check(cached && cached->assets == bundle->assets, "bundle: the cache does not give the same bundle back");
  game::BundleCache::Clear("mapp1");
  return 0;
}
