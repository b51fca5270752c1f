/*
 * Opens and closes two sliding boards: the map's shop and the in-battle Zulon board. Static calls
 * reach the instance held in instan, which notes its state in isShown and isOffing, pushes its
 * popup kind and starts the slide. Closing slides the board away and ends in a done callback that
 * hides it and clears both flags. The shop pops its popup in that callback, while the battle board
 * pops its own as soon as closing starts.
 */
#include "game/progression/shop/Sub_Shop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/hud/Notice_WhenPlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace game {

engine::Handle<Sub_Shop> Sub_Shop::instan;

void Sub_Shop::Awake() {
  // The first instance to wake keeps the slot; a later one does not replace it, and OnDestroy
  // clears it only for the instance that holds it.
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::Shop, this, [] { OffShop(); });
}

void Sub_Shop::Start() {
  // The board's parts start once before the shop first opens.
  if (MoveObjToPos* move = moveShopScript.Get()) {
    move->gameObject->SetActive(true);
    engine::Handle<Sub_Shop> self(this);
    // If the shop was opened within this 0.01 s, isShown is set and the board stays active.
    Invoke("OffSlider", 0.01f, [self] {
      if (Sub_Shop* shop = self.Get(); shop && !shop->isShown)
        if (MoveObjToPos* m = shop->moveShopScript.Get()) m->gameObject->SetActive(false);
    });
  }
}

void Sub_Shop::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_Shop::AppearShop(int tab) {
  if (Sub_Shop* shop = instan.Get()) {
    shop->AppearShopThis(tab);
  } else {
    engine::Log::Warning("There is no shop in this scene");
  }
}

void Sub_Shop::OffShop() {
  if (Sub_Shop* shop = instan.Get()) shop->OffShopThis();
}

void Sub_Shop::AppearShopThis(int tab) {
  // isAutoOffBoardSelect records that the shop itself hid the select board, so closing brings it
  // back only in that case and leaves alone a board that was already off.
  if (!Sub_UISelectBeginPlay::isOffUISelect) {
    Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = true;
  }
  if (Shop::Notice_Shop* n = notice.Get()) {
    n->isBoardAppeared = true;
    n->Poll();
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  isShown = true;
  if (Shop::UI_BoardControl* board = boardControl.Get()) board->AppearShop(tab);
  if (MoveObjToPos* move = moveShopScript.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, true);
  }
}

void Sub_Shop::OffShopThis() {
  if (isOffing) return;
  if (Event_Button* b = evenButton.Get()) b->OffEfxThis();
  if (!isShown) return;
  if (Shop::Notice_Shop* n = notice.Get()) {
    n->isBoardAppeared = false;
    n->Poll();
  }
  // isShown stays true until the slide ends, so it is isOffing that turns away a second close in
  // the meantime.
  isOffing = true;
  engine::Handle<Sub_Shop> self(this);
  auto done = [self](engine::GameObject&) {
    Sub_Shop* shop = self.Get();
    if (!shop) return;
    if (MoveObjToPos* m = shop->moveShopScript.Get()) m->gameObject->SetActive(false);
    shop->isOffing = false;
    shop->isShown = false;
    ControlClickPobup::OffPobup();
  };
  if (MoveObjToPos* move = moveShopScript.Get()) {
    move->StartMove(true, done, true);
  } else {
    // Without a mover there is no slide to wait for, so the closing work runs at once.
    done(*gameObject);
  }
  if (isAutoOffBoardSelect) {
    Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic(idOnOffUISelect);
    isAutoOffBoardSelect = false;
  }
}

// --- the in-battle Zulon board ---

engine::Handle<Sub_BoardGetZulonWhenPlay> Sub_BoardGetZulonWhenPlay::instan;

void Sub_BoardGetZulonWhenPlay::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::GetZulonWhenPlay, this, [] { OffBoard(); });
}

void Sub_BoardGetZulonWhenPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardGetZulonWhenPlay::OnBoard() {
  if (Sub_BoardGetZulonWhenPlay* board = instan.Get()) {
    board->OnBoardThis();
  } else {
    engine::Log::Warning("There is no in-battle Zulon board in this scene");
  }
}

void Sub_BoardGetZulonWhenPlay::OffBoard() {
  if (Sub_BoardGetZulonWhenPlay* board = instan.Get()) board->OffBoardThis();
}

namespace {
Notice_WhenPlay* BattleNotice() {
  engine::GameObject* obj = engine::Engine::Find("Notice_WhenPlay");
  return obj ? obj->GetComponent<Notice_WhenPlay>() : nullptr;
}
}  // namespace

void Sub_BoardGetZulonWhenPlay::OnBoardThis() {
  // A second opening while it is up would push its popup twice.
  if (isShown && !isOffing) return;
  // The same id goes to UnPause in OffBoardThis, which pairs the two calls.
  Sub_GamePlay::Pause(idPauseWhenAppearBoardShop);
  if (Notice_WhenPlay* n = BattleNotice()) n->AppearBoardShop();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::GetZulonWhenPlay);
  isShown = true;
  for (const auto& h : lisEntries)
    if (Shop::UI_ObjZulonToBuy* e = h.Get()) e->Refresh();
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, true);
  }
}

void Sub_BoardGetZulonWhenPlay::OffBoardThis() {
  if (!isShown || isOffing) return;
  // The battle goes on and the popup is popped before the slide starts; done is left with hiding
  // the board and clearing the flags.
  Sub_GamePlay::UnPause(idPauseWhenAppearBoardShop);
  if (Notice_WhenPlay* n = BattleNotice()) n->OffBoardShop();
  ControlClickPobup::OffPobup();
  isOffing = true;
  engine::Handle<Sub_BoardGetZulonWhenPlay> self(this);
  auto done = [self](engine::GameObject&) {
    Sub_BoardGetZulonWhenPlay* board = self.Get();
    if (!board) return;
    if (MoveObjToPos* m = board->moveBoard.Get()) m->gameObject->SetActive(false);
    board->isOffing = false;
    board->isShown = false;
  };
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->StartMove(true, done, true);
  } else {
    done(*gameObject);
  }
}

// Overwrites the entries a button already has, so a list of two kinds becomes the same kind twice
// and an empty list stays empty.
void BoardShopBtn::Start() {
  for (const auto& h : btn)
    if (Event_Button* b = h.Get())
      for (TypePobup& kind : b->arrCanTypeClick) kind = typePobup;
}

}  // namespace game
