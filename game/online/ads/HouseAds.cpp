/*
 * Simulates an ad network inside the game: an ad changes state by counted frames and real seconds,
 * and its events wait in a queue. An adapter creates ads from a Library, calls Load and Show on
 * them, and keeps calling Library::Tick, which advances each ad and then hands its queued events
 * to onEvent. Games, test fill, scripts and weak references to the ads sit in one shared Stock, so
 * different libraries draw on the same rotation of games and the screen can find the ads of each
 * network.
 */
#include "game/online/ads/HouseAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace game::HouseAds {

namespace {

struct Stock {
  std::vector<Game> games;
  std::function<bool()> testFill;
  std::map<std::string, Script> scripts;
  // Weak and in order of creation: a strong pointer here would keep dropped ads alive and raise
  // the use count that Library::Tick reads.
  std::vector<std::weak_ptr<Ad>> all;
  size_t nextGame = 0;
  int storePages = 0;
};

Stock& S() {
  static Stock s;
  return s;
}

Game NextGame() {
  Stock& s = S();
  // With no games the test ad stands in, which also keeps the remainder below from dividing by
  // zero.
  if (s.games.empty()) return Game{"TEST AD", "", ""};
  // The counter runs on and the remainder picks the game: with 3 games, four shows give games 0,
  // 1, 2 and 0.
  Game g = s.games[s.nextGame % s.games.size()];
  ++s.nextGame;
  return g;
}

}  // namespace

void SetGames(std::vector<Game> games) {
  S().games = std::move(games);
  S().nextGame = 0;
}
const std::vector<Game>& Games() { return S().games; }
void SetTestFill(std::function<bool()> fill) { S().testFill = std::move(fill); }

// Asked afresh on each call, so a loaded ad stops counting as loaded when the games are cleared
// and the test fill says no.
bool HasFill(Kind) {
  if (!S().games.empty()) return true;
  return S().testFill && S().testFill();
}

void SetScript(const std::string& network, Script script) { S().scripts[network] = script; }
Script ScriptOf(const std::string& network) {
  auto it = S().scripts.find(network);
  return it == S().scripts.end() ? Script{} : it->second;
}
void ClearScripts() { S().scripts.clear(); }

std::shared_ptr<Ad> ShowingFullScreen() {
  for (const auto& w : S().all)
    if (auto ad = w.lock(); ad && ad->kind != Kind::Banner && ad->IsShowing()) return ad;
  return nullptr;
}

std::vector<std::shared_ptr<Ad>> ShowingBanners() {
  std::vector<std::shared_ptr<Ad>> out;
  for (const auto& w : S().all)
    if (auto ad = w.lock(); ad && ad->kind == Kind::Banner && ad->IsShowing()) out.push_back(ad);
  return out;
}

int StorePagesOpened() { return S().storePages; }

void ResetForNewRun() {
  Stock& s = S();
  s.games.clear();
  s.testFill = nullptr;
  s.scripts.clear();
  s.nextGame = 0;
  s.storePages = 0;
  std::erase_if(s.all, [](const std::weak_ptr<Ad>& w) { return w.expired(); });
}

// ---- Ad

bool Ad::IsLoaded() const {
  if (state_ == State::Loading) {
    // An ad the house can fill now counts as loaded once its fill time has passed, even
    // before its loaded event arrives.
    return script_.load != LoadScript::Fail && loadFrames_ >= script_.fillFrames && HasFill(kind);
  }
  if (state_ != State::Loaded && state_ != State::Hidden) return false;
  return !IsExpired() && HasFill(kind);
}

// The age counts ticks after the one that loaded the ad, hidden ones included: with expireFrames
// 3, the third such tick makes it expired.
bool Ad::IsExpired() const {
  return (state_ == State::Loaded || state_ == State::Hidden) && script_.expireFrames > 0 &&
         loadedFrames_ >= script_.expireFrames;
}

bool Ad::CanClose() const {
  if (state_ != State::Showing) return false;
  return kind == Kind::Rewarded || secondsShown_ >= kInterstitialSkipSeconds;
}

// Works from any state but Showing and Destroyed, so a failed, closed or expired ad can be loaded
// again. The script is copied here, so a later SetScript takes effect at the next load.
void Ad::Load() {
  if (state_ == State::Destroyed || state_ == State::Showing) return;
  state_ = State::Loading;
  valid_ = true;
  loadFrames_ = 0;
  loadedFrames_ = 0;
  script_ = ScriptOf(network);
}

bool Ad::Show() {
  if (kind == Kind::Banner) {
    // A hidden banner comes back without a new load, but with the next game of the rotation.
    if (state_ != State::Loaded && state_ != State::Hidden) return false;
    game_ = NextGame();
    state_ = State::Showing;
    Queue(Event::Displayed);
    return true;
  }
  if (!IsLoaded() || !valid_) return false;
  if (state_ == State::Loading) {
    // Its fill was ready: the loaded event comes first.
    state_ = State::Loaded;
    Queue(Event::Loaded);
  }
  game_ = NextGame();
  state_ = State::Showing;
  secondsShown_ = 0;
  secondsLeft_ = kind == Kind::Rewarded ? kVideoSeconds : kInterstitialSeconds;
  Queue(Event::Opened);
  switch (script_.show) {
    case ShowScript::Player:
      break;
    case ShowScript::Watched:
      // The next tick finds no time left and ends the ad, so a video still gives Opened, Rewarded,
      // Closed in that order.
      secondsLeft_ = 0;
      break;
    case ShowScript::ClosedEarly:
      // Close obeys CanClose, which would refuse an interstitial shown for 0 seconds, so the skip
      // wait is set as already served.
      secondsShown_ = kInterstitialSkipSeconds;
      Close();
      break;
    case ShowScript::Clicked:
      Click();
      secondsShown_ = kInterstitialSkipSeconds;
      Close();
      break;
  }
  return true;
}

void Ad::Hide() {
  if (state_ == State::Showing && kind == Kind::Banner) state_ = State::Hidden;
}

// Final: Load and Show refuse a destroyed ad, and clearing the queue keeps events not yet
// delivered from reaching the owner.
void Ad::Destroy() {
  state_ = State::Destroyed;
  pending_.clear();
}

void Ad::Close() {
  if (!CanClose()) return;
  state_ = State::Closed;
  Queue(Event::Closed);
}

void Ad::Click() {
  if (state_ != State::Showing) return;
  // The test ad has no store link, so a click on it counts no store page, yet LeftApp is still
  // queued.
  if (!game_.storeLink.empty() && engine::Device::OpenUrl(game_.storeLink)) ++S().storePages;
  Queue(Event::LeftApp);
}

// Skips CanClose, since the board is already gone. The owner gets ScreenDestroyed in place of
// Closed, and no reward.
void Ad::ScreenGone() {
  if (state_ != State::Showing || kind == Kind::Banner) return;
  state_ = State::Closed;
  Queue(Event::ScreenDestroyed);
}

void Ad::Tick(const Script& script, bool hasFill) {
  (void)script;
  switch (state_) {
    case State::Loading:
      ++loadFrames_;
      // With fillFrames 1 the first tick after Load passes this check.
      if (loadFrames_ < script_.fillFrames) break;
      if (script_.load == LoadScript::Fail) {
        state_ = State::Failed;
        Queue(Event::Failed);
      } else if (hasFill) {
        state_ = State::Loaded;
        valid_ = script_.load != LoadScript::Invalid;
        Queue(Event::Loaded);
      }
      // Without fill the request stays open until the house has an ad to show.
      break;
    case State::Loaded:
    case State::Hidden:
      ++loadedFrames_;
      break;
    case State::Showing:
      if (kind == Kind::Banner) break;
      // Unscaled time, so the countdown does not depend on the game's time scale.
      secondsShown_ += engine::Time::UnscaledDeltaTime();
      secondsLeft_ = std::max(0.0f, secondsLeft_ - engine::Time::UnscaledDeltaTime());
      if (secondsLeft_ <= 0.0f) {
        // A video rewards only when it has run out; then it closes by itself.
        if (kind == Kind::Rewarded) Queue(Event::Rewarded);
        state_ = State::Closed;
        Queue(Event::Closed);
      }
      break;
    default:
      break;
  }
}

// ---- Library

Library::Library(std::string network) : network_(std::move(network)) {}
Library::~Library() {
  // Adapters may still hold these ads; destroying them takes them off the screen and silences
  // them.
  for (auto& ad : ads_) ad->Destroy();
}

void Library::Initialize(std::string appId, std::function<void()> ready) {
  appId_ = std::move(appId);
  ready_ = std::move(ready);
  initFrames_ = 0;
}

// The caller must keep the returned pointer: an ad held by the library alone is dropped at its
// next Tick.
std::shared_ptr<Ad> Library::Create(Kind kind, const std::string& unitId) {
  auto ad = std::make_shared<Ad>();
  ad->kind = kind;
  ad->unitId = unitId;
  ad->network = network_;
  ads_.push_back(ad);
  S().all.push_back(ad);
  std::erase_if(S().all, [](const std::weak_ptr<Ad>& w) { return w.expired(); });
  return ad;
}

void Library::Tick() {
  if (initFrames_ >= 0 && !initialized_) {
    if (++initFrames_ >= 1) {
      // Set before the callback runs, so code called from it already sees IsInitialized as true.
      initialized_ = true;
      if (auto r = std::move(ready_)) {
        ready_ = nullptr;
        r();
      }
    }
  }
  // Ads dropped by the adapter are forgotten; the rest advance and deliver their events.
  std::erase_if(
      ads_, [](const std::shared_ptr<Ad>& ad) { return ad->state_ == Ad::State::Destroyed || ad.use_count() == 1; });
  // Event handlers may call Create, which appends to ads_ and could invalidate a loop over it. The
  // loop runs on a copy, and an ad created meanwhile first advances in the next Tick.
  const std::vector<std::shared_ptr<Ad>> ads = ads_;
  for (const auto& ad : ads) {
    const Script script = ad->script_;
    ad->Tick(script, HasFill(ad->kind));
    while (!ad->pending_.empty()) {
      const Event e = ad->pending_.front();
      // Removed before the handler runs, because the handler may clear the queue through Destroy.
      // Events it adds, such as Opened from a Show inside Loaded, are delivered by this same loop.
      ad->pending_.pop_front();
      if (ad->onEvent) ad->onEvent(e);
      if (ad->state_ == Ad::State::Destroyed) break;
    }
  }
}

}  // namespace game::HouseAds
