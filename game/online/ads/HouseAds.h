#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/online/ads/AdSettings.h"

namespace game::HouseAds {

// Our own ad network: its ads are boards of the game that show one of the studio's other
// games, labelled as ads. Every adapter drives it as it would drive its network's library;
// the test networks are scripts on it.
enum class Kind { Banner, Interstitial, Rewarded };
enum class LoadScript { Fill, Fail, Invalid };
enum class ShowScript { Player, Watched, ClosedEarly, Clicked };

// How one network's ads behave (a test network); networks without a script fill one frame
// after a load, whenever the house has an ad to show, and end as the player ends them.
struct Script {
  int fillFrames = 1;
  LoadScript load = LoadScript::Fill;
  // A loaded ad expires this many frames after it loaded (0: never).
  int expireFrames = 0;
  ShowScript show = ShowScript::Player;
};

// What a house ad shows.
struct Game {
  std::string name;
  std::string storeLink;
  std::string package;
};

// Real seconds a video runs, and a full-screen ad's wait before the player may close it.
inline constexpr float kVideoSeconds = 15.0f;
inline constexpr float kInterstitialSeconds = 6.0f;
inline constexpr float kInterstitialSkipSeconds = 3.0f;

enum class Event { Loaded, Failed, Opened, Closed, Rewarded, LeftApp, Displayed, ScreenDestroyed };

class Library;

// One ad of a network, loaded by unit id. Its events are delivered by the library's Tick,
// which the owning adapter calls from its own Update, so no event outlives the adapter.
class Ad {
 public:
  enum class State { Idle, Loading, Loaded, Failed, Showing, Hidden, Closed, Destroyed };

  Kind kind = Kind::Interstitial;
  std::string unitId;
  std::string network;
  BannerPosition position = BannerPosition::Bot;
  BannerType size = BannerType::Adaptive;
  std::function<void(Event)> onEvent;

  State state() const { return state_; }
  bool IsLoaded() const;
  bool IsValid() const { return valid_; }
  bool IsExpired() const;
  bool IsShowing() const { return state_ == State::Showing; }
  const Game& ShownGame() const { return game_; }
  float SecondsLeft() const { return secondsLeft_; }
  float SecondsShown() const { return secondsShown_; }
  // A full-screen ad may be closed by the player: a video at any time (closed early, no
  // reward), an interstitial once its skip wait has passed.
  bool CanClose() const;

  void Load();
  // False when nothing loaded and valid is there to show.
  bool Show();
  void Hide();
  void Destroy();
  // The player closes a full-screen ad.
  void Close();
  // The player taps the game: its store page opens, and the app is left.
  void Click();
  // Scripts: a shown video plays to its end at once.
  void RunOut() {
    if (state_ == State::Showing) secondsLeft_ = 0;
  }
  // The board that showed the ad went away without closing it.
  void ScreenGone();

 private:
  friend class Library;
  void Tick(const Script& script, bool hasFill);
  void Queue(Event e) { pending_.push_back(e); }

  State state_ = State::Idle;
  bool valid_ = true;
  int loadFrames_ = 0;
  int loadedFrames_ = 0;
  Script script_;
  bool fillNow_ = false;
  Game game_;
  float secondsLeft_ = 0;
  float secondsShown_ = 0;
  std::deque<Event> pending_;
};

// One network's copy of the library.
class Library {
 public:
  explicit Library(std::string network);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const std::string& Network() const { return network_; }
  // Ready is called from a later Tick.
  void Initialize(std::string appId, std::function<void()> ready);
  bool IsInitialized() const { return initialized_; }
  std::shared_ptr<Ad> Create(Kind kind, const std::string& unitId);
  // Advances loads and shown ads and delivers their events.
  void Tick();

 private:
  std::string network_;
  std::string appId_;
  bool initialized_ = false;
  int initFrames_ = -1;
  std::function<void()> ready_;
  std::vector<std::shared_ptr<Ad>> ads_;
};

// The house's stock: the games it may show (set by the cross-promotion list) and the test
// fill (setting "TestVideoFill"), which makes every kind fill with a labelled test ad.
void SetGames(std::vector<Game> games);
const std::vector<Game>& Games();
void SetTestFill(std::function<bool()> fill);
bool HasFill(Kind kind);
// The test networks.
void SetScript(const std::string& network, Script script);
Script ScriptOf(const std::string& network);
void ClearScripts();
// What the screen draws: the full-screen ad being shown, the banners on screen.
std::shared_ptr<Ad> ShowingFullScreen();
std::vector<std::shared_ptr<Ad>> ShowingBanners();
// How many store pages the house ads opened (the left-the-app events).
int StorePagesOpened();
void ResetForNewRun();

}  // namespace game::HouseAds
