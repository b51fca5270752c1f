#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/buttons/DisplayStarInMapSelect.h"
#include "game/presentation/text/TextInObj.h"

namespace game::SeleceMap {

// A campaign map button: locked, open or the target, with its difficulty boxes and the
// connector toward the next map. Its map number is its place among its siblings plus 1.
class MapToSelect : public engine::Behaviour {
 public:
  // Its first child is the part that grows.
  engine::Handle<engine::Transform> traConnectScale;
  engine::Handle<TextInObj> texNameThis;
  engine::Handle<TextInObj> texNamePlayerFlow;
  engine::Handle<engine::SpriteRenderer> srStateThis;
  engine::Handle<engine::GameObject> objLock;
  // The shared target marker.
  engine::Handle<engine::Animator> aniEfxTarget;
  engine::Handle<DisplayStarInMapSelect> displayStarScript;
  // Entry 1 open, entry 2 target.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprState;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprStateUse;
  bool isPlayGame = false;

  // Box groups enlarged now; outlives the screen, so entries are handles.
  static std::vector<engine::Handle<DisplayStarInMapSelect>> lisScale;
  // Raised when every box group has shrunk: each side-map button hides its play mark.
  static engine::Event<> deleOffSprPlayMapBranch;
  // The board opens this long after a pick, so the tap's animation shows first.
  static constexpr float kDelayOpenBoard = 0.15f;
  // Frames of the connector's growth: 0.01 of its length each.
  static constexpr float kConnectStep = 0.01f;

  int mapIndex() const;

  void Awake() override;
  void Start() override;

  void ChooseThis();
  void ChoseMode(int levelGamePlay);
  void Appear();
  void SetMapTarget();
  void SetPosAniEfxTarget(engine::GameObject* obj);
  void ScaleStar();
  static void OffAffScaleStar();
  void DisplayStar(int map);
  void DisplayStarAndTraConnectNow();

  // What a box tap does to the play state, and the board it opens.
  static void PlayMapInMode(int map, int levelGamePlay);
  // What the second tap on a focused side map does: the same, with the side form and the
  // stored difficulty.
  static void PlayMapBranch(int map);
  // The reveal state of the map opened by winning map n.
  static bool IsRunEfxDone(int map);
  static constexpr const char* kKeyRunEfx = "MapSelectRunEfx";

 private:
  engine::Routine RunTraConnect();
  void SetState(int entry);
  void ShowConnector(bool on);
  void RunReveal();
  MapToSelect* Sibling(int map) const;
};

}  // namespace game::SeleceMap
