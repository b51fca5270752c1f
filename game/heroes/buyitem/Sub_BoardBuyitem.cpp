/*
 * Keeps four parallel lists that describe the battle's item slots, and passes open and close
 * requests on to the purchase board. Awake empties the lists, so slots have to register through
 * AddInfoItemChoosed after it has run. The board then reads the lists by index when it opens. It
 * is looked up on each request, so a scene without one is tolerated.
 */
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"

#include "game/foundation/startup/MyDebug.h"
#include "game/heroes/buyitem/UIBoardBuyItem.h"

namespace game {

std::vector<int> DataItemChoosedPlayInObj::lisIndexItemPlay;
std::vector<std::shared_ptr<const engine::Sprite>> DataItemChoosedPlayInObj::lisSprItemPlay;
std::vector<engine::Handle<engine::Transform>> DataItemChoosedPlayInObj::lisTranItem;
std::vector<std::function<void()>> DataItemChoosedPlayInObj::lisActionDisplayNumberItem;

// Index i in all four lists describes the same slot, so they are emptied together.
void DataItemChoosedPlayInObj::Clear() {
  lisIndexItemPlay.clear();
  lisSprItemPlay.clear();
  lisTranItem.clear();
  lisActionDisplayNumberItem.clear();
}

engine::Handle<Sub_BoardBuyitem> Sub_BoardBuyitem::instan;

void Sub_BoardBuyitem::Awake() {
  // The first live instance keeps the access point, but the lists are cleared whichever instance
  // wakes.
  if (!instan) instan = this;
  DataItemChoosedPlayInObj::Clear();
}

void Sub_BoardBuyitem::OnDestroy() {
  // A second instance being destroyed must not wipe the slots held for the registered one.
  if (instan.Get() == this) {
    instan.Reset();
    DataItemChoosedPlayInObj::Clear();
  }
}

// Appends one element to each list, which keeps their sizes equal. An id registered twice gives
// two slots.
void Sub_BoardBuyitem::AddInfoItemChoosed(int indexItem, std::shared_ptr<const engine::Sprite> spr,
                                          engine::Transform* traSlot, std::function<void()> actionDisplayNumberItem) {
  DataItemChoosedPlayInObj::lisIndexItemPlay.push_back(indexItem);
  DataItemChoosedPlayInObj::lisSprItemPlay.push_back(std::move(spr));
  DataItemChoosedPlayInObj::lisTranItem.emplace_back(traSlot);
  DataItemChoosedPlayInObj::lisActionDisplayNumberItem.push_back(std::move(actionDisplayNumberItem));
}

std::vector<IntityItem> DataItemChoosedPlayInObj::GetLisIntityItemPlay() {
  std::vector<IntityItem> out;
  for (int id : lisIndexItemPlay) out.push_back(GetIntityItem(id));
  return out;
}

void Sub_BoardBuyitem::OnBoardBuyItem() {
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  if (!board) {
    MyDebug::Log("Sub_BoardBuyitem: no buy board in this scene");
    return;
  }
  board->OnBoardItem();
}

void Sub_BoardBuyitem::OffBoard() {
  if (UIBoardBuyItem* board = UIBoardBuyItem::instan.Get()) board->OffBoardItem();
}

}  // namespace game
