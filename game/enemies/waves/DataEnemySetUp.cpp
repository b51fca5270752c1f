/*
 * Holds the enemy spacing tables and answers lookups in them by enemy id. The constructor copies
 * five fixed tables into member lists, and Awake joins those into lisDataEnemyAll. A lookup takes
 * the first entry with a matching id, so where an id occurs twice the list order decides. The
 * terrain, danger and boss lists can be read right after construction, the joined list only once
 * it has been filled.
 */
#include "game/enemies/waves/DataEnemySetUp.h"

#include "engine/core/Log.h"
#include "game/enemies/kinds/EnemyTables.h"

namespace game::CreatDataMorvane3 {

namespace {

std::vector<EnemyToCreatData> FromRows(const std::vector<EnemySetUpRow>& rows) {
  std::vector<EnemyToCreatData> out;
  out.reserve(rows.size());
  for (const EnemySetUpRow& row : rows) out.push_back({row.enemyID, row.timeAppear, row.timeTop});
  return out;
}

std::string ListText(const std::vector<EnemyToCreatData>& lisEnemy) {
  std::string text = "[";
  for (size_t i = 0; i < lisEnemy.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(lisEnemy[i].enemyID);
  }
  return text + "]";
}

}  // namespace

engine::Handle<DataEnemySetUp> DataEnemySetUp::instan;

// The rows are copied, so changing a list on one component touches neither EnemyTables nor another
// component.
DataEnemySetUp::DataEnemySetUp()
    : lisDEnemyDanger(FromRows(EnemyTables::lisDEnemyDanger)),
      lisDataEnemyLandBoss(FromRows(EnemyTables::lisDataEnemyLandBoss)),
      lisDataEnemyLand(FromRows(EnemyTables::lisDataEnemyLand)),
      lisDataEnemySea(FromRows(EnemyTables::lisDataEnemySea)),
      lisDataEnemyFly(FromRows(EnemyTables::lisDataEnemyFly)) {}

// A component that wakes while instan is unset claims it; otherwise the handle stays as it is.
// Appending does not look at earlier contents, so a second call would double lisDataEnemyAll.
void DataEnemySetUp::Awake() {
  if (!instan) instan = this;
  AddToLisEnemyAll(lisDataEnemyLand);
  AddToLisEnemyAll(lisDEnemyDanger);
  AddToLisEnemyAll(lisDataEnemyFly);
  AddToLisEnemyAll(lisDataEnemyLandBoss);
  AddToLisEnemyAll(lisDataEnemySea);
}

float DataEnemySetUp::GetTimeInLis(const std::vector<EnemyToCreatData>& lisEnemy, int idEnemy) {
  for (const EnemyToCreatData& e : lisEnemy) {
    if (e.enemyID == idEnemy) return e.timeAppear;
  }
  engine::Log::Info("Ko tim duoc time xuat hien enemy id: " + std::to_string(idEnemy) +
                    " trong lis: " + ListText(lisEnemy));
  return 1;
}

float DataEnemySetUp::GetTimeAppearEnemy(int idEnemy, TypeEnemySetUpToCall typeEnemy) const {
  switch (typeEnemy) {
    case TypeEnemySetUpToCall::land:
      return GetTimeInLis(lisDataEnemyLand, idEnemy);
    case TypeEnemySetUpToCall::sea:
      return GetTimeInLis(lisDataEnemySea, idEnemy);
    case TypeEnemySetUpToCall::fly:
      return GetTimeInLis(lisDataEnemyFly, idEnemy);
    case TypeEnemySetUpToCall::enemyDanger:
      return GetTimeInLis(lisDEnemyDanger, idEnemy);
    case TypeEnemySetUpToCall::landBoss:
      return GetTimeInLis(lisDataEnemyLandBoss, idEnemy);
    // The value none searches the joined list, just as the overload without a type does.
    default:
      return GetTimeInLis(lisDataEnemyAll, idEnemy);
  }
}

float DataEnemySetUp::GetTimeAppearEnemy(int idEnemy) const { return GetTimeInLis(lisDataEnemyAll, idEnemy); }

bool DataEnemySetUp::Contains(const std::vector<EnemyToCreatData>& lisEnemy, int idEnemy) {
  for (const EnemyToCreatData& e : lisEnemy) {
    if (e.enemyID == idEnemy) return true;
  }
  return false;
}

bool DataEnemySetUp::IsBoss(int idEnemy) const { return Contains(lisDataEnemyLandBoss, idEnemy); }

void DataEnemySetUp::AddToLisEnemyAll(const std::vector<EnemyToCreatData>& lisEnemyToAdd) {
  // A copy first, so the list may be appended to itself.
  const std::vector<EnemyToCreatData> added = lisEnemyToAdd;
  // Inserting a vector's own range into itself is undefined, as growth may move the elements being
  // read. Duplicate ids are kept.
  lisDataEnemyAll.insert(lisDataEnemyAll.end(), added.begin(), added.end());
}

}  // namespace game::CreatDataMorvane3
