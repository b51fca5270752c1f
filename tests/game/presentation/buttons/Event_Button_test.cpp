/*
 * Checks how a button answers clicks: which clicks it accepts, how many touches confirm it, which
 * look it shows and how the look goes away, and how a marker stores its position. A shared Counter
 * is hooked to the button's action and reset lists and logs both, so a test can read the number
 * and the order of the calls. Clicks go straight to OnClick, without a pointer or camera. The last
 * clicked object and the popup stack are shared between buttons, so they carry over from one click
 * or table case to the next.
 */
#include "game/presentation/buttons/Event_Button.h"

#include "KitWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/buttons/DataStateTouchInObj.h"
#include "game/presentation/buttons/SavePos.h"

using namespace engine;
using namespace game;

namespace {

// Counts how often a button's lists are raised, and in which order.
class Counter : public Behaviour {
 public:
  void Act() { log += "act;"; }
  void OffEfx() { log += "off;"; }
  std::string log;
  // Only the action entries are counted. A log of "off;act;" gives 1, so a raised reset list does
  // not pass for an action.
  int Acts() const {
    int n = 0;
    for (size_t p = log.find("act"); p != std::string::npos; p = log.find("act", p + 1)) ++n;
    return n;
  }
};

class EventButtonTest : public KitWorld {
 protected:
  Event_Button* MakeButton(const std::string& name, std::vector<TypeEfxWhenChoosed> looks = {},
                           TypeClick kind = TypeClick::ClickDown) {
    // Made switched off, so Awake sees the values a scene builder would set.
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<SpriteRenderer>();
    go->AddComponent<DataStateTouchInObj>();
    auto* b = go->AddComponent<Event_Button>();
    b->lisEfxWhenChoosed = std::move(looks);
    b->typeClick = kind;
    b->isOnSound = false;
    b->myEvent.Add(counter, &Counter::Act);
    b->eventOffEfxButton.Add(counter, &Counter::OffEfx);
    go->SetActive(true);
    return b;
  }
  void SetUp() override {
    KitWorld::SetUp();
    counter = GameObject::Create("Counter")->AddComponent<Counter>();
  }
  Counter* counter = nullptr;
  // In both looks the second value, None, means that the look stays until OffEfxThis or another
  // click changes it, unlike AutoOff, which goes back by itself.
  static constexpr TypeEfxWhenChoosed kScaleHeld{TypeDisplayEfxWhenChoosed::ChangeSizeScale,
                                                 TypeHoldEfxWhenChoosed::None};
  static constexpr TypeEfxWhenChoosed kColorHeld{TypeDisplayEfxWhenChoosed::ChangeColor, TypeHoldEfxWhenChoosed::None};
};

TEST_F(EventButtonTest, ActsOnlyForItsClickKindWhileAnAcceptedPopupIsOnTop) {
  struct Case {
    TypeClick buttonKind;
    TypeClick sent;
    std::vector<TypePobup> accepted;
    std::vector<TypePobup> stack;
    bool acts;
  };
  const std::vector<Case> cases = {
      {TypeClick::ClickDown, TypeClick::ClickDown, {TypePobup::None}, {}, true},
      {TypeClick::ClickDown, TypeClick::ClickUp, {TypePobup::None}, {}, false},
      {TypeClick::ClickDown, TypeClick::ClickUpNowSortDisplayEfx, {TypePobup::None}, {}, false},
      {TypeClick::ClickUp, TypeClick::ClickUp, {TypePobup::None}, {}, true},
      {TypeClick::ClickUp, TypeClick::ClickUpNowSortDisplayEfx, {TypePobup::None}, {}, true},
      {TypeClick::ClickUp, TypeClick::ClickDown, {TypePobup::None}, {}, false},
      {TypeClick::ClickUpNowSortDisplayEfx, TypeClick::ClickUpNowSortDisplayEfx, {TypePobup::None}, {}, true},
      {TypeClick::ClickUpNowSortDisplayEfx, TypeClick::ClickUp, {TypePobup::None}, {}, false},
      // The top of the stack decides, not what lies below it.
      {TypeClick::ClickDown, TypeClick::ClickDown, {TypePobup::None}, {TypePobup::Shop}, false},
      {TypeClick::ClickDown, TypeClick::ClickDown, {TypePobup::Shop}, {TypePobup::Shop}, true},
      {TypeClick::ClickDown, TypeClick::ClickDown, {TypePobup::Shop}, {TypePobup::Shop, TypePobup::Herro}, false},
      {TypeClick::ClickDown,
       TypeClick::ClickDown,
       {TypePobup::Shop, TypePobup::Herro},
       {TypePobup::Shop, TypePobup::Herro},
       true},
      {TypeClick::ClickDown, TypeClick::ClickDown, {TypePobup::Shop}, {}, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // The popup stack outlives a case, so it is emptied before the case pushes its own popups, the
    // last one ending on top. An empty stack counts as None: a button accepting None acts, one
    // accepting only Shop does not.
    ControlClickPobup::ResetForNewRun();
    for (TypePobup kind : c.stack) ControlClickPobup::AddPobupDisplayingCheckClick(kind);
    Event_Button* b = MakeButton("B" + std::to_string(i), {}, c.buttonKind);
    b->arrCanTypeClick = c.accepted;
    // This reference is static. Clearing it lets the check below show whether this click, and not
    // an earlier one, set it.
    Event_Button::objChoosedFirstTime.Reset();
    counter->log.clear();
    b->OnClick(c.sent);
    EXPECT_EQ(counter->Acts(), c.acts ? 1 : 0);
    // A refused click does not make the button the last clicked one.
    EXPECT_EQ(Event_Button::objChoosedFirstTime.Get() == b->gameObject, c.acts);
  }
}

TEST_F(EventButtonTest, ConfirmingTouchRaisesTheResetListBeforeTheAction) {
  Event_Button* b = MakeButton("B");
  b->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->log, "off;act;");
  EXPECT_EQ(b->indexTouch, 0);
  EXPECT_EQ(b->targetTouch, 0);  // an empty look list confirms on every touch
  b->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 2);
}

TEST_F(EventButtonTest, TwoTouchButtonRestartsWhenAnotherButtonWasClickedInBetween) {
  Event_Button* a = MakeButton("A", {kColorHeld, kScaleHeld});
  Event_Button* other = MakeButton("Other");
  // Two looks with a kind need two touches: the first shows a look, the second confirms.
  ASSERT_EQ(a->targetTouch, 2);
  a->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 0);
  EXPECT_EQ(a->srThis->GetColor(), Color::Gray());  // first look shown
  other->OnClick(TypeClick::ClickDown);
  // Other has a one-touch action that logs to the same counter, so its entry is dropped before the
  // next touch of A is judged.
  counter->log.clear();
  a->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 0);  // counted as a first touch again
  EXPECT_EQ(a->indexTouch, 1);
  // OffEfxThis keeps the count: the next touch confirms.
  a->OffEfxThis();
  EXPECT_EQ(a->srThis->GetColor(), Color::White());
  a->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 1);
  EXPECT_EQ(a->indexTouch, 0);
}

TEST_F(EventButtonTest, SecondEntryWithoutKindMakesAOneTouchButton) {
  // An entry without a kind does not add a touch, so the target is 1 and not 2, and the first
  // click already acts.
  Event_Button* b = MakeButton("B", {kColorHeld, {}});
  EXPECT_EQ(b->targetTouch, 1);
  b->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 1);
}

TEST_F(EventButtonTest, PressScaleShrinksInFourStepsAndReleaseReturnsKeepingTheChildSize) {
  // With two looks the first click only shows the press scale and does not confirm, so the shrink
  // can be watched by itself.
  Event_Button* b = MakeButton("B", {kScaleHeld, kScaleHeld});
  GameObject* label = GameObject::Create("Label");
  label->transform->SetParent(b->transform, false);
  b->traChildNotScale = label->transform;
  b->OnClick(TypeClick::ClickDown);
  // The first step runs at once, one more each frame, whatever the time scale.
  Time::SetTimeScale(0.0f);
  std::vector<float> seen{b->transform->LocalScale().x};
  EXPECT_EQ(label->transform->Parent(), nullptr);  // lifted out while the scale animates
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    seen.push_back(b->transform->LocalScale().x);
  }
  // The scale falls by 0.05 a step from 1 to 0.8 in four steps. The fifth sample shows that it
  // stops there instead of shrinking on.
  const std::vector<float> expected{0.95f, 0.9f, 0.85f, 0.8f, 0.8f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
  EXPECT_EQ(b->transform->LocalScale().z, 1.0f);
  EXPECT_EQ(label->transform->Parent(), b->transform);
  b->OffEfxThis();
  Frames(5);
  EXPECT_FLOAT_EQ(b->transform->LocalScale().x, 1.0f);
  // The label is measured in world scale because it is a child again, so its local scale alone
  // would not tell whether its visible size was kept.
  EXPECT_FLOAT_EQ(label->transform->LossyScale().x, 1.0f);
}

TEST_F(EventButtonTest, ZeroPressSpeedEndsAtTheTargetWithOneLine) {
  Event_Button* b = MakeButton("B", {kScaleHeld, kScaleHeld});
  // With a speed of 0 no step would bring the scale nearer to 0.8. The animation must therefore
  // end by setting the target itself, with a single warning, rather than run on forever.
  b->dSScript->speedClick = 0.0f;
  b->OnClick(TypeClick::ClickDown);
  Frames(2);
  EXPECT_FLOAT_EQ(b->transform->LocalScale().x, 0.8f);
  EXPECT_EQ(WarningsContaining("never reaches the target scale"), 1);
}

TEST_F(EventButtonTest, AutoLooksReturnToRestByThemselves) {
  // A single look makes this a one-touch button, so one click both confirms and starts the pulse.
  // Nothing calls OffEfxThis here: the colour and the scale must come back by themselves.
  TypeEfxWhenChoosed pulse{TypeDisplayEfxWhenChoosed::ChangSizeAndColor, TypeHoldEfxWhenChoosed::AutoOff};
  Event_Button* b = MakeButton("B", {pulse});
  b->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(b->srThis->GetColor(), Color::Gray());
  Frames(3);
  EXPECT_NEAR(b->transform->LocalScale().x, 0.8f, 1e-5f);
  Frames(25);  // 0.2 s of real time and the way back
  EXPECT_EQ(b->srThis->GetColor(), Color::White());
  EXPECT_FLOAT_EQ(b->transform->LocalScale().x, 1.0f);
}

TEST_F(EventButtonTest, ClickSoundWithoutTheServiceIsDroppedWithOneLine) {
  Event_Button* b = MakeButton("B");
  // MakeButton switches the sound off, so it is turned on again here. Both clicks must still act,
  // and the second must not repeat the warning.
  b->isOnSound = true;
  b->OnClick(TypeClick::ClickDown);
  b->OnClick(TypeClick::ClickDown);
  EXPECT_EQ(counter->Acts(), 2);
  EXPECT_EQ(WarningsContaining("Sub_Sound"), 1);
}

TEST_F(EventButtonTest, MarkerLookParentsTheMarkerAndStoresItsPlace) {
  TypeEfxWhenChoosed mark{TypeDisplayEfxWhenChoosed::ChangePosObjSave, TypeHoldEfxWhenChoosed::None};
  Event_Button* b = MakeButton("B", {mark});
  b->transform->SetPosition({2, 3, 0});
  GameObject* marker = GameObject::Create("Mark1");
  marker->transform->SetPosition({9, 9, 4});
  marker->AddComponent<SavePos>();
  marker->SetActive(false);
  b->dSScript->obj1 = marker;
  b->OnClick(TypeClick::ClickDown);
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_EQ(marker->transform->Parent(), b->transform);
  // The marker takes x and y from the button but keeps its own depth: a button at (2, 3, 0) and a
  // marker at (9, 9, 4) give (2, 3, 4).
  EXPECT_EQ(marker->transform->Position(), Vector3(2, 3, 4));
  // The keys end in the marker's object name, so the stored place belongs to that name. The
  // default of -1 would show that nothing was stored.
  EXPECT_FLOAT_EQ(Settings::GetFloat("XThisSaveMark1", -1), 2.0f);
  EXPECT_FLOAT_EQ(Settings::GetFloat("ZThisSaveMark1", -1), 4.0f);
}

class SavePosTest : public KitWorld {};

TEST_F(SavePosTest, OneFixMarkerIsFittedOnlyOnItsFirstStartEver) {
  Screen::SetSize(1024, 768);  // 4:3, r = 0.75
  // Both runs use the same object name. The first multiplies x by r, so 4 * 0.75 = 3, and stores
  // 10 under a key ending in that name. The second finds the stored value and leaves x at 4,
  // although the first object has been destroyed.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    GameObject* go = GameObject::Create("Marker");
    go->transform->SetPosition({4, 1, 0});
    go->AddComponent<SavePos>();
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform->Position().x, run == 0 ? 3.0f : 4.0f);
    EXPECT_EQ(Settings::GetInt("iuwerm98Marker", -1), 10);
    Engine::Destroy(go);
    Frames(1);
  }
}

TEST_F(SavePosTest, NamesAreThreeRandomNumbersAndPositionsReadBack) {
  GameObject* go = GameObject::Create("Marker");
  auto* s = go->AddComponent<SavePos>();
  s->SetNameObj();
  EXPECT_NE(go->Name(), "Marker");
  EXPECT_EQ(go->Name().find_first_not_of("-0123456789"), std::string::npos);
  go->transform->SetPosition({1, 2, 3});
  // The position is saved after the renaming and read back after the object has moved to the
  // origin, so GetPos must return the stored values and not the current place.
  s->SavePosThis();
  go->transform->SetPosition({0, 0, 0});
  EXPECT_EQ(s->GetPos(), Vector3(1, 2, 3));
}

}  // namespace
