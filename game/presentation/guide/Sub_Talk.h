#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioClip.h"

namespace game {

class MoveObjToPos;
class TextInObj;
class RunTex;

// The signals of the first map's story talk, read by the battle camera, the hero's first
// entry, the map-1 music and the entry arrows. A story cleared them when it was made.
class Sub_Talk {
 public:
  static bool isStartZoomStatic;
  static bool isStartHeroMoveStatic;
  static bool isFinishTalk;

  static bool IsStartZoomStatic() { return isStartZoomStatic; }
  static bool IsStartHeroMoveStatic() { return isStartHeroMoveStatic; }
  static bool IsFinish() { return isFinishTalk; }
  static void ResetSignals() { isStartZoomStatic = isStartHeroMoveStatic = isFinishTalk = false; }
};

// One speech bubble: its slide, its label and its typewriter.
struct ObjTalk {
  engine::Handle<MoveObjToPos> moveTalk;
  engine::Handle<TextInObj> texTalk;
  engine::Handle<RunTex> texRun;
};

// The story before the first map's battle at normal: the enemy leader's line, the hero's
// answer, then the hero's story animation whose events start the zoom, the hero's entry and
// the end. Its first play cannot be skipped; later ones show a skip button until the hero
// speaks.
class LoadSceenWhenFirstPlay : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objBtnSkipp;
  engine::AudioClipPtr clipHeroFinish;
  engine::Handle<engine::Animator> aniHero;
  ObjTalk heroTalk;
  ObjTalk enemyTalk;
  engine::Handle<engine::GameObject> objHand;
  std::vector<engine::Handle<engine::GameObject>> arrObjEfx;
  std::vector<engine::Handle<engine::GameObject>> arrObjEfx2;
  int indexTalk = -1;
  std::vector<std::function<void()>> lisStepTalk;
  bool isStartTalk = false;
  bool isTalk = false;
  bool isRunningTex = true;

  static constexpr const char* kKeyPlayed = "LoadSceenWhenFirstPlay111";
  static constexpr const char* kTriggerTalkFinish = "isTalkFinish";
  static constexpr const char* kFlagFinish = "isFinish";
  static constexpr float kDelayFirstLine = 4.5f;

  // Registers the animation events of the hero's story animation.
  static void RegisterEvents();

  void Awake() override;
  void Start() override;
  void Update() override;

  void NextTalk();
  void ContinueTalkFromAnimation();
  void StopTalkNextAnimationHero();
  void EndTalk();
  void Key_OffEfx();
  void Key_OffEfx2();
  void StartZoom();
  void StartHeroMove();
  void FinishOffLoadScene();
  void OnOffHand(bool isOn);
  void SetTalk(ObjTalk& talk, const std::string& text);

 private:
  // The story object: the grandparent of this component's object.
  engine::GameObject* Root() const;
  void Step1();
  void Step2();
  bool isRunning_ = false;
};

// A tap area of the story; one of them is the skip button.
class BtnLoadScreen : public engine::Behaviour {
 public:
  bool isBtnSkipp = false;
  engine::Event<> myEvent;
  // The camera that sees this area; the main camera when none is set.
  engine::Handle<engine::Camera> cam;

  void Update() override;
  void Release();
};

}  // namespace game
