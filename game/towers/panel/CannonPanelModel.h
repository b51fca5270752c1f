#pragma once

#include <string>

#include "game/towers/targeting/TypeTarget.h"

namespace game::Cannon {

class Cannon_Data_InObj;

// How a panel label looks and whether its button reacts.
enum class PanelLabelState {
  canChoose = 0,  // the can-choose colour, button on
  notChoose = 1,  // the not-choose colour, button off
  dark = 2,       // the dark upgrade colour, button off
};

// The hellfire factor label's colour: kept, the boost colour or the normal one.
enum class PanelFactorColour { keep = 0, hellfire = 1, normal = 2 };

// One terrain toggle: shown when the tower's default terrain has it; on when the filter has it.
struct PanelToggle {
  bool shown = false;
  bool on = false;
  bool operator==(const PanelToggle&) const = default;
};

// What the panel shows for the selected tower in one frame, computed headless from the
// tower's runtime state and the battle money; the panel writes a label only when its
// figure here changed.
struct CannonPanelFigures {
  std::string sell;
  std::string upLevel;
  PanelLabelState upLevelState = PanelLabelState::notChoose;
  float upBar = 0.0f;
  std::string damage, speed, ranger;
  std::string damageUp, speedUp, rangerUp;
  bool isHellfiring = false;
  std::string hellFire;
  PanelLabelState hellFireState = PanelLabelState::notChoose;
  // Fraction of the bar's full width.
  float hellFireBar = 0.0f;
  PanelFactorColour factorColour = PanelFactorColour::keep;
  std::string fixHeart;
  float hpBar = 0.0f;
  int levelNormal = 0;
  int levelPro = 0;
  TypeTarget mode = TypeTarget::TargetNearest;
  bool isAutoHellFire = false;
  PanelToggle fly, land, sea;
  bool isChangePosition = false;

  bool operator==(const CannonPanelFigures&) const = default;
};

class CannonPanelModel {
 public:
  // money: the in-battle money; isFirstInstall: the game's first-install form, which
  // shows permanent level 0.
  static CannonPanelFigures Build(Cannon_Data_InObj& data, int money, bool isFirstInstall);
  // Fills the figures in place, reusing their strings.
  static void Fill(CannonPanelFigures& out, Cannon_Data_InObj& data, int money, bool isFirstInstall);

  // General number format, up to seven significant digits: 60, 0.9, 2.26.
  static std::string Number(float value);
  // The special attack's name shown after the next level's damage from level 3: by kind.
  static std::string SpecialSuffix(int kind);
  // "XDamage: " and the kind's hellfire factor.
  static std::string XDamageText(Cannon_Data_InObj& data);
  // The percent still to go of a running upgrade, never 100.
  static int PercentToGo(float progress);

  static constexpr float kChargedPercent = 99.99f;
};

}  // namespace game::Cannon
