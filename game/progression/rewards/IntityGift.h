#pragma once

#include <initializer_list>

namespace game {

// One item reward: an item id and how many; number 0 is an empty slot.
struct IntityObjItem {
  int index = 0;
  int number = 0;
  IntityObjItem() = default;
  IntityObjItem(int index_, int number_) : index(index_), number(number_) {}
};

// One card reward; cards are carried only, nothing grants them.
struct IntityObjCard {
  int index = 0;
  int number = 0;
  IntityObjCard() = default;
  IntityObjCard(int index_, int number_) : index(index_), number(number_) {}
};

// One reward bundle. Records are held by value, so a bundle never changes after it was
// made, whatever happens later to the records it was made from.
class IntityGift {
 public:
  int expHerro = 0;
  int zulon = 0;
  IntityObjItem item1, item2, item3;
  IntityObjCard card1, card2, card3;

  IntityGift() = default;
  explicit IntityGift(int expHerro_) : expHerro(expHerro_) {}
  // Items fill item1..item3 in order and cards card1..card3; what is not given stays empty,
  // and anything past the third is ignored.
  IntityGift(int expHerro_, int zulon_, std::initializer_list<IntityObjItem> items = {},
             std::initializer_list<IntityObjCard> cards = {});

  IntityObjItem& Item(int slot);
  const IntityObjItem& Item(int slot) const;
};

// The rewards of one victory: one bundle per star, the stars above numberStarWin empty.
class IntityGiftVictory {
 public:
  int zulonBetting = 0;
  int expHerro = 0;
  int numberStarWin = 0;
  IntityGift giftStar1, giftStar2, giftStar3, giftStar4, giftStar5;

  IntityGiftVictory() = default;
  // One to five star bundles; numberStarWin is their count (more than five are ignored).
  IntityGiftVictory(int zulonBetting_, int expHerro_, std::initializer_list<IntityGift> stars);

  // The bundle of star 1..5; any other star reads the fifth (callers loop 1..5).
  IntityGift& GiftStar(int star);
  const IntityGift& GiftStar(int star) const;
  int TotalZulon() const;
  int TotalExp() const;
};

}  // namespace game
