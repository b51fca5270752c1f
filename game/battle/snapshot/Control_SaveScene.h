#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/snapshot/IntityWaveSave.h"
#include "game/heroes/freeitems/BtnItemBoomFree.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class SaveScene;
class ShowWaveToPlayContinue;
class Control_SaveScene;

// One wave of the continue board.
class Btn_ChooseWave : public engine::Behaviour {
 public:
  // 1-based: the button's place among its siblings.
  int waveIndex = 1;
  engine::Handle<Control_SaveScene> controlScript;
  engine::Handle<TextInObj> texHeartGame;
  engine::Handle<TextInObj> texNameWave;
  engine::Handle<engine::GameObject> objDark;
  engine::Handle<engine::Collider2D> boxThis;

  void Awake() override;
  // Hidden beyond the map's waves; off without a snapshot with hearts.
  void Refresh();
  // The tap: a rewarded video, then the battle continues from this wave.
  void ChooseThis();
  bool IsOn() const { return isOn_; }

 private:
  bool isOn_ = false;
};

// The continue board's controller: the free-item buttons and the wave buttons.
class Control_SaveScene : public engine::Behaviour {
 public:
  engine::Handle<SaveScene> saveSceneScript;
  engine::Handle<ShowWaveToPlayContinue> loadToShowScript;
  engine::Handle<BtnItemBoomFree> btnItemBoomFreeScript;
  engine::Handle<BtnItemFlyFree> btnItemFlyFreeScript;
  engine::Handle<engine::Transform> traParentBtn;
  std::vector<engine::Handle<Btn_ChooseWave>> lisBtnChooseWave;

  void Awake() override;
  int GetNumberItemBoomFree() const;
  int GetNumberItemFlyFree() const;
  void SetNumberItemBoom(int n);
  void SetNumberItemFly(int n);
  void RefreshButtons();
  // Closes the board and continues from that wave.
  void ShowWaveToPlay(int wave);
};

// Rebuilds a continued battle after the scene reload: wave, hearts, money, the hero's
// first walk, the free items, the towers and the items on the map.
class ShowWaveToPlayContinue : public engine::Behaviour {
 public:
  static constexpr float kDelayRebuild = 0.1f;

  engine::Handle<Control_SaveScene> controlSaveSceneScript;
  // Template paths: kind - 1 for kinds 1 to 10, the last for kind 106.
  std::vector<std::string> lisPrefabCannon;
  // Template paths of items 1, 2, 7, 8 and 111.
  std::vector<std::string> lisPrefabItem;
  // The snapshot to rebuild after the reload; it survives the reload.
  static std::optional<IntityWaveSave> intityWave;

  void Start() override;
  // Keeps the snapshot and reloads the battle scene.
  void ShowWave(const IntityWaveSave& save);
  void Rebuild();
  // The template position of a saved item id; -1 for an item with no template of its own.
  static int ItemTemplateOf(int idItem);
  static void WhenObjAppear(engine::GameObject* obj, engine::Vector3 pos, engine::GameObject* objParentCanPut);
};

}  // namespace game
