#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/heroes/freeitems/WhenPutItemFreeOk.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The free-bomb button: it recharges by itself on game time, one charge per 100 steps,
// up to numberMax charges.
class BtnItemBoomFree : public WhenPutItemFreeOk {
 public:
  int numberMax = 3;
  float speedTime = 0.48f;
  engine::Color colorDark{0.35f, 0.35f, 0.35f, 1};
  engine::Color colorNormal = engine::Color::White();
  engine::Handle<engine::SpriteRenderer> srColor;
  engine::Handle<TextInObj> texTime;
  engine::Handle<TextInObj> texNumber;
  engine::Handle<engine::Collider2D> boxThis;
  int numberLoadFinish = 0;
  int indexTime = 0;

  void Start() override;
  // One free bomb was placed.
  void PutOk() override;
  int GetNumberItem() const { return numberLoadFinish; }
  // Above 0 the button takes the charged look at once.
  void SetNumberItem(int n);
  void StepRecharge();

 private:
  void ChargedLook();
  void DarkLook();
};

}  // namespace game
