/*
 * Composes a mixed enemy list from the land, sea, fly and boss lists by random draws. Compose sets
 * a target length from the lists whose share is above zero, then adds ordinary entries through
 * TakeNext and lets CheckAddBoss slip in a boss now and then. Both append to lisDataEnemy, whose
 * length drives the loop. The draws are random, so two runs over the same lists can differ.
 */
#include "game/enemies/waves/DataEnemyMorvane3.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game::CreatDataMorvane3 {

namespace {

enum Terrain { kLand = 0, kSea = 1, kFly = 2 };

}  // namespace

void DataEnemyMorvane3::Awake() { Compose(); }

bool DataEnemyMorvane3::IsBossFlagSet(int indexBoss) const {
  // The position in this array is the boss index, also used for lisDataEnemyLandBoss. SetBossFlag
  // must keep the same order.
  const std::array<bool, kBossCount> flags = {
      isApearBossLaze,       isApearBossDropEnemyRd,       isApearBossDropEnemy,    isApearBossRocket,
      isApearBossMachineGun, isApearBossSeaLaze,           isApearBossShield,       isApearBossMachineGunOnBullet,
      isApearBossLockCannon, isApearBossFlyDetoxification, isApearBossFlyLazerRoket};
  return indexBoss >= 0 && indexBoss < kBossCount && flags[static_cast<size_t>(indexBoss)];
}

void DataEnemyMorvane3::SetBossFlag(int indexBoss, bool on) {
  bool* flags[kBossCount] = {
      &isApearBossLaze,       &isApearBossDropEnemyRd,       &isApearBossDropEnemy,    &isApearBossRocket,
      &isApearBossMachineGun, &isApearBossSeaLaze,           &isApearBossShield,       &isApearBossMachineGunOnBullet,
      &isApearBossLockCannon, &isApearBossFlyDetoxification, &isApearBossFlyLazerRoket};
  if (indexBoss >= 0 && indexBoss < kBossCount) *flags[indexBoss] = on;
}

// Appends the next entry of one terrain and tells whether it could. A land list of 6 goes on as 3,
// 4, 5, 3 after its end, while sea and fly entries are used once each.
bool DataEnemyMorvane3::TakeNext(int terrain) {
  switch (terrain) {
    case kLand:
      if (lisDataEnemyLand.empty() || persendAppearLand <= 0) return false;
      // A used-up land list goes on from its middle.
      if (nextLand_ >= lisDataEnemyLand.size()) nextLand_ = lisDataEnemyLand.size() / 2;
      lisDataEnemy.push_back(lisDataEnemyLand[nextLand_++]);
      return true;
    case kSea:
      if (nextSea_ >= lisDataEnemySea.size() || persendAppearSea <= 0) return false;
      lisDataEnemy.push_back(lisDataEnemySea[nextSea_++]);
      return true;
    default:
      if (nextFly_ >= lisDataEnemyFly.size() || persendAppearFly <= 0) return false;
      lisDataEnemy.push_back(lisDataEnemyFly[nextFly_++]);
      return true;
  }
}

void DataEnemyMorvane3::Compose() {
  // With no share at all the list already there stays as it is.
  if (persendAppearLand <= 0 && persendAppearFly <= 0 && persendAppearSea <= 0) return;
  lisDataEnemy.clear();
  nextLand_ = nextSea_ = nextFly_ = 0;
  ordinarySinceBoss_ = 0;
  isAddBossed = false;
  totalPersend = persendAppearLand + persendAppearFly + persendAppearSea;
  numberEnemyAll = 0;
  if (persendAppearLand > 0) numberEnemyAll += static_cast<int>(lisDataEnemyLand.size());
  if (persendAppearFly > 0) numberEnemyAll += static_cast<int>(lisDataEnemyFly.size());
  if (persendAppearSea > 0) numberEnemyAll += static_cast<int>(lisDataEnemySea.size());
  lisIndexBossToRd.clear();
  for (int b = 0; b < kBossCount; ++b) {
    // A flagged boss without an entry in the boss list never enters the draw.
    if (IsBossFlagSet(b) && static_cast<size_t>(b) < lisDataEnemyLandBoss.size()) lisIndexBossToRd.push_back(b);
  }

  for (int pass = 0; pass < 100 && static_cast<int>(lisDataEnemy.size()) < numberEnemyAll; ++pass) {
    for (int i = static_cast<int>(lisDataEnemy.size()); i < numberEnemyAll; i = static_cast<int>(lisDataEnemy.size())) {
      const size_t before = lisDataEnemy.size();
      if (i < 3) {
        // The first three steps open with land; fly and then sea step in only if land gives
        // nothing.
        if (!TakeNext(kLand) && !TakeNext(kFly)) TakeNext(kSea);
      } else {
        const float r = engine::Random::Value();
        bool taken = false;
        // Four draws in a hundred try fly, four try sea and the rest go to land, which also stands
        // in when the other fails.
        if (r < 0.04f) taken = TakeNext(kFly);
        if (!taken && r < 0.08f && r >= 0.04f) taken = TakeNext(kSea);
        if (!taken) taken = TakeNext(kLand);
        if (!taken) taken = TakeNext(kFly) || TakeNext(kSea);
        // Further air and sea kinds by their bands of the shares.
        const float band = engine::Random::Range(0.0f, totalPersend);
        // With shares of fly 20, sea 30 and land 50, a band of 10 adds a fly entry, 35 a sea one
        // and 70 nothing. The length test keeps the extra entry within the target.
        if (static_cast<int>(lisDataEnemy.size()) < numberEnemyAll) {
          if (band < persendAppearFly) {
            TakeNext(kFly);
          } else if (band < persendAppearFly + persendAppearSea) {
            TakeNext(kSea);
          }
        }
      }
      ordinarySinceBoss_ += static_cast<int>(lisDataEnemy.size() - before);
      // Enough ordinary entries since the last boss allow the next one.
      if (ordinarySinceBoss_ >= kStretch) isAddBossed = false;

      if (!lisIndexBossToRd.empty()) {
        rdAddBoss = engine::Random::Pick(lisIndexBossToRd);
        for (int b : std::vector<int>(lisIndexBossToRd)) CheckAddBoss(i, b, IsBossFlagSet(b));
        if (isCheckRemoveIB) {
          // A boss that was placed leaves the draw, so each comes at most once per list.
          lisIndexBossToRd.erase(std::remove(lisIndexBossToRd.begin(), lisIndexBossToRd.end(), rdAddBoss),
                                 lisIndexBossToRd.end());
          isCheckRemoveIB = false;
        }
      }
      // Nothing more can be taken: the lists of the shares are used up.
      if (lisDataEnemy.size() == before) return;
    }
  }
}

void DataEnemyMorvane3::CheckAddBoss(int i, int indexBossCheck, bool isBoss) {
  if (indexBossCheck != rdAddBoss || !isBoss || isAddBossed) return;
  if (indexBossCheck < 0 || static_cast<size_t>(indexBossCheck) >= lisDataEnemyLandBoss.size()) return;
  // With 40 entries and levelDifficult 1 no boss comes before i = 11; the lower limit of 1 keeps
  // the divisor positive.
  if (i <= numberEnemyAll / std::max(1, levelDifficult + 3)) return;
  const int enabled = static_cast<int>(lisIndexBossToRd.size());
  // The chance grows with i: with 2 bosses left and 40 entries, i = 20 passes for 22 of 42 values.
  if (engine::Random::Range(-enabled, numberEnemyAll) >= i) return;
  if (static_cast<float>(i) <= engine::Random::Range(static_cast<float>(-levelDifficult), totalPersend)) return;
  lisDataEnemy.push_back(lisDataEnemyLandBoss[static_cast<size_t>(indexBossCheck)]);
  // The boss raises the target, so it takes no ordinary entry's place.
  ++numberEnemyAll;
  isAddBossed = true;
  ordinarySinceBoss_ = 0;
  isCheckRemoveIB = true;
}

}  // namespace game::CreatDataMorvane3
