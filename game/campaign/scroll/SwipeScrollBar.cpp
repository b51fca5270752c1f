/*
 * Keeps a scroll bar's thumb and the scrolled content in step, in both directions. While the thumb
 * is held, the pointer moves it and the content is placed from it; otherwise the thumb is placed
 * from the content. isCheckClickScrollBar tells which side leads. The Update methods differ in how
 * the thumb is taken and in whether the content can also be dragged directly.
 * ScrollBarParts::Start has to measure the spans before Ready lets an Update go on.
 */
#include "game/campaign/scroll/SwipeScrollBar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/scroll/SwipeAxis.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

namespace game {

using engine::Input;
using engine::Vector3;

namespace {

float Distance2D(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A missing transform reads as the world origin.
Vector3 At(const engine::Handle<engine::Transform>& t) { return t ? t->Position() : Vector3{}; }

// The three products of a point against a triangle's edges all share one sign.
bool InTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  auto cross = [](const Vector3& u, const Vector3& v) { return u.x * v.y - u.y * v.x; };
  const float d1 = cross(p - c, b - c);
  const float d2 = cross(p - b, a - b);
  const float d3 = cross(p - a, c - a);
  const bool allNegative = d1 < 0 && d2 < 0 && d3 < 0;
  // Zero counts as non-negative, so a point on an edge's line passes only when the other products
  // are not negative either.
  const bool noneNegative = d1 >= 0 && d2 >= 0 && d3 >= 0;
  return allNegative || noneNegative;
}

}  // namespace

// The spans are measured once, while the marker positions are read anew on each use; markers moved
// apart later would no longer match them.
void ScrollBarParts::Start() {
  disPosUpDown = Distance2D(At(tra_DownMove), At(tra_UpMove));
  distanBGBar = Distance2D(At(tra_DownBGBar), At(tra_UpBGBar));
}

// The methods below use the content and the thumb without testing them, so each Update asks here
// first. A missing reference gives false without a log line.
bool ScrollBarParts::Ready() const {
  if (!selectMapObject || !tra_DownAnchor || !tra_UpAnchor || !tra_DownMove || !tra_UpMove || !tra_ScrollBar ||
      !tra_DownBGBar || !tra_UpBGBar)
    return false;
  if (disPosUpDown > 0.0f && distanBGBar > 0.0f) return true;
  // Markers on top of each other leave nothing to map between; the bar stays still.
  if (!loggedBadSpans_) {
    engine::Log::Warning("scroll bar " + gameObject->Name() + ": its bounds or its track have no length");
    loggedBadSpans_ = true;
  }
  return false;
}

Vector3 ScrollBarParts::Pointer() const { return SwipeAxis::PointerWorld(cameraA.Get()); }

float ScrollBarParts::AxisOf(const Vector3& p) const { return SwipeAxis::Of(p, stypeSwipe); }

// The thumb runs against the content: content at the upper move marker puts it at the lower end of
// the track. With move markers at -10 and 10, a track from -2 to 2 and all on one line, content at
// 5 is 5 from the top, which scales by 4/20 to 1 and puts the thumb at -1.
void ScrollBarParts::ThumbFollowsContent() {
  const Vector3 content = selectMapObject->transform->Position();
  const float c = AxisOf(content);
  const float low = AxisOf(At(tra_DownMove));
  const float high = AxisOf(At(tra_UpMove));
  Vector3 thumb = tra_ScrollBar->Position();
  if (low < c && c < high)
    SwipeAxis::Set(thumb, stypeSwipe,
                   AxisOf(At(tra_DownBGBar)) + Distance2D(content, At(tra_UpMove)) * distanBGBar / disPosUpDown);
  else if (c < low)
    SwipeAxis::Set(thumb, stypeSwipe, AxisOf(At(tra_UpBGBar)) - epsilon);
  else if (c > high)
    SwipeAxis::Set(thumb, stypeSwipe, AxisOf(At(tra_DownBGBar)) + epsilon);
  tra_ScrollBar->SetPosition(thumb);
}

// The inverse of ThumbFollowsContent: in the same example a thumb at -1 is 1 above the track's
// lower end, which scales by 20/4 to 5 and puts the content at 10 - 5 = 5.
void ScrollBarParts::ContentFollowsThumb() {
  float t = AxisOf(Pointer()) + disMouseToSBar;
  const float high = AxisOf(At(tra_UpBGBar));
  const float low = AxisOf(At(tra_DownBGBar));
  // A pointer beyond the track leaves the thumb epsilon short of that end.
  if (t > high)
    t = high - epsilon;
  else if (t < low)
    t = low + epsilon;
  Vector3 thumb = tra_ScrollBar->Position();
  SwipeAxis::Set(thumb, stypeSwipe, t);
  tra_ScrollBar->SetPosition(thumb);
  engine::Transform* content = selectMapObject->transform;
  Vector3 p = content->Position();
  SwipeAxis::Set(p, stypeSwipe,
                 AxisOf(At(tra_UpMove)) - Vector3::Distance(thumb, At(tra_DownBGBar)) * disPosUpDown / distanBGBar);
  content->SetPosition(p);
}

void ScrollBarParts::Grab() {
  isCheckClickScrollBar = true;
  // Keeping the offset stops the thumb from jumping to the pointer: thumb 1 and pointer 1.5 store
  // -0.5, so a pointer at 2 puts the thumb at 1.5.
  disMouseToSBar = AxisOf(tra_ScrollBar->Position()) - AxisOf(Pointer());
}

void ScrollBarParts::ContentDrag() {
  SwipeAxis::Bounds b;
  b.hardLow = AxisOf(At(tra_DownAnchor));
  b.hardHigh = AxisOf(At(tra_UpAnchor));
  b.softLow = At(tra_DownMove);
  b.softHigh = At(tra_UpMove);
  float& grab = stypeSwipe == StypeSwipe::Horizontal ? xFloat : yFloat;
  // The grab and touch count live in members because Step needs last frame's values.
  SwipeAxis::Step(*selectMapObject->transform, selectMapObject->GetComponent<engine::Rigidbody2D>(), stypeSwipe,
                  Pointer(), b, grab, touchIndex, force, engine::Time::DeltaTime() * speed);
}

void SwipeScrollBar::Start() {
  ScrollBarParts::Start();
  cameraA = engine::Camera::Main();
}

void SwipeScrollBar::Update() {
  if (!Ready()) return;
  if (Input::GetMouseButtonDown(0) && !isCheckClickScrollBar) {
    bool onThumb = false;
    if (const engine::Camera* cam = cameraA.Get()) {
      const engine::Vector2 s = Input::MousePosition();
      ray = cam->ScreenPointToRay({s.x, s.y, 0.0f});
      const engine::RaycastHit hit = engine::Physics::Raycast(ray);
      onThumb = hit && hit.collider->gameObject == tra_ScrollBar->gameObject;
    }
    if (onThumb) Grab();
    // Content moves against the thumb, so a fling after a thumb drag needs the opposite sign.
    // Taking the absolute value first keeps repeated presses from flipping it: 8 gives -8 on the
    // thumb however often it is pressed.
    force = onThumb ? -std::fabs(force) : std::fabs(force);
  }
  if (Input::GetMouseButtonUp(0)) {
    // The release frame goes on to ContentDrag, where Step sees the release and can fling.
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ContentFollowsThumb();
    // Running the content drag as well would move the content a second time in this frame.
    return;
  }
  ContentDrag();
  // Placed after the drag so that the thumb shows where the content is now.
  ThumbFollowsContent();
}

void SwipeScrollBarCheckMouse::Update() {
  if (!Ready()) return;
  // Tests for a held pointer, not a fresh press, so one that slides into the band also takes the
  // thumb.
  if (Input::GetMouseButton(0) && !isCheckClickScrollBar) {
    const Vector3 w = Pointer();
    // Ready does not cover the two side markers; without them the thumb cannot be taken.
    const bool inBand = tra_XLeft && tra_XRight && At(tra_DownBGBar).y < w.y && w.y < At(tra_UpBGBar).y &&
                        At(tra_XLeft).x < w.x && w.x < At(tra_XRight).x;
    if (inBand) Grab();
    force = inBand ? -std::fabs(force) : std::fabs(force);
  }
  if (Input::GetMouseButtonUp(0)) {
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ContentFollowsThumb();
    return;
  }
  // There is no ContentDrag here, so a pointer outside the band does not move the content.
  ThumbFollowsContent();
}

void SwipeScrollBarCheckPosMouse::Start() {
  ScrollBarParts::Start();
  // Update overwrites force on its way to the drag, so the set value is saved first.
  forceDefault = force;
}

bool SwipeScrollBarCheckPosMouse::Inside(Vector3 p) const {
  // The two triangles share the diagonal from corner 1 to corner 3 and together make up the
  // rectangle.
  return InTriangle(p, pCheckMouse1, pCheckMouse4, pCheckMouse3) ||
         InTriangle(p, pCheckMouse3, pCheckMouse2, pCheckMouse1);
}

void SwipeScrollBarCheckPosMouse::Update() {
  if (isNotMoveWhenTutorial && Tutorial_ChooseMap::IsTutorialChooseMap()) return;
  if (!Ready() || !tra_CheckMouse) return;
  pCheckMouse1 = tra_CheckMouse->Position();
  const engine::Transform* parent = tra_CheckMouse->Parent();
  const Vector3 centre = parent ? parent->Position() : pCheckMouse1;
  // Mirrors the marker through its parent: a centre at (0, 0) and a corner at (-3, 2) give (3,
  // -2). Without a parent the corners coincide, the products are all 0 and any pointer counts as
  // inside.
  pCheckMouse3 = centre * 2.0f - pCheckMouse1;
  pCheckMouse2 = {pCheckMouse1.x, pCheckMouse3.y, pCheckMouse1.z};
  pCheckMouse4 = {pCheckMouse3.x, pCheckMouse1.y, pCheckMouse1.z};
  const bool inside = Inside(Pointer());
  force = inside ? forceDefault : 0.0f;
  if (Input::GetMouseButton(0) && !isCheckClickScrollBar) {
    // A pointer held outside drags nothing, and the thumb is not updated in that frame either.
    if (!inside) return;
    if (const engine::Camera* cam = cameraA.Get()) {
      const engine::Vector2 s = Input::MousePosition();
      ray = cam->ScreenPointToRay({s.x, s.y, 0.0f});
      const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(ray);
      if (hit && hit.collider->gameObject == tra_ScrollBar->gameObject) Grab();
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    // Read before the flag is cleared: letting go of the thumb gives the body zero velocity in
    // ContentDrag, so the content stays where the thumb put it instead of being flung.
    if (isCheckClickScrollBar) force = 0.0f;
    isCheckClickScrollBar = false;
  } else if (isCheckClickScrollBar) {
    ContentFollowsThumb();
    return;
  }
  ContentDrag();
  ThumbFollowsContent();
}

}  // namespace game
