/*
 * Checks the static stack of open popups: pushing, popping from the top, removing by kind and
 * clearing on a scene load. The stack is static and outlives an engine, while the hook that clears
 * it belongs to one engine and is set by the first push made under it.
 */
#include "game/foundation/sceneflow/ControlClickPobup.h"

#include <new>
#include <vector>

#include "GameWorld.h"

using game::ControlClickPobup;
using game::TypePobup;

namespace {

class ControlClickPobupTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The scenes are empty, so only the load itself can change the stack.
    engine::Engine::RegisterScene("A", [] {});
    engine::Engine::RegisterScene("B", [] {});
  }
};

TEST_F(ControlClickPobupTest, PushAndPopFollowOpeningOrder) {
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  ControlClickPobup::OffPobup();  // an empty stack stays empty
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying().empty());

  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Herro);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Herro);
  ControlClickPobup::OffPobup();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);
  ControlClickPobup::OffPobup();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
}

TEST_F(ControlClickPobupTest, OffPobupOfAKindRemovesItsEarliestEntry) {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInfoSkillHero);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Herro);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInfoSkillHero);
  // Removal by kind searches from the oldest entry: skill, hero, skill becomes hero, skill. The
  // plain pop further down then takes the newest, leaving only hero.
  ControlClickPobup::OffPobup(TypePobup::BoardInfoSkillHero);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying(),
            (std::vector<TypePobup>{TypePobup::Herro, TypePobup::BoardInfoSkillHero}));
  ControlClickPobup::OffPobup(TypePobup::Shop);  // not on the stack: nothing
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying().size(), 2u);
  ControlClickPobup::OffPobup();
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying(), std::vector<TypePobup>{TypePobup::Herro});
}

TEST_F(ControlClickPobupTest, EverySceneLoadAfterTheFirstPushEmptiesTheStack) {
  World().LoadSceneImmediately("A");
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  // The same kind may be on the stack twice; the load has to clear both entries, not just one.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  engine::Engine::LoadScene("B");
  Frames(1);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // A second push and load show that the hook keeps working after its first use.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Quest);
  engine::Engine::LoadScene("A");
  Frames(1);
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying().empty());
}

TEST_F(ControlClickPobupTest, AnEngineBuiltWhereAGoneOneStoodIsHookedAfresh) {
  // Two engines in turn at one address: the second must get its own scene-load hook.
  engine_.reset();
  // Raw storage with the engine's size and alignment, so both engines are built at exactly the
  // same address. A hook remembered by address alone would take the second engine for the first
  // and never be set.
  alignas(engine::Engine) unsigned char room[sizeof(engine::Engine)];
  auto* first = new (room) engine::Engine();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  // An object built in place is ended by calling its destructor; delete would try to free stack
  // memory.
  first->~Engine();
  // The entry survives the engine's end, so it is popped by hand to start the second round empty.
  ControlClickPobup::OffPobup();

  auto* second = new (room) engine::Engine();
  engine::Engine::RegisterScene("A", [] {});
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Quest);
  engine::Engine::LoadScene("A");
  second->StepFrames(1);
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying().empty());
  second->~Engine();
}

TEST_F(ControlClickPobupTest, KindsKeepTheirNumbers) {
  // The numbers are pinned on purpose: adding a kind before Tutorial would move it from 14 to 15
  // and fail here.
  EXPECT_EQ(static_cast<int>(TypePobup::None), 0);
  EXPECT_EQ(static_cast<int>(TypePobup::Tutorial), 14);
  EXPECT_EQ(static_cast<int>(TypePobup::BoardInfoSkillHero), 27);
  EXPECT_EQ(static_cast<int>(TypePobup::BoardGiftStar), 29);
  EXPECT_EQ(static_cast<int>(TypePobup::BoardGiftFirstInapp), 30);
}

}  // namespace
