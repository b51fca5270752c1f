/*
 * Runs the campaign map's buttons: a button draws itself locked, open or as the target by
 * comparing its number with the highest map reached, and turns a tap into a move of the focus or
 * the start of a play. A newly won map shows its stars, saves its reveal flag and grows its
 * connector, and the end of that growth makes the next button the target. The focus is shared
 * through one marker, one list of enlarged box groups and one event, so the old focus is cleared
 * before a new one is set.
 */
#include "game/campaign/buttons/MapToSelect.h"

#include <algorithm>
#include <string>

#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/campaign/bubble/MapToSelect_TouchDisplayInfo.h"
#include "game/campaign/buttons/SelectMap_UI.h"
#include "game/campaign/opening/ConditionOpenNewMap.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/text/LanguageControl.h"

namespace game::SeleceMap {

std::vector<engine::Handle<DisplayStarInMapSelect>> MapToSelect::lisScale;
engine::Event<> MapToSelect::deleOffSprPlayMapBranch;

namespace {

constexpr size_t kStateOpen = 1;
constexpr size_t kStateTarget = 2;
// The marker stands on an object closer than this.
constexpr float kMarkerOn = 0.01f;

// Picking a map on the campaign screen ends a tournament start.
void EnterCampaignMode() {
  if (UIHome* home = UIHome::Ins.Get())
    if (UITournament* tournament = home->UiTournament.Get()) tournament->isClickStart = false;
  if (DataController* mode = DataController::Ins.Get()) mode->modePlay = ModePlay::CAMPAIGN;
}

void ScrollTo(engine::GameObject* obj) {
  if (SelectMap_UI* ui = SelectMap_Manager::UI()) ui->MoveMapToPos(obj);
}

}  // namespace

// The place among the siblings is the identity of the map, so reordering the buttons renumbers
// them along with their saved reveal flags: the third child is map 3 and reads MapSelectRunEfx3.
int MapToSelect::mapIndex() const { return transform->GetSiblingIndex() + 1; }

bool MapToSelect::IsRunEfxDone(int map) { return engine::Settings::GetInt(kKeyRunEfx + std::to_string(map), 0) == 1; }

void MapToSelect::Awake() {
  // The map screen plays normal until a box picks another difficulty.
  Data_MapExpStar::SetTypeLevelPlay(1);
  isPlayGame = true;
}

void MapToSelect::Start() {
  ShowConnector(false);
  arrSprStateUse = arrSprState;
  if (SelectMap_UI* ui = SelectMap_Manager::UI()) {
    // Difficulty 1 gives entry 0. Difficulty 0 gives -1, which turns into the largest size_t, so
    // the one bounds check below rejects values that are too low as well as too high.
    const size_t art = static_cast<size_t>(static_cast<long long>(Data_MapExpStar::typeLevelPlay()) - 1);
    if (engine::SpriteRenderer* sr = srStateThis.Get(); sr && art < ui->arrSprLevelMap.size())
      sr->SetSprite(ui->arrSprLevelMap[art]);
  }
  const int m = Data_MapExpStar::GetMapMax();
  // With only the first map reached there is no win to reveal, so button 1 becomes the target
  // directly and skips the star condition in Appear.
  if (m == 1 && mapIndex() == 1) {
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(false);
    SetMapTarget();
  } else {
    Appear();
  }
  if (TextInObj* name = texNameThis.Get()) {
    name->CheckFont();
    const engine::Handle<TextInObj> label(name);
    LanguageControl::deleWhenChangeChanguage.Add(this, [label] {
      if (TextInObj* t = label.Get()) t->CheckFont();
    });
  }
}

void MapToSelect::SetState(int entry) {
  engine::SpriteRenderer* sr = srStateThis.Get();
  const auto at = static_cast<size_t>(entry);
  if (sr && at < arrSprStateUse.size() && arrSprStateUse[at]) sr->SetSprite(arrSprStateUse[at]);
}

void MapToSelect::ShowConnector(bool on) {
  if (engine::Transform* c = traConnectScale.Get()) c->gameObject->SetActive(on);
}

// Maps count from 1 and children from 0: with ten children, map 10 is child 9 and map 11 gives
// null. RunTraConnect relies on that null to stop at the last button.
MapToSelect* MapToSelect::Sibling(int map) const {
  engine::Transform* parent = transform->Parent();
  if (!parent || map < 1 || map > parent->ChildCount()) return nullptr;
  return parent->GetChild(map - 1)->gameObject->GetComponent<MapToSelect>();
}

void MapToSelect::Appear() {
  const int n = mapIndex();
  const int m = Data_MapExpStar::GetMapMax();
  auto open = [this] {
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(false);
    SetState(kStateOpen);
  };
  if (n > m) {
    if (DisplayStarInMapSelect* group = displayStarScript.Get()) group->gameObject->SetActive(false);
    if (TextInObj* name = texNameThis.Get()) name->gameObject->SetActive(false);
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(true);
    return;
  }
  open();
  // With a highest map of 5, buttons 1 to 3 are drawn finished, button 4 plays its reveal unless
  // its flag is saved, and button 5 leaves the target step to button 4 while that reveal is due.
  if (n < m - 1 || (n == m - 1 && IsRunEfxDone(n))) {
    DisplayStarAndTraConnectNow();
    return;
  }
  if (n == m - 1) {
    RunReveal();
    return;
  }
  // n == m: a reveal still running finishes this button.
  if (n > 1 && !IsRunEfxDone(n - 1)) return;
  if (ConditionOpenNewMap::IsOpenNewMap()) {
    SetMapTarget();
    DisplayStar(n);
    return;
  }
  // The next map waits for stars: lead the player to the first map with stars to win.
  for (int k = 1; k <= m; ++k) {
    const bool short5 = Data_MapExpStar::GetStarMap(k, 1) < 5 || Data_MapExpStar::GetStarMap(k, 2) < 5 ||
                        Data_MapExpStar::GetStarMap(k, 3) < 5;
    if (!short5) continue;
    // ChooseThis moves the marker, the scroll and the enlarged boxes but does not set the target
    // sprite, so the button led to keeps its open look. It may be this very button when k reaches
    // m.
    if (MapToSelect* first = Sibling(k)) first->ChooseThis();
    DisplayStarAndTraConnectNow();
    return;
  }
  SetMapTarget();
  DisplayStar(n);
}

void MapToSelect::RunReveal() {
  const int n = mapIndex();
  ScrollTo(gameObject);
  DisplayStarInMapSelect* group = displayStarScript.Get();
  const engine::Handle<MapToSelect> self(this);
  auto done = [self, n] {
    MapToSelect* button = self.Get();
    if (!button) return;
    // Saved once the stars are shown and before the connector grows. Leaving the screen during the
    // growth therefore doesn't replay the reveal: the next visit draws stars and connector at
    // once.
    engine::Settings::SetInt(kKeyRunEfx + std::to_string(n), 1);
    button->StartRoutine(button->RunTraConnect());
    button->DisplayStar(n);
  };
  // Without a box group the callback still has to run, or the next map would not become the
  // target.
  if (group)
    group->DisplayStarStepByStep(n, done);
  else
    done();
}

engine::Routine MapToSelect::RunTraConnect() {
  engine::Transform* connector = traConnectScale.Get();
  engine::Transform* grow = connector && connector->ChildCount() > 0 ? connector->GetChild(0) : nullptr;
  ShowConnector(true);
  if (grow) {
    grow->SetLocalScale({0, 1, 0});
    float x = 0.0f;
    while (x < 1.0f) {
      x = std::min(1.0f, x + kConnectStep);
      grow->SetLocalScale({x, 1, 0});
      if (x >= 1.0f) break;
      co_await engine::NextFrame();
      // The screen can go away between two frames. The raw pointer grow is used again only after
      // this handle still resolves.
      if (!traConnectScale.Get()) co_return;
    }
    grow->SetLocalScale({1, 1, 0});
  }
  if (MapToSelect* next = Sibling(mapIndex() + 1)) {
    next->DisplayStar(next->mapIndex());
    next->SetMapTarget();
  }
}

void MapToSelect::DisplayStar(int map) {
  if (DisplayStarInMapSelect* group = displayStarScript.Get()) group->DisplayStar(map);
}

void MapToSelect::DisplayStarAndTraConnectNow() {
  DisplayStar(mapIndex());
  ShowConnector(true);
  if (engine::Transform* c = traConnectScale.Get())
    if (c->ChildCount() > 0) c->GetChild(0)->SetLocalScale({1, 1, 0});
}

void MapToSelect::SetMapTarget() {
  SetState(kStateTarget);
  // The marker first: the scroll's first step moves the content at once.
  if (engine::Animator* marker = aniEfxTarget.Get()) {
    const engine::Vector3 at = transform->Position();
    marker->transform->SetPosition({at.x, at.y, marker->transform->Position().z});
    marker->SetTrigger("isReturnNormalTrigger");
  }
  ScrollTo(gameObject);
  ScaleStar();
}

void MapToSelect::ScaleStar() {
  OffAffScaleStar();
  if (DisplayStarInMapSelect* group = displayStarScript.Get()) {
    lisScale.emplace_back(group);
    group->ScaleBigger(mapIndex());
  }
}

// Clears the whole shared focus. The event is raised even with an empty list, since a focused side
// map has no enlarged boxes but does have a play mark to hide.
void MapToSelect::OffAffScaleStar() {
  for (const auto& h : lisScale)
    if (DisplayStarInMapSelect* group = h.Get()) group->ScaleFlowDefault();
  lisScale.clear();
  deleOffSprPlayMapBranch.Invoke();
}

void MapToSelect::ChooseThis() {
  // Cleared before the marker call, which reads this flag to tell a second tap on a side map from
  // one on a map button.
  Data_MapExpStar::SetMapBranch(false);
  Data_MapExpStar::SetPlayMapGift(false);
  SetPosAniEfxTarget(gameObject);
}

// Takes a tap on obj, which is this button or a side map hanging off it; both use this button's
// number. A locked number opens the info board, an object away from the marker gets the focus, and
// one under the marker counts as tapped again.
void MapToSelect::SetPosAniEfxTarget(engine::GameObject* obj) {
  if (!obj) return;
  Data_MapExpStar::SetPlayMapGift(false);
  const int n = mapIndex();
  if (n > Data_MapExpStar::GetMapMax()) {
    MapToSelect_TouchDisplayInfo::OnOffBoardInfoStatic(true, obj->transform, n, true);
    return;
  }
  engine::Animator* marker = aniEfxTarget.Get();
  const engine::Vector3 at = obj->transform->Position();
  if (marker) {
    const engine::Vector3 m = marker->transform->Position();
    const float dx = m.x - at.x, dy = m.y - at.y;
    // Squared lengths save a root: the limit is 0.01 * 0.01 = 0.0001, so offsets of 0.006 and
    // 0.006 give 0.000072 and count as on it. The z is left out because the marker keeps its own.
    if (dx * dx + dy * dy < kMarkerOn * kMarkerOn) {
      // A map button's own boxes start its play; a focused side map starts on this tap.
      if (!Data_MapExpStar::GetIsMapBranch()) return;
      marker->SetTrigger("isClicktarget");
      marker->SetBool("isEfxTargetReturnNormal", false);
      PlayMapBranch(n);
      return;
    }
  }
  if (marker) {
    marker->transform->SetPosition({at.x, at.y, marker->transform->Position().z});
    marker->SetBool("isEfxTargetReturnNormal", true);
    marker->SetTrigger("isReturnNormalTrigger");
  }
  ScrollTo(obj);
  if (obj == gameObject)
    ScaleStar();
  else
    OffAffScaleStar();
}

void MapToSelect::ChoseMode(int levelGamePlay) {
  if (engine::Animator* marker = aniEfxTarget.Get()) {
    marker->SetTrigger("isClicktarget");
    marker->SetBool("isEfxTargetReturnNormal", false);
  }
  PlayMapInMode(mapIndex(), levelGamePlay);
}

void MapToSelect::PlayMapInMode(int map, int levelGamePlay) {
  EnterCampaignMode();
  Data_MapExpStar::SetTypeLevelPlay(levelGamePlay);
  Data_MapExpStar::SetMapCurrent(map);
  Data_MapExpStar::SetPlayMapGift(false);
  // A side map picked earlier may have left this flag on, and the play would then start in the
  // side form.
  Data_MapExpStar::SetMapBranch(false);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, kDelayOpenBoard);
}

void MapToSelect::PlayMapBranch(int map) {
  EnterCampaignMode();
  Data_MapExpStar::SetPlayMapGift(false);
  Data_MapExpStar::SetMapBranch(true);
  Data_MapExpStar::SetMapCurrent(map);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, kDelayOpenBoard);
}

}  // namespace game::SeleceMap
