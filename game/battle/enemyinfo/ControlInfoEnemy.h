#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/enemies/waves/ParameterSortEnemy.h"
#include "game/presentation/text/TextInObj.h"

namespace game::InfoEnemyDisplayWhenPlay {

// An enemy id's terrain group ("11" land, "22" sea, "33" air) and its kind number from 1;
// group 0 for an id of no group.
struct EnemyKindOf {
  int group = 0;
  int kind = 0;
};
EnemyKindOf KindOf(int idEnemy);

// The entry of an enemy id in lists per group, entry k - 1 for kind k; null for none.
template <class T>
T* EntryOf(const std::vector<engine::Handle<T>>& land, const std::vector<engine::Handle<T>>& sea,
           const std::vector<engine::Handle<T>>& fly, int idEnemy) {
  const EnemyKindOf k = KindOf(idEnemy);
  const std::vector<engine::Handle<T>>* list = k.group == 1   ? &land
                                               : k.group == 2 ? &sea
                                               : k.group == 3 ? &fly
                                                              : nullptr;
  if (!list || k.kind < 1 || static_cast<size_t>(k.kind) > list->size()) return nullptr;
  return (*list)[static_cast<size_t>(k.kind - 1)].Get();
}
// The 16:9 fit of the steps on a narrower screen, 1 otherwise.
float NarrowFactor();

// One kind of enemy on the strip with its count.
class InforEnemy : public engine::Behaviour {
 public:
  int indexEnemy = 0;
  engine::Handle<TextInObj> texNumberEnemy;
  int numberEnemy = 0;

  void SetNumber(int n);
};

// The strip of enemy kinds of the battle with a count each.
class ControlInfoEnemy : public engine::Behaviour {
 public:
  static constexpr int kEntriesBeforeShift = 11;

  float disX = 1.0f;
  engine::Handle<engine::GameObject> objBtnNormal;
  engine::Handle<engine::GameObject> objBtn;
  engine::Handle<engine::Transform> traPosAnchor;
  // Entry k - 1 stands for kind k of the group.
  std::vector<engine::Handle<InforEnemy>> lisInforLand;
  std::vector<engine::Handle<InforEnemy>> lisInforSea;
  std::vector<engine::Handle<InforEnemy>> lisInforFly;
  engine::Vector3 posThisDefault;
  engine::Vector3 posAnchorDefault;
  std::vector<engine::Handle<InforEnemy>> lisInfoEnemyOn;

  void Awake() override;
  InforEnemy* Find(int idEnemy) const;
  // The wave's counts are set, not added.
  void ShowEnemyInWave(const std::vector<ParameterSortEnemy>& lisEnemyInWave);
  void AddEnemyWhenPlay(int idEnemy);
  void WhenEnemyLeave(int idEnemy);
  void Layout();
  // The strip button's action: the detail board for the kinds shown.
  void ChooseShowInforDetail();

 private:
  void AddShown(InforEnemy* entry);
};

}  // namespace game::InfoEnemyDisplayWhenPlay
