#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

class Item8;

// On the strike animation: the handlers its timeline runs.
class Item8AnimationCallBack : public engine::Behaviour {
 public:
  engine::Handle<Item8> item8Script;
  // Game seconds from the start of the strike to its shake, and to its end.
  float timeVibrate = 0.3f;
  float timeFinish = 1.2f;
  // The strike's damage objects, on while it runs.
  std::vector<engine::Handle<engine::GameObject>> lisDamageObj;
  // Where each damage object falls: fixed places of the map, wherever the stand is.
  std::vector<engine::Vector3> lisPointDamage;

  static constexpr int kStepsVibrate = 48;

  void CallSound() {}
  void Vibrate();
  void FinishGun();
  // "isFire": true runs the strike's timeline.
  void SetFire(bool isFire);

 private:
  engine::Routine Strike();
  engine::RoutineHandle corStrike;
};

// Item 8: an air strike standing on a build spot. It reloads through its pictures, and
// once ready a tap fires the strike, after which it reloads again.
class Item8 : public engine::Behaviour {
 public:
  float timeLoad = 1.0f;
  std::string objHandTutorial;
  engine::Handle<Item8AnimationCallBack> objAnimation;
  engine::Handle<engine::SpriteRenderer> srLoadForGun;
  std::vector<std::shared_ptr<const engine::Sprite>> lisSpriteLoad;
  Sub_Sound::Clips arrClipAppear;
  Sub_Sound::Clips arrClipAttack;
  std::string strPauseItem8Tuto = "strPauseItem8Tuto";
  engine::Handle<engine::GameObject> objHand;
  bool isCanGun = false;
  int indexSprLoad = 0;

  static constexpr const char* kKeyTutorial = "Item8Tutorial";

  void Start() override;
  void LoadToGunRepeat(bool isOn);
  void SetLoadGun();
  // The player's tap on the touch box.
  void Item8Attack();
};

}  // namespace game
