#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

struct MoregameInfor {
  std::string GameName;
  std::string GameLink;
  std::string IconLink;
  std::string FullLink;
  std::string IconFullVerLink;
  std::string IconFullHorLink;
};

struct MoregameInfors {
  std::vector<MoregameInfor> Moregames;
};

class MoregameItemUi;

namespace MyExtension {
// A uniformly random order (Fisher-Yates from the end).
void Shuffle(std::vector<MoregameInfor>& list);
// Whether the device can launch the package: on a desktop only the game itself is
// installed; tests may answer for the package manager.
bool IsAppInstalled(const std::string& package);
inline std::function<bool(const std::string&)> installedQuery;
}  // namespace MyExtension

// The studio's other games: the list from the game server's published sheet, games already
// installed dropped, shuffled into a pool from which every icon item takes one.
class CrossManager : public engine::Behaviour {
 public:
  static engine::Handle<CrossManager> Ins;
  // Sheets over this are refused whole, with one log line.
  static constexpr size_t kMaxSheetBytes = 64u << 10;
  static constexpr size_t kMaxGames = 100;

  MoregameInfors moregameInfors;
  MoregameInfors FullMoregameInfors;
  std::vector<MoregameInfor> _moregameCanUse;
  std::vector<MoregameInfor> _moregameUsed;
  std::map<std::string, std::shared_ptr<const engine::Sprite>> MoregameLoaded;
  std::vector<std::string> listMoreGameAdded;
  std::string AndroidSheetId = "studio-games";
  std::string GridIdSmall = "0";
  std::string GridIdFull = "0";
  bool IsLoadingGoogleSheet = false;
  bool IsLoadingFullGoogleSheet = false;
  static inline bool IsMoregameLoaded = false;
  static inline bool IsFullMoregameLoaded = false;

  // The store page of a package on the game server: this and the package id.
  static std::string AppLink();
  static std::string GetPackage(const std::string& link);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GetGame(MoregameItemUi& item);
  void OnClick(MoregameItemUi& item);
  void RemoveItem(const std::string& package, const std::shared_ptr<const engine::Sprite>& texture2D);
  bool IsFullAvailable() const { return !FullMoregameInfors.Moregames.empty(); }

  // The rows of a small-list sheet; links off the game server are dropped with one line.
  static std::vector<MoregameInfor> ParseSmallSheet(const std::string& text, const std::string& base);

 private:
  engine::Routine Begin();
  void DownloadSmall();
  void TakeIntoPool();
  void DownloadIcon(MoregameItemUi& item);
};

// One icon of another game; a tap opens its store page.
class MoregameItemUi : public engine::Behaviour {
 public:
  bool UseNativeSize = false;
  engine::Handle<engine::SpriteRenderer> IconView;
  MoregameInfor Infor;
  bool IsLoading = false;
  bool isAutoRandom = true;
  float timeRepeat = 10.0f;
  bool _isInited = false;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnClick();
  void OnClickClose();
  // Shows a picture (clears IsLoading).
  void ApplyMoregameInfor(const std::shared_ptr<const engine::Sprite>& picture);

 private:
  void Load();
  void Fetch();
  engine::Routine WaitAndFetch();

  bool showsPicture_ = false;
};

}  // namespace game
