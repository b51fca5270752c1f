#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// Where the map screen puts its buttons, read from the campaign's layout file. Positions
// are on the scrolling content, whose origin rests at the view's centre.
struct MapLayout {
  struct Button {
    int map = 0;
    engine::Vector2 at;
  };
  struct SideMap {
    int map = 0;
    std::string name;
    engine::Vector2 at;
  };
  std::vector<Button> buttons;
  std::vector<SideMap> sideMaps;
  // Content x at the hard and soft bounds, and the view point a focused map glides to.
  float anchorLeft = -20.0f, anchorRight = 3.0f;
  float moveLeft = -18.0f, moveRight = 0.0f;
  engine::Vector2 restPoint{0.0f, 0.0f};
  // The width of the drawn world on the content.
  float worldWidth = 40.0f;

  static constexpr const char* kPath = "campaign/MapLayout";
  // The shipped layout, keeping only buttons whose map has a template and numbering them
  // without gaps; each entry or template left out gets one log line.
  static MapLayout Load();
  // The same from a JSON text; none (one log line) when it is not a layout.
  static std::optional<MapLayout> Parse(const std::string& text, const std::string& source);
  // Drops entries without a template (and every entry after a gap, since a button's map
  // number is its place), and logs templates without an entry.
  void KeepPlayable();
};

}  // namespace game
