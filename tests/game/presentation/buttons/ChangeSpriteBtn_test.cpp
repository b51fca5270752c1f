/*
 * Checks that a button's sprite and its 2D collider switch together by counter or by timer, and
 * separately when two states are given. SetUp gives the two looks different sprites, so comparing
 * the shown sprite tells the states apart.
 */
#include "game/presentation/buttons/ChangeSpriteBtn.h"

#include "KitWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace game;

namespace {

class ChangeSpriteBtnTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    GameObject* go = GameObject::Create("Pause");
    sr = go->AddComponent<SpriteRenderer>();
    box = go->AddComponent<BoxCollider2D>();
    btn = go->AddComponent<ChangeSpriteBtn>();
    btn->sprBtnThis.sprCanClick = Sprite::Load("Btn/On");
    btn->sprBtnThis.sprCanNotClick = Sprite::Load("Btn/Off");
  }
  bool ShowsCanClick() const { return sr->GetSprite() == btn->sprBtnThis.sprCanClick; }
  SpriteRenderer* sr = nullptr;
  BoxCollider2D* box = nullptr;
  ChangeSpriteBtn* btn = nullptr;
};

TEST_F(ChangeSpriteBtnTest, EvenCountersGiveTheCanClickLook) {
  for (int counter : {0, 1, 2, 3}) {
    SCOPED_TRACE(counter);
    // The parity of the counter decides: 0 and 2 show the clickable sprite with the box on, 1 and
    // 3 the other sprite with the box off.
    btn->SetSpriteAndBoxThis(counter);
    EXPECT_EQ(ShowsCanClick(), counter % 2 == 0);
    EXPECT_EQ(box->Enabled(), counter % 2 == 0);
  }
  // With two arguments the first sets the sprite and the second the box, so a button can look
  // disabled and still take clicks.
  btn->SetSpriteAndBoxThis(TypeBtn::CanNotClick, TypeBtn::CanClick);
  EXPECT_FALSE(ShowsCanClick());
  EXPECT_TRUE(box->Enabled());
}

TEST_F(ChangeSpriteBtnTest, TimedToggleWaitsATenthOfGameTimeAndHoldsWhilePaused) {
  btn->SetSpriteAndBoxOffOnAuto();
  EXPECT_FALSE(ShowsCanClick());
  EXPECT_FALSE(box->Enabled());
  Time::SetTimeScale(0.0f);
  // These frames pass at time scale 0, so the wait must still be whole when time runs again.
  Frames(20);
  EXPECT_FALSE(box->Enabled());
  Time::SetTimeScale(1.0f);
  Frames(6);  // 0.1 s is five frames and a bit
  EXPECT_TRUE(ShowsCanClick());
  EXPECT_TRUE(box->Enabled());
}

}  // namespace
