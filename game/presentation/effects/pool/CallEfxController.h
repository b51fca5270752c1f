#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/effects/pool/DeclareEfx.h"

namespace game {

// The effect pool of a battle scene: hands out an idle instance of a kind, or makes one
// from one of the kind's templates, and takes instances back onto their idle lists.
class CallEfxController : public DeclareEfx {
 public:
  // The pool in use; empty while no live pool has started.
  static engine::Handle<CallEfxController> instan;

  // The instance to show, switched on and armed; null (with one log line per kind) when
  // the kind has no idle instance and no template to make one from.
  engine::GameObject* GetObjEfxOff(TypeEfx kind);

  // Instances made so far, for every kind.
  int CountMade() const { return countMade_; }

  void Start() override;

 private:
  engine::GameObject* TakeIdle(LisObj& idle);
  engine::GameObject* MakeNew(TypeEfx kind);

  int countMade_ = 0;
  std::array<bool, kTypeEfxCount> loggedMissing_{};
};

}  // namespace game
