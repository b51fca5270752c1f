/*
 * Tests the UI layer by building widgets on a canvas in a test world, scripting pointer and key
 * input, stepping frames and reading back rectangles, events and scroll state. UiTest owns the
 * canvas, the input script and a log; Element places widgets and NewRecorder makes event targets
 * that write to that log. Scripted input takes effect when Frames runs, so checks on it come after
 * a Frames call. Screen coordinates grow upwards from the bottom left.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// Records what its bound operations received.
class Recorder : public Behaviour {
 public:
  void Hit() { log->push_back(name); }
  void Value(float v) { values.push_back(v); }
  void Text(const std::string& t) { texts.push_back(t); }
  // Shared by the recorders of one test, so the order of hits across them can be checked. It must
  // be set before Hit runs.
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::vector<float> values;
  std::vector<std::string> texts;
};

class UiTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetSize(1920, 1080);
    canvasObj = GameObject::Create("Canvas");
    canvas = canvasObj->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The screen size is static state, so it is put back here, whatever size a test left behind.
    Screen::Reset();
    TestWorld::TearDown();
  }

  // Builds an element anchored at its parent's centre. With no parent given it hangs under the
  // canvas, so at 1920x1080 position {0, 0} is pixel 960,540. Later calls give later siblings,
  // which are drawn on top.
  template <class T>
  T* Element(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject* obj = GameObject::Create(name);
    obj->transform->SetParent(parent ? parent : canvasObj->transform, false);
    obj->AddComponent<UIRect>()->Set({0.5f, 0.5f}, position, size);
    return obj->AddComponent<T>();
  }

  Recorder* NewRecorder(const std::string& name) {
    auto* r = GameObject::Create(name)->AddComponent<Recorder>();
    r->log = &log;
    r->name = name;
    return r;
  }

  GameObject* canvasObj = nullptr;
  Canvas* canvas = nullptr;
  InputScript in;
  std::vector<std::string> log;
};

TEST_F(UiTest, LayoutScalesTheReferenceToTheScreen) {
  struct Case {
    int w, h;
    Vector2 anchor, pos, size;
    UIBounds want;
  };
  // At 1280x720 the scale is 720 / 1080 = 2/3, so a width of 200 becomes 133.333 and, centred,
  // starts at 640 - 66.667 = 573.333. In the last case the scale is 1440 / 1920 = 0.75: the centre
  // lies 75 from the left and half the width is also 75, so x is 0.
  const Case cases[] = {
      {1920, 1080, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
      {1280, 720, {0.5f, 0.5f}, {0, 0}, {200, 100}, {573.333f, 326.667f, 133.333f, 66.667f}},
      {1280, 720, {1.0f, 1.0f}, {-100, -50}, {200, 100}, {1146.667f, 653.333f, 133.333f, 66.667f}},
      // 4:3: the reference width fits, the canvas is taller than 1080 units.
      {1440, 1080, {0.0f, 1.0f}, {100, -50}, {200, 100}, {0, 1005, 150, 75}},
  };
  auto* image = Element<Image>("Img", {}, {});
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    image->Rect()->Set(c.anchor, c.pos, c.size);
    UIBounds r = image->ScreenRect();
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_NEAR(r.x, c.want.x, 0.01f);
    EXPECT_NEAR(r.y, c.want.y, 0.01f);
    EXPECT_NEAR(r.width, c.want.width, 0.01f);
    EXPECT_NEAR(r.height, c.want.height, 0.01f);
  }
}

TEST_F(UiTest, ParentScaleShrinksChildrenAboutThePivot) {
  auto* panel = Element<Image>("Panel", {0, 0}, {400, 400});
  auto* child = Element<Image>("Child", {100, 0}, {100, 100}, panel->transform);
  // The parent's scale applies to the child's offset and size alike: the centre moves to 960 + 100
  // * 0.5 = 1010 and the width becomes 50, so the left edge is 1010 - 25 = 985.
  panel->transform->SetLocalScale({0.5f, 0.5f, 1});
  UIBounds r = child->ScreenRect();
  EXPECT_NEAR(r.x, 960 + 25, 0.01f);
  EXPECT_NEAR(r.width, 50, 0.01f);
  panel->transform->SetLocalScale({0, 0, 1});
  in.Click({960, 540});
  Frames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverAnyElement());  // a panel scaled to nothing is not hit
}

TEST_F(UiTest, ButtonClicksOnlyOnReleaseOverItself) {
  auto* button = Element<Button>("Btn", {0, 0}, {200, 100});
  button->onClick.Add(NewRecorder("a"), &Recorder::Hit);
  struct Case {
    const char* name;
    Vector2 press, release;
    bool interactable, canvasShown;
    size_t clicks;
  };
  const Case cases[] = {
      {"inside", {960, 540}, {970, 550}, true, true, 1},
      {"released outside", {960, 540}, {10, 10}, true, true, 0},
      {"pressed outside", {10, 10}, {960, 540}, true, true, 0},
      {"not interactable", {960, 540}, {960, 540}, false, true, 0},
      {"canvas hidden", {960, 540}, {960, 540}, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    button->interactable = c.interactable;
    canvas->SetShown(c.canvasShown);
    in.PointerDown(c.press);
    Frames(1);
    EXPECT_TRUE(log.empty());  // nothing on the press frame
    in.PointerMove(c.release).PointerUp(c.release);
    Frames(2);
    EXPECT_EQ(log.size(), c.clicks);
  }
}

TEST_F(UiTest, TopmostSiblingTakesTheClickAndChildImagesPressTheirButton) {
  auto* under = Element<Button>("Under", {0, 0}, {400, 400});
  auto* over = Element<Button>("Over", {0, 0}, {200, 200});
  // The icon covers the middle of Over and has no click handler of its own, so the press passes up
  // to its parent button.
  Element<Image>("Icon", {0, 0}, {50, 50}, over->transform);
  under->onClick.Add(NewRecorder("under"), &Recorder::Hit);
  over->onClick.Add(NewRecorder("over"), &Recorder::Hit);
  in.Click({960, 540});
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over"}));
  over->transform->SetAsFirstSibling();  // now drawn below
  in.Click({960, 540});
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
}

TEST_F(UiTest, EventListRaisesInOrderAndSkipsADestroyedTarget) {
  EventList<> list;
  Recorder* a = NewRecorder("a");
  Recorder* b = NewRecorder("b");
  Recorder* c = NewRecorder("c");
  list.Add(a, &Recorder::Hit);
  list.Add(b, &Recorder::Hit);
  // This binding switches c's object off before c's own Hit runs. The Hit is still expected: an
  // inactive target is not skipped, only a destroyed one.
  list.Add(c->gameObject, [](GameObject& g) { g.SetActive(false); });
  list.Add(c, &Recorder::Hit);
  list.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(c->gameObject->ActiveSelf());
  // Destroy marks b dead at once, while its memory stays until the frame ends, so the list is
  // raised in both states.
  Engine::Destroy(b->gameObject);
  log.clear();
  list.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  Frames(1);  // b's memory is gone now; the list must not reach it
  log.clear();
  list.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(list.Count(), 3);
  // Four bindings were added and b's has been dropped, which leaves 3. Adding a null target
  // changes nothing.
  list.Add(static_cast<Recorder*>(nullptr), &Recorder::Hit);
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(UiTest, SliderValueChangesRaiseTheBoundOperation) {
  auto* slider = Element<Slider>("Volume", {0, 0}, {400, 40});  // x 760..1160
  Recorder* sound = NewRecorder("sound");
  slider->onValueChanged.Add(sound, &Recorder::Value);
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);  // unchanged: no event
  slider->SetValue(7.0f);  // clamped
  EXPECT_EQ(sound->values, (std::vector<float>{0.5f, 1.0f}));
  // The track starts at 760 and is 400 pixels wide, so a press at 860 gives 100 / 400 = 0.25 and a
  // move to 1060 gives 0.75. The release at the same place adds no event.
  in.PointerDown({860, 540});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  in.PointerMove({1060, 540});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  in.PointerUp({1060, 540});
  Frames(1);
  EXPECT_EQ(sound->values, (std::vector<float>{0.5f, 1.0f, 0.25f, 0.75f}));
  // The bounds are given the wrong way round and get swapped to 0..10; the value 0.75 fits and
  // stays.
  slider->SetRange(10, 0);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  EXPECT_FLOAT_EQ(slider->MaxValue(), 10.0f);
}

TEST_F(UiTest, InputFieldTakesTextWhileFocused) {
  auto* field = Element<InputField>("Name", {0, 0}, {400, 60});
  Recorder* rec = NewRecorder("rec");
  field->onValueChanged.Add(rec, &Recorder::Text);
  field->onEndEdit.Add(rec, [](Recorder& r, const std::string& t) { r.texts.push_back("end:" + t); });
  in.Text("ignored");
  Frames(1);
  EXPECT_EQ(field->Text(), "");  // not focused yet
  in.Click({960, 540});
  Frames(2);
  ASSERT_TRUE(field->IsFocused());
  // The input of one frame is applied in the order scripted: "Việt" loses its t, then gains ê. The
  // result is reported as one change, so texts holds "Việê" once.
  in.Text("Việt").KeyDown(KeyCode::Backspace).Text("ê");
  Frames(1);
  EXPECT_EQ(field->Text(), "Việê");
  in.KeyUp(KeyCode::Backspace).KeyPress(KeyCode::Return);
  Frames(2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(rec->texts, (std::vector<std::string>{"Việê", "end:Việê"}));

  // Pressing elsewhere also ends the edit.
  in.Click({960, 540});
  Frames(2);
  in.Click({10, 10});
  Frames(2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(rec->texts.back(), "end:Việê");
  field->SetText("x");
  EXPECT_EQ(rec->texts.back(), "x");
}

class RowView : public Behaviour {
 public:
  int dataIndex = -1;
};

// Feeds the list 50 rows of 100 units. The view that the list hands out may have shown another row
// before, so its name and index must be written every time.
class Rows : public Behaviour, public IScrollListDelegate {
 public:
  int GetNumberOfRows(ScrollList&) override { return count; }
  float GetRowSize(ScrollList&, int) override { return 100.0f; }
  GameObject* GetRowView(ScrollList& list, int dataIndex, int) override {
    GameObject* v = list.GetRowView("UI/Row");
    v->SetName("Cell " + std::to_string(dataIndex));
    v->GetComponent<RowView>()->dataIndex = dataIndex;
    return v;
  }
  int count = 50;
};

TEST_F(UiTest, ScrollListShowsAndRecyclesRowsForDataIndices) {
  int made = 0;
  Engine::RegisterTemplate("UI/Row", [&made](GameObject& root) {
    root.AddComponent<RowView>();
    ++made;
  });
  auto* list = Element<ScrollList>("List", {0, 0}, {600, 300});
  auto* rows = GameObject::Create("Board")->AddComponent<Rows>();
  list->SetDelegate(rows);
  list->ReloadData();
  EXPECT_EQ(list->VisibleDataIndices(), (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(list->ContentHeight(), 5000.0f);

  struct Case {
    float scroll;
    std::vector<int> visible;
  };
  // Scroll 150 shows the span from 150 to 450, which touches rows 1 to 4. The limits are 0 and
  // 5000 - 300 = 4700, so 99999 and -5 are clamped. The -5 case comes last and leaves the list at
  // 0, which the position and drag checks below rely on.
  const Case cases[] = {{150, {1, 2, 3, 4}}, {4700, {47, 48, 49}}, {99999, {47, 48, 49}}, {-5, {0, 1, 2}}};
  for (const Case& c : cases) {
    list->SetScrollPosition(c.scroll);
    EXPECT_EQ(list->VisibleDataIndices(), c.visible) << c.scroll;
    for (int i : c.visible) {
      GameObject* v = list->ViewForDataIndex(i);
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->GetComponent<RowView>()->dataIndex, i);
      EXPECT_EQ(v->Name(), "Cell " + std::to_string(i));
    }
  }
  EXPECT_LE(made, 6);  // views are reused, not made per row

  // Row 1 sits right under row 0 at the list's top edge (list top at 540 + 150).
  UIBounds r1 = list->ViewForDataIndex(1)->GetComponent<UIRect>()->ScreenRect();
  EXPECT_NEAR(r1.y, 690 - 200, 0.01f);
  EXPECT_NEAR(r1.width, 600, 0.01f);

  // Dragging up scrolls down the list.
  in.PointerDown({960, 540});
  Frames(1);
  in.PointerMove({960, 790});
  Frames(1);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 250.0f);
  in.PointerUp({960, 790});
  Frames(1);

  // Two rows make 200 of content, less than the window of 300, so the reload pulls the scroll
  // position from 250 back to 0.
  rows->count = 2;
  list->ReloadData();
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
  EXPECT_EQ(list->VisibleDataIndices(), (std::vector<int>{0, 1}));

  Engine::Destroy(rows->gameObject);  // a dead delegate empties the list
  list->ReloadData();
  EXPECT_TRUE(list->VisibleDataIndices().empty());
}

TEST_F(UiTest, ImageFillIsClampedAndCutsTheRectangle) {
  auto* bar = Element<Image>("Bar", {0, 0}, {400, 40});
  struct Case {
    float set, want;
  };
  // Values outside 0..1 are clamped, and NaN, which a plain clamp by comparisons can let through,
  // ends as 0.
  for (Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{3, 1}, Case{std::nanf(""), 0}}) {
    bar->SetFillAmount(c.set);
    EXPECT_EQ(bar->FillAmount(), c.want);
  }
  // A quarter of 400 is 100 pixels: filled from the left it starts at 760, from the right at 1160
  // - 100 = 1060.
  bar->SetFillAmount(0.25f);
  EXPECT_NEAR(bar->FilledScreenRect().x, 760, 0.01f);
  EXPECT_NEAR(bar->FilledScreenRect().width, 100, 0.01f);
  bar->fillOrigin = FillOrigin::Right;
  EXPECT_NEAR(bar->FilledScreenRect().x, 1060, 0.01f);
  bar->SetShown(false);
  EXPECT_TRUE(EventSystem::RaycastAll({960, 540}).empty());
}

}  // namespace
