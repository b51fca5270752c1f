#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// A charging indicator: after a random wait of up to 10 s it shows its sprites in turn,
// then runs its finish callbacks.
class Load : public engine::Behaviour {
 public:
  static constexpr float kWaitMax = 10.0f;

  // Frame times between two sprites.
  float timeLoad = 100;
  engine::Handle<engine::SpriteRenderer> srLoad;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprLoad;
  std::vector<std::function<void()>> deleWhenLoadFinish;

  void Start() override;
  // A pooled owner coming back into play charges afresh.
  void OnEnable() override;
  void ReLoad();

 private:
  engine::Routine Loading();
  engine::RoutineHandle corLoad;
  bool started_ = false;
};

}  // namespace game
