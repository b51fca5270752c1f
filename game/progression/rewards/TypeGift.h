#pragma once

namespace game {

// What a victory's gift ladder may contain, and which ladder the builder follows.
struct TypeGift {
  bool isZulon = false;
  bool isExp = false;
  bool isItem = false;
  bool isCard = false;
  int levelGift = 0;

  TypeGift() = default;
  // The argument order differs from the field order on purpose: it is the order every
  // caller writes.
  TypeGift(int levelGift_, bool isExp_, bool isZulon_, bool isItem_, bool isCard_)
      : isZulon(isZulon_), isExp(isExp_), isItem(isItem_), isCard(isCard_), levelGift(levelGift_) {}
};

}  // namespace game
