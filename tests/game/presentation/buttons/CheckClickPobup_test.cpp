#include "game/presentation/buttons/CheckClickPobup.h"

#include "KitWorld.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace game;

namespace {

class Counter : public Behaviour {
 public:
  void Act() { ++acts; }
  int acts = 0;
};

class CheckClickPobupTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    CheckClickPobup::ClearHomeCanClick();
    counter = GameObject::Create("Counter")->AddComponent<Counter>();
    dispatcher = GameObject::Create("Dispatcher")->AddComponent<CheckClickPobup>();
    dispatcher->arrCameraCheck.push_back(MakeCamera({0, 0, -10}));
  }
  // The pointer over the screen centre, for calls that do not come from a press.
  void PointAtCentre() {
    in.PointerMove(kCentre);
    Frame(0.02);
  }
  void TearDown() override {
    CheckClickPobup::ClearHomeCanClick();
    KitWorld::TearDown();
  }
  static Camera* MakeCamera(Vector3 pos) {
    GameObject* go = GameObject::Create("Cam");
    go->transform->SetPosition(pos);
    return go->AddComponent<Camera>();
  }
  Event_Button* MakeButton(Vector3 pos, TypeClick kind, bool box3D = false) {
    GameObject* go = GameObject::Create("Button");
    go->transform->SetPosition(pos);
    if (box3D) {
      go->AddComponent<BoxCollider>();
    } else {
      go->AddComponent<BoxCollider2D>();
    }
    auto* b = go->AddComponent<Event_Button>();
    b->typeClick = kind;
    b->isOnSound = false;
    b->myEvent.Add(counter, &Counter::Act);
    return b;
  }
  // Press at the screen centre, hold for heldFrames more frames of dt, release dx pixels away.
  void Tap(int heldFrames, float dx = 0.0f, double dt = 0.25) {
    in.PointerDown(kCentre);
    Frame(dt);
    for (int i = 0; i < heldFrames; ++i) Frame(dt);
    in.PointerUp({kCentre.x + dx, kCentre.y});
    Frame(dt);
  }

  static constexpr Vector2 kCentre{640, 360};  // world (0, 0) at 72 pixels per unit
  InputScript in;
  Counter* counter = nullptr;
  CheckClickPobup* dispatcher = nullptr;
};

TEST_F(CheckClickPobupTest, HoldLongerThanTheShortTapTimeGivesClickUpOnly) {
  struct Case {
    TypeClick button;
    int heldFrames;  // of 0.25 s after the press frame
    float timeScale;
    int acts;  // on the release
  };
  const std::vector<Case> cases = {
      // Exactly 0.5 s held is still a short tap.
      {TypeClick::ClickUpNowSortDisplayEfx, 1, 1.0f, 1},
      {TypeClick::ClickUpNowSortDisplayEfx, 2, 1.0f, 0},
      {TypeClick::ClickUp, 1, 1.0f, 1},
      {TypeClick::ClickUp, 2, 1.0f, 1},
      // At time scale 0 the held time does not grow: every release is a short tap.
      {TypeClick::ClickUpNowSortDisplayEfx, 4, 0.0f, 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    Event_Button* b = MakeButton({0, 0, 0}, c.button);
    Time::SetTimeScale(c.timeScale);
    counter->acts = 0;
    Tap(c.heldFrames);
    EXPECT_EQ(counter->acts, c.acts);
    Time::SetTimeScale(1.0f);
    Engine::Destroy(b->gameObject);
    Frame(0.25);
  }
}

TEST_F(CheckClickPobupTest, PressIsSentAtOnceAndAReleaseHalfAUnitAwayIsADrag) {
  struct Case {
    TypeClick button;
    float dx;  // pixels, 72 to a world unit
    int actsAfterPress;
    int actsAfterRelease;
  };
  const std::vector<Case> cases = {
      {TypeClick::ClickDown, 40.0f, 1, 1},
      {TypeClick::ClickUp, 30.0f, 0, 1},
      {TypeClick::ClickUp, 40.0f, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    Event_Button* b = MakeButton({0, 0, 0}, c.button);
    b->GetComponent<BoxCollider2D>()->SetSize({4, 4});  // the release point is on it too
    counter->acts = 0;
    in.PointerDown(kCentre);
    Frame(0.02);
    EXPECT_EQ(counter->acts, c.actsAfterPress);
    in.PointerUp({kCentre.x + c.dx, kCentre.y});
    Frame(0.02);
    EXPECT_EQ(counter->acts, c.actsAfterRelease);
    Engine::Destroy(b->gameObject);
    Frame(0.02);
  }
}

TEST_F(CheckClickPobupTest, CamerasAreTriedInOrderAndTheFirstHitEndsTheSearch) {
  // The first camera looks at an empty place, the second at the button.
  dispatcher->arrCameraCheck.insert(dispatcher->arrCameraCheck.begin(), MakeCamera({100, 0, -10}));
  MakeButton({0, 0, 0}, TypeClick::ClickDown);
  PointAtCentre();
  dispatcher->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->acts, 1);
  // An object without a button under the first camera swallows the click.
  GameObject* wall = GameObject::Create("Wall");
  wall->transform->SetPosition({100, 0, 0});
  wall->AddComponent<BoxCollider2D>();
  dispatcher->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->acts, 1);
}

TEST_F(CheckClickPobupTest, A2DHitWinsOverA3DHit) {
  Event_Button* flat = MakeButton({0, 0, 5}, TypeClick::ClickDown);
  Event_Button* box = MakeButton({0, 0, 0}, TypeClick::ClickDown, true);
  Counter* boxCounter = GameObject::Create("C2")->AddComponent<Counter>();
  box->myEvent.Clear();
  box->myEvent.Add(boxCounter, &Counter::Act);
  PointAtCentre();
  dispatcher->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->acts, 1);
  EXPECT_EQ(boxCounter->acts, 0);
  Engine::Destroy(flat->gameObject);
  Frame();
  dispatcher->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(boxCounter->acts, 1);
}

TEST_F(CheckClickPobupTest, AnOpenHomeOverlayIgnoresPressesUntilTheHubIsGone) {
  MakeButton({0, 0, 0}, TypeClick::ClickDown);
  GameObject* hub = GameObject::Create("Hub");
  CheckClickPobup::SetHomeCanClick(hub, [] { return false; });
  Tap(0, 0.0f, 0.02);
  EXPECT_EQ(counter->acts, 0);
  Engine::Destroy(hub);
  Frame();
  Tap(0, 0.0f, 0.02);
  EXPECT_EQ(counter->acts, 1);
}

}  // namespace
