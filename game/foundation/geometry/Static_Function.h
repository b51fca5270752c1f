#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/geometry/TypeLayer.h"

namespace game {

// The battle's shared functions: terrain match, layer masks, the alive and range tests,
// the sight filter, beam stretching, placing at a target, popping a pool list and
// parking unused objects under one hidden holder. Objects are taken as handles, so a
// destroyed unit reads as missing.
class Static_Function {
 public:
  using ObjRef = engine::Handle<engine::GameObject>;

  // True when both have isFly, or both isLand, or both isSea.
  static bool IsSameTypeTerrain(const TypeTerrain& enemyTypeTerrain, const TypeTerrain& cannonTypeTerrain);
  // Through each object's IGetTypeTerrain; false when either is missing or lacks it.
  static bool IsSameTypeTerrain(const ObjRef& objEnemy, const ObjRef& objCannon);

  // Resolved by name on every call; a name the layer table lacks gives mask 0 and layer -1.
  static int GetMask(TypeLayer tLayer);
  static int GetNameToLayer(TypeLayer tLayer);

  // Present, attackable, hearts above 0, not in a tunnel and active in the hierarchy.
  static bool IsObjLife(const ObjRef& objCheck);
  // Alive and strictly closer than ranger in x and y.
  static bool IsObjInRanger(const ObjRef& objCheck, const ObjRef& objCenter, float ranger);

  // The candidates in sight of posCenter, as a new list. Inside a CanGunThroughAllWall
  // zone every candidate stays; elsewhere only the ones WallBetween lets through.
  static std::vector<engine::Collider2D*> CheckLisColli(engine::Vector3 posCenter,
                                                        const std::vector<engine::Collider2D*>& lisColli2D);
  // True only for a missing target: walls act on shots through the weapons' own line casts.
  static bool WallBetween(engine::Vector3 pCenter, const engine::Handle<engine::Transform>& traTarget);

  // Stretches objToScale along its local y so that a sprite of unstretched height
  // highObj reaches the target (its IGetPos aim point when it has one).
  static void ScaleObjFlowTarget(engine::Transform* objToScale, float highObj, engine::Transform* objTarget);
  static void ScaleObjFlowTarget(engine::Transform* objToScale, float highObj, engine::Vector3 posTarget);

  // Without parenting: the target's x and y, own z. With parenting: a child of the
  // target at local (0, 0, own local z after the re-parenting).
  static void SetPositionTra(engine::Transform* tra, engine::Transform* traTarget, bool isSetParent);

  // Removes entries from the front until a present one is found; none when the list runs out.
  static ObjRef GetObjInLis(std::vector<ObjRef>& lisObj);

  // Moves the object under the switched-off holder "ToDestroy", made on first use in
  // the current scene; parked objects end with that scene.
  static void CreatObjToDestroyAndSetChild(engine::GameObject* objSetChild);

  static ObjRef objToDestroy;
};

}  // namespace game
