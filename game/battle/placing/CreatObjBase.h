#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Which pool family to search.
enum class TypeObjCreat { item = 0, cannon = 1 };
// What the new object is set up as; only a tower is charged its build price.
enum class TypeObjToSetData { item = 0, cannon = 1 };

// The creator on a placing ghost: puts the real tower into play where the ghost was
// dropped, from a pool or its template.
class CreatObjBase : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> sr;
  // The template of the real object and the data index it carries (tower kind 1 to 10 or
  // 106, item id); -1 for a template without one.
  std::string objPrefab;
  int indexPrefab = -1;

  virtual engine::GameObject* CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, engine::Transform* parent);
  // The object placed, or null. A tower is placed only when its build price was paid. The
  // object comes into play at appearAt when given, else where it is placed.
  engine::GameObject* CreatPrefabItem(engine::Vector3 pos, TypeObjCreat typeObjCreat, TypeObjToSetData typeToSetData,
                                      engine::Transform* parent, const engine::Vector3* appearAt = nullptr);
  engine::GameObject* CreatCannonTutorial(engine::Vector3 pos);

  // The build price of a tower kind at its stored permanent level.
  static int BuildPrice(int kind);
};

// The creator on the item and free-item ghosts.
class CreatObjItem : public CreatObjBase {
 public:
  int indexItem = 0;

  engine::GameObject* CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, engine::Transform* parent) override;
  // Where a plane dropped at the point starts: 12 units beyond the world origin.
  static engine::Vector3 PlaneStart(engine::Vector3 drop);
};

}  // namespace game
