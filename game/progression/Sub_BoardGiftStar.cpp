/*
 * Shows the star gifts as rows, pays them out and slides their board in and out.
 * CheckCanReciveGiftStar combines the star total with the stored mark into one state, which the
 * badge, the row's button and the claim all read. A claim tests that state again, pays and marks
 * the gift in one transaction, then redraws its row. Sub_BoardGiftStar handles the board itself,
 * and its isOffing flag refuses opening and closing while the board slides out.
 */
#include "game/progression/Sub_BoardGiftStar.h"

#include <algorithm>
#include <string>

#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Data_GiftStar.h"

namespace game {

namespace {
const engine::Color kGreyLook{0.5f, 0.5f, 0.5f, 1};
}

// --- the board ---

void GiftStar_Controller::Start() {
  if (TextInObj* t = texNameBoad.Get()) t->SetTex(Tex::NameBoardGiftStar());
  // The children of the rows' parent set the count when that parent is there, otherwise the gift
  // table does. The loop ends at the first claimable row, since one is enough to light the badge.
  int rows = Data_GiftStar::GetNumberGiftStar();
  if (engine::Transform* parent = traParentObjGiftStar.Get()) rows = static_cast<int>(parent->ChildCount());
  bool any = false;
  for (int i = 0; i < rows && !any; ++i) any = CheckCanReciveGiftStar(i) == 1;
  if (engine::GameObject* n = objNotice.Get()) n->SetActive(any);
}

int GiftStar_Controller::CheckCanReciveGiftStar(int index) {
  if (Data_MapExpStar::GetTotalStar() < Data_GiftStar::GetStarCondision(index)) return -1;
  return Data_GiftStar::GetGiftStarReceived(index) ? 0 : 1;
}

int GiftStar_Controller::GetZulonGift(int index) { return Data_GiftStar::GetGiftZulon(index); }
int GiftStar_Controller::GetStarCondision(int index) { return Data_GiftStar::GetStarCondision(index); }
bool GiftStar_Controller::GetGiftStarReceived(int index) { return Data_GiftStar::GetGiftStarReceived(index); }
void GiftStar_Controller::SetGiftStarReceived(int index) { Data_GiftStar::SetGiftStarReceived(index); }
void GiftStar_Controller::CheckStarSetGiftOK() { Data_GiftStar::CheckStarSetGiftOK(); }

void GiftStar_Controller::OffNotice() {
  if (engine::GameObject* n = objNotice.Get()) n->SetActive(false);
}

// --- one row ---

void GiftStar::ShowThis() {
  if (TextInObj* t = texGift.Get()) t->SetTex(std::to_string(Data_GiftStar::GetGiftZulon(indexGiftStar)));
  ShowBtnThis();
}

void GiftStar::ShowBtnThis() {
  // The collider is looked up through the button's sprite once and then kept for later redraws.
  if (!boxBtn)
    if (engine::SpriteRenderer* sr = srBtn.Get()) boxBtn = sr->gameObject->GetComponent<engine::BoxCollider2D>();
  const int state = GiftStar_Controller::CheckCanReciveGiftStar(indexGiftStar);
  // Unreached and taken gifts share the grey look, so only the button's text tells them apart.
  const engine::Color look = state == 1 ? engine::Color::White() : kGreyLook;
  if (TextInObj* t = texNameBtn.Get()) {
    t->SetTex(state == 0 ? Tex::Received() : Tex::Receive());
    t->SetColorText(look);
  }
  if (engine::SpriteRenderer* sr = srBtn.Get()) sr->SetColor(look);
  if (engine::BoxCollider2D* box = boxBtn.Get()) box->SetEnabled(state == 1);
  // The shown count is capped at the threshold: with 60 needed, a total of 45 reads 45/60 and a
  // total of 75 reads 60/60.
  const int total = Data_MapExpStar::GetTotalStar();
  const int need = Data_GiftStar::GetStarCondision(indexGiftStar);
  if (TextInObj* t = texConditionStar.Get())
    t->SetTex(std::to_string(std::min(total, need)) + "/" + std::to_string(need));
  // For 45 of 60 stars the bar gets 0.75, and from the threshold on it gets 1. Testing need first
  // keeps a zero threshold out of the division.
  if (SetScaleObj* bar = scaleObj.Get())
    bar->SetScaleFlowX(need > 0 && total < need ? static_cast<float>(total) / static_cast<float>(need) : 1.0f);
}

void GiftStar::ChooseThis() {
  // Only a reached gift not yet taken pays.
  if (GiftStar_Controller::CheckCanReciveGiftStar(indexGiftStar) != 1) return;
  {
    // The Zulon and the mark of the gift are kept together.
    engine::Settings::Transaction claim;
    Data_MoneyGame::AddZulon(Data_GiftStar::GetGiftZulon(indexGiftStar));
    Data_GiftStar::SetGiftStarReceived(indexGiftStar);
    // Leaving here on a failed commit means that no Zulon effect plays for a claim that was not
    // kept.
    if (!claim.Commit()) {
      ShowBtnThis();
      return;
    }
  }
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, traPosAppearZulon.Get());
  if (GiftStar_Controller* c = giftStar_Controller.Get()) c->OffNotice();
  ShowThis();
}

// --- the access point ---

engine::Handle<Sub_BoardGiftStar> Sub_BoardGiftStar::instan;

void Sub_BoardGiftStar::Awake() {
  // The closer captures nothing and looks up instan when it is called, so it finds the current
  // board or does nothing.
  BackAndroid::SetBoardCloser(TypePobup::BoardGiftStar, this, [] {
    if (Sub_BoardGiftStar* s = instan.Get()) s->OffBoard();
  });
}

void Sub_BoardGiftStar::OnDestroy() {
  // Start overwrites instan, so a board that has been replaced must not clear the handle of its
  // successor.
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardGiftStar::OnBoard() {
  MoveObjToPos* move = moveBoard.Get();
  if (isOffing || (move && move->gameObject->ActiveSelf())) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardGiftStar);
  if (move) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
}

void Sub_BoardGiftStar::OffBoard() {
  MoveObjToPos* move = moveBoard.Get();
  if (isOffing || !move || !move->gameObject->ActiveSelf()) return;
  // Raised before the slide and lowered in its callback, so a second close during the slide
  // returns early and does not start another one.
  isOffing = true;
  ControlClickPobup::OffPobup(TypePobup::BoardGiftStar);
  // The component may be gone when the slide ends, so the callback reaches it through a handle and
  // not through a raw pointer.
  engine::Handle<Sub_BoardGiftStar> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self](engine::GameObject& board) {
                                         board.SetActive(false);
                                         if (Sub_BoardGiftStar* s = self.Get()) s->isOffing = false;
                                       }));
}

void Sub_BoardGiftStar::CheckStarSetGiftOK() { GiftStar_Controller::CheckStarSetGiftOK(); }

}  // namespace game
