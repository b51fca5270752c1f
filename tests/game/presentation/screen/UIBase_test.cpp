/*
 * Opens a panel through Show, follows the scale of its content over the frames and closes it
 * again.
 */
#include "game/presentation/screen/UIBase.h"

#include "KitWorld.h"

using namespace engine;
using namespace game;

namespace {

class UIBaseTest : public KitWorld {};

TEST_F(UIBaseTest, ShowPopsTheContentInOverAThirdOfASecondAndHideHidesThePanel) {
  GameObject* panel = GameObject::Create("UIMail");
  auto* ui = panel->AddComponent<UIBase>();
  GameObject* body = GameObject::Create("Content");
  body->transform->SetParent(panel->transform);
  body->SetActive(false);
  ui->content = body;
  // Panel and content both start hidden, so Show has to switch on the two of them.
  panel->SetActive(false);
  ui->Show();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(body->ActiveSelf());
  Frames(7);  // about 0.14 s: eased in, still small
  EXPECT_GT(body->transform->LocalScale().x, 0.0f);
  EXPECT_LT(body->transform->LocalScale().x, 0.4f);
  // 17 frames in all are about 0.34 s, just past the third of a second.
  Frames(10);
  EXPECT_FLOAT_EQ(body->transform->LocalScale().x, 1.0f);
  ui->OnClickClose();
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
