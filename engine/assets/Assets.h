#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AssetType { Any, Text, Json, Image, Audio, Font };

// Data loaded by resource path from the assets folder: "map/mapnormal/Map3" finds
// "Map/MapNormal/Map3.json" whatever the letter case, without the extension. A path that
// names no asset of the asked type gives none, with one log line.
class Assets {
 public:
  // The folder to read from; defaults to DefaultRoot().
  static void SetRoot(const std::string& dir);
  // The TD_ASSETS environment variable when set; else the installed assets folder
  // relative to the program's own folder (TD_ASSETS_RELATIVE, as the install lays it
  // out and the build folder mirrors), else an "assets" folder beside the program.
  static std::string DefaultRoot();
  static const std::string& Root();
  // Forgets the index so files added since are found.
  static void Rescan();

  static bool Exists(const std::string& path, AssetType type = AssetType::Any);
  // The file behind a resource path, or none.
  static std::optional<std::string> FilePath(const std::string& path, AssetType type = AssetType::Any);
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<nlohmann::ordered_json> LoadJson(const std::string& path);
  static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path, AssetType type);
  // Resource paths of the assets directly in a folder, sorted by name (not recursive).
  static std::vector<std::string> ListFolder(const std::string& folder, AssetType type = AssetType::Any);
};

}  // namespace engine
