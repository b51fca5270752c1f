/*
 * Fills the hero board, passes its button presses to the hero and slides the board in and out.
 * Opening sets a flag that makes the display re-read the hero and its data every frame. The
 * buttons change only the hero and never touch the labels, so what they alter shows up through
 * that refresh. The flag is cleared when the closing slide ends, which keeps the figures live
 * while the board is still moving out.
 */
#include "game/heroes/board/Sub_BoardHerroChoosed.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/presentation/text/Tex.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game {

engine::Handle<Sub_BoardHerroChoosed> Sub_BoardHerroChoosed::instan;

namespace {

// Rounds to the nearest whole number with halves going away from zero, so 12.5 is shown as "13".
std::string Number(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

}  // namespace

std::string DisplayInfoBoardHeroChoosed::FixHeartLabel(int price) {
  return Tex::FixHeart() + (price <= 0 ? std::string(" ") : std::to_string(price) + "$");
}

// The numbers must follow the order of arrTexTypeTarget and of the modes list in Start. Any value
// not named here gives 4, the weakest label, so the result is a valid index of the five.
size_t DisplayInfoBoardHeroChoosed::IndexOfMode(TypeTargetFind mode) {
  switch (mode) {
    case TypeTargetFind::targetEnemyNeartExitMost:
      return 0;
    case TypeTargetFind::targetFarest:
      return 1;
    case TypeTargetFind::targetNeagest:
      return 2;
    case TypeTargetFind::targetStrongest:
      return 3;
    default:
      return 4;
  }
}

void DisplayInfoBoardHeroChoosed::Start() {
  // Same order as IndexOfMode; if the two differed, Refresh would highlight a label that names
  // another mode.
  const std::string modes[5] = {Tex::TargetNearExitMost(), Tex::TargetFarthest(), Tex::TargetNeargest(),
                                Tex::TargetStrongest(), Tex::TargetWeakest()};
  for (size_t i = 0; i < arrTexTypeTarget.size(); ++i)
    if (TextInObj* label = arrTexTypeTarget[i].Get()) label->SetTex(modes[i]);
  Sub_Hero* hero = Sub_Hero::instan.Get();
  // Looked up once and kept; Refresh works from this handle and does nothing while it is empty.
  dataHero = hero ? hero->GetDataToShowInfo() : nullptr;
  const DataHeroInObj* data = dataHero.Get();
  if (!data) return;
  // Hero ids count from 1 while the name table counts from 0, so id 3 reads nameHero[2]. An id
  // outside the table leaves the name label as it was.
  const int id = data->indexHerro;
  if (TextInObj* name = texNameHero.Get(); name && id >= 1 && id <= static_cast<int>(Tex::nameHero.size()))
    name->SetTex(Tex::nameHero[static_cast<size_t>(id - 1)]);
  if (TextInObj* level = texLevel.Get()) level->SetTex(Tex::Level() + ": " + std::to_string(data->GetLevelHero()));
  if (TextInObj* damage = texDamage.Get()) damage->SetTex(Number(data->GetDamage()));
  if (TextInObj* skill1 = texSkill1.Get()) skill1->SetTex(Number(data->GetDamageSkill1()));
  if (TextInObj* skill2 = texSkill2.Get()) {
    // The first hero's skill 2 multiplies its damage.
    const std::string value = Number(data->GetDamageSkill2());
    skill2->SetTex(id == 1 ? "x" + value + " dmg" : value);
  }
  // The reference that Refresh compares the live damage with to choose the label's colour.
  damageNormal = data->GetDamage();
  // The bar's full width, taken before Refresh first shrinks it.
  if (const engine::Transform* bar = traRestoreHP.Get()) scaleRestoreHP = bar->LocalScale().x;
}

void DisplayInfoBoardHeroChoosed::Update() {
  if (isChoosed) Refresh();
}

// Runs on each frame while the board is chosen, so every value is set from scratch and nothing
// depends on the previous frame.
void DisplayInfoBoardHeroChoosed::Refresh() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  const DataHeroInObj* data = dataHero.Get();
  if (!hero || !data) return;
  damageHeroCurrent = hero->GetDamage(nullptr);
  if (TextInObj* damage = texDamage.Get()) {
    damage->SetTex(Number(damageHeroCurrent));
    // An exact comparison: any difference from the damage read in Start, higher or lower, gives
    // colorDamageX.
    damage->SetColorText(damageHeroCurrent != damageNormal ? colorDamageX : colorDamageNormal);
  }
  if (TextInObj* price = texHeartHero.Get()) price->SetTex(FixHeartLabel(data->GetMoneyToFixHeart()));
  // The check on the default heart keeps the division below from dividing by zero.
  if (engine::Transform* bar = traRestoreHP.Get(); bar && data->GetHeartDefault() > 0.0f) {
    const engine::Vector3 s = bar->LocalScale();
    // Scaled from the stored full width, not from the current one, or the bar would shrink further
    // each frame. With a full width of 2 and 30 of 120 heart left, x becomes 0.5.
    bar->SetLocalScale({scaleRestoreHP * data->GetHeart() / data->GetHeartDefault(), s.y, 0.0f});
  }
  const struct {
    const std::array<engine::Handle<engine::GameObject>, 2>* toggle;
    bool on;
  } toggles[] = {{&objBtnLand, data->typeTerrain.isLand},
                 {&objBtnSea, data->typeTerrain.isSea},
                 {&objBtnFly, data->typeTerrain.isFly}};
  // Both objects of a pair are set to opposite states, so one shows and the other hides whichever
  // was visible before.
  for (const auto& t : toggles) {
    if (engine::GameObject* off = (*t.toggle)[0].Get()) off->SetActive(!t.on);
    if (engine::GameObject* on = (*t.toggle)[1].Get()) on->SetActive(t.on);
  }
  // All labels go back to the normal colour before one is highlighted; otherwise the mode chosen
  // earlier would stay lit as well.
  for (const engine::Handle<TextInObj>& h : arrTexTypeTarget)
    if (TextInObj* label = h.Get()) label->SetColorText(colorTexNormal);
  if (TextInObj* current = arrTexTypeTarget[IndexOfMode(data->typeFindTarget)].Get())
    current->SetColorText(colorTexBtnChoosed);
}

namespace {

// Plays just the first clip of the list; an empty list or an empty first entry is silent.
void Play(const Sub_Sound::Clips& clips) {
  if (!clips.empty() && clips[0]) Sub_Sound::PlaySoundSingleStatic(clips[0], true);
}

Sub_Hero* Hero() { return Sub_Hero::instan.Get(); }

}  // namespace

// Switching a terrain on plays its clip, even when there is no hero to receive the change;
// switching one off is silent. The sea and fly pairs work the same way.
void BtnBoardHerroChoosed::OnLandTarget() {
  Play(clipTargetLand);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainLand(true);
}
void BtnBoardHerroChoosed::OffLandTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainLand(false);
}
void BtnBoardHerroChoosed::OnSeaTarget() {
  Play(clipTargetSea);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainSea(true);
}
void BtnBoardHerroChoosed::OffSeaTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainSea(false);
}
void BtnBoardHerroChoosed::OnFlyTarget() {
  Play(clipTargetFly);
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainFly(true);
}
void BtnBoardHerroChoosed::OffFlyTarget() {
  if (Sub_Hero* h = Hero()) h->SetOnOffTerrainFly(false);
}

// Shared path of the five mode buttons: the clip plays first, then the hero, if there is one,
// takes the mode. The highlight follows on a later Refresh, once the hero's data reports the new
// mode.
void BtnBoardHerroChoosed::Mode(TypeTargetFind mode, const Sub_Sound::Clips& clips) {
  Play(clips);
  if (Sub_Hero* h = Hero()) h->SetTypeFindTarget(mode);
}

void BtnBoardHerroChoosed::ChooseNeargestTarget() { Mode(TypeTargetFind::targetNeagest, clipTargetNearest); }
void BtnBoardHerroChoosed::ChooseNearExitMostTarget() {
  Mode(TypeTargetFind::targetEnemyNeartExitMost, clipTargetNearExitMost);
}
void BtnBoardHerroChoosed::ChooseWeakestTarget() { Mode(TypeTargetFind::targetWeakest, clipTargetWeakest); }
void BtnBoardHerroChoosed::ChooseStrongestTarget() { Mode(TypeTargetFind::targetStrongest, clipTargetStrongest); }
void BtnBoardHerroChoosed::ChooseFarestTarget() { Mode(TypeTargetFind::targetFarest, clipTargetFar); }

void BtnBoardHerroChoosed::FixHeart() {
  Sub_Hero* h = Hero();
  if (!h) return;
  // The sound marks the press whatever the repair reports.
  Sub_Sound::Clips clips = clipFixHeart;
  // The callback holds its own copy of the clip list, so it does not depend on this button still
  // existing when the hero calls it.
  h->FixHeart([clips](bool) { Play(clips); });
}

void Sub_BoardHerroChoosed::Awake() { instan = this; }

void Sub_BoardHerroChoosed::OnDestroy() {
  // Only the registered board clears the handle; an older board destroyed after a newer one took
  // over must not unregister it.
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardHerroChoosed::OnBoard() {
  if (MoveObjToPos* move = objMoveScript.Get()) {
    // Closing leaves the object switched off, so it is switched on again before the slide starts.
    move->gameObject->SetActive(true);
    move->StartMove(false, move->posTarget, move->transform->Position());
  }
  InfoCannonChoosed::ResetCannonChoosed();
  if (DisplayInfoBoardHeroChoosed* display = displayInfoScript.Get()) display->ChooseHero();
}

bool Sub_BoardHerroChoosed::IsOpen() const {
  const MoveObjToPos* move = objMoveScript.Get();
  if (!move || !move->gameObject->ActiveSelf()) return false;
  // The slide's destination is compared with the rest position, not the board's present place, so
  // a board still sliding out already counts as open. The limit is a squared distance: a
  // destination closer than 0.00001 units to rest means the board is closing.
  return (move->posToMove - move->posThisWhenNotMove).SqrMagnitude() >= 1e-10f;
}

void Sub_BoardHerroChoosed::CheckOffBoard() {
  if (IsOff()) OffNotNeedCheck();
}

bool Sub_BoardHerroChoosed::IsOff() const {
  engine::Camera* cam = CameraUI::CamUI();
  // Without an interface camera the pointer counts as off the board, so CheckOffBoard goes on to
  // close it.
  if (!cam) return true;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(m.x, m.y, 0.0f));
  const MoveObjToPos* move = objMoveScript.Get();
  // The sliding object is the board; this component's own object stands in only when no mover is
  // set.
  const engine::GameObject* board = move ? move->gameObject : gameObject;
  // Every collider under the pointer is looked at, so the board is found even when something else
  // lies in front of it. The collider must sit on the board object itself; one on a child does not
  // match.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray)) {
    if (hit.collider && hit.collider->gameObject == board) return false;
  }
  return true;
}

void Sub_BoardHerroChoosed::OffNotNeedCheck() {
  MoveObjToPos* move = objMoveScript.Get();
  if (!move || !move->gameObject->ActiveSelf()) return;
  // A close already under way is left to finish: asked every frame of a far drag, a toggle
  // would send the board back out.
  const bool closing = (move->posToMove - move->posThisWhenNotMove).SqrMagnitude() < 1e-10f;
  if (closing && move->corMove.IsRunning()) return;
  // A local handle is captured and resolved again when the slide ends, so a display destroyed in
  // the meantime is simply skipped.
  engine::Handle<DisplayInfoBoardHeroChoosed> display = displayInfoScript;
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [display](engine::GameObject& g) {
                                         g.SetActive(false);
                                         if (DisplayInfoBoardHeroChoosed* d = display.Get()) d->NotChooseHero();
                                       }));
}

}  // namespace game
