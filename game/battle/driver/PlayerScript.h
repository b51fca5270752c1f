#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace game::BattleDriver {

// One thing the player does at a moment of the battle.
struct PlayerStep {
  enum class Kind {
    // Build tower kind `tower` on spot `spot`; waits until its price can be paid.
    build,
    // Tap the entry arrows once one is shown: the wave comes (early). With `every`, tap
    // again each time arrows show, no sooner than `every` seconds after the last tap.
    wave,
    // Choose the battle speed `speed` (1 or 2) with the speed button.
    speed,
    // Pause with the pause button and resume after `seconds` of real time.
    pause,
    // Drop item `item` at `point` (a free item waits for its charge), or with `spot` set,
    // put item 6, 7 or 8 on that spot.
    item,
    // One in-battle level more for the tower the script built on spot `spot`; waits until
    // it is built, no upgrade of it runs and the price can be paid.
    upgrade,
    // Tap the wheel or air strike standing on spot `spot` once it is ready.
    fire,
    // Buy one unit of item `item` on the in-battle purchase board.
    buy,
    // Drag the hero's move button to `point`; waits until the hero is in the battle, has
    // flown in and is not dead. With `heroOrder` set, a press on the hero's board instead.
    hero,
    // A finger's tap at `point`, or a drag from `point` to `pointTo`, sent as pointer input
    // so every part that reads the pointer sees it; each point on the battle map, or on the
    // interface with `onInterface` / `toInterface`.
    tap,
    drag,
    // Use hero skill `skill` (1 or 2) by its button: a tap button is tapped, a drag button
    // is dragged to `point`; waits until the button can be used. A drop skill then taps
    // `point` once.
    skill,
  };
  // The selected-hero board's buttons.
  enum class HeroOrder { move, target, terrain, repair };
  Kind kind = Kind::wave;
  // Seconds of game time since the battle scene started.
  double at = 0.0;
  int tower = 0;
  int spot = -1;
  int speed = 1;
  double seconds = 0.0;
  // 0: a single tap.
  double every = 0.0;
  int item = 0;
  engine::Vector2 point;
  engine::Vector2 pointTo;
  bool onInterface = false;
  bool toInterface = false;
  bool hasPoint = false;
  int skill = 0;
  HeroOrder heroOrder = HeroOrder::move;
  // target: "nearest", "weakest", "farthest", "strongest" or "exit"; terrain: "land",
  // "sea" or "fly", switched `on`.
  std::string word;
  bool on = true;
  // The line of the script it came from, from 1.
  int line = 0;
};

// A player's moves in a small text file, one step a line, in any order of time:
//   at 0 build 1 on 3       tower kind 1 on spot 3 (the spot's number on the map)
//   at 12.5 wave            call the next wave early
//   at 14 wave every 6      from then on, call each wave once its arrows show (6 s apart)
//   at 20 speed 2           double speed (speed 1: back to normal)
//   at 30 pause 1.5         pause, resume 1.5 s of real time later
//   at 40 item 1 at 2 -1    drop item 1 at (2, -1); item 111 and 112 wait for their button
//   at 45 item 7 on 2       put item 6, 7 or 8 on spot 2
//   at 60 fire 2            tap the wheel or air strike on spot 2 once it is ready
//   at 70 buy 3             buy one item 3 on the purchase board (a confirmed tap)
//   at 50 upgrade 3         one level more for the tower on spot 3
//   at 60 hero move 2 -1    the hero flies to (2, -1)
//   at 61 tap 3 1           a tap at (3, 1) on the battle map ("ui" after a point: on the
//                           interface)
//   at 62 drag -6 -4 ui to 2 0   a drag from (-6, -4) on the interface to (2, 0) on the map
//   at 61 hero target strongest   the hero's board: target mode (nearest, weakest,
//                           farthest, strongest, exit)
//   at 62 hero sea off      the hero's board: terrain land, sea or fly, on or off
//   at 63 hero repair       the hero's board: the paid repair
//   at 70 skill 1           use hero skill 1 (a drag skill needs "at" x y)
//   at 75 skill 2 at 3 -1   use hero skill 2 at (3, -1)
// "#" starts a comment; blank lines are skipped.
struct PlayerScript {
  std::vector<PlayerStep> steps;

  // None, with "line N: why" in *fault, for a line that is not a step.
  static std::optional<PlayerScript> Parse(const std::string& text, std::string* fault);
  // The script in a file; none when it cannot be read or parsed.
  static std::optional<PlayerScript> Load(const std::string& filePath, std::string* fault);
};

}  // namespace game::BattleDriver
