/*
 * Lets the player pick an avatar from a sliding grid and remembers the choice as an index in
 * Settings. A button tap passes its sibling index to the chooser, which stores it, moves the
 * marker and notifies whoever opened the board. GetIcon turns the stored index into a sprite, so
 * buttons and lisSpr must keep the same order.
 */
#include "game/online/profile/LisIconHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/text/Tex.h"

namespace game {

using engine::Settings;

engine::Handle<LisIconHero> LisIconHero::instan;

void LisIconHero::Awake() {
  BackAndroid::SetBoardCloser(TypePobup::BoardIconHero, this, [] {
    if (LisIconHero* l = instan.Get()) l->OffBoard();
  });
}

void LisIconHero::Start() {
  if (!instan) instan = this;
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::NAMEBOARDICON());
  MoveMarker(GetIndexIcon());
}

void LisIconHero::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

int LisIconHero::GetIndexIcon() const {
  // Returned unchecked, so GetIcon and MoveMarker each test the range themselves.
  if (Settings::HasKey(kKeyIndexIcon)) return Settings::GetInt(kKeyIndexIcon, 0);
  if (lisSpr.empty()) return 0;
  return engine::Random::Range(0, static_cast<int>(lisSpr.size()));
}

std::shared_ptr<const engine::Sprite> LisIconHero::GetIcon() const {
  const int index = GetIndexIcon();
  // With six sprites, a stored 9 gives the first sprite; an empty list gives null.
  if (index < 0 || index >= static_cast<int>(lisSpr.size())) {
    // A stored index this chooser has no avatar for (a store from a longer list).
    return lisSpr.empty() ? nullptr : lisSpr.front();
  }
  return lisSpr[static_cast<size_t>(index)];
}

void LisIconHero::LayOut() {
  engine::Transform* parent = traParentIcon.Get();
  // A column count of zero would divide by zero below.
  if (!parent || numberX <= 0) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    // With the default spacing and four columns, child 5 is at column 1, row 1, so it lands at (1,
    // -1, 0).
    const float x = static_cast<float>(i % numberX) * disX;
    const float y = static_cast<float>(i / numberX) * disY;
    parent->GetChild(i)->SetLocalPosition({x, y, 0});
  }
}

void LisIconHero::MoveMarker(int index) {
  engine::Transform* parent = traParentIcon.Get();
  engine::Transform* marker = traPosIconChoosed.Get();
  if (!parent || !marker || index < 0 || index >= parent->ChildCount()) return;
  const engine::Vector3 at = parent->GetChild(index)->Position();
  // Keeps the marker's own z, so its depth relative to the buttons does not change.
  marker->SetPosition({at.x, at.y, marker->Position().z});
}

void LisIconHero::OnBoardChooseIcon(std::function<void()> callBack) {
  callBackWhenChangeIcon = std::move(callBack);
  isOffing_ = false;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardIconHero);
  MoveObjToPos* move = boardMoveScript.Get();
  if (!move) return;
  move->gameObject->SetActive(true);
  engine::Handle<LisIconHero> self(this);
  move->StartMoveFromPosOrigin(false, [self](engine::GameObject&) {
    // World positions are copied, so the marker is placed when the slide ends and the buttons are
    // at rest.
    if (LisIconHero* l = self.Get()) l->MoveMarker(l->GetIndexIcon());
  });
}

void LisIconHero::OffBoard() {
  if (isOffing_) return;
  MoveObjToPos* move = boardMoveScript.Get();
  if (!move || !move->gameObject->ActiveInHierarchy()) return;
  isOffing_ = true;
  // Runs on closing even if nothing was picked, and ChooseIcon runs it too, so the callback must
  // tolerate repeats. The flag is set first, so a callback that calls OffBoard returns at once.
  if (callBackWhenChangeIcon) callBackWhenChangeIcon();
  engine::Handle<LisIconHero> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, [self](engine::GameObject& board) {
    ControlClickPobup::OffPobup();
    board.SetActive(false);
    if (LisIconHero* l = self.Get()) l->isOffing_ = false;
  });
}

void LisIconHero::ChooseIcon(int index) {
  // Stored before the callback, so a GetIcon made there returns the new avatar.
  Settings::SetInt(kKeyIndexIcon, index);
  MoveMarker(index);
  if (callBackWhenChangeIcon) callBackWhenChangeIcon();
}

void BtnIconHero::ChooseIcon() {
  LisIconHero* list = lisIconScript.Get();
  engine::Transform* parent = list ? list->traParentIcon.Get() : nullptr;
  // A sibling index is an avatar index only directly under the chooser's icon parent; elsewhere
  // the tap is ignored.
  if (!parent || transform->Parent() != parent) return;
  list->ChooseIcon(transform->GetSiblingIndex());
}

}  // namespace game
