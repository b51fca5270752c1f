/*
 * Offers a gift map on the map screen. At Start the button hides, shows itself free or counts down
 * a stored timer, and a tap opens the offer board. Accepting there draws a map and passes it to
 * the pre-battle board, while the map-gift flag in Data_MapExpStar, set on opening, is cleared
 * again when the board is closed.
 */
#include "game/progression/giftmap/GiftPlay.h"

#include "engine/core/Random.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/presentation/text/Tex.h"

namespace game {

// The difficulty's number ends the key, so each difficulty has its own lock: 1 gives
// "idGiftTime8h1".
std::string GiftPlay::IdTime() { return kIdGiftTime + std::to_string(Data_MapExpStar::typeLevelPlay()); }

void GiftPlay::SetTimeTargetNextGift() { TimeInGame::SetTimeTargetPlus(IdTime(), IntityTime(kHoursToNextGift, 0, 0)); }

bool GiftPlay::IsOffered() {
  // Keeps the whole draw inside the campaign: with 100 normal maps the last highest map that still
  // shows the button is 89, and its draw ends at 97.
  return Data_MapExpStar::GetMapMax() <
         LoadMapFromResource::GetNumberMapNormal() - Sub_BoardGiftPlay::rangerMapGift - 2;
}

void GiftPlay::Start() {
  if (!IsOffered()) {
    gameObject->SetActive(false);
    return;
  }
  if (TextInObj* t = nameGift.Get()) t->SetTex(Tex::GIFT());
  if (TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(IdTime()))) {
    ShowFree();
    return;
  }
  // Locked: the button takes no taps until the countdown's end calls ShowFree, which undoes these
  // three settings.
  if (engine::BoxCollider2D* box = boxBtn.Get()) box->SetEnabled(false);
  if (engine::GameObject* n = objNotice.Get()) n->SetActive(false);
  if (TextInObj* t = texTime.Get()) t->gameObject->SetActive(true);
  engine::Handle<GiftPlay> self(this);
  if (CountTime* c = countTimeScript.Get())
    c->StartCountTime(IdTime(), [self] {
      if (GiftPlay* g = self.Get()) g->ShowFree();
    });
}

void GiftPlay::ShowFree() {
  if (engine::GameObject* n = objNotice.Get()) n->SetActive(true);
  if (engine::BoxCollider2D* box = boxBtn.Get()) box->SetEnabled(true);
  if (TextInObj* t = texTime.Get()) {
    t->SetTex("");
    t->gameObject->SetActive(false);
  }
}

void GiftPlay::ChooseThis() {
  if (Sub_BoardGiftPlay* b = subBoard.Get()) b->OnBoard();
}

// --- the offer board ---

engine::Handle<Sub_BoardGiftPlay> Sub_BoardGiftPlay::instan;

void Sub_BoardGiftPlay::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardGiftPlay8h, this, [] {
    if (Sub_BoardGiftPlay* s = instan.Get()) s->OffBoard();
  });
}

void Sub_BoardGiftPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

int Sub_BoardGiftPlay::DrawMapGift() {
  const int m = Data_MapExpStar::GetMapMax();
  // The upper bound is exclusive, hence the + 1: with 20 as the highest map the draw covers 21 to
  // 28.
  return engine::Random::Range(m + 1, m + rangerMapGift + 1);
}

void Sub_BoardGiftPlay::OnBoard() {
  MoveObjToPos* move = boardMove.Get();
  if (isOffing || (move && move->gameObject->ActiveSelf())) return;
  Data_MapExpStar::SetPlayMapGift(true);
  Data_MapExpStar::SetMapBranch(false);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardGiftPlay8h);
  if (move) move->gameObject->SetActive(true);
  RunTex* typing = texContent.Get();
  // The old text is cleared at once, and the new one starts typing only when the board has
  // arrived.
  if (typing) typing->RunNewText("", false, nullptr);
  if (TextInObj* t = texYes.Get()) t->SetTex(Tex::Yes());
  if (TextInObj* t = texNo.Get()) t->SetTex(Tex::No());
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::GIFT());
  engine::Handle<Sub_BoardGiftPlay> self(this);
  auto arrived = [self](engine::GameObject&) {
    if (Sub_BoardGiftPlay* s = self.Get())
      if (RunTex* r = s->texContent.Get()) r->RunNewText(Tex::ContentGift(), false, nullptr);
  };
  if (move) {
    move->StartMoveFromPosOrigin(false, MoveObjToPos::CallBack(this, arrived));
  } else {
    // With no mover there is no slide to call back, so the arrival step is run directly.
    arrived(*gameObject);
  }
}

void Sub_BoardGiftPlay::OkPlayMapGift() {
  Data_MapExpStar::SetPlayMapGift(true);
  Data_MapExpStar::SetMapBranch(false);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(DrawMapGift(), 0);
}

void Sub_BoardGiftPlay::OffBoard() {
  // Cleared ahead of the early return, so the flag drops even when the board is already closing or
  // was not shown.
  Data_MapExpStar::SetPlayMapGift(false);
  MoveObjToPos* move = boardMove.Get();
  if (isOffing || !move || !move->gameObject->ActiveSelf()) return;
  isOffing = true;
  engine::Handle<Sub_BoardGiftPlay> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self](engine::GameObject& board) {
                                         // The popup entry and the board go together at the end of
                                         // the slide; until then isOffing blocks both a second
                                         // close and a new opening.
                                         ControlClickPobup::OffPobup();
                                         board.SetActive(false);
                                         if (Sub_BoardGiftPlay* s = self.Get()) s->isOffing = false;
                                       }));
}

}  // namespace game
