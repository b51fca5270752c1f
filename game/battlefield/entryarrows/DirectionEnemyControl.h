#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

class DirectionEnemy;

// The holder of the entry arrows: it announces each new entry point of a wave with an
// arrow from its pool and takes the player's tap that calls the wave.
class DirectionEnemyControl : public engine::Behaviour {
 public:
  static engine::Handle<DirectionEnemyControl> instan;

  // The battle camera; the scene's main camera when not set.
  engine::Handle<engine::Camera> cameZoomMove;
  // Moved by the arrows to the inner corner of the view every frame.
  engine::Handle<engine::Transform> posBoudaryDirection;
  // Played by a tap that releases the wave.
  Sub_Sound::Clips clipAppearEnemy;
  // Land, sea, air.
  std::array<std::shared_ptr<const engine::Sprite>, 3> arrSprTypeTerrain;
  // The fixed pool of arrows, children of the holder.
  std::vector<engine::Handle<DirectionEnemy>> lisDirectionEnemy;
  // The arrow the next announcement takes.
  int indexObjDirec = 0;

  // Seconds of an arrow's countdown.
  static inline float timeOffDirectionEnemy = 10.0f;
  // The camera's orthographic size when the holder was created: the reference zoom.
  static inline float orthorDefault = 0.0f;
  // The entry points announced in the current wave.
  static inline std::vector<engine::Vector3> lisPosAppearEnemy;
  // Two entry points closer than this are one.
  static constexpr float kDisSamePos = 0.3f;

  void Awake() override;
  void OnDestroy() override;

  // Calls back whether the point is new (no announced point within kDisSamePos).
  void CheckDirectionEnemy111(engine::Vector3 posAppearEnemy, const std::string& strTerrain,
                              const std::function<void(bool)>& callBack);
  // Announces a new entry point with the next arrow of the pool and hands the arrow's
  // object to the callback; a point already announced gets nothing. strTerrain is the name
  // of the lane's road kind, which picks the terrain icon.
  void SetDirectionEnemy(engine::Vector3 posAppearEnemy, const std::string& strTerrain,
                         const std::function<void(engine::GameObject*)>& callBackWhenAutoOff);
  static bool IsLisAppearContainsPos(engine::Vector3 pos);
  // The tap: pays 10 x the difficulty, opens the gate the first time, and on an open gate
  // releases the waiting enemies and takes every arrow down.
  void OffAllDirec();
  static void ResetLisPosAppearEnemy();

  // The icon index of a road kind's name: 0 land, 1 sea, 2 air.
  static int IndexTerrain(const std::string& strTerrain);
};

}  // namespace game
