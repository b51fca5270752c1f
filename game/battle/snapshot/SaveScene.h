#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/snapshot/IntityWaveSave.h"
#include "game/battle/snapshot/Sub_SaveScene.h"

namespace game {

class Control_SaveScene;

// The battle snapshot: at the start of each wave of an eligible campaign battle it stores
// the free-item charges, money, hearts, the hero's place, every tower with its level,
// health and settings, and every item on the map, as one text value per difficulty, map
// and wave; it reads them back for the continue board.
class SaveScene : public engine::Behaviour {
 public:
  static engine::Handle<SaveScene> instan;
  // Hidden where no snapshot is written.
  engine::Handle<engine::GameObject> objTexAutoSave;
  engine::Handle<Control_SaveScene> controlScript;
  std::vector<engine::Handle<engine::GameObject>> lisObjCannon;
  std::vector<engine::Handle<engine::GameObject>> lisObjItem;
  std::map<int, IntityWaveSave> dicIntityWave;
  // Whether this battle writes snapshots.
  bool isWriting = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // An object already listed is not listed again.
  void AddCannon(engine::GameObject* obj);
  void AddItem(engine::GameObject* obj);
  // Writes the snapshot of the wave that is starting.
  void WhenNewWave();
  // The snapshot of a 1-based wave of the current difficulty and map, or none.
  std::optional<IntityWaveSave> GetIntityWave(int wave);

  // Map 1, side maps, the gift map and tournaments write none.
  static bool IsEligible();
  // "RWKMX" + difficulty + "_" + map + "_" + wave: with the separators no two battles
  // share a key.
  static std::string KeyOf(int difficulty, int map, int wave);
  static std::string KeyOf(int wave);
  // The stored text of a snapshot; the items field only follows when it holds an entry.
  static std::string Write(const IntityWaveSave& save);
  // The snapshot of a stored text; an unreadable text reads as none after one log line.
  static std::optional<IntityWaveSave> Read(const std::string& value, int wave);
  // Up to 7 significant digits, no trailing zeros.
  static std::string Number(float value);

 private:
  IntityWaveSave Collect() const;
};

}  // namespace game
