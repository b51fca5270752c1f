/*
 * Runs the victory board frame by frame: it shows the stars won one at a time, adds each star's
 * gift to two counters and a row of item cards, and ends by setting isFinishRunStar and calling
 * the callback. SetUpRunStar must come first, since it gives the board its reward and the list of
 * stars to show. StartShowStar then plays them, while some tests call DisplayInforGift directly to
 * skip the animation. expPlus and zulonPlus hold the totals, and the number labels catch up with
 * them over later frames.
 */
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/foundation/store/DataController.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/presentation/text/RunNumber.h"
#include "game/presentation/text/Tex.h"

using engine::GameObject;
using game::IntityGift;
using game::IntityGiftVictory;
using game::IntityObjItem;
using game::TextInObj;
using game::EndGameVictory::StarAnimation;
using game::EndGameVictory::UIVictory;

namespace {

class VictoryBoardTest : public BattleBoardsWorld {
 protected:
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    // The label sits on a child and not on the card itself, so a test reads a card's number
    // through its first child.
    engine::Engine::RegisterTemplate("Test/ItemCard", [](GameObject& card) {
      card.AddComponent<engine::SpriteRenderer>();
      auto* label = GameObject::Create("Number");
      label->transform->SetParent(card.transform);
      label->AddComponent<engine::TextMesh>();
      label->AddComponent<TextInObj>();
    });
    root = GameObject::Create("Victory");
    // Off while it is being wired, so the board first becomes active with its references in place.
    // Switching it on at the end of SetUp lets it hide itself.
    root->SetActive(false);
    board = root->AddComponent<UIVictory>();
    board->objBoardVictory = root;
    board->texNameVictory = Label("Title", root);
    board->texGift = Label("Gift", root);
    TextInObj* exp = Label("Exp", root);
    board->runNumberExp = exp->gameObject->AddComponent<game::RunNumber>();
    TextInObj* zulon = Label("Zulon", root);
    board->runNumberZulon = zulon->gameObject->AddComponent<game::RunNumber>();
    auto* row = GameObject::Create("Cards");
    row->transform->SetParent(root->transform);
    cards = row->AddComponent<game::UIShowItemCard>();
    cards->objTemplate = "Test/ItemCard";
    board->uiShowItemCardScript = cards;
    auto* left = GameObject::Create("Left");
    // The two markers at x -4 and 4 give the card row a width of 8, from which its spacing is
    // worked out.
    left->transform->SetPosition({-4, 0, 0});
    auto* right = GameObject::Create("Right");
    right->transform->SetPosition({4, 0, 0});
    cards->traPosLeft = left->transform;
    cards->traPosRight = right->transform;
    flick = GameObject::Create("FlickRate");
    flick->SetActive(false);
    board->objFlickRate = flick;
    for (int i = 1; i <= 5; ++i) {
      auto* star = GameObject::Create("Star" + std::to_string(i));
      // Stars start switched off, so ActiveSelf tells which ones the board has shown.
      star->SetActive(false);
      star->transform->SetParent(root->transform);
      star->AddComponent<engine::Animator>()->SetController(StarAnimation::MakeController());
      auto* anim = star->AddComponent<StarAnimation>();
      // Star numbers run from 1 while the vectors start at 0, so stars[2] is star 3.
      anim->indexStar = i;
      anim->uiVictoryScript = board;
      stars.push_back(star);
      board->arrObjStar.emplace_back(star);
    }
    root->SetActive(true);
    Frames(1);
  }
  void TearDown() override { BattleBoardsWorld::TearDown(); }
  // Three stars add up to 100 + 50 + 50 = 200 Exp and 200 + 300 = 500 Zulon; all five give 330 and
  // 1400. Items with a number above 0 come with stars 1, 2 and 4, which makes three cards for a
  // full win.
  static IntityGiftVictory Reward(int stars) {
    // Exp in every star, Zulon from star 2, items with a zero-count slot in star 1.
    std::vector<IntityGift> gifts = {
        IntityGift(100, 0, {IntityObjItem(3, 2), IntityObjItem(5, 0)}),
        IntityGift(50, 200, {IntityObjItem(1, 1)}),
        IntityGift(50, 300),
        IntityGift(60, 400, {IntityObjItem(7, 1)}),
        IntityGift(70, 500),
    };
    IntityGiftVictory gift;
    // Stars that were not won keep their empty gifts.
    for (int s = 1; s <= stars; ++s) gift.GiftStar(s) = gifts[static_cast<size_t>(s - 1)];
    gift.numberStarWin = stars;
    return gift;
  }
  void RealSeconds(double s) {
    // 49 frames make a second, rounded to the nearest frame: 0.31 s is 15.19, so 15 frames.
    for (int i = 0; i < static_cast<int>(s * 49.0 + 0.5); ++i) Frame();
  }
  GameObject* root = nullptr;
  UIVictory* board = nullptr;
  game::UIShowItemCard* cards = nullptr;
  GameObject* flick = nullptr;
  std::vector<GameObject*> stars;
};

TEST_F(VictoryBoardTest, CreatedHiddenWithItsTitles) {
  EXPECT_EQ(UIVictory::instan.Get(), board);
  EXPECT_FALSE(root->ActiveSelf()) << "the board hides itself when created";
  EXPECT_EQ(board->texNameVictory->GetTex(), game::Tex::VICTORY());
  EXPECT_EQ(board->texGift->GetTex(), game::Tex::GIFT());
}

TEST_F(VictoryBoardTest, ThreeStarsShowOneEveryThreeTenthsAndCountTheirGifts) {
  int calls = 0;
  board->SetUpRunStar(Reward(3), [&calls] { ++calls; }, {1, 2, 3, 4, 5});
  EXPECT_TRUE(root->ActiveSelf());
  // The first star shows at once and the others follow 0.3 s apart, so the waits below end just
  // after each one is due.
  board->StartShowStar();
  EXPECT_TRUE(stars[0]->ActiveSelf());
  EXPECT_FALSE(stars[1]->ActiveSelf());
  RealSeconds(0.31);
  EXPECT_TRUE(stars[1]->ActiveSelf());
  EXPECT_FALSE(stars[2]->ActiveSelf());
  RealSeconds(0.3);
  EXPECT_TRUE(stars[2]->ActiveSelf());
  RealSeconds(0.6);
  EXPECT_FALSE(stars[3]->ActiveSelf());
  EXPECT_FALSE(flick->ActiveSelf()) << "no blinking rate below 5 stars";
  EXPECT_EQ(board->expPlus, 200) << "Exp of stars 1 to 3";
  EXPECT_EQ(board->zulonPlus, 500) << "Zulon of stars 2 and 3";
  ASSERT_EQ(cards->lisObjDisplay.size(), 2u) << "no card for a number of 0";
  Frames(40);
  EXPECT_TRUE(board->isFinishRunStar);
  // Exp and Zulon both count up, yet the callback runs once for the whole board.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(board->runNumberExp->tex->GetTex(), "200");
  EXPECT_EQ(board->runNumberZulon->tex->GetTex(), "500");
  const TextInObj* first =
      cards->lisObjDisplay[0].Get()->transform->Children().front()->gameObject->GetComponent<TextInObj>();
  // The label is the number of item 3 that was won, not its index.
  EXPECT_EQ(first->GetTex(), "2");
}

TEST_F(VictoryBoardTest, OneStarOnlyCountsExpAndFinishesWithIt) {
  board->SetUpRunStar(Reward(1), nullptr, {1, 2, 3, 4, 5});
  board->StartShowStar();
  // Long enough for star 1 to hand over its gift, too short for the label to count up to 100.
  RealSeconds(0.3);
  EXPECT_EQ(board->zulonPlus, 0);
  EXPECT_FALSE(board->isFinishRunStar) << "the Exp count-up is still running";
  Frames(30);
  // The end must not wait for a Zulon count-up, which a one-star win never starts.
  EXPECT_TRUE(board->isFinishRunStar);
  EXPECT_EQ(board->runNumberZulon->tex->GetTex(), "") << "the Zulon counter never ran";
}

TEST_F(VictoryBoardTest, ABoardWithNothingToCountFinishes) {
  IntityGiftVictory empty;
  empty.numberStarWin = 2;
  int calls = 0;
  board->SetUpRunStar(empty, [&calls] { ++calls; }, {1, 2, 3, 4, 5});
  board->DisplayInforGift(1);
  EXPECT_FALSE(board->isFinishRunStar);
  // Star 2 is the last one won and there is no count-up to wait for, so this call has to end the
  // run itself.
  board->DisplayInforGift(2);
  EXPECT_TRUE(board->isFinishRunStar);
  EXPECT_EQ(calls, 1);
}

TEST_F(VictoryBoardTest, ALastStarNotShownFinishesAtOnce) {
  // Two stars are won, but the list of stars to show holds only star 1.
  board->SetUpRunStar(Reward(2), nullptr, {1});
  board->DisplayInforGift(1);
  EXPECT_FALSE(board->isFinishRunStar);
  // Star 2 still counts as the last star, so the run ends here although its gift is left out;
  // otherwise the board would never finish.
  board->DisplayInforGift(2);
  EXPECT_TRUE(board->isFinishRunStar);
  EXPECT_EQ(board->zulonPlus, 0) << "star 2's gift is not shown";
}

TEST_F(VictoryBoardTest, FiveStarsBlinkStoreTheFullWinAndCountEverything) {
  game::Data_MapExpStar::SetMapCurrent(7);
  board->SetUpRunStar(Reward(5), nullptr, {1, 2, 3, 4, 5});
  // Map 8 is already unlocked before StartShowStar, so the stored win does not depend on the stars
  // being watched to their end.
  EXPECT_EQ(engine::Settings::GetInt("UnlockMap8", 0), 1);
  board->StartShowStar();
  // The fifth star is due at 4 x 0.3 = 1.2 s, which leaves about 0.4 s for it to hand over its
  // gift.
  RealSeconds(1.6);
  EXPECT_TRUE(flick->ActiveSelf());
  EXPECT_EQ(board->zulonPlus, 1400);
  EXPECT_EQ(board->expPlus, 330);
  EXPECT_EQ(cards->lisObjDisplay.size(), 3u);
}

TEST_F(VictoryBoardTest, AchievementOfEachMapAndDifficulty) {
  struct Case {
    int map, difficulty, id;
  };
  // Rows such as 7/2 = 72 and 15/3 = 153 are map x 10 + difficulty. 1/1 and 3/1 have ids outside
  // that pattern, and the rows beyond map 15 give 2 at each difficulty listed.
  for (const Case& c : std::vector<Case>{{1, 1, 2},
                                         {1, 2, 12},
                                         {2, 3, 23},
                                         {3, 1, 6},
                                         {5, 3, 53},
                                         {6, 1, 61},
                                         {7, 2, 72},
                                         {15, 3, 153},
                                         {16, 1, 2},
                                         {20, 2, 2},
                                         {20, 3, 2}})
    EXPECT_EQ(UIVictory::AchivementOf(c.map, c.difficulty), c.id) << c.map << "/" << c.difficulty;
}

TEST_F(VictoryBoardTest, ATournamentBoardPostsTheScoreWhenSwitchedOn) {
  Tournament(true);
  // Off first, so that switching on below is a real change of state.
  root->SetActive(false);
  // Drops the warnings of the setup, so the count covers this one switch-on.
  warnings.clear();
  root->SetActive(true);
  EXPECT_EQ(WarningsContaining("PostScore Tournament"), 1) << "logged out: one error line, nothing sent";
}

TEST_F(VictoryBoardTest, CardRowLaysOutFromTheMiddle) {
  // A number of 4 still takes one card: the row is laid out by cards, not by how many of an item
  // they stand for.
  cards->AddToLisItemDisplay(1, 4);
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[0].Get()->transform->Position().x, 0);
  // Cards stand 2a apart, with a = min(8 / 2n, 1) for n cards. An even row has no card in the
  // middle, so two stand at a and -a.
  cards->AddToLisItemDisplay(2, 1);
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[0].Get()->transform->Position().x, 1) << "a = min(8 / 4, 1)";
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[1].Get()->transform->Position().x, -1);
  // An odd row puts the first card at 0 and the next two on either side of it, so adding a card
  // moves those already there.
  cards->AddToLisItemDisplay(3, 1);
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[0].Get()->transform->Position().x, 0);
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[1].Get()->transform->Position().x, -2);
  EXPECT_FLOAT_EQ(cards->lisObjDisplay[2].Get()->transform->Position().x, 2);
  // Seven more make ten: 8 / 20 = 0.4, so cards 0.8 apart share out the whole width of 8.
  for (int i = 0; i < 7; ++i) cards->AddToLisItemDisplay(1, 1);
  EXPECT_NEAR(cards->lisObjDisplay[0].Get()->transform->Position().x, 0.4f, 1e-5f) << "ten cards: a = 0.4";
  cards->ResetLisDisplay();
  EXPECT_TRUE(cards->lisObjDisplay.empty());
}

}  // namespace
