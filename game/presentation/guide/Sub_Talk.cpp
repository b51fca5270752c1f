/*
 * Plays a short scripted dialogue in step with an animation, and handles the tap areas that belong
 * to it. Awake decides whether the story runs; if so, a delayed NextTalk opens the first line, and
 * later calls move indexTalk through the steps, a pause and the end. Animation events call back
 * into the same component and raise the static signals that other code polls. Two flags decide
 * when the hand shows: isTalk says a line is open, isRunningTex that its text is not finished.
 */
#include "game/presentation/guide/Sub_Talk.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

bool Sub_Talk::isStartZoomStatic = false;
bool Sub_Talk::isStartHeroMoveStatic = false;
bool Sub_Talk::isFinishTalk = false;

void LoadSceenWhenFirstPlay::RegisterEvents() {
  using L = LoadSceenWhenFirstPlay;
  engine::AnimationEvents::Register<L>("NextTalk", &L::NextTalk);
  engine::AnimationEvents::Register<L>("ContinueTalkFromAnimation", &L::ContinueTalkFromAnimation);
  engine::AnimationEvents::Register<L>("StopTalkNextAnimationHero", &L::StopTalkNextAnimationHero);
  engine::AnimationEvents::Register<L>("EndTalk", &L::EndTalk);
  engine::AnimationEvents::Register<L>("Key_OffEfx", &L::Key_OffEfx);
  engine::AnimationEvents::Register<L>("Key_OffEfx2", &L::Key_OffEfx2);
  engine::AnimationEvents::Register<L>("StartZoom", &L::StartZoom);
  engine::AnimationEvents::Register<L>("StartHeroMove", &L::StartHeroMove);
  engine::AnimationEvents::Register<L>("FinishOffLoadScene", &L::FinishOffLoadScene);
}

engine::GameObject* LoadSceenWhenFirstPlay::Root() const {
  engine::Transform* t = transform;
  // With fewer than two parents the climb stops at the topmost object.
  for (int up = 0; up < 2 && t->Parent(); ++up) t = t->Parent();
  return t->gameObject;
}

void LoadSceenWhenFirstPlay::Awake() {
  RegisterEvents();
  // Statics outlive a scene, so they are cleared ahead of the early return; otherwise a replay
  // would find the signals of the last story already raised.
  Sub_Talk::ResetSignals();
  // The map screen shows the map templates, story included.
  if (engine::Engine::ActiveSceneName() == "ChooseMap") {
    Root()->SetActive(false);
    return;
  }
  lisStepTalk = {[this] { Step1(); }, [this] { Step2(); }};
  indexTalk = -1;
  isStartTalk = true;
  isTalk = true;
  if (Data_MapExpStar::typeLevelPlay() == 1) {
    // Start relies on this flag: where the story does not run, it neither shows the skip button
    // nor marks the story as played.
    isRunning_ = true;
    Invoke("NextTalk", kDelayFirstLine, [this] { NextTalk(); });
  } else {
    EndTalk();
    Root()->SetActive(false);
  }
}

void LoadSceenWhenFirstPlay::Start() {
  if (!isRunning_) return;
  if (engine::Settings::GetInt(kKeyPlayed, 0) != 0) {
    if (engine::GameObject* skip = objBtnSkipp.Get()) skip->SetActive(true);
  } else {
    // Written when the story starts, not when it ends, so a story left midway already counts as
    // played.
    engine::Settings::SetInt(kKeyPlayed, 1);
  }
}

void LoadSceenWhenFirstPlay::Update() { OnOffHand(isTalk && !isRunningTex); }

void LoadSceenWhenFirstPlay::OnOffHand(bool isOn) {
  if (engine::GameObject* hand = objHand.Get(); hand && hand->ActiveSelf() != isOn) hand->SetActive(isOn);
}

// With two steps, indexTalk 0 is the enemy's line, 1 the hero's answer, 2 a pause that only closes
// the talk, and 3 or more ends it.
void LoadSceenWhenFirstPlay::NextTalk() {
  if (!isStartTalk) return;
  ++indexTalk;
  const int steps = static_cast<int>(lisStepTalk.size());
  if (indexTalk < steps) {
    // Copied so that the callable stays alive even if a step changes the list while it runs.
    std::function<void()> step = lisStepTalk[static_cast<size_t>(indexTalk)];
    step();
  } else if (indexTalk == steps) {
    isTalk = false;
  } else {
    EndTalk();
  }
}

void LoadSceenWhenFirstPlay::Step1() { SetTalk(enemyTalk, Tex::EnemyTalk1()); }

void LoadSceenWhenFirstPlay::Step2() {
  SetTalk(enemyTalk, "");
  SetTalk(heroTalk, Tex::HeroTalk3());
  // Clears isTalk, so the hand stays hidden while the hero's answer is typed.
  StopTalkNextAnimationHero();
  if (engine::GameObject* skip = objBtnSkipp.Get()) skip->SetActive(false);
}

void LoadSceenWhenFirstPlay::EndTalk() {
  if (clipHeroFinish) Sub_Sound::PlaySoundSingleStatic(clipHeroFinish, true);
  SetTalk(heroTalk, "");
  if (MoveObjToPos* bubble = enemyTalk.moveTalk.Get()) bubble->gameObject->SetActive(false);
  StopTalkNextAnimationHero();
  if (engine::Animator* ani = aniHero.Get()) ani->SetBool(kFlagFinish, true);
}

void LoadSceenWhenFirstPlay::StopTalkNextAnimationHero() {
  isTalk = false;
  if (engine::Animator* ani = aniHero.Get()) ani->SetTrigger(kTriggerTalkFinish);
}

void LoadSceenWhenFirstPlay::ContinueTalkFromAnimation() {
  // An event that arrives while a line is open does not advance the talk. The flag is set after
  // NextTalk because NextTalk may clear it.
  if (!isTalk) NextTalk();
  isTalk = true;
}

void LoadSceenWhenFirstPlay::Key_OffEfx() {
  for (auto& h : arrObjEfx)
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
}

void LoadSceenWhenFirstPlay::Key_OffEfx2() {
  for (auto& h : arrObjEfx2)
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
}

void LoadSceenWhenFirstPlay::StartZoom() { Sub_Talk::isStartZoomStatic = true; }

void LoadSceenWhenFirstPlay::StartHeroMove() { Sub_Talk::isStartHeroMoveStatic = true; }

void LoadSceenWhenFirstPlay::FinishOffLoadScene() {
  Sub_Talk::isFinishTalk = true;
  Root()->SetActive(false);
}

void LoadSceenWhenFirstPlay::SetTalk(ObjTalk& talk, const std::string& text) {
  // Only a finished typewriter clears this. An empty text or an absent bubble leaves it set, which
  // keeps the hand hidden.
  isRunningTex = true;
  MoveObjToPos* move = talk.moveTalk.Get();
  if (!move) return;
  move->gameObject->SetActive(true);
  // Emptied before the slide, so the bubble does not travel with its previous line.
  if (TextInObj* label = talk.texTalk.Get()) label->SetTex("");
  if (text.empty()) {
    move->StartMoveWithTargetIsPosOrigin(true);
    return;
  }
  // The slide and the typing end after this call returns, so the callbacks hold handles, checked
  // on use, and their own copy of the text.
  engine::Handle<LoadSceenWhenFirstPlay> self(this);
  engine::Handle<RunTex> typer = talk.texRun;
  move->StartMoveToTargetInThis(false, MoveObjToPos::CallBack(this, [self, typer, text](engine::GameObject&) {
    RunTex* run = typer.Get();
    if (!run) return;
    run->RunNewText(text, true, [self] {
      if (LoadSceenWhenFirstPlay* story = self.Get()) story->isRunningTex = false;
    });
  }));
}

void BtnLoadScreen::Update() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  engine::Camera* c = cam.Get();
  if (!c) c = engine::Camera::Main();
  if (!c) return;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(c->ScreenPointToRay({m.x, m.y, 0.0f}));
  engine::Collider2D* collider = hit.collider.Get();
  // The tap counts only if the collider the ray reports sits on this very object.
  if (collider && collider->gameObject == gameObject) Release();
}

void BtnLoadScreen::Release() {
  myEvent.Invoke();
  // Ordinary tap areas stop here and stay active for the next tap; the skip button also ends the
  // play tutorial and hides itself.
  if (!isBtnSkipp) return;
  if (Tutorial_PlayGame* t = Tutorial_PlayGame::instan.Get()) t->FinishTutorialPlayGame();
  gameObject->SetActive(false);
}

}  // namespace game
