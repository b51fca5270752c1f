#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputScript.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/battle/placing/CreatObjBase.h"

namespace game::BattleDriver {

// Which battle to play.
struct BattleSetup {
  BattleSetup() = default;
  BattleSetup(int map_, int difficulty_, uint32_t seed_, bool fromMapScreen_ = true)
      : map(map_), difficulty(difficulty_), seed(seed_), fromMapScreen(fromMapScreen_) {}

  int map = 2;
  // 1 normal, 2 hard, 3 very hard.
  int difficulty = 1;
  uint32_t seed = 1;
  // Reached as a player does: the map screen (whose visit ends the first-install form), the
  // map's box (or side map, or the tournament start), the loadout board and its play
  // button. False: straight into the battle, as the first start of an install.
  bool fromMapScreen = true;
  // The map's side (branch) form: its own template, a single heart, no stars stored.
  bool mapBranch = false;
  // Permanent tower levels to store before the battle, by kind (-1: not owned); the
  // other kinds keep what the store holds.
  std::map<int, int> towerLevels;
  // The weekly tournament's endless waves of the map instead of its campaign battle.
  bool tournament = false;
  // 1 to 3: entered by that quest's Go on the map screen's quest board, which picks the map
  // and the difficulty (they must be the setup's); 0: by the map's box.
  int quest = 0;
  // The items in the battle bar's item slots, as the pre-battle board stores them (at most
  // three); empty keeps what the store holds.
  std::vector<int> itemSlots;
  // The saved Zulon to hold before the battle; -1 keeps what the store holds.
  int zulon = -1;
  // The hero taken into battle: 1 to 6, -1 the stored hero in use, 0 none (the battle's
  // hero is taken off the map as it starts, for comparisons).
  int hero = -1;
  // A later play of map 1 at normal: the story's skip button (shown from the second play on)
  // is tapped as soon as it shows, which also ends the first-battle tutorial. False leaves
  // the story and the tutorial to the script, as on the first play.
  bool skipStory = true;
  // Stored hero level and upgrade levels (attack, skill 1, skill 2) to write for that
  // hero before the battle; -1 keeps what the store holds.
  std::array<int, 4> heroLevels{-1, -1, -1, -1};
};

// What the battle came to, and what it left in the stored progress.
struct BattleResult {
  bool won = false;
  // The defeat has started (hearts ran out).
  bool lost = false;
  // The end board is up: at once for a victory, 2 s of real time into a defeat.
  bool ended = false;
  int hearts = 0;
  int heartMax = 0;
  int money = 0;
  // The tournament score; 0 in a campaign battle.
  int score = 0;
  // Stars of the victory; 0 without one.
  int stars = 0;
  // Stars stored for the map at the difficulty, and the highest open map.
  int storedStars = 0;
  int mapMax = 0;
  // What the battle granted to the stored progress.
  int zulonGained = 0;
  int expGained = 0;
  // Stock gained per item id 1 to 8 (index 0 unused).
  std::array<int, 9> itemsGained{};
  // Waves announced of the map's waves.
  int wave = 0;
  int waveMax = 0;
  int64_t frames = 0;
  double gameSeconds = 0.0;
  double realSeconds = 0.0;
  // Lines of the steps done, and of the steps still waiting (a build never paid, a wave
  // call with no arrow shown).
  std::vector<int> linesDone;
  std::vector<int> linesWaiting;
};

// Plays one battle headless: loads a shipped map and difficulty with a seed into the
// battle scene, plays a player script through the battle's own buttons and creators
// (towers are paid for), steps frames on the engine's injected clock and reads the result.
// The caller owns the engine and the settings store.
class Battle {
 public:
  explicit Battle(engine::Engine& engine) : engine_(engine) {}

  // Registers the game's scenes when they are not, and loads the battle. False, with the
  // reason in *fault, when the map or difficulty cannot be played.
  bool Load(const BattleSetup& setup, std::string* fault);
  // Takes the player's script for this battle. A step naming a tower kind, spot or item
  // the battle lacks, a spot built on twice or an upgrade of a spot never built on refuses
  // the whole script with its line.
  bool Accept(const PlayerScript& script, std::string* fault);
  // One frame: the steps whose time has come, then the frame itself.
  void Step();
  // Steps until the end board is up or maxGameSeconds of game time have passed; true
  // when the battle ended.
  bool RunToEnd(double maxGameSeconds);

  // Seconds of game time since the battle started.
  double GameSeconds() const;
  int64_t Frames() const { return frames_; }
  // Whether the end board is up (as Result().ended, without reading the store).
  bool Ended() const;
  // The towers the script has built, in the order built.
  const std::vector<engine::Handle<engine::GameObject>>& Towers() const { return towers_; }
  // The ids of the items the script has put into play, in the order used.
  const std::vector<int>& ItemsUsed() const { return itemsUsed_; }
  // The item 6, 7 or 8 the script put on the spot; null when none stands there.
  engine::GameObject* ItemOnSpot(int spot) const {
    auto it = itemOnSpot_.find(spot);
    return it == itemOnSpot_.end() ? nullptr : it->second.Get();
  }
  BattleResult Result() const;

  // The template path of a battle item.
  static std::string ItemPath(int id);
  // The object name of the free bomb button in the battle bar.
  static constexpr const char* kNameBtnItemBoomFree = "BtnItemBoomFree";

 private:
  struct Pending {
    PlayerStep step;
    bool done = false;
    // A repeated wave call: game seconds of its next tap.
    double nextAt = 0.0;
    int taps = 0;
    // A waiting step is tried again on this frame.
    int64_t retryFrame = 0;
  };
  // A step that has to wait is tried again this many frames later, as a player looks
  // again now and then.
  static constexpr int64_t kRetryFrames = 5;
  // Frames allowed for the loadout board to open and for the play button's door to close.
  static constexpr int kBoardFrames = 100;
  static constexpr int kDoorFrames = 400;
  // About a second on the open board.
  static constexpr int kBoardSettleFrames = 50;
  // A drag's finger travels for about half a second.
  static constexpr int kDragFrames = 24;
  bool PlayFromMapScreen(std::string* fault);
  // Taps the story's skip button when it shows; frames of the battle pass meanwhile.
  void SkipStory();
  // Stores the setup's items in the bar's slots, as the board's play leaves them.
  void StoreItemSlots();
  // Tries a due step; true when it is done.
  bool Try(const PlayerStep& step);
  bool Build(const PlayerStep& step);
  bool CallWave();
  bool UseItem(const PlayerStep& step);
  bool Upgrade(const PlayerStep& step);
  bool Fire(const PlayerStep& step);
  bool Buy(const PlayerStep& step);
  bool TapIfReady(engine::GameObject& item);
  void FollowHints();
  bool MoveHero(const PlayerStep& step);
  // Sends a tap or a drag through the scripted pointer.
  bool Gesture(const PlayerStep& step);
  bool HeroBoard(const PlayerStep& step);
  bool UseSkill(const PlayerStep& step);
  CreatObjBase* CreatorOf(int tower);

  engine::Engine& engine_;
  engine::InputScript input_;
  BattleSetup setup_;
  bool loaded_ = false;
  std::vector<Pending> steps_;
  std::vector<engine::Handle<CreatObjBase>> creators_;
  std::vector<engine::Handle<engine::GameObject>> towers_;
  std::vector<int> itemsUsed_;
  std::map<int, engine::Handle<engine::GameObject>> towerOnSpot_;
  // Items 6, 7 and 8 by the spot they stand on.
  std::map<int, engine::Handle<engine::GameObject>> itemOnSpot_;
  // Build prices by kind, fixed for the battle.
  std::map<int, int> prices_;
  // The pause step holding the pause, and the real time it ends.
  bool pausedByScript_ = false;
  double resumeAtReal_ = 0.0;
  double startGame_ = 0.0;
  double startReal_ = 0.0;
  int64_t frames_ = 0;
  int zulonBefore_ = 0;
  int expBefore_ = 0;
  std::array<int, 9> itemsBefore_{};
};

}  // namespace game::BattleDriver
