/*
 * Polls the local test payment store every frame and shows a board while a purchase waits there
 * for a decision. The three answers and the registered board closer all end in Decide, which hides
 * the board and passes the status on to the store. isShown ties the steps together: it keeps
 * Update from opening an open board again and Decide from answering twice.
 */
#include "game/progression/offers/BoardTestPurchase.h"

#include "engine/platform/Payments.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace game {

engine::Handle<BoardTestPurchase> BoardTestPurchase::instan;

void BoardTestPurchase::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::TestPurchase, this, [] {
    if (BoardTestPurchase* b = instan.Get()) b->Refuse();
  });
}

void BoardTestPurchase::Update() {
  engine::LocalTestPaymentProvider* store = engine::Payments::Local();
  const auto pending = store ? store->PendingProduct() : std::nullopt;
  if (!pending || isShown) return;
  // A product without a title is shown by its id.
  if (TextInObj* t = texProduct.Get()) t->SetTex(pending->title.empty() ? pending->id : pending->title);
  if (TextInObj* t = texPrice.Get()) t->SetTex(pending->priceText);
  Show(true);
}

void BoardTestPurchase::OnDestroy() {
  // A purchase left open by a scene change is the player walking away from it.
  if (isShown)
    if (engine::LocalTestPaymentProvider* store = engine::Payments::Local())
      store->Decide(engine::PurchaseStatus::Refused);
  // A second board that ends leaves the handle of the first one alone.
  if (instan.Get() == this) instan.Reset();
}

void BoardTestPurchase::Approve() { Decide(static_cast<int>(engine::PurchaseStatus::Approved)); }
void BoardTestPurchase::Refuse() { Decide(static_cast<int>(engine::PurchaseStatus::Refused)); }
void BoardTestPurchase::Fail() { Decide(static_cast<int>(engine::PurchaseStatus::Failed)); }

void BoardTestPurchase::Decide(int status) {
  if (!isShown) return;
  // Hidden before the store is told, so isShown is already false while the store handles the
  // answer.
  Show(false);
  if (engine::LocalTestPaymentProvider* store = engine::Payments::Local())
    store->Decide(static_cast<engine::PurchaseStatus>(status));
}

void BoardTestPurchase::Show(bool on) {
  isShown = on;
  if (engine::GameObject* b = objBoard.Get()) b->SetActive(on);
  if (on) {
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::TestPurchase);
  } else {
    ControlClickPobup::OffPobup(TypePobup::TestPurchase);
  }
}

}  // namespace game
