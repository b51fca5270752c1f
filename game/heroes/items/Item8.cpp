/*
 * Runs a stand that reloads by stepping through its pictures, then waits for a tap that sets off a
 * timed strike. Start begins the reload, SetLoadGun repeats until the last picture and sets
 * isCanGun, and Item8Attack spends that flag and starts Strike. Strike ends in FinishGun, which
 * starts the next reload, so the two classes keep each other going. The saved tutorial value goes
 * from 0 to 1 when the hint is shown and to 2 at the tap that answers it.
 */
#include "game/heroes/items/Item8.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace game {

void Item8AnimationCallBack::Vibrate() { VibrateCamera::ActionVibrateStatic(kStepsVibrate); }

void Item8AnimationCallBack::FinishGun() {
  for (const auto& h : lisDamageObj)
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
  if (Item8* item = item8Script.Get()) item->LoadToGunRepeat(true);
}

void Item8AnimationCallBack::SetFire(bool isFire) {
  StopRoutine(corStrike);
  if (isFire) corStrike = StartRoutine(Strike());
}

engine::Routine Item8AnimationCallBack::Strike() {
  CallSound();
  for (size_t i = 0; i < lisDamageObj.size(); ++i)
    if (engine::GameObject* o = lisDamageObj[i].Get()) {
      // A damage object with no matching point is still switched on, but stays where it was.
      if (i < lisPointDamage.size()) o->transform->SetPosition(lisPointDamage[i]);
      o->SetActive(true);
    }
  co_await engine::WaitForSeconds(timeVibrate);
  Vibrate();
  co_await engine::WaitForSeconds(timeFinish - timeVibrate);
  // This has to be the last step: FinishGun leads through LoadToGunRepeat to SetFire(false), which
  // stops this very routine.
  FinishGun();
}

void Item8::Start() {
  // A hint left showing when the last battle ended counts as seen.
  if (engine::Settings::GetInt(kKeyTutorial, 0) == 1) engine::Settings::SetInt(kKeyTutorial, 2);
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  LoadToGunRepeat(true);
}

void Item8::LoadToGunRepeat(bool isOn) {
  CancelInvoke("SetLoadGun");
  if (!isOn) return;
  if (Item8AnimationCallBack* strike = objAnimation.Get()) strike->SetFire(false);
  indexSprLoad = 0;
  if (engine::SpriteRenderer* sr = srLoadForGun.Get(); sr && !lisSpriteLoad.empty()) sr->SetSprite(lisSpriteLoad[0]);
  InvokeRepeating("SetLoadGun", timeLoad, timeLoad, [this] { SetLoadGun(); });
}

void Item8::SetLoadGun() {
  ++indexSprLoad;
  const int pictures = static_cast<int>(lisSpriteLoad.size());
  if (indexSprLoad < pictures)
    if (engine::SpriteRenderer* sr = srLoadForGun.Get())
      sr->SetSprite(lisSpriteLoad[static_cast<size_t>(indexSprLoad)]);
  // The first picture is already up when the timer starts, so 5 pictures need 4 ticks, 4 s at a
  // timeLoad of 1. With one picture or none the first tick makes it ready.
  if (indexSprLoad < pictures - 1) return;
  isCanGun = true;
  CancelInvoke("SetLoadGun");
  if (Item8AnimationCallBack* strike = objAnimation.Get()) strike->gameObject->SetActive(true);
  if (engine::Settings::GetInt(kKeyTutorial, 0) == 0) {
    if (!objHandTutorial.empty())
      if (engine::GameObject* hand = engine::Engine::InstantiateUnder(objHandTutorial, transform)) {
        hand->transform->SetLocalScale({0.5f, 0.5f, 0.5f});
        hand->transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
        objHand = hand;
      }
    Sub_GamePlay::Pause(strPauseItem8Tuto);
    engine::Settings::SetInt(kKeyTutorial, 1);
  }
}

void Item8::Item8Attack() {
  if (!isCanGun) return;
  if (engine::Settings::GetInt(kKeyTutorial, 0) == 1) {
    if (engine::GameObject* hand = objHand.Get()) hand->SetActive(false);
    engine::Settings::SetInt(kKeyTutorial, 2);
    Sub_GamePlay::UnPause(strPauseItem8Tuto);
  }
  Sub_Sound::PlaySoundSingleStatic(arrClipAttack);
  isCanGun = false;
  if (Item8AnimationCallBack* strike = objAnimation.Get()) strike->SetFire(true);
}

}  // namespace game
