/*
 * Sends carrier rockets from the hero to a point and decides what their arrival does. SendRocket
 * is shared: its finish callback calls the virtual MoveToPosFinish, which drops a robot in the
 * base skill and sets off an explosion in the aimed one. The aimed skill turns a cast into a mode
 * in which Update follows the pointer, and each accepted release spends a charge and sends a
 * rocket until none are left. The rest keeps a dropped robot's heart, its bar and its range
 * marker.
 */
#include "game/heroes/skills/HeroSkillDrop.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletHeroRotate.h"
#include "game/heroes/attack/HeroFindTarget.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/shared/RocketMove.h"

namespace game {

namespace {

// Depth is flattened to 0 for use on the map. With no main camera the raw screen position comes
// back, in pixels and not map units.
engine::Vector3 PointerOnMap() {
  const engine::Camera* cam = engine::Camera::Main();
  const engine::Vector2 m = engine::Input::MousePosition();
  if (!cam) return {m.x, m.y, 0.0f};
  const engine::Vector3 p = cam->ScreenToWorldPoint({m.x, m.y, 0.0f});
  return {p.x, p.y, 0.0f};
}

}  // namespace

void HeroSkillDropRobot::AttackSkill(engine::Vector3 posTarget, TypeSkillHero /*typeSkillHero*/) {
  SendRocket(posTarget);
}

void HeroSkillDropRobot::SendRocket(engine::Vector3 point) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  if (arrRocketMoveScript.empty()) return;
  // The index moves on before use: with three rockets, starting from 0, the casts use 1, 2, 0. A
  // cast that comes round to a rocket still in flight pulls it back to the hero and sends it
  // again.
  indexRocketScript += 1;
  if (indexRocketScript >= static_cast<int>(arrRocketMoveScript.size())) indexRocketScript = 0;
  RocketMove* rocket = arrRocketMoveScript[static_cast<size_t>(indexRocketScript)].Get();
  if (!rocket) return;
  rocket->transform->SetParent(nullptr, true);
  const engine::Vector3 from = transform->Position();
  rocket->transform->SetPosition({from.x, from.y, rocket->transform->Position().z});
  rocket->gameObject->SetActive(true);
  engine::Handle<HeroSkillDropRobot> self(this);
  // The handle covers a skill destroyed while its rocket flies; the landing then does nothing.
  rocket->MoveToPosTarget1(point, RocketMove::FinishV3([self](engine::Vector3 at, engine::GameObject* r) {
                             if (HeroSkillDropRobot* s = self.Get()) s->MoveToPosFinish(at, r ? r->GetComponent<RocketMove>() : nullptr);
                           }));
}

void HeroSkillDropRobot::HideRocket(RocketMove* rocket) {
  if (!rocket) return;
  rocket->SetActiveEfxFlowThis(false);
  rocket->gameObject->SetActive(false);
}

void HeroSkillDropRobot::MoveToPosFinish(engine::Vector3 pos, RocketMove* rocket) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRobotPutFinish);
  if (engine::GameObject* robot = engine::Engine::Instantiate(prefabRobot, {pos.x, pos.y, 0.0f})) {
    robots_.emplace_back(robot);
    if (BulletHeroRotate* turret = robot->GetComponentInChildren<BulletHeroRotate>()) {
      // The hero may be gone when the rocket lands; the turret then gets a null parent along with
      // its position.
      const Sub_Hero* hero = Sub_Hero::instan.Get();
      turret->SetPosThis(hero ? hero->objToSkillSetParentWhenPutLand.Get() : nullptr, pos);
    }
  }
  HideRocket(rocket);
}

// Flag and marker change together here, so the marker on screen matches the aiming state.
void HeroSkillDropExplose::SetIsAttacking(bool on) {
  isSaveAttacking = on;
  if (EfxObjChoosedSkill1* marker = EfxObjChoosedSkill1::instan.Get()) marker->gameObject->SetActive(on);
}

// Runs at the cast and again after each drop. Aiming goes on while a charge is left and ends at
// zero, or when the hero's buttons are missing.
void HeroSkillDropExplose::CheckCharge() {
  const BtnHeroControl* control = BtnHeroControl::instan.Get();
  if (!control || control->GetIndexAttackSkill(typeSkillThis) <= 0) {
    SetIsAttacking(false);
    return;
  }
  if (engine::GameObject* hand = objFlowHand.Get()) {
    hand->transform->SetParent(nullptr, true);
    hand->SetActive(true);
  }
  SetIsAttacking(true);
}

// The given point is ignored, since the target comes from the pointer in Update. The frame is
// noted so that Update skips the release that made the cast.
void HeroSkillDropExplose::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero typeSkillHero) {
  typeSkillThis = typeSkillHero;
  frameCast_ = engine::Time::FrameCount();
  CheckCharge();
}

// The interface is tested first, through its own camera, because anything hit there covers the
// map. On the map only the collider that the ray reports counts: no hit means open ground, and a
// layer outside the list refuses the point.
bool HeroSkillDropExplose::IsAcceptedPoint() {
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Vector3 screen(m.x, m.y, 0.0f);
  engine::Camera* ui = CameraUI::CamUI();
  engine::Camera* main = engine::Camera::Main();
  if (ui && ui != main && engine::Physics2D::GetRayIntersection(ui->ScreenPointToRay(screen))) return false;
  if (!main) return true;
  const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(main->ScreenPointToRay(screen));
  if (!hit) return true;
  const int layer = hit.collider->gameObject->Layer();
  for (TypeLayer ok : {TypeLayer::CanGunThroughAllWall, TypeLayer::Enemy, TypeLayer::BulletCannon, TypeLayer::Cannon})
    if (layer == Static_Function::GetNameToLayer(ok)) return true;
  return false;
}

void HeroSkillDropExplose::Update() {
  if (!isSaveAttacking) {
    Sub_Hero::isActionSkillHero = false;
    return;
  }
  if (engine::Time::FrameCount() == frameCast_) return;
  engine::GameObject* hand = objFlowHand.Get();
  // A press on a refused spot leaves aiming mode without spending a charge.
  if (engine::Input::GetMouseButtonDown(0)) {
    if (!IsAcceptedPoint()) {
      if (hand) hand->SetActive(false);
      SetIsAttacking(false);
      return;
    }
    if (hand) hand->SetActive(true);
  }
  Sub_Hero::isActionSkillHero = true;
  posHand = PointerOnMap();
  if (hand) hand->transform->SetPosition({posHand.x, posHand.y, hand->transform->Position().z});
  // While the finger is down, the hand disappears over refused spots and returns over accepted
  // ones.
  if (engine::Input::GetMouseButton(0) && hand) hand->SetActive(IsAcceptedPoint());
  if (!engine::Input::GetMouseButtonUp(0)) return;
  if (IsAcceptedPoint()) {
    if (BtnHeroControl* control = BtnHeroControl::instan.Get()) {
      // The charge is spent before CheckCharge counts again. With two charges the first drop
      // leaves one and aiming goes on; the second leaves none and ends it.
      control->AddIndexAttackSkill(typeSkillThis, -1);
      if (typeSkillThis == TypeSkillHero::skill1) {
        control->LoadSkill1();
      } else {
        control->LoadSkill2();
      }
    }
    if (engine::GameObject* ani = objAniSkill.Get()) ani->SetActive(true);
    SendRocket(posHand);
    CheckCharge();
  } else {
    SetIsAttacking(false);
  }
  // Must come after CheckCharge, which switches the hand on again; it stays hidden until the next
  // press.
  if (hand) hand->SetActive(false);
}

void HeroSkillDropExplose::OnDisable() {
  // A hero taken off the map (its death) stops aiming; the camera is let go.
  if (isSaveAttacking) SetIsAttacking(false);
  Sub_Hero::isActionSkillHero = false;
  // The hand was detached from the hero when aiming began, so switching the hero off does not hide
  // it.
  if (engine::GameObject* hand = objFlowHand.Get()) hand->SetActive(false);
}

// Replaces the base landing without calling it, so no robot is made here.
void HeroSkillDropExplose::MoveToPosFinish(engine::Vector3 pos, RocketMove* rocket) {
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  if (engine::GameObject* zone = objExplose.Get()) {
    zone->transform->SetParent(nullptr, true);
    zone->transform->SetPosition({pos.x, pos.y, zone->transform->Position().z});
    zone->SetActive(true);
  }
  Sub_Efx::CallEfx(typeEfx, pos, 1.0f);
  HideRocket(rocket);
  // One zone: an earlier arrival's delayed call hides a later one early.
  Invoke("OffExplose", timeOffEfx, [this] {
    if (engine::GameObject* zone = objExplose.Get()) zone->SetActive(false);
  });
}

// The starting heart becomes the full value against which the bar is measured, replacing whatever
// hearDefault held.
void SkillRobotAttacked::Start() {
  hearDefault = heartThis;
  if (engine::Transform* bar = traHearPicture.Get()) {
    if (scaleDefault == -1.0f) scaleDefault = bar->LocalScale().x;
    bar->SetLocalScale({scaleDefault, 1.0f, 0.0f});
  }
  ShowBar();
}

// The amount is signed and is added, so damage comes in as a negative number.
void SkillRobotAttacked::AddHeart(TypeTerrain /*typeTerrain*/, float minusHeart) {
  heartThis += minusHeart;
  engine::Transform* bar = traHearPicture.Get();
  if (heartThis <= 1.0f) {
    heartThis = 0.0f;
    Sub_Sound::PlaySoundSingleStatic(arrClipDie);
    if (bar) bar->SetLocalScale({0.0f, 0.0f, 0.0f});
    gameObject->SetActive(false);
    return;
  }
  // The bar shrinks in proportion: 2250 of 3000 with a full scale of 1 gives 0.75. The test for
  // zero guards the division.
  if (bar && hearDefault != 0.0f) {
    const engine::Vector3 s = bar->LocalScale();
    bar->SetLocalScale({heartThis * scaleDefault / hearDefault, s.y, 0.0f});
  }
  ShowBar();
}

void SkillRobotAttacked::ShowBar() {
  engine::Transform* bar = traHearPicture.Get();
  if (!bar) return;
  const bool hurt = std::fabs(heartThis - hearDefault) >= 0.5f;
  bar->gameObject->SetActive(hurt);
  // The bar's frame is hidden with it, unless that parent is the robot itself, which would vanish
  // too.
  if (engine::Transform* parent = bar->Parent(); parent && parent != transform) parent->gameObject->SetActive(hurt);
}

void RobotCheckChoosed::ChooseThis() {
  engine::GameObject* ranger = traRanger.Get();
  const HeroFindTarget* finder = heroFindTarget.Get();
  if (!ranger || !finder) return;
  ranger->SetActive(true);
  const engine::Vector3 s = transform->LocalScale();
  const float range = finder->rangerToFindTarget;
  // Dividing by the robot's own scale cancels it for a marker held under the robot: range 3 at
  // scale 0.5 gives 6. A zero scale falls back to the plain range.
  ranger->transform->SetLocalScale({s.x != 0.0f ? range / s.x : range, s.y != 0.0f ? range / s.y : range, 0.0f});
}

void RobotCheckChoosed::Update() {
  engine::GameObject* ranger = traRanger.Get();
  if (!ranger || !ranger->ActiveSelf() || !engine::Input::GetMouseButtonDown(0)) return;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(cam->ScreenPointToRay({m.x, m.y, 0.0f}));
  // A press that hits the robot itself leaves the marker on.
  if (!hit || hit.collider->gameObject != gameObject) ranger->SetActive(false);
}

}  // namespace game
