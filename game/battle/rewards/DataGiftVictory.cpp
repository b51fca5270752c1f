/*
 * Collects the parts of a victory reward in statics and assembles them into one gift record. The
 * set-ups draw random items and cards and store the amounts per star, and GetDataGift then reads
 * whatever was stored last. Star and gift type therefore have to be set before the gift is built,
 * and a value that is not set again carries over from the previous reward.
 */
#include "game/battle/rewards/DataGiftVictory.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game::EndGameVictory {

TypeGift DataGiftVictory::typeGift;
int DataGiftVictory::star = 0;
IntityObjItem DataGiftVictory::intityItems1, DataGiftVictory::intityItems2, DataGiftVictory::intityItems3;
IntityObjCard DataGiftVictory::intityCard1, DataGiftVictory::intityCard2, DataGiftVictory::intityCard3;
int DataGiftVictory::zulons1 = 20, DataGiftVictory::zulons2 = 40, DataGiftVictory::zulons3 = 80,
    DataGiftVictory::zulons4 = 120, DataGiftVictory::zulons5 = 200;
int DataGiftVictory::exps1 = 10, DataGiftVictory::exps2 = 20, DataGiftVictory::exps3 = 30, DataGiftVictory::exps4 = 40,
    DataGiftVictory::exps5 = 50;
int DataGiftVictory::zulonBetting = 0;
int DataGiftVictory::expHerro = 0;
std::function<int(int, int)> DataGiftVictory::dice;

void DataGiftVictory::ResetStatics() {
  typeGift = TypeGift();
  star = 0;
  intityItems1 = intityItems2 = intityItems3 = IntityObjItem();
  intityCard1 = intityCard2 = intityCard3 = IntityObjCard();
  zulons1 = 20, zulons2 = 40, zulons3 = 80, zulons4 = 120, zulons5 = 200;
  exps1 = 10, exps2 = 20, exps3 = 30, exps4 = 40, exps5 = 50;
  zulonBetting = 0;
  expHerro = 0;
  dice = nullptr;
}

int DataGiftVictory::Roll(int lo, int hi) {
  // An empty range ends here, which also keeps the upper bound of the clamp below from falling
  // under its lower one.
  if (hi <= lo) return lo;
  const int r = dice ? dice(lo, hi) : engine::Random::Range(lo, hi);
  // The clamp holds a scripted dice to the same range as the engine's, so a result can be used as
  // an index.
  return std::clamp(r, lo, hi - 1);
}

namespace {

// The three indexes come from shrinking prefixes of the candidates: the first two never
// reach the last candidates when there are enough of them.
void PickIndexes(int level, const std::vector<int>& candidates, int& i1, int& i2, int& i3) {
  // With level 5 and six candidates a is 5: the first pick draws from the first 3 candidates, the
  // second from the first 4 and the third from the first 5. The sixth is out of reach until the
  // level is 6.
  const int a = std::min(static_cast<int>(candidates.size()), level);
  auto pick = [&](int below) {
    // A level of 0 or less ends as Roll(0, 0), which gives index 0, so the candidates must not be
    // empty; both callers check that first.
    const int k = std::max(0, below);
    return candidates[static_cast<size_t>(DataGiftVictory::Roll(0, k))];
  };
  i1 = pick(a > 2 ? a - 2 : a);
  i2 = pick(a > 1 ? a - 1 : a);
  i3 = pick(a);
}

void FillLast(const std::vector<int>& values, int* const (&slots)[5]) {
  const size_t n = values.size();
  if (n == 0 || n > 5) return;
  // Four values such as 30, 60, 120, 240 start at slot 5 - 4 = 1 and so go to stars 2 to 5, while
  // star 1 keeps its old value.
  for (size_t i = 0; i < n; ++i) *slots[5 - n + i] = values[i];
}

}  // namespace

void DataGiftVictory::SetUpItem(int levelItem, const std::vector<int>& arrIndexItem) {
  if (arrIndexItem.empty()) {
    intityItems1.number = intityItems2.number = intityItems3.number = 0;
    return;
  }
  PickIndexes(levelItem, arrIndexItem, intityItems1.index, intityItems2.index, intityItems3.index);
  if (levelItem < 4) {
    intityItems1.number = 0;
    // The roll gives -2, -1, 0 or 1, and just the 1 yields an item.
    intityItems2.number = Roll(-2, 2) > 0 ? 1 : 0;
    intityItems3.number = 0;
  } else {
    intityItems1.number = Roll(0, 2);
    intityItems2.number = Roll(0, 2);
    intityItems3.number = levelItem > 5 ? 1 : 0;
  }
}

void DataGiftVictory::SetUpCard(int numberCard, int levelCard, const std::vector<int>& arrIndexCard) {
  if (arrIndexCard.empty()) return;
  PickIndexes(levelCard, arrIndexCard, intityCard1.index, intityCard2.index, intityCard3.index);
  // The upper end is exclusive: a numberCard of 3 gives 0 to 2 cards, and 1 or less gives none.
  intityCard1.number = Roll(0, numberCard);
  intityCard2.number = Roll(0, numberCard);
  intityCard3.number = Roll(0, numberCard);
}

void DataGiftVictory::SetUpLisZulon(const std::vector<int>& zulon) {
  int* const slots[5] = {&zulons1, &zulons2, &zulons3, &zulons4, &zulons5};
  FillLast(zulon, slots);
}

void DataGiftVictory::SetUpLisExp(const std::vector<int>& exp) {
  int* const slots[5] = {&exps1, &exps2, &exps3, &exps4, &exps5};
  FillLast(exp, slots);
}

IntityGiftVictory DataGiftVictory::GetDataGift() {
  IntityGiftVictory gift;
  gift.zulonBetting = zulonBetting;
  gift.expHerro = expHerro;
  // A star outside 1 to 5 yields a gift with the betting Zulon and the hero experience alone.
  if (star < 1 || star > 5) return gift;
  gift.numberStarWin = star;
  if (typeGift.levelGift == 1) return gift;

  const int zulons[5] = {zulons1, zulons2, zulons3, zulons4, zulons5};
  const int exps[5] = {exps1, exps2, exps3, exps4, exps5};
  // Gifts add up over the stars won: a win with 3 stars fills the records of stars 1, 2 and 3 and
  // leaves the other two as constructed.
  for (int s = 1; s <= star; ++s) {
    IntityGift& g = gift.GiftStar(s);
    if (typeGift.isExp) g.expHerro = exps[s - 1];
    // The first star's gift is experience alone.
    if (typeGift.isZulon && s >= 2) g.zulon = zulons[s - 1];
    if (typeGift.isItem && s == 4) g.item1 = intityItems1;
    if (typeGift.isItem && s == 5) g.item1 = intityItems2;
    if (typeGift.isCard && s == 5) {
      g.card1 = intityCard1;
      g.card2 = intityCard2;
      g.card3 = intityCard3;
    }
  }
  return gift;
}

}  // namespace game::EndGameVictory
