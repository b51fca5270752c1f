#pragma once

namespace game {

// Which enemy levels a road admits, or which level an enemy mover has. A lane admits
// both levels unless its template says otherwise, hence the default.
struct TypeLevelEnemyToCheckRoadMove {
  bool isEnemyNormal = true;
  bool isEnemyBoss = true;

  TypeLevelEnemyToCheckRoadMove() = default;
  TypeLevelEnemyToCheckRoadMove(bool isEnemyNormal_, bool isEnemyBoss_)
      : isEnemyNormal(isEnemyNormal_), isEnemyBoss(isEnemyBoss_) {}
};

}  // namespace game
