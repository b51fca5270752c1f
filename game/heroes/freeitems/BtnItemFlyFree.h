#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/heroes/freeitems/WhenPutItemFreeOk.h"

namespace game {

// The free-plane button. Only its recharge percent and the ready test are here so far;
// the recharge steps and looks come with the free-item buttons.
class BtnItemFlyFree : public WhenPutItemFreeOk {
 public:
  static engine::Handle<BtnItemFlyFree> instan;
  // Recharge percent; the plane is ready at 100.
  int indexTime = 0;

  void Awake() override;
  void OnDestroy() override;

  int GetNumberItem() const { return indexTime; }
  // Above 98 the plane is ready at once.
  void SetNumberItem(int n);
  // The plane came into play: the recharge starts again from 0.
  void PutOkWhenItemAppear() { indexTime = 0; }
  // The plane resets the button itself when it comes into play.
  void PutOk() override {}
  bool IsReady() const { return indexTime >= 100; }
};

}  // namespace game
