/*
 * Builds reward bundles and looks them up by slot or star. The constructors copy their lists into
 * fixed named fields, and the totals walk those fields through GiftStar. Slots and stars count
 * from 1.
 */
#include "game/progression/rewards/IntityGift.h"

namespace game {

IntityGift::IntityGift(int expHerro_, int zulon_, std::initializer_list<IntityObjItem> items,
                       std::initializer_list<IntityObjCard> cards)
    : expHerro(expHerro_), zulon(zulon_) {
  // Pointers to the named fields let the loop fill them by position.
  IntityObjItem* itemSlots[] = {&item1, &item2, &item3};
  int i = 0;
  for (const IntityObjItem& it : items) {
    if (i >= 3) break;
    *itemSlots[i++] = it;
  }
  IntityObjCard* cardSlots[] = {&card1, &card2, &card3};
  i = 0;
  for (const IntityObjCard& c : cards) {
    if (i >= 3) break;
    *cardSlots[i++] = c;
  }
}

// Slots other than 1 and 2 read item3, so 0 does too.
IntityObjItem& IntityGift::Item(int slot) { return slot == 1 ? item1 : slot == 2 ? item2 : item3; }
const IntityObjItem& IntityGift::Item(int slot) const { return slot == 1 ? item1 : slot == 2 ? item2 : item3; }

IntityGiftVictory::IntityGiftVictory(int zulonBetting_, int expHerro_, std::initializer_list<IntityGift> stars)
    : zulonBetting(zulonBetting_), expHerro(expHerro_) {
  for (const IntityGift& g : stars) {
    if (numberStarWin >= 5) break;
    // The count rises before the lookup, so the first bundle lands on star 1.
    GiftStar(++numberStarWin) = g;
  }
}

IntityGift& IntityGiftVictory::GiftStar(int star) {
  switch (star) {
    case 1:
      return giftStar1;
    case 2:
      return giftStar2;
    case 3:
      return giftStar3;
    case 4:
      return giftStar4;
    default:
      return giftStar5;
  }
}

const IntityGift& IntityGiftVictory::GiftStar(int star) const {
  return const_cast<IntityGiftVictory*>(this)->GiftStar(star);
}

// Unfilled stars add zero, and zulonBetting is left out: bundles of 10 and 20 total 30.
int IntityGiftVictory::TotalZulon() const {
  int sum = 0;
  for (int s = 1; s <= 5; ++s) sum += GiftStar(s).zulon;
  return sum;
}

int IntityGiftVictory::TotalExp() const {
  int sum = 0;
  for (int s = 1; s <= 5; ++s) sum += GiftStar(s).expHerro;
  return sum;
}

}  // namespace game
