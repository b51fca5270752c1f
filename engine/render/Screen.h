#pragma once

namespace engine {

// The size of the window (or of the off-screen picture) in pixels. The host sets it; a
// headless run keeps the 1280 x 720 default.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  // The layout reference: screens are laid out for 16:9 landscape, and the game compares
  // the aspect with this exact float.
  static constexpr float kLayoutAspect = 1.7777778f;
  // The 16:9 reference resolution layouts are authored for.
  static constexpr int kReferenceWidth = 1280;
  static constexpr int kReferenceHeight = 720;

  static int Width();
  static int Height();
  // Width / height as a float.
  static float Aspect();
  // Sizes below 1 pixel are raised to 1, so conversions never divide by zero.
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }
};

}  // namespace engine
