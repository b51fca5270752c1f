#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// Links out of the game: the app's store page, the maker's apps, the support mail, and the
// store-page version check (which nothing calls).
class APIUtils : public engine::Behaviour {
 public:
  static engine::Handle<APIUtils> Ins;

  // Settings; the addresses default to the game server's pages.
  std::string mailSupport;
  std::string googlePlayStore;
  std::string appStore;

  static constexpr const char* kKeyMailSupport = "MailSupport";
  static constexpr const char* kKeyMoreGames = "MoreGamesUrl";
  static constexpr const char* kKeyStorePage = "StorePageUrl";
  static constexpr const char* kKeyShowUpdatePopupTime = "SHOW_UPDATEPOPUP_TIME";

  void Awake() override;

  static void RateApp();
  static void MoreGame();
  static void SendMail();
  static void ShareApp();
  static std::string MyEscapeURL(const std::string& text);
  // The store's page of this app, and its details link.
  static std::string StorePage();
  static std::string AppDetailsUrl();
  // Runs the store-page check on `script`; `callback` when the store's version differs.
  static void CheckVesion(engine::Component* script, std::function<void()> callback);
  // The version text the store page shows after "Current Version": tags removed, then all
  // but "Z", ".", digits and Hangul syllables; false when the page has none.
  static bool ScrapeVersion(const std::string& page, std::string& version);
  // Whether two versions differ in their first two parts; false (no verdict) when either has
  // no second part.
  static bool FirstTwoPartsDiffer(const std::string& own, const std::string& store, bool& differ);

 private:
  static engine::Routine GoogleVersionCheck(std::function<void()> callback);
};

// The feedback buttons.
class Feedback : public engine::Behaviour {
 public:
  static constexpr const char* kKeyPage = "CommunityPageUrl";
  static constexpr const char* kKeyGroup = "CommunityGroupUrl";
  void FeedBackPageMorvane3();
  void FeedBackPageVelquor();
  void FeedBackGroupMorvane3();
  void Rate();
  void MoreGame();
  void FeedBackMail();
  void SendMail();
  void AddFriendFace();
};

}  // namespace game
