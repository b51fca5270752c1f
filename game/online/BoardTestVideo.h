#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The test ad layer's screens: a "TEST VIDEO" board while a rewarded video plays (watch to
// the end, or close early) and a labelled test banner while a banner is asked for.
class BoardTestVideo : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objBoard;
  engine::Handle<engine::GameObject> objBanner;
  bool isShown = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void WatchToEnd();
  void CloseEarly();

 private:
  void Finish(bool watched);
  void Show(bool on);
};

}  // namespace game
