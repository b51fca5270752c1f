/*
 * Offers the waves of a stored battle and starts the chosen one again. Each wave button looks up
 * its snapshot through Sub_SaveScene, and a tap that ends in a watched video hands the wave to the
 * controller. The controller puts the snapshot into the static intityWave and the scene is
 * reloaded. That static is what carries the choice across the reload: Start of the new scene's
 * ShowWaveToPlayContinue finds it, and Rebuild applies it and then empties it. It must therefore
 * be set before the reload is asked for.
 */
#include "game/battle/snapshot/Control_SaveScene.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/entry/PosFirstAppearHero.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/text/Tex.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/relocation/SetPosFixCannon.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game {

std::optional<IntityWaveSave> ShowWaveToPlayContinue::intityWave;

void Btn_ChooseWave::Awake() {
  // GetSiblingIndex counts from 0, so the first button under the parent stands for wave 1.
  // Reordering the buttons in the scene changes the wave each one loads.
  waveIndex = gameObject->transform->GetSiblingIndex() + 1;
  if (TextInObj* t = texNameWave.Get()) t->SetTex(Tex::WAVE() + " " + std::to_string(waveIndex));
}

void Btn_ChooseWave::Refresh() {
  // The board may open before its buttons ever woke.
  Awake();
  // On a map with 10 waves the 11th button is hidden. isOn_ is cleared as well, so ChooseThis
  // refuses it too.
  if (waveIndex > Sub_GamePlay::GetWaveMax()) {
    isOn_ = false;
    gameObject->SetActive(false);
    return;
  }
  gameObject->SetActive(true);
  const std::optional<IntityWaveSave> save = Sub_SaveScene::GetIntityWave(waveIndex);
  // Read already turns a snapshot with 0 hearts into none; this test also turns the button off for
  // a negative count. It guards the save->heartWave below as well, which is only read when isOn_
  // is true.
  isOn_ = save && save->heartWave > 0;
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(isOn_);
  if (engine::GameObject* d = objDark.Get()) d->SetActive(!isOn_);
  if (TextInObj* t = texHeartGame.Get()) t->SetTex(isOn_ ? Tex::Heart() + " " + std::to_string(save->heartWave) : "");
}

void Btn_ChooseWave::ChooseThis() {
  if (!isOn_) return;
  GiftAppterWatchVideo gift;
  gift.isLoadWave = true;
  // The video's answer comes through a callback, by which time the button may be gone. The handle
  // then gives null, where a captured raw pointer would dangle.
  engine::Handle<Btn_ChooseWave> self(this);
  Sub_Ads::ShowVideoRiwardNow(gift, [self](bool watched) {
    Btn_ChooseWave* b = self.Get();
    if (!watched || !b) return;
    if (Control_SaveScene* c = b->controlScript.Get()) c->ShowWaveToPlay(b->waveIndex);
  });
}

void Control_SaveScene::Awake() {
  // A list filled beforehand is kept; the children are only searched when it is empty.
  if (lisBtnChooseWave.empty())
    if (engine::Transform* parent = traParentBtn.Get())
      for (engine::Transform* child : parent->Children())
        if (auto* b = child->gameObject->GetComponent<Btn_ChooseWave>()) lisBtnChooseWave.emplace_back(b);
}

int Control_SaveScene::GetNumberItemBoomFree() const {
  const BtnItemBoomFree* b = btnItemBoomFreeScript.Get();
  return b ? b->GetNumberItem() : 0;
}

namespace {
// The free plane button of the scene when none is set here.
BtnItemFlyFree* FlyOf(const engine::Handle<BtnItemFlyFree>& set) {
  BtnItemFlyFree* b = set.Get();
  return b ? b : BtnItemFlyFree::instan.Get();
}
}  // namespace

int Control_SaveScene::GetNumberItemFlyFree() const {
  const BtnItemFlyFree* b = FlyOf(btnItemFlyFreeScript);
  return b ? b->GetNumberItem() : 0;
}

void Control_SaveScene::SetNumberItemBoom(int n) {
  if (BtnItemBoomFree* b = btnItemBoomFreeScript.Get()) b->SetNumberItem(n);
}

void Control_SaveScene::SetNumberItemFly(int n) {
  if (BtnItemFlyFree* b = FlyOf(btnItemFlyFreeScript)) b->SetNumberItem(n);
}

void Control_SaveScene::RefreshButtons() {
  for (auto& h : lisBtnChooseWave)
    if (Btn_ChooseWave* b = h.Get()) b->Refresh();
}

// The board closes first, even when the wave turns out to have no snapshot; in that case nothing
// else happens and the battle goes on.
void Control_SaveScene::ShowWaveToPlay(int wave) {
  Sub_SaveScene::OffBoardSaveScene();
  const std::optional<IntityWaveSave> save = Sub_SaveScene::GetIntityWave(wave);
  if (!save) return;
  // The continued battle keeps the five-star gifts its player was shown, or gets them now.
  Data_Win5Star::SetUpWinIf5StarWhenNotKept(Data_MapExpStar::GetMapCurrent());
  // Both branches leave the snapshot in intityWave and reload. Only ShowWave can darken the screen
  // first.
  if (ShowWaveToPlayContinue* show = loadToShowScript.Get()) {
    show->ShowWave(*save);
  } else {
    ShowWaveToPlayContinue::intityWave = save;
    engine::Engine::ReloadScene();
  }
}

void ShowWaveToPlayContinue::Start() {
  // An ordinary scene start finds intityWave empty and rebuilds nothing.
  if (intityWave) Invoke("Rebuild", kDelayRebuild, [this] { Rebuild(); });
}

void ShowWaveToPlayContinue::ShowWave(const IntityWaveSave& save) {
  intityWave = save;
  if (DarkNight* overlay = DarkNight::instan.Get()) {
    // The reload is passed as the overlay's callback instead of being called here, so the snapshot
    // has to be stored before this point.
    overlay->Dark(true, DarkNight::CallBack([] { engine::Engine::ReloadScene(); }));
  } else {
    engine::Engine::ReloadScene();
  }
}

int ShowWaveToPlayContinue::ItemTemplateOf(int idItem) {
  switch (idItem) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 7:
      return 2;
    case 8:
      return 3;
    case 111:
      return 4;
    default:
      return -1;
  }
}

// Places a new object and ties its anchor, if it has one, to a build spot. With a spot given, the
// anchor takes the spot's own position, not pos, and its fixing is switched on. Without one, the
// spot is looked up from the object itself, and the anchor keeps pos; if none is found, the anchor
// is left alone.
void ShowWaveToPlayContinue::WhenObjAppear(engine::GameObject* obj, engine::Vector3 pos,
                                           engine::GameObject* objParentCanPut) {
  if (!obj) return;
  if (IAppear* appear = obj->GetComponent<IAppear>()) appear->Appear(pos);
  SetPosFixCannon* anchor = obj->GetComponent<SetPosFixCannon>();
  if (!anchor) return;
  if (objParentCanPut) {
    anchor->SetParentPosFixThis(objParentCanPut->transform, objParentCanPut->transform->Position());
    anchor->SetOnOffFixPosThis(true);
    return;
  }
  if (const std::optional<ObjCanPut> spot = Sub_CreatNewObj::GetObjCanPutCannonStatic(obj); spot && spot->objLand)
    anchor->SetParentPosFixThis(spot->objLand->transform, pos);
}

namespace {

// Compares x and y only, each within 0.01, because a stored place was rounded to 7 digits and need
// not equal the live one exactly. A tower at x 3.204 matches a saved 3.21; one at 3.25 does not.
// Inactive towers don't count.
bool TowerStandsAt(const SaveScene* keeper, engine::Vector3 pos) {
  if (!keeper) return false;
  for (const auto& h : keeper->lisObjCannon) {
    const engine::GameObject* o = h.Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    const engine::Vector3 p = o->transform->Position();
    if (std::fabs(p.x - pos.x) <= 0.01f && std::fabs(p.y - pos.y) <= 0.01f) return true;
  }
  return false;
}

// A running upgrade starts again without being paid twice: the snapshot's money was
// taken after it had been paid.
void RestartUpgradeUnpaid(Sub_Cannon& cannon) {
  if (auto* up = cannon.GetComponent<Cannon::Cannon_LevelUP_Base>()) up->RestartUpLevelUnpaid();
}

}  // namespace

// Applies the waiting snapshot in one pass: battle values first, then towers, then items. An entry
// that can't be built is skipped, so one missing template doesn't stop the rest.
void ShowWaveToPlayContinue::Rebuild() {
  if (!intityWave) return;
  const IntityWaveSave save = *intityWave;
  // The saved wave is 1-based and the start value is one lower: continuing wave 3 passes 2. This
  // mirrors WhenNewWave, which stores under the current wave plus 1.
  Sub_GamePlay::SetWaveStart(save.wave - 1);
  Sub_GamePlay::SetHeartStatic(save.heartWave);
  Sub_GamePlay::SetMoneyStatic(save.money);
  if (PosFirstAppearHero* pos = PosFirstAppearHero::instan.Get()) pos->SetPosMoveToTarget(save.posHeroAppear);
  if (Control_SaveScene* c = controlSaveSceneScript.Get()) {
    c->SetNumberItemFly(save.numberItemFlyFree);
    c->SetNumberItemBoom(save.numberItemBoomFree);
  }
  const LandToPutCannon* land = Sub_CreatNewObj::GetLandUse();
  for (const IntityCannonSave& c : save.lisIntityCannon) {
    // A tower already standing at the saved place is left as it is, so no second one is built on
    // top of it.
    if (TowerStandsAt(SaveScene::instan.Get(), c.posCannon)) continue;
    // With 11 templates, kind 3 takes position 2 and kind 106 takes position 10, the last. Kind 0,
    // or an empty template list, gives -1 and is skipped below.
    const int slot = c.index >= 100 ? static_cast<int>(lisPrefabCannon.size()) - 1 : c.index - 1;
    if (slot < 0 || slot >= static_cast<int>(lisPrefabCannon.size())) {
      MyDebug::Log("ShowWaveToPlayContinue: no template for tower " + std::to_string(c.index));
      continue;
    }
    engine::GameObject* obj = engine::Engine::Instantiate(lisPrefabCannon[static_cast<size_t>(slot)], c.posCannon,
                                                          engine::Quaternion::Identity());
    if (!obj) continue;
    // A tower saved without a spot number (-1) passes null, which makes WhenObjAppear look for the
    // spot itself.
    engine::GameObject* spot = land && c.idLandParent >= 0 ? land->GetObjLandCanPut(c.idLandParent) : nullptr;
    WhenObjAppear(obj, c.posCannon, spot);
    // SaveScene collects from its registered list, so an unregistered tower would be absent from
    // the next wave's snapshot.
    Sub_SaveScene::AddCannon(obj);
    if (Sub_Cannon* cannon = obj->GetComponent<Sub_Cannon>()) {
      cannon->Setlevel(c.level);
      cannon->SetHeart(c.heartCannon);
      cannon->SetIsAutoHellfire(c.isAutoHellfire);
      cannon->SetTypeTargetAttack(c.typeTarget);
      if (c.isUpLeving) RestartUpgradeUnpaid(*cannon);
    }
  }
  for (const IntityItemSave& item : save.lisIntityItemSave) {
    const int slot = ItemTemplateOf(item.index);
    if (slot < 0 || slot >= static_cast<int>(lisPrefabItem.size())) {
      MyDebug::Log("ShowWaveToPlayContinue: saved item " + std::to_string(item.index) + " has no template, skipped");
      continue;
    }
    engine::GameObject* obj = engine::Engine::Instantiate(lisPrefabItem[static_cast<size_t>(slot)], item.posItem,
                                                          engine::Quaternion::Identity());
    if (!obj) continue;
    WhenObjAppear(obj, item.posItem, nullptr);
    Sub_SaveScene::AddItem(obj);
  }
  // Emptied only after everything is built. If it stayed set, the next scene start would rebuild
  // this battle again.
  intityWave.reset();
}

}  // namespace game
