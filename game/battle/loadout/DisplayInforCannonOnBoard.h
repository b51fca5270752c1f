#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/InterfaceClickDown.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/kinds/Data_Cannon_Parent.h"

namespace game::SeleceObjBeginGame {

using Labels = std::vector<engine::Handle<TextInObj>>;
using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

// The parts of the tower card.
struct UICannonChoosed {
  engine::Handle<TextInObj> texName, texXDamage, texInforCannon, texMoneyToBuy;
  Labels arr_texInfor;
  Labels arr_texDamage, arr_texSpeedGun, arr_texRanger, arr_texHP;
  // Land, air, sea, and the extra marker of kind 1.
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrTargetTypeterrain;
  // Land off/on, air off/on, sea off/on.
  SpriteList arrSprTypeTerrain;
  engine::Handle<engine::SpriteRenderer> srPictureChoosed;
  LevelMarks arr_srLevel;
  engine::Handle<engine::SpriteRenderer> srBG;
  SpriteList arrSprBG;
  engine::Handle<engine::SpriteRenderer> srLogoCannon;
  SpriteList arrSprLogoCannon;
  engine::Handle<engine::GameObject> objEfxClick2;
  engine::Handle<engine::GameObject> objBgCommingSoon;
  engine::Handle<engine::GameObject> objButtonTextUp;
};

// The tower card of the loadout board: the kind's figures at its stored level, or the
// next level's in green while an upgrade is armed.
class DisplayInforCannonOnBoard : public engine::Behaviour {
 public:
  engine::Color colorNormal = engine::Color::White();
  engine::Color colorTexInfoUp{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color colorTexNameInfo{0.0f, 1.0f, 0.0f, 1.0f};
  UICannonChoosed uiCannonChoosed;

  static int levelCannon;
  static engine::Color colorTexUp;
  static engine::Handle<DisplayInforCannonOnBoard> instan;
  static int checkLock;
  static bool isShowInForUp;
  static std::shared_ptr<const engine::Sprite> sprCannonChoosed;
  static engine::Color colorSprite;
  static std::shared_ptr<Data_Cannon_Parent> dataCannon;
  // Handed in as the picture colour it keeps the stored one.
  static const engine::Color colorNull;

  void Start() override;
  void OnDestroy() override;

  static void ShowInforCannonStatic(std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                                    std::shared_ptr<const engine::Sprite> _sprCannonChoosed,
                                    const engine::Color& _colorSprite, TypeStateOnBoard _typeState);
  static void ShowInforCannonLevelUp();
  static void ShowInforCannonLevelNormal();
  void DisplayInforCannon(const engine::Color& _colorSprite, int _checkLock,
                          std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                          std::shared_ptr<const engine::Sprite> _sprCannonChoosed);
  // The price after the VIP discount on tower prices.
  static int CheckVipMoneyUpCanon(int cost);
  static int CheckVipMoneyUnlockCanon(int cost);

  // Statics as at program start (tests).
  static void ResetForNewRun();

 private:
  static void Redraw(const engine::Color& colour, int lock);
};

// The up button of the tower card: the first tap arms it and previews the next level,
// the second pays in Zulon.
class ObjButtonUpCannonChoosed : public engine::Behaviour, public InterfaceClickDown {
 public:
  engine::AudioClipPtr ClipUnlock2_OK, clipClickUp2_Ok;
  engine::Handle<engine::GameObject> objBtnNotUp;
  engine::Handle<engine::GameObject> objAppearWhenBuy1, objAppearWhenBuy2, objAppearWhenBuy3;
  engine::Handle<engine::GameObject> efxBGUPCannon, efxBGUPCannonFinish, efxBGUnLock, efxBGUnLockFinish;
  engine::Handle<engine::SpriteRenderer> srIconMoney;
  SpriteList arrSprMoney;
  engine::Handle<engine::SpriteRenderer> srBtn;
  SpriteList arrSprBtn;
  std::vector<engine::Handle<engine::GameObject>> arrObjArmorial;

  static engine::Handle<ObjButtonUpCannonChoosed> instan;
  static std::shared_ptr<Data_Cannon_Parent> dataCannon;
  static std::function<void()> actionShowInforWhenUpFinish;
  static bool isChooseThisOld;
  static int indexClick;
  // Set by an upgrade; the next level-mark refresh waits 1.2 s and clears it.
  static bool isJustUpdate;

  void Awake() override;
  void OnDestroy() override;

  static void SetDataCannon(std::shared_ptr<Data_Cannon_Parent> _dataCannon,
                            std::function<void()> _showInforWhenUpFinish);
  static void ResetClick();
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  void BuyDone(bool ok);
  void RefreshLook();

  static void ResetForNewRun();

 private:
  engine::Routine ShowArmorial(int index);
};

// The No button: cancels an armed upgrade.
class ObjBtnNoNotShowInfoUp : public engine::Behaviour, public InterfaceClickDown {
 public:
  engine::AudioClipPtr clipNotShowUp;
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::Handle<engine::BoxCollider> boxThis;
  engine::Handle<TextInObj> texNo;
  SpriteList arr_Spr;

  static engine::Handle<ObjBtnNoNotShowInfoUp> instan;

  void Awake() override;
  void OnDestroy() override;
  void CanClick();
  void CanNotClick();
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
};

}  // namespace game::SeleceObjBeginGame
