/*
 * Turns a released back key into one action on whatever is on top of the popup stack. Update
 * filters the press by door, tutorial and a short pause, reads the top kind from ControlClickPobup
 * and hands it to ActOnTop. That either handles the kind itself or runs the closer a board
 * registered through SetBoardCloser.
 */
#include "game/foundation/sceneflow/BackAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/foundation/sceneflow/BtnBack.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_BoardExitGame.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sceneflow/Sub_Setting.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"

namespace game {

engine::Handle<BackAndroid> BackAndroid::instan;

std::map<TypePobup, engine::Slot<>>& BackAndroid::Closers() {
  static std::map<TypePobup, engine::Slot<>> closers;
  return closers;
}

void BackAndroid::SetBoardCloser(TypePobup kind, const engine::Object* board, std::function<void()> close) {
  Closers()[kind].Set(board, std::move(close));
}

// Uses find, since operator[] would add an empty slot for every kind asked about.
bool BackAndroid::HasBoardCloser(TypePobup kind) {
  auto it = Closers().find(kind);
  return it != Closers().end() && it->second.IsSet();
}

void BackAndroid::Awake() {
  if (!engine::Engine::KeepFirstInstance(instan, this)) return;
}

void BackAndroid::Update() {
  if (!Sub_DoorLoading::IsOpenFinish() || Tutorial_ChooseMap::IsTutorialChooseMap() ||
      Tutorial_PlayGame::IsTutorialPlayGame())
    return;
  const float step = engine::Time::FixedDeltaTime();
  countTime += step;
  // The timer adds one fixed step per Update, so it counts frames, not real time. With a step of
  // 0.02 the sum has to pass 0.2. A press that comes too early is dropped, not remembered.
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape) || countTime <= 10.0f * step) return;
  const TypePobup top = ControlClickPobup::GetPobupDisplaying();
  countTime = 0.0f;
  ActOnTop(top);
}

void BackAndroid::ActOnTop(TypePobup top) {
  switch (top) {
    case TypePobup::None: {
      nameSceneCurrent = engine::Engine::ActiveSceneName();
      if (nameSceneCurrent == "ChooseMap") {
        if (BtnBack* back = BtnBack::instan.Get()) back->ChooseThis();
      } else if (nameSceneCurrent == "PlayGame") {
        if (Sub_BoardSetting* board = Sub_BoardSetting::instan.Get()) board->AppearBoard();
      } else if (Sub_BoardExitGame* exit = Sub_BoardExitGame::instan.Get()) {
        exit->OnBoard();
      }
      return;
    }
    case TypePobup::Endgame:
      Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::Engine::LoadScene("ChooseMap"); });
      return;
    // Two boards share this kind: the battle's is tried first, and Sub_Setting only when that one
    // does not exist.
    case TypePobup::BoardSetting:
      if (Sub_BoardSetting* board = Sub_BoardSetting::instan.Get()) {
        board->OffBoard();
      } else if (Sub_Setting* setting = Sub_Setting::instan.Get()) {
        setting->OffMoveSetting();
      }
      return;
    case TypePobup::ExitGame:
      if (Sub_BoardExitGame* exit = Sub_BoardExitGame::instan.Get()) exit->OffBoard();
      return;
    // These boards stay open on the back key.
    case TypePobup::RewarShow:
    case TypePobup::Language:
    case TypePobup::Tutorial:
    case TypePobup::BoardUpNewVersion:
    case TypePobup::BackUpConfirm:
      return;
    // Only kinds without a case above get here, so a closer registered for one of those, such as
    // Language, is never run by the back key.
    default: {
      auto it = Closers().find(top);
      if (it != Closers().end()) it->second.Invoke();
      return;
    }
  }
}

}  // namespace game
