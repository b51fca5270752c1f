#pragma once

namespace game {

// The screen against the 16:9 layout the screens are authored for.
class RateScreen {
 public:
  // r = (heightDefault x w) / (widthDefault x h): 1 at 16:9, 0.75 at 4:3, 1.125 at 2:1.
  static float Rate(float widthDefault = 16.0f, float heightDefault = 9.0f);
  // w / h.
  static float Aspect();
  // w / h below the float 1.7777778.
  static bool IsSmaller169();
};

}  // namespace game
