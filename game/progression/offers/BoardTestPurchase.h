#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The local test store's board: "TEST PURCHASE, no money changes hands", the product and
// its price, and Approve, Refuse and Fail. It opens by itself while a purchase waits for a
// decision on the test store; purchases decided by a script never show it.
class BoardTestPurchase : public engine::Behaviour {
 public:
  static engine::Handle<BoardTestPurchase> instan;

  engine::Handle<engine::GameObject> objBoard;
  engine::Handle<TextInObj> texProduct;
  engine::Handle<TextInObj> texPrice;
  bool isShown = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Approve();
  void Refuse();
  void Fail();

 private:
  void Decide(int status);
  void Show(bool on);
};

}  // namespace game
