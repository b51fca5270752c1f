#include "game/presentation/text/FixSizeTex.h"

#include <cmath>

#include "engine/codecs/Utf8.h"

namespace game {

float FixSizeTex::GetSizeTex(const engine::TextMesh& mesh) {
  const int n = static_cast<int>(engine::Utf8::CountCodePoints(mesh.Text()));
  return sizeFontSize1 * static_cast<float>(n * mesh.FontSize());
}

void FixSizeTex::FixSize(engine::TextMesh& mesh) {
  const float w = GetSizeTex(mesh);
  if (sizeTex == -1.0f) sizeTex = w;
  const size_t n = engine::Utf8::CountCodePoints(mesh.Text());
  // An empty text is never wider than the box, so the division below always has characters.
  if (w > sizeTex && n > 0) {
    const double s = std::nearbyint(static_cast<double>(sizeTex / (sizeFontSize1 * static_cast<float>(n))));
    mesh.SetFontSize(static_cast<int>(s));
  }
}

}  // namespace game
