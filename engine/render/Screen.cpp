/*
 * Stores the target size in two file-level integers that start at the defaults, and keeps both at
 * 1 or more.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int width = Screen::kDefaultWidth;
int height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Aspect() { return static_cast<float>(width) / static_cast<float>(height); }

void Screen::SetSize(int w, int h) {
  width = std::max(1, w);
  height = std::max(1, h);
}

}  // namespace engine
