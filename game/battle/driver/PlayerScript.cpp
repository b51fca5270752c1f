/*
 * Turns the text of a player script into a list of steps, or into a fault that names the line.
 * Load reads a file whole and hands its text to Parse, which passes each line that is not blank to
 * ParseLine. ParseLine takes the words in order from one string stream, so the order of the reads
 * is the grammar. The first bad line ends the parse, and no partial script comes back.
 */
#include "game/battle/driver/PlayerScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace game::BattleDriver {

namespace {

// Longer than any battle; a time beyond it is a typing slip.
constexpr double kMaxSeconds = 24.0 * 3600.0;

// stod stops at the first character it cannot use, so the count used must cover the whole word:
// "1.5s" uses 3 of 4 and is refused. "inf" and "nan" get through stod and fail isfinite; a word
// that is no number makes it throw. out may already be changed when false comes back.
bool ReadNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    size_t used = 0;
    out = std::stod(word, &used);
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Goes through a double, so "3.0" and "1e3" pass as 3 and 1000 while "2.5" is refused. The limit
// of a million keeps the cast within int's range.
bool ReadInt(std::istringstream& in, int& out) {
  double d = 0;
  if (!ReadNumber(in, d) || d != std::floor(d) || std::fabs(d) > 1.0e6) return false;
  out = static_cast<int>(d);
  return true;
}

bool ReadWord(std::istringstream& in, const char* expected) {
  std::string word;
  return (in >> word) && word == expected;
}

// The step of one line, or the reason it is none.
std::optional<PlayerStep> ParseLine(const std::string& text, std::string& why) {
  std::istringstream in(text);
  PlayerStep step;
  if (!ReadWord(in, "at") || !ReadNumber(in, step.at) || step.at < 0 || step.at > kMaxSeconds) {
    why = "a step starts with \"at\" and a time of 0 or more seconds";
    return std::nullopt;
  }
  std::string verb;
  if (!(in >> verb)) {
    why = "no step after the time";
    return std::nullopt;
  }
  if (verb == "build") {
    // Tower and spot only have to be whole numbers here; whether the battle has them is for
    // Battle::Accept to check.
    step.kind = PlayerStep::Kind::build;
    if (!ReadInt(in, step.tower) || !ReadWord(in, "on") || !ReadInt(in, step.spot)) {
      why = "build needs a tower kind, \"on\" and a spot number";
      return std::nullopt;
    }
  } else if (verb == "wave") {
    // A bare "wave" leaves every at 0, the mark of a single tap, which is why a written interval
    // must be above 0.
    step.kind = PlayerStep::Kind::wave;
    std::string word;
    if (in >> word) {
      if (word != "every" || !ReadNumber(in, step.every) || step.every <= 0 || step.every > kMaxSeconds) {
        why = "wave may be followed by \"every\" and the seconds between taps";
        return std::nullopt;
      }
    }
  } else if (verb == "speed") {
    step.kind = PlayerStep::Kind::speed;
    if (!ReadInt(in, step.speed) || (step.speed != 1 && step.speed != 2)) {
      why = "speed is 1 or 2";
      return std::nullopt;
    }
  } else if (verb == "pause") {
    step.kind = PlayerStep::Kind::pause;
    if (!ReadNumber(in, step.seconds) || step.seconds < 0 || step.seconds > kMaxSeconds) {
      why = "pause needs the seconds of real time it lasts";
      return std::nullopt;
    }
  } else if (verb == "upgrade") {
    step.kind = PlayerStep::Kind::upgrade;
    if (!ReadInt(in, step.spot)) {
      why = "upgrade needs the spot number of a tower";
      return std::nullopt;
    }
  } else if (verb == "hero") {
    step.kind = PlayerStep::Kind::hero;
    // This read and those of the target word and on/off are not tested: at the end of the line the
    // string stays empty, matches no choice and ends in that branch's fault.
    std::string order;
    in >> order;
    if (order == "target") {
      step.heroOrder = PlayerStep::HeroOrder::target;
      in >> step.word;
      if (step.word != "nearest" && step.word != "weakest" && step.word != "farthest" && step.word != "strongest" &&
          step.word != "exit") {
        why = "hero target is nearest, weakest, farthest, strongest or exit";
        return std::nullopt;
      }
    } else if (order == "land" || order == "sea" || order == "fly") {
      step.heroOrder = PlayerStep::HeroOrder::terrain;
      step.word = order;
      std::string onOff;
      in >> onOff;
      if (onOff != "on" && onOff != "off") {
        why = "hero " + order + " is followed by on or off";
        return std::nullopt;
      }
      step.on = onOff == "on";
    } else if (order == "repair") {
      step.heroOrder = PlayerStep::HeroOrder::repair;
    } else {
      double x = 0, y = 0;
      if (order != "move" || !ReadNumber(in, x) || !ReadNumber(in, y) || std::fabs(x) > 1.0e4 ||
          std::fabs(y) > 1.0e4) {
        why = "hero needs \"move\" and a point x y, \"target\", a terrain or \"repair\"";
        return std::nullopt;
      }
      step.point = {static_cast<float>(x), static_cast<float>(y)};
      step.hasPoint = true;
    }
  } else if (verb == "skill") {
    step.kind = PlayerStep::Kind::skill;
    if (!ReadInt(in, step.skill) || (step.skill != 1 && step.skill != 2)) {
      why = "skill is 1 or 2";
      return std::nullopt;
    }
    std::string where;
    if (in >> where) {
      double x = 0, y = 0;
      if (where != "at" || !ReadNumber(in, x) || !ReadNumber(in, y) || std::fabs(x) > 1.0e4 || std::fabs(y) > 1.0e4) {
        why = "skill may be followed by \"at\" and a point x y";
        return std::nullopt;
      }
      step.point = {static_cast<float>(x), static_cast<float>(y)};
      step.hasPoint = true;
    }
  } else if (verb == "item") {
    step.kind = PlayerStep::Kind::item;
    std::string where;
    if (!ReadInt(in, step.item) || !(in >> where)) {
      why = "item needs an item id and \"at\" x y or \"on\" a spot";
      return std::nullopt;
    }
    // The two forms exclude each other by item id. "item 7 on 2" sets spot 2; "item 1 at 2 -1"
    // sets the point and leaves spot at -1.
    if (where == "on") {
      if ((step.item < 6 || step.item > 8) || !ReadInt(in, step.spot) || step.spot < 0) {
        why = "only items 6, 7 and 8 go \"on\" a spot number";
        return std::nullopt;
      }
    } else {
      double x = 0, y = 0;
      if (where != "at" || !ReadNumber(in, x) || !ReadNumber(in, y) || (step.item >= 6 && step.item <= 8)) {
        why = "item needs an item id, \"at\" and a point x y (items 6, 7 and 8 go \"on\" a spot)";
        return std::nullopt;
      }
      step.point = {static_cast<float>(x), static_cast<float>(y)};
    }
  } else if (verb == "fire") {
    step.kind = PlayerStep::Kind::fire;
    if (!ReadInt(in, step.spot) || step.spot < 0) {
      why = "fire needs the spot number of item 7 or 8";
      return std::nullopt;
    }
  } else if (verb == "tap" || verb == "drag") {
    step.kind = verb == "tap" ? PlayerStep::Kind::tap : PlayerStep::Kind::drag;
    const bool drag = step.kind == PlayerStep::Kind::drag;
    // A point, then "ui" when it is on the interface; a drag's two points each say so.
    std::string word;
    // Reads x, y and an optional "ui", then demands the word in next, or the end of the line when
    // next is null. For "drag -6 -4 ui to 2 0" the first call stores (-6, -4), sets onInterface
    // and meets "to"; the second stores (2, 0), finds the line at its end and leaves toInterface
    // false.
    auto readPoint = [&](engine::Vector2& point, bool& onInterface, const char* next) {
      double x = 0, y = 0;
      if (!ReadNumber(in, x) || !ReadNumber(in, y) || std::fabs(x) > 1.0e4 || std::fabs(y) > 1.0e4) return false;
      point = {static_cast<float>(x), static_cast<float>(y)};
      word.clear();
      if (!(in >> word)) return next == nullptr;
      if (word == "ui") {
        onInterface = true;
        word.clear();
        if (!(in >> word)) return next == nullptr;
      }
      return next != nullptr && word == next;
    };
    if (!readPoint(step.point, step.onInterface, drag ? "to" : nullptr) ||
        (drag && !readPoint(step.pointTo, step.toInterface, nullptr))) {
      why = drag ? "drag needs a point x y [ui], \"to\" and a point x y [ui]" : "tap needs a point x y [ui]";
      return std::nullopt;
    }
    // A tap ends where it starts, so both ends of the gesture are filled in.
    if (!drag) {
      step.pointTo = step.point;
      step.toInterface = step.onInterface;
    }
  } else if (verb == "buy") {
    step.kind = PlayerStep::Kind::buy;
    if (!ReadInt(in, step.item) || step.item < 1 || step.item > 8) {
      why = "buy needs an item id of 1 to 8";
      return std::nullopt;
    }
  } else {
    why = "unknown step \"" + verb + "\"";
    return std::nullopt;
  }
  // Catches words left after a complete step, such as "fast" in "at 5 speed 2 fast".
  std::string rest;
  if (in >> rest) {
    why = "unexpected \"" + rest + "\" after the step";
    return std::nullopt;
  }
  return step;
}

}  // namespace

// Steps keep the order of the file and are not sorted by time. A text without steps gives an empty
// script, not a fault.
std::optional<PlayerScript> PlayerScript::Parse(const std::string& text, std::string* fault) {
  PlayerScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Cut before the blank test, so a line with only a comment counts as blank. Skipped lines
    // still raise number, which keeps the reported line equal to the one in the file.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    std::optional<PlayerStep> step = ParseLine(line, why);
    if (!step) {
      if (fault) *fault = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    step->line = number;
    script.steps.push_back(*step);
  }
  return script;
}

std::optional<PlayerScript> PlayerScript::Load(const std::string& filePath, std::string* fault) {
  std::ifstream file(filePath);
  if (!file) {
    if (fault) *fault = "cannot read the player script " + filePath;
    return std::nullopt;
  }
  // An empty file is no fault: str() is then empty and Parse returns a script without steps.
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), fault);
}

}  // namespace game::BattleDriver
