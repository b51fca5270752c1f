/*
 * Runs the free bomb's and the free plane's buttons on simulated game time and checks how they
 * charge, lock, unlock and take a restored value. Make builds a button together with the collider,
 * sprite and label it drives, and the timing helpers turn recharge steps into frames. The bomb
 * gathers whole charges up to numberMax, whereas the plane's GetNumberItem is its percent, so the
 * same call means different things in the two groups of tests.
 */
#include <string>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/heroes/freeitems/BtnItemBoomFree.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"

using engine::GameObject;

namespace {

class FreeButtonsTest : public GameWorld {
 protected:
  // The button is added before the parts it points at, which works because no frame runs in
  // between. texNumber stays unset here; the bomb tests attach it themselves before their first
  // Frame.
  template <class B>
  B* Make(const std::string& name) {
    GameObject* obj = GameObject::Create(name);
    auto* b = obj->AddComponent<B>();
    b->boxThis = obj->AddComponent<engine::BoxCollider2D>();
    b->srColor = obj->AddComponent<engine::SpriteRenderer>();
    b->texTime = Label(obj, "Percent");
    return b;
  }
  static game::TextInObj* Label(GameObject* parent, const std::string& name) {
    GameObject* obj = GameObject::Create(name);
    obj->transform->SetParent(parent->transform, false);
    obj->AddComponent<engine::TextMesh>();
    return obj->AddComponent<game::TextInObj>();
  }
  static std::string Text(const engine::Handle<game::TextInObj>& t) {
    return t->GetComponent<engine::TextMesh>()->Text();
  }
  // Steps frames until n recharge steps of the button have run since now.
  void Steps(float speedTime, int n) {
    // The extra 0.001 s keeps rounding in the summed frame times from ending the loop just short
    // of the last step. With a speedTime of 0.48 and n = 100 the end lies 48.001 s ahead.
    const double end = engine::Time::GameTimeAsDouble() + speedTime * n + 0.001;
    while (engine::Time::GameTimeAsDouble() < end) Frame();
  }
  // Steps frames until the label shows something, for at most a few seconds.
  void UntilShown(const engine::Handle<game::TextInObj>& t) {
    // The limit of 500 frames turns a label that stays empty into a failed comparison in the
    // caller instead of an endless loop.
    for (int i = 0; i < 500 && Text(t).empty(); ++i) Frame();
  }
};

TEST_F(FreeButtonsTest, TheFreeBombGathersChargesToItsLimitAndRestartsAfterAUse) {
  auto* boom = Make<game::BtnItemBoomFree>("BtnItemBoomFree");
  boom->numberMax = 2;
  boom->texNumber = Label(boom->gameObject, "Number");
  Frame();
  EXPECT_FALSE(boom->boxThis->Enabled());
  EXPECT_EQ(boom->srColor->GetColor(), boom->colorDark);
  // The first charge: 1 s, then 99 more steps.
  const double start = engine::Time::GameTimeAsDouble();
  while (boom->GetNumberItem() == 0 && engine::Time::GameTimeAsDouble() - start < 100.0) Frame();
  // The charge is due at 1 + 99 x 0.48 = 48.52 s; the tolerance covers the frame on which the loop
  // notices it.
  EXPECT_NEAR(engine::Time::GameTimeAsDouble() - start, 1.0 + 99 * 0.48, 0.05);
  EXPECT_TRUE(boom->boxThis->Enabled());
  EXPECT_EQ(boom->srColor->GetColor(), boom->colorNormal);
  EXPECT_EQ(Text(boom->texNumber), "1");
  Steps(boom->speedTime, 100);
  EXPECT_EQ(boom->GetNumberItem(), 2);
  EXPECT_EQ(Text(boom->texTime), "") << "at its limit the button shows no percent";
  // 150 steps are more than a full charge of 100, so a recharge still running at the limit would
  // show here.
  Steps(boom->speedTime, 150);
  EXPECT_EQ(boom->GetNumberItem(), 2) << "no recharge at the limit";
  EXPECT_EQ(boom->indexTime, 0);
  boom->PutOk();
  EXPECT_EQ(boom->GetNumberItem(), 1);
  EXPECT_TRUE(boom->boxThis->Enabled());
  UntilShown(boom->texTime);
  EXPECT_EQ(Text(boom->texTime), "1%") << "a use restarts the recharge at 1%";
  boom->PutOk();
  EXPECT_EQ(boom->GetNumberItem(), 0);
  EXPECT_FALSE(boom->boxThis->Enabled()) << "the last use blocks the button";
  EXPECT_EQ(boom->srColor->GetColor(), boom->colorDark);
  const int percent = boom->indexTime;
  Steps(boom->speedTime, 3);
  EXPECT_GE(boom->indexTime, percent + 3) << "while the percent keeps counting";
}

TEST_F(FreeButtonsTest, RestoringTheFreeBomb) {
  auto* boom = Make<game::BtnItemBoomFree>("BtnItemBoomFree");
  boom->texNumber = Label(boom->gameObject, "Number");
  Frame();
  boom->SetNumberItem(0);
  EXPECT_FALSE(boom->boxThis->Enabled()) << "0 leaves the button as it was";
  EXPECT_EQ(boom->srColor->GetColor(), boom->colorDark);
  boom->SetNumberItem(2);
  EXPECT_EQ(boom->GetNumberItem(), 2);
  EXPECT_TRUE(boom->boxThis->Enabled());
  EXPECT_EQ(Text(boom->texNumber), "2");
}

TEST_F(FreeButtonsTest, ThePlaneIsReadyAtTheHundredAndFirstStepAndResetWhenItFlies) {
  auto* fly = Make<game::BtnItemFlyFree>("BtnItemFlyFree");
  Frame();
  EXPECT_EQ(game::BtnItemFlyFree::instan.Get(), fly);
  EXPECT_EQ(fly->srColor->GetColor(), fly->colorDark);
  const double start = engine::Time::GameTimeAsDouble();
  while (!fly->IsReady() && engine::Time::GameTimeAsDouble() - start < 200.0) Frame();
  // The plane needs one step more than a bomb charge: 1 + 100 x 0.86 = 87 s.
  EXPECT_NEAR(engine::Time::GameTimeAsDouble() - start, 1.0 + 100 * 0.86, 0.05);
  EXPECT_TRUE(fly->boxThis->Enabled());
  EXPECT_EQ(Text(fly->texTime), "");
  fly->PutOkWhenItemAppear();
  EXPECT_FALSE(fly->IsReady());
  EXPECT_EQ(fly->GetNumberItem(), 0);
  EXPECT_FALSE(fly->boxThis->Enabled());
  UntilShown(fly->texTime);
  EXPECT_EQ(Text(fly->texTime), "0%");
}

TEST_F(FreeButtonsTest, RestoringThePlaneWith99MakesItUsableAtOnce) {
  auto* fly = Make<game::BtnItemFlyFree>("BtnItemFlyFree");
  const double start = engine::Time::GameTimeAsDouble();
  Frame();
  // 99 already counts as ready, so the button opens before the label has run through its last
  // percent.
  fly->SetNumberItem(99);
  EXPECT_EQ(fly->GetNumberItem(), 99) << "the restored percent stays as given";
  EXPECT_TRUE(fly->IsReady());
  EXPECT_TRUE(fly->boxThis->Enabled());
  // The first step runs 1 s after the start, the next speedTime later.
  while (engine::Time::GameTimeAsDouble() < start + 1.05) Frame();
  EXPECT_EQ(Text(fly->texTime), "99%") << "one more step shows 99%";
  while (engine::Time::GameTimeAsDouble() < start + 1.05 + fly->speedTime) Frame();
  EXPECT_EQ(Text(fly->texTime), "");
  fly->SetNumberItem(40);
  EXPECT_EQ(fly->GetNumberItem(), 40);
}

}  // namespace
