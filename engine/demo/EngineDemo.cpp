/*
 * Builds a demo scene entirely in code and supplies the small behaviours that drive it. Register
 * ties a scene name to Build and an animation event name to Blinker::Flash, so it has to run
 * before the scene is used. Build creates the camera, the world objects and the interface, then
 * joins them by filling the behaviours' Handle fields and adding listeners. From then on the probe
 * polls the pointer, the blinker waits for its event, and the panel reacts to clicks, slider
 * changes and a looping routine.
 */
#include "engine/demo/EngineDemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr Color kBackground{0.12f, 0.14f, 0.2f, 1};
constexpr Color kFree{0.3f, 0.85f, 0.4f, 1};
constexpr Color kTouching{0.95f, 0.15f, 0.15f, 1};

// Gives one decimal, so 2 becomes "2.0", the form of the slider label's first text in Build.
// snprintf cuts a result too long for the buffer.
std::string Fixed1(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

// Pictures drawn in code: a white disc and a white square, one world unit across.
std::shared_ptr<const Sprite> DiscSprite() {
  constexpr int kSize = 64;
  auto tex = std::make_shared<Texture>(kSize, kSize);
  auto& px = tex->MutablePixels();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half pixel measures from the pixel's centre, which keeps the disc symmetric: columns 0
      // and 63 give about -0.492 and 0.492.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
      // A soft pixel at the rim keeps the edge smooth.
      const float edge = (0.5f - std::sqrt(dx * dx + dy * dy)) * kSize;
      const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
      // Colour stays white even where alpha is 0, so averaging neighbouring pixels can't darken
      // the rim.
      px[i] = px[i + 1] = px[i + 2] = 255;
      // Here edge is the distance inside the rim in pixels: 0 or less is clear, 0.5 gives alpha
      // 127, and 1 or more is opaque.
      px[i + 3] = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
    }
  }
  tex->Apply();
  return Sprite::Create(tex, 0, 0, kSize, kSize, {0.5f, 0.5f}, kSize);
}

std::shared_ptr<const Sprite> SquareSprite() {
  auto tex = std::make_shared<Texture>(8, 8);  // white and opaque
  // 8 pixels at 8 per unit give the same one-unit size as the disc's 64 at 64, so an object's
  // scale reads directly as its world size.
  return Sprite::Create(tex, 0, 0, 8, 8, {0.5f, 0.5f}, 8);
}

// A disc that follows the pointer (once it moves or presses) and asks the physics world whether it
// overlaps a collider: green when free, red when touching.
class PointerProbe : public Behaviour {
 public:
  // In world units. Update passes it to the query unscaled, so it has to be changed together with
  // the object's scale.
  float radius = 0.5f;
  Handle<Text> status;

  // Without this the first Update would compare against a default value and could take a resting
  // pointer for a moving one.
  void Awake() override { lastPointer_ = Input::MousePosition(); }

  void Update() override {
    const Vector2 pointer = Input::MousePosition();
    // Once set, following_ is not cleared, so the probe leaves its starting place at the first
    // move or press and tracks the pointer from then on.
    if (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y || Input::GetMouseButton(0)) following_ = true;
    lastPointer_ = pointer;
    Camera* cam = Camera::Main();
    if (following_ && cam) {
      const Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, 10.0f});
      // Only x and y of the converted point are kept; z is set to 0, the plane on which Build puts
      // the wall.
      transform->SetPosition({world.x, world.y, 0.0f});
    }
    const Vector3 at = transform->Position();
    // Asked after the move, so the colour matches where the probe stands in this frame. Build
    // gives the probe no collider, so it can't find itself.
    Collider2D* hit = Physics2D::OverlapCircle({at.x, at.y}, radius);
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetColor(hit ? kTouching : kFree);
    if (Text* t = status.Get()) {
      t->text = hit ? "Physics: touching <color=#FF6060>" + hit->Name() + "</color>"
                    : std::string("Physics: move the pointer onto the wall");
    }
  }

 private:
  Vector2 lastPointer_;
  bool following_ = false;
};

// Called by its animator's event: swaps its colour and counts the calls.
class Blinker : public Behaviour {
 public:
  Handle<Text> label;

  // The count goes up first, so the first call is odd and turns the yellow set by Build into blue;
  // even calls bring the yellow back.
  void Flash() {
    ++count_;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
      sr->SetColor(count_ % 2 ? Color{0.35f, 0.6f, 1.0f, 1} : Color{1.0f, 0.8f, 0.2f, 1});
    }
    if (Text* t = label.Get()) t->text = "Animator events: " + std::to_string(count_);
  }

 private:
  int count_ = 0;
};

// The panel's wiring: the button's clicks, the slider's value and a countdown routine.
class DemoPanel : public Behaviour {
 public:
  // Build fills these handles after adding the component. Each use tests Get(), so a part that is
  // gone is skipped and the rest keeps working.
  Handle<Text> clicksLabel;
  Handle<Text> sliderLabel;
  Handle<Text> routineLabel;
  Handle<Image> ring;
  Handle<Image> sliderFill;
  Handle<UIRect> sliderKnob;
  Handle<Slider> slider;
  Handle<GameObject> wall;
  Handle<GameObject> bouncer;

  void Start() override {
    // Build sets the slider's value before it adds the listener, so this call is what first brings
    // the wall, label, fill and knob in line with it.
    if (Slider* s = slider.Get()) OnSliderChanged(s->Value());
    StartRoutine("Countdown", Countdown());
  }

  // At 12.25 s of game time the remainder is 0.25 and the ring is 0.75 full. The remainder is
  // taken in double because a float clock grows coarser as time adds up. The ring reads the clock
  // itself and needs nothing from the routine.
  void Update() override {
    // The ring empties over each second of the countdown.
    if (Image* r = ring.Get()) r->SetFillAmount(1.0f - static_cast<float>(std::fmod(Time::GameTimeAsDouble(), 1.0)));
  }

  void OnClick() {
    ++clicks_;
    if (Text* t = clicksLabel.Get()) t->text = "Clicks: " + std::to_string(clicks_);
    if (GameObject* b = bouncer.Get()) {
      // A click can land while the last bounce is still running. Cancelling it and going back to
      // 1.2, the scale Build gives this object, keeps two tweens from fighting over the scale and
      // stops repeated clicks from starting at a half-grown size.
      Tween::Cancel(b);
      b->transform->SetLocalScale({1.2f, 1.2f, 1.0f});
      Tween::Scale(b, {2.0f, 2.0f, 1.0f}, 0.2f).SetEase(Ease::OutBack).SetLoop(TweenLoop::PingPong, 2);
    }
  }

  // The slider sets the wall's width; its collider follows the object's scale.
  void OnSliderChanged(float width) {
    if (GameObject* w = wall.Get()) {
      // Only x is replaced, so the wall keeps the height and depth it was built with.
      const Vector3 s = w->transform->LocalScale();
      w->transform->SetLocalScale({width, s.y, s.z});
    }
    if (Text* t = sliderLabel.Get()) t->text = "Wall width: " + Fixed1(width);
    Slider* s = slider.Get();
    // The fill and knob need a share of the range, not the width itself: 2 in a range of 1 to 4 is
    // about 0.33. With no slider both go to 0.
    const float n = s ? s->NormalizedValue() : 0.0f;
    if (Image* f = sliderFill.Get()) f->SetFillAmount(n);
    if (UIRect* k = sliderKnob.Get()) k->anchor = {n, 0.5f};
  }

 private:
  // Shows 3, 2 and 1 for at least a second of game time each, then starts again at 3, so it stands
  // still at time scale 0. It never returns by itself.
  Routine Countdown() {
    // Ends with the object (routines stop when it is switched off or destroyed).
    for (;;) {
      for (int i = 3; i >= 1; --i) {
        // The handle is asked again on each pass because the label may be destroyed during the
        // wait; a Text pointer must not be kept across co_await.
        if (Text* t = routineLabel.Get()) t->text = "Routine: " + std::to_string(i);
        co_await WaitForSeconds(1.0f);
      }
    }
  }

  int clicks_ = 0;
};

// The object has no parent, so the position is local and world at once. The renderer has no
// picture yet; the caller sets one.
GameObject* WorldSprite(const std::string& name, Vector3 position, Vector3 scale) {
  GameObject* obj = GameObject::Create(name);
  obj->transform->SetPosition(position);
  obj->transform->SetLocalScale(scale);
  obj->AddComponent<SpriteRenderer>();
  return obj;
}

// A UI object under a parent with its rectangle.
GameObject* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                     Vector2 pivot) {
  GameObject* obj = GameObject::Create(name);
  // Passing false leaves the local values alone instead of reworking them to hold the old world
  // place; the rectangle set next decides where the object goes.
  obj->transform->SetParent(parent, false);
  obj->AddComponent<UIRect>()->Set(anchor, position, size, pivot);
  return obj;
}

// The language number goes straight to SetFont; Build passes 0, 1 and 2 for its English,
// Vietnamese and Russian samples.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot,
            const std::string& text, int fontSize, TextAnchor alignment, int language = 0) {
  Text* t = UiObject(name, parent, anchor, position, size, pivot)->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->SetFont(language);
  return t;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               Vector2 pivot, Color color) {
  Image* img = UiObject(name, parent, anchor, position, size, pivot)->AddComponent<Image>();
  img->color = color;
  return img;
}

}  // namespace

void EngineDemo::Register() {
  // The name must match the one Build passes to AddEvent, since that string is the only link
  // between the animation and the method.
  AnimationEvents::Register<Blinker>("Flash", &Blinker::Flash);
  Engine::RegisterScene(kSceneName, &EngineDemo::Build);
}

void EngineDemo::Build() {
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform->SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->SetBackgroundColor(kBackground);

  // World: the wall (a picture that does not exist yet, so a labelled shape) with a box
  // collider, the probe, a tweened mover and the animator's blinker.
  GameObject* wall = WorldSprite("Wall", {2.5f, 0.3f, 0}, {2.0f, 2.5f, 1});
  wall->GetComponent<SpriteRenderer>()->SetSprite("Demo/Wall");
  wall->GetComponent<SpriteRenderer>()->SetColor({0.75f, 0.8f, 0.95f, 1});
  wall->AddComponent<BoxCollider2D>();

  GameObject* probe = WorldSprite("Probe", {-2.5f, 0.3f, 0}, {1.2f, 1.2f, 1});
  probe->GetComponent<SpriteRenderer>()->SetSprite(DiscSprite());
  probe->GetComponent<SpriteRenderer>()->SetSortingOrder(2);
  auto* probeLogic = probe->AddComponent<PointerProbe>();
  // Half of the 1.2 scale: the disc is one unit across, so the query circle covers just what is
  // drawn.
  probeLogic->radius = 0.6f;

  GameObject* mover = WorldSprite("Mover", {-6.5f, -2.6f, 0}, {0.7f, 0.7f, 1});
  mover->GetComponent<SpriteRenderer>()->SetSprite(DiscSprite());
  mover->GetComponent<SpriteRenderer>()->SetColor({1.0f, 0.85f, 0.3f, 1});
  // Runs 5.5 units to the right at constant height in 1.5 s, then back, without end.
  Tween::Move(mover, {-1.0f, -2.6f, 0}, 1.5f).SetEase(Ease::InOutQuad).SetLoop(TweenLoop::PingPong, TweenRef::kForever);

  GameObject* blinker = WorldSprite("Blinker", {-6.5f, 0.3f, 0}, {1.2f, 1.2f, 1});
  blinker->GetComponent<SpriteRenderer>()->SetSprite(SquareSprite());
  blinker->GetComponent<SpriteRenderer>()->SetColor({1.0f, 0.8f, 0.2f, 1});
  auto* blink = blinker->AddComponent<Blinker>();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Pulse", 0.6f, true);
  controller->AddEvent("Pulse", 0.3f, "Flash");
  blinker->AddComponent<Animator>()->SetController(controller);

  // The interface.
  GameObject* canvasObj = GameObject::Create("Canvas");
  canvasObj->AddComponent<Canvas>();
  Transform* ui = canvasObj->transform;
  // Most elements use one of these points as both anchor and pivot, so the offset runs from a
  // corner of the parent to the same corner of the element: {60, -200} at topLeft means 60 to the
  // right and 200 down.
  const Vector2 top{0.5f, 1.0f}, topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f};
  const Vector2 bottomLeft{0.0f, 0.0f}, bottomRight{1.0f, 0.0f}, centre{0.5f, 0.5f};

  Text* title = Label("Title", ui, top, {0, -30}, {1400, 80}, top, "Engine demo", 60, TextAnchor::MiddleCenter);
  title->bold = true;
  Text* status = Label("Status", ui, top, {0, -115}, {1400, 60}, top, "", 40, TextAnchor::MiddleCenter);
  probeLogic->status = status;

  Label("English", ui, topLeft, {60, -200}, {560, 70}, topLeft, "Hello", 56, TextAnchor::MiddleLeft, 0);
  Label("Vietnamese", ui, topLeft, {60, -280}, {560, 70}, topLeft, "Tiếng Việt", 56, TextAnchor::MiddleLeft, 1);
  Label("Russian", ui, topLeft, {60, -360}, {560, 70}, topLeft, "Русский", 56, TextAnchor::MiddleLeft, 2);
  blink->label = Label("AnimatorLabel", ui, topLeft, {60, -650}, {560, 60}, topLeft, "Animator events: 0", 36,
                       TextAnchor::MiddleLeft);

  // The panel sits on the canvas object, so its countdown stops when the canvas is switched off or
  // destroyed.
  auto* panel = canvasObj->AddComponent<DemoPanel>();
  panel->wall = wall;
  panel->bouncer = blinker;

  // The button: an image that the button draws through, with a label inside.
  Image* buttonImage = Picture("Button", ui, bottomLeft, {60, 60}, {380, 120}, bottomLeft, {0.2f, 0.45f, 0.9f, 1});
  auto* button = buttonImage->gameObject->AddComponent<Button>();
  Label("ButtonLabel", buttonImage->transform, centre, {0, 0}, {380, 120}, centre, "Press me", 48,
        TextAnchor::MiddleCenter);
  button->onClick.Add(panel, &DemoPanel::OnClick);
  panel->clicksLabel =
      Label("Clicks", ui, bottomLeft, {470, 60}, {400, 120}, bottomLeft, "Clicks: 0", 44, TextAnchor::MiddleLeft);

  // The slider: a track, a fill cut by the value and a knob at the value.
  Image* track = Picture("Slider", ui, bottomRight, {-60, 80}, {620, 44}, bottomRight, {0.3f, 0.32f, 0.38f, 1});
  Image* fill = Picture("SliderFill", track->transform, centre, {0, 0}, {620, 44}, centre, {0.3f, 0.85f, 0.4f, 1});
  // The Slider sits on the track, so the fill and the knob lying over it must not take the pointer
  // from it.
  fill->raycastTarget = false;
  Image* knob = Picture("SliderKnob", track->transform, centre, {0, 0}, {36, 80}, centre, Color::White());
  knob->raycastTarget = false;
  auto* slider = track->gameObject->AddComponent<Slider>();
  // The range comes first so that 2, the wall's built width, lies inside it when set. The listener
  // comes after both, while the panel's slider fields are still being filled; DemoPanel::Start
  // makes up for the missed call.
  slider->SetRange(1.0f, 4.0f);
  slider->SetValue(2.0f);
  slider->onValueChanged.Add(panel, &DemoPanel::OnSliderChanged);
  panel->slider = slider;
  panel->sliderFill = fill;
  // The knob is a child of the track, so moving its anchor from 0 to 1 carries it along the full
  // 620 width; a share of 0.33 puts it about 207 from the left end.
  panel->sliderKnob = knob->GetComponent<UIRect>();
  panel->sliderLabel = Label("SliderLabel", ui, bottomRight, {-60, 140}, {620, 60}, bottomRight, "Wall width: 2.0", 40,
                             TextAnchor::MiddleRight);

  // The routine's countdown with a radial ring.
  Picture("RingBack", ui, topRight, {-80, -200}, {200, 200}, topRight, {0.22f, 0.25f, 0.32f, 1});
  // Has the same rectangle as RingBack and is created after it, so the back shows through where
  // the ring has emptied.
  Image* ring = Picture("Ring", ui, topRight, {-80, -200}, {200, 200}, topRight, {1.0f, 0.6f, 0.2f, 1});
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = FillOrigin::Top;
  panel->ring = ring;
  panel->routineLabel =
      Label("RoutineLabel", ui, topRight, {-80, -410}, {300, 60}, topRight, "Routine: 3", 40, TextAnchor::MiddleRight);
}

}  // namespace engine
