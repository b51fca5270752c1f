/*
 * Runs the reward box from its draw to its payout. Start fixes the amounts, ShowVideo hands them
 * to the ad call, and WhenVideoFinish swaps the closed box for the opening animation. That
 * animation's end event goes through ActionFromAnimation back to the box, which then shows and
 * credits the same amounts. The isOpened flag is what moves the box on from closed to opened.
 */
#include "game/progression/rewards/GiftVideoWin.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Random.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/online/Sub_Ads.h"

namespace game {

namespace {
// Switches the label's parent, so everything else under that parent appears and disappears with
// the figure.
void ShowParent(const engine::Handle<TextInObj>& label, bool on) {
  if (TextInObj* t = label.Get())
    if (engine::Transform* parent = t->transform->Parent()) parent->gameObject->SetActive(on);
}
}  // namespace

std::function<int(int, int)> GiftVideoWin::dice;

namespace {
int Draw(int lo, int hi) {
  if (!GiftVideoWin::dice) return engine::Random::Range(lo, hi);
  // A set dice is held to the same half-open range: for 6 and 16, a returned 20 becomes 15.
  return std::clamp(GiftVideoWin::dice(lo, hi), lo, hi - 1);
}
}  // namespace

// A draw of 7 gives 35; the results run from 30 to 75 in steps of five.
int GiftVideoWin::DrawZulon() { return 5 * Draw(6, 16); }
int GiftVideoWin::DrawExp() { return 5 * Draw(10, 19); }

void GiftVideoWin::Start() {
  if (engine::SpriteRenderer* gift = srAniGift.Get()) gift->SetEnabled(true);
  if (engine::GameObject* a = animator.Get()) a->SetActive(false);
  // Only a video ready as the board appears offers the box; one ready later does not.
  if (!Sub_Ads::IsLoadVideoNow()) {
    gameObject->SetActive(false);
    return;
  }
  ShowParent(texZulon, false);
  ShowParent(texExp, false);
  zulon = DrawZulon();
  exp = DrawExp();
}

void GiftVideoWin::ShowVideo() {
  if (isOpened) return;
  GiftAppterWatchVideo gift;
  gift.zulon = zulon;
  gift.exp = exp;
  // The callback may come after the board is gone, so it holds a handle and does nothing once the
  // box no longer exists.
  engine::Handle<GiftVideoWin> self(this);
  Sub_Ads::ShowVideoRiwardNow(gift, [self](bool watched) {
    if (GiftVideoWin* box = self.Get()) box->WhenVideoFinish(watched);
  });
}

void GiftVideoWin::WhenVideoFinish(bool watched) {
  if (!watched || isOpened) return;
  isOpened = true;
  engine::SpriteRenderer* gift = srAniGift.Get();
  if (gift) gift->SetEnabled(false);
  if (engine::GameObject* a = animator.Get()) {
    // Parent first, then the zero local position: the zero is measured from the gift sprite, so
    // the animation plays exactly where the gift was.
    if (gift) a->transform->SetParent(gift->transform, false);
    a->transform->SetLocalPosition({0, 0, 0});
    a->SetActive(true);
  }
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(false);
  if (engine::SpriteRenderer* sr = srThis.Get()) sr->SetEnabled(false);
  if (engine::GameObject* hint = objHint.Get()) hint->SetActive(false);
}

void GiftVideoWin::WhenFinishAnimation() {
  if (engine::GameObject* a = animator.Get()) a->SetActive(false);
  if (TextInObj* t = texZulon.Get()) t->SetTex(std::to_string(zulon));
  if (TextInObj* t = texExp.Get()) t->SetTex(std::to_string(exp));
  ShowParent(texZulon, true);
  ShowParent(texExp, true);
  Data_MoneyGame::AddZulon(zulon);
  Data_MapExpStar::AddExp(exp);
}

std::shared_ptr<engine::AnimatorController> ActionFromAnimation::MakeController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = "Open";
  c->AddState("Open", kTimeOpen);
  c->AddEvent("Open", 0.0f, "WhenAppear");
  // The event sits at the very end of "Open", so the grant waits for the full opening.
  c->AddEvent("Open", kTimeOpen, "WhenFinishAnimation");
  c->AddState("Opened", 1.0f, true);
  auto& done = c->AddTransition("Open", "Opened");
  done.hasExitTime = true;
  done.exitTime = 1.0f;
  c->Validate();
  return c;
}

// The names must match the event strings in MakeController.
void ActionFromAnimation::Awake() {
  engine::AnimationEvents::Register<ActionFromAnimation>("WhenAppear", &ActionFromAnimation::WhenAppear);
  engine::AnimationEvents::Register<ActionFromAnimation>("WhenFinishAnimation",
                                                         &ActionFromAnimation::WhenFinishAnimation);
}

void ActionFromAnimation::WhenAppear() {
  if (aClip) Sub_Sound::PlaySoundSingleStatic(aClip, false);
}

void ActionFromAnimation::WhenFinishAnimation() {
  if (GiftVideoWin* box = giftVideoWin.Get()) box->WhenFinishAnimation();
}

}  // namespace game
