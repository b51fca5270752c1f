/*
 * Declares a shield that can be queried through the same interfaces as an enemy, along with empty
 * marker components. Queries pass to the owning Sub_Enemy, whereas a hit ends in a short change of
 * colour.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

namespace game {

class Sub_Enemy;

// An enemy's shield: a hittable part that answers for its owner but takes hits harmlessly,
// flashing for 0.5 s; shots aim at the point where their line meets the shield's wall.
class SubMagicalEnemy : public engine::Behaviour,
                        public IHeart,
                        public IAppearEnemy,
                        public IGetTypeTerrain,
                        public IEnemyInTunnel,
                        public ICanAttacked,
                        public IGetPos,
                        public IGetDistanWithExit {
 public:
  static constexpr float kTintSeconds = 0.5f;

  // Looked up on first use if not set beforehand; read it through Owner().
  engine::Handle<Sub_Enemy> subEnemyScript;
  // May be empty; hits then show nothing.
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Color colorAttacked{1, 0.4f, 0.4f, 1};

  void Awake() override;

  // Uses neither argument and leaves the owner's health unchanged.
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override;
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                   bool isAppearFromFly) override;
  TypeTerrain GetTypeTerrain() override;
  bool GetIsInTunnel() override;
  // False without an owner.
  bool IsCanAttacked() override;
  engine::Vector3 GetPos(TypeGetPos typePos, engine::GameObject* objGetPos) override;
  int GetDistanWithExit() override;
  int GetIndexCurrent() override;
  // Passed to the owner, so it switches the whole enemy and not just the shield.
  void SetIsCanAttacked(bool _is);
  // Sets white, whatever colour the sprite had before the hit.
  void ColorReturnDefault();

 private:
  // Null when no parent carries a Sub_Enemy, so callers must check.
  Sub_Enemy* Owner();
};

// Markers without behaviour.
class SubMagical : public engine::Behaviour {};
class SubMagicalCannon : public engine::Behaviour {};
class SubMagicalHero : public engine::Behaviour {};

}  // namespace game
