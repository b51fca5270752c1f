/*
 * Translates the visible UI into draw commands. Graphics is given Record as its overlay recorder;
 * Record walks the elements bottom first and hands each image, raw image or text to its own
 * function. Those start from Begin, which fills the fields common to all kinds, and then add their
 * own.
 */
#include "engine/ui/UIDrawing.h"

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// How much darker an image on a held button draws.
constexpr float kPressedShade = 0.75f;

// Appends a command and fills its owner, order and rectangle. The corners run counter-clockwise
// from the lower left. The sprite is left for the caller to set or clear.
DrawCommand& Begin(DrawKind kind, const UIElement& e, const UIBounds& r, DrawList& out) {
  DrawCommand& c = out.Append();
  c.kind = kind;
  c.camera = -1;
  c.object = Handle<GameObject>(e.gameObject);
  c.objectId = e.gameObject->InstanceId();
  if (const Canvas* canvas = e.FindCanvas()) c.sortingOrder = canvas->sortingOrder;
  c.corners[0] = {r.x, r.y};
  c.corners[1] = {r.x + r.width, r.y};
  c.corners[2] = {r.x + r.width, r.y + r.height};
  c.corners[3] = {r.x, r.y + r.height};
  c.size = {r.width, r.height};
  c.position = {r.x, r.y, 0.0f};
  c.material.reset();
  return c;
}

void SetSprite(DrawCommand& c, const std::string& path) {
  if (path.empty()) {
    c.sprite.reset();
    return;
  }
  auto sprite = Sprite::Load(path);
  if (c.sprite != sprite) c.sprite = std::move(sprite);
}

void RecordImage(const Image& img, const UIBounds& r, DrawList& out) {
  DrawCommand& c = Begin(DrawKind::UiImage, img, r, out);
  SetSprite(c, img.sprite);
  c.color = img.color;
  const Button* button = img.gameObject->GetComponent<Button>();
  // The shade needs the Button on the image's own object; an image on a child of the button keeps
  // its colour. Alpha is left as it is.
  if (button && button->IsPressed() && button->IsActiveAndEnabled()) {
    c.color = {c.color.r * kPressedShade, c.color.g * kPressedShade, c.color.b * kPressedShade, c.color.a};
  }
  c.fill.amount = img.FillAmount();
  // The bar and ring fields are both filled whatever the method: a horizontal bar starting at Left
  // still carries a start of 180 degrees.
  c.fill.radial = img.fillMethod == FillMethod::Radial360;
  c.fill.fromRight = img.fillOrigin == FillOrigin::Right;
  c.fill.startDegrees = img.RadialStartDegrees();
  c.fill.clockwise = img.fillClockwise;
}

void RecordRawImage(const RawImage& img, const UIBounds& r, DrawList& out) {
  DrawCommand& c = Begin(DrawKind::UiImage, img, r, out);
  SetSprite(c, img.texture);
  c.color = img.color;
}

void RecordText(const Text& t, const UIBounds& r, DrawList& out) {
  // Returns before Begin, so an empty label adds no command.
  if (t.text.empty()) return;
  const Canvas* canvas = t.FindCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  DrawCommand& c = Begin(DrawKind::UiText, t, r, out);
  c.sprite.reset();
  c.text = t.text;
  c.fontPath = t.FontPath();
  c.fontSize = t.fontSize;
  c.lineHeight = static_cast<float>(t.fontSize) * scale;
  c.bold = t.bold;
  c.richText = t.richText;
  c.color = t.color;
  c.anchor = t.alignment;
  // The anchor point of the block: left, centre or right; top, middle or bottom.
  const int a = static_cast<int>(t.alignment);
  // The alignment's number is read as a 3 x 3 grid: 5 gives column 2 and row 1, so fx = 1 and fy =
  // 0.5, the middle of the right edge.
  const float fx = static_cast<float>(a % 3) * 0.5f;
  const float fy = static_cast<float>(a / 3) * 0.5f;
  // Rows count from the top while screen y grows upwards, hence 1 - fy.
  c.position = {r.x + fx * r.width, r.y + (1.0f - fy) * r.height, 0.0f};
}

}  // namespace

void UIDrawing::Record(DrawList& out) {
  for (UIElement* e : EventSystem::ElementsInDrawOrder()) {
    const UIBounds r = e->ScreenRect();
    // Written as a negated test so that a size that is not a number is skipped as well.
    if (!(r.width > 0.0f && r.height > 0.0f)) continue;
    if (const auto* img = dynamic_cast<const Image*>(e)) {
      RecordImage(*img, r, out);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(e)) {
      RecordRawImage(*raw, r, out);
    } else if (const auto* text = dynamic_cast<const Text*>(e)) {
      // An element of none of these three types adds nothing here, though it still takes part in
      // hit tests.
      RecordText(*text, r, out);
    }
  }
}

// Runs for every canvas that wakes; repeating it sets the same recorder again.
void UIDrawing::EnsureInstalled() {
  Graphics::SetOverlayRecorder(&UIDrawing::Record);
  Graphics::EnsureInstalled();
}

}  // namespace engine
