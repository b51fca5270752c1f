#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/effects/sprite/EfxSprite.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/motion/ScaleObj.h"
#include "game/presentation/text/TextInObj.h"

// The hero board of the map screen: the six heroes, buying one, putting an owned one in
// use, its level bought with the shared Exp and its upgrade points spent on damage and the
// two skills.
namespace game::BoardHero {

class ControlBoardHero;

// One hero button; button k shows hero k.
class BtnChooseHero : public engine::Behaviour {
 public:
  int indexHero = 1;
  // A button of a hero above this cannot be tapped.
  int indexHeroMax = 6;
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::Handle<EfxSprite> efxSprite;
  engine::Handle<engine::BoxCollider2D> boxThis;
  // The for-sale marker, made from the template while the hero is not owned.
  engine::Handle<engine::GameObject> objStateBuy;

  void Start() override;
  void ChooseHero();
};

// The main button: buy (two taps), select or ok.
class UIBtnStateHero : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texBtn;
  engine::Handle<TextInObj> texBtnReset;
  engine::Handle<engine::GameObject> objZulon;
  engine::Handle<engine::SpriteRenderer> srBtn;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprBtn;
  engine::Handle<engine::GameObject> objStateLock;
  engine::Handle<engine::GameObject> objStateUnlockPrepare;
  engine::Handle<engine::GameObject> objStateUnlockFinish;
  // Hero 6 comes with its offer; its price label is layout data.
  std::string labelOfferHero6;
  engine::Vector3 posTexDefault;
  bool isPosTexKnown = false;
  // Taps still needed: 0 means the next tap only arms a purchase.
  int indexClick = 1;

  void Start() override;
  void Refresh();
  void BuyOrSelect();
  // The price of the shown hero less the VIP discount.
  static int PriceOfShownHero();
  // "BUY 10800", or the offer's label for hero 6.
  std::string LabelBuy() const;
};

// The level, the experience gathered of the level's need and the bar.
class UILevelHero : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texLevel;
  engine::Handle<TextInObj> texExp;
  engine::Handle<TextInObj> texExpNeed;
  engine::Handle<engine::Transform> traLevel;
  float scaleDefault = 1.0f;
  // The bar's fill per frame of the level-up count.
  static constexpr float kStep = 0.068f;
  engine::RoutineHandle corBar;

  void Show();
  // After a level up: the bar fills to the end, then the new level's figures.
  void ShowAnimated(std::function<void()> done);
  bool IsAnimating() const { return animating_; }

 private:
  engine::Routine FillBar(std::function<void()> done);
  void SetBar(float x);
  bool animating_ = false;
};

// A row of step sprites; the first n are lit.
class DisplayLisStepUp : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> lisStep;
  void Show(int n, const std::shared_ptr<const engine::Sprite>& on, const std::shared_ptr<const engine::Sprite>& off);
};

// The upgrade points and the three rows: damage, skill 1, skill 2.
class UINumberToUp : public engine::Behaviour {
 public:
  struct Row {
    engine::Handle<DisplayLisStepUp> steps;
    engine::Handle<TextInObj> texDamage;
    engine::Handle<engine::SpriteRenderer> srPicture;
    // The row's picture of each hero, hero k at k - 1.
    std::vector<std::shared_ptr<const engine::Sprite>> arrSprHero;
  };
  engine::Handle<TextInObj> texNumberToUp;
  std::array<Row, 3> rows;

  void ShowNumber();
  void ShowRow(int row);
  void ShowRows();
  // The label of a row for the shown hero.
  static std::string DamageLabel(int row);
};

class UINameHero : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texName;
  void Show();
};

// The big portrait, swapped with a flash, copied to the fly-out icon.
class UISprHero : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srHero;
  engine::Handle<EfxSprite> efxSprite;
  engine::Handle<engine::SpriteRenderer> srIconFly;
  void Show(int indexHero);
  void Flash();
};

// The markers and step sprites the board places.
class UICommondBoardHero : public engine::Behaviour {
 public:
  static engine::Handle<UICommondBoardHero> instan;
  // Template path of the for-sale marker.
  std::string objTemplateStateBuy;
  engine::Handle<engine::GameObject> objChoosed;
  engine::Handle<engine::GameObject> objUsing;
  std::shared_ptr<const engine::Sprite> sprStepOn;
  std::shared_ptr<const engine::Sprite> sprStepOff;

  void Awake() override;
  void OnDestroy() override;
};

// The animators of one hero that play when a row goes up or is reset.
class EfxUpHeroOnBoard : public engine::Behaviour {
 public:
  std::array<std::vector<engine::Handle<engine::Animator>>, 3> arrAni;
  // Each animator starts over: switched off and on, then the trigger.
  void Fire(int row, const std::string& trigger);
};

// The icon that flies to the map screen's hero button when the board closes on the hero in use.
class EfxSprIconHeroMoveWhenOffBoard : public engine::Behaviour {
 public:
  engine::Handle<MoveObjToPos> moveScript;
  engine::Vector3 posStart;
  engine::Vector3 posEnd;
  float scaleStart = 1.0f;
  float scaleEnd = 0.4f;
  float speedScale = 0.05f;
  void Fly();
};

// The badge of the board's opening button: a level won in the last battle.
class Notice_BoardHero : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objNote;
  void Start() override;
};

enum class TypeIndexHero { HeroUse = 0, HeroChoosedInBoard = 1 };

// A portrait elsewhere on the screen; it follows every change of hero.
class ChangeSprHeroUse : public engine::Behaviour {
 public:
  TypeIndexHero typeIndexHero = TypeIndexHero::HeroUse;
  engine::Handle<engine::SpriteRenderer> srHero;
  engine::Handle<TextInObj> texLevel;
  engine::Handle<EfxSprite> efxSprite;
  void Start() override;
  void Draw();
};

// The board that explains the normal attack (entry 0) and the two skills.
class Sub_ShowInfoDetailSkill : public engine::Behaviour {
 public:
  static engine::Handle<Sub_ShowInfoDetailSkill> instan;
  engine::Handle<engine::GameObject> objBoard;
  engine::Handle<ScaleObj> scaleBoard;
  engine::Handle<TextInObj> texName;
  engine::Handle<TextInObj> texDes;
  engine::Handle<TextInObj> texTime;
  engine::Handle<TextInObj> texDamage;
  engine::Handle<engine::Transform> traArrow;
  std::array<engine::Handle<engine::Transform>, 3> arrTraAnchor;
  engine::Handle<engine::SpriteRenderer> srPicture;
  // Per hero, the pictures of entries 0 to 2.
  std::vector<std::array<std::shared_ptr<const engine::Sprite>, 3>> lisSprHero;
  // Longest description line before it wraps at a space; 0 keeps one line.
  int lineLength = 0;
  bool isShown = false;
  int entryShown = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowInfoSkill(int entry);
  void OffBoardInfoSkill();
  void Fill(int entry);
  // The damage and timing labels of an entry for the shown hero.
  static std::string DamageLabel(int entry);
  static std::string TimeLabel(int entry);
  static std::string Wrap(const std::string& text, int lineLength);
};

class ControlBoardHero : public engine::Behaviour {
 public:
  static engine::Handle<ControlBoardHero> instan;

  engine::AudioClipPtr clipChooseHero, clipHeroToBuy, clipBuyHeroOk, clipSelectHeroToUse, clipOffBoardHero,
      clipUpLevelAllOk, clipUpNumberOk, clipResetOk;
  engine::Handle<UIBtnStateHero> uiBtnState;
  engine::Handle<UILevelHero> uiLevel;
  engine::Handle<UINumberToUp> uiNumber;
  engine::Handle<UINameHero> uiName;
  engine::Handle<UISprHero> uiSpr;
  engine::Handle<MoveObjToPos> moveBoardSelectScript;
  engine::Handle<MoveObjToPos> moveBoardInfoScript;
  engine::Handle<engine::BoxCollider2D> boxBtnUp, boxBtnUpDamage, boxBtnUpSkill1, boxBtnUpSkill2;
  engine::Handle<engine::GameObject> objBGDark;
  engine::Handle<engine::GameObject> objContent;
  engine::Handle<EfxSprIconHeroMoveWhenOffBoard> efxIconFly;
  std::vector<engine::Handle<EfxUpHeroOnBoard>> arrEfxUp;
  std::vector<engine::Handle<BtnChooseHero>> arrTraBtnHero;
  engine::Handle<Notice_BoardHero> notice;
  std::string idOnOffUISelect = "OnOffSelectByBoardHero";
  bool isBoardOn = false;
  bool isAutoOffBoardSelect = false;
  std::function<void()> WhenBuyItemOk;
  engine::Event<> WhenSetHeroNewChoosedOnBoardHero;

  void Awake() override;
  void OnDestroy() override;

  void AppearBoardHero();
  void OffBoard();
  void ChooseBtnHero(int indexHero, bool isAppeartBoard, std::function<void()> callBackWhenBuyOk);
  void SetHeroUse(int indexHero);
  void BuyHero(std::function<void()> callBack);
  void UpLevelHero();
  void UpLevelDamageHero();
  void UpLevelSkill1();
  void UpLevelSkill2();
  void ResetNumberLevel();
  void RefreshAll();
  void RunListeners() { WhenSetHeroNewChoosedOnBoardHero.Invoke(); }

  static constexpr const char* kKeyBoardHeroOnFirst = "BoardHeroOnFirst";

 private:
  void Play(const engine::AudioClipPtr& clip);
  void PlayNotOk();
  void SetUpButtons(bool tappable);
  void UpRow(int row);
  void FinishBuy(std::function<void()> callBack);
  void PutMarker(engine::Handle<engine::GameObject>& marker, int indexHero, float z);
  int slidesEnded_ = 0;
  bool isOffing_ = false;
};

}  // namespace game::BoardHero

namespace game {

// The access point of the hero board.
class Sub_BoardHero {
 public:
  static void AppearBoardHero();
  static void OffBoard();
  static bool IsBoardOn();
  // Runs after every hero tap, every change of the hero in use and every close; dropped
  // with its owner.
  static void SetActionWhenChooseNewHeroUse(const engine::Object* owner, std::function<void()> callBack);
};

}  // namespace game
