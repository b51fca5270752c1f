#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// A term of the localisation package in the current language; the term itself (English)
// when the package has no text for it.
std::string TranslateTerm(const std::string& term);

// The VIP panel of the hub: the level reached, the progress to the next one and each
// level's benefits, stepped through with next and previous.
class UIVipController : public UIBase {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprLevel;
  engine::Handle<engine::SpriteRenderer> srLevel;
  engine::Handle<TextInObj> texTitle;
  engine::Handle<TextInObj> texCurrent;
  engine::Handle<TextInObj> texNext;
  engine::Handle<TextInObj> texProgress;
  engine::Handle<TextInObj> texDescription;
  // The fill bar: its x scale is the progress times fullWidth.
  engine::Handle<engine::GameObject> objBar;
  float fullWidth = 1.0f;
  std::vector<engine::Handle<TextInObj>> lisTexBenefit;
  engine::Handle<engine::GameObject> btnNext;
  engine::Handle<engine::GameObject> btnPrevious;
  // The level shown.
  int k = 1;

  void OnEnable() override;
  void OnDisable() override;
  void ShowLevel(int level);
  void Next();
  void Previous();
  void Close() { OnClickClose(); }
};

// The dormant second ladder: nothing adds to it and nothing opens its panel; it keeps the
// stored "PviPoint" meaning what it meant.
struct PVIInfo {
  std::vector<std::string> lstBenefits;
  int pviPoint = 0;
  int coinRew = 0;
  int expRew = 0;
  bool isClaimed = false;
};

struct PVIData {
  int idPVI = 0;
  std::vector<PVIInfo> lstInfo;
};

class PVIManager : public engine::Behaviour {
 public:
  static engine::Handle<PVIManager> Ins;
  PVIData data;
  int pviPoint = 0;

  void Awake() override;
  void Start() override;
  // Adds the points, stores the sum, and climbs at most one tier.
  void Check(int points);

  static constexpr const char* kKeyPviPoint = "PviPoint";
};

}  // namespace game
