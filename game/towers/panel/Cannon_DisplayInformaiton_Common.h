#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/towers/panel/CannonPanelModel.h"
#include "game/towers/panel/Cannon_UI_ObjComponent.h"

namespace game::Cannon {

class Cannon_Data_InObj;

// The tower panel's figures: every frame the selected tower's figures are computed and
// only what changed is written, so a label is laid out again only when its text changes.
class Cannon_DisplayInformaiton_Common : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // A new selection: the old tower's range circle goes, the name and factor are written,
  // the terrain toggles hidden until the next refresh.
  void SetUpWhenChooseNewCannon();
  // One frame of the panel.
  void Refresh();

  Cannon_UI_ObjComponent cannonUI;
  Cannon_UI_Data cannonUIData;
  float scaleDefault = -1.0f;
  static float scaleXTimeHoldHellFire;
  static float scaleXTimeUp;
  engine::Handle<engine::GameObject> objCannonChoosedOld;
  engine::Handle<Cannon_Data_InObj> cannonData;

  // What was shown last (read by tests and the bench).
  const CannonPanelFigures& Shown() const { return shown_; }

 private:
  enum Label : size_t {
    kName,
    kSell,
    kChangePosition,
    kFixHeart,
    kUpLevel,
    kDamage,
    kSpeed,
    kRanger,
    kDamageUp,
    kSpeedUp,
    kRangerUp,
    kHellFire,
    kXDamage,
    kTargetNearest,
    kTargetNearExitMost,
    kTargetWeakest,
    kTargetStrongest,
    kLabelCount
  };
  struct LabelShown {
    std::string text;
    bool hasText = false;
    engine::Color colour;
    bool hasColour = false;
    int collider = -1;
  };

  void Hide();
  void Apply(const CannonPanelFigures& f, bool force);
  TextInObj* LabelAt(Label i) const;
  void Write(Label i, const std::string& text);
  void Paint(Label i, const engine::Color& colour);
  void SetButton(Label i, bool isOn);
  void SetState(Label i, PanelLabelState state);
  void SetBarX(engine::Transform* bar, float x);
  static void Show(engine::GameObject* obj, bool isOn);
  static void SetColliderOn(engine::Collider2D* c, bool isOn);
  void ApplyToggle(engine::GameObject* parent, engine::Collider2D* onFace, engine::Collider2D* offFace,
                   const PanelToggle& t);

  std::array<LabelShown, kLabelCount> labels_;
  CannonPanelFigures shown_;
  CannonPanelFigures next_;
  bool hasShown_ = false;
  bool isHidden_ = false;
};

}  // namespace game::Cannon
