#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codecs/Json.h"

namespace game {

// A downloaded asset bundle: a JSON object whose "assets" member holds its named assets.
struct AssetBundle {
  std::string cacheName;
  engine::JsonValue assets;
};

// The device's bundle cache: bundles kept by cache name and version hash in the app's data
// folder. Only bundles that read back as bundles are kept or handed out, so a broken or
// foreign download is never taken for a bundle.
class BundleCache {
 public:
  // The bundle read from a downloaded body, or none when the body is not a bundle.
  static std::shared_ptr<AssetBundle> Parse(const std::string& cacheName, std::string_view body);
  static std::shared_ptr<AssetBundle> Load(const std::string& cacheName, const std::string& hash);
  static bool Store(const std::string& cacheName, const std::string& hash, std::string_view body);
  // Removes every cached version of the name.
  static void Clear(const std::string& cacheName);
  // The file name without extension of an address's path ("a/b/mapp1.bundle?x" -> "mapp1").
  static std::string NameOfUrl(const std::string& url);

 private:
  static std::optional<std::string> Folder(const std::string& cacheName);
};

}  // namespace game
