#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/heroes/freeitems/WhenPutItemFreeOk.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The free-plane button: it recharges by itself on game time, one percent a step, and
// holds one plane once the percent has run past 99.
class BtnItemFlyFree : public WhenPutItemFreeOk {
 public:
  static engine::Handle<BtnItemFlyFree> instan;
  float speedTime = 0.86f;
  engine::Color colorDark{0.35f, 0.35f, 0.35f, 1};
  engine::Color colorNormal = engine::Color::White();
  engine::Handle<engine::SpriteRenderer> srColor;
  engine::Handle<TextInObj> texTime;
  engine::Handle<engine::Collider2D> boxThis;
  // Recharge percent.
  int indexTime = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int GetNumberItem() const { return indexTime; }
  // The percent as given; above 98 the button takes the ready look at once.
  void SetNumberItem(int n);
  // The plane came into play: the recharge starts again from 0, the button dark.
  void PutOkWhenItemAppear();
  // The plane resets the button itself when it comes into play.
  void PutOk() override {}
  void StepRecharge();
  // The button shows the ready look: a plane can be sent.
  bool IsReady() const { return isReady_; }

 private:
  void ReadyLook();
  bool isReady_ = false;
};

}  // namespace game
