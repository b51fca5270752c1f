#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// A quest's map; made with a map, it stores it under the quest's key.
struct IntityQuest {
  int indexQuest = 0;
  int indexMap = 0;
  IntityQuest(int indexQuest, int indexMap);
  explicit IntityQuest(int indexQuest);
};

struct IntityGiftQuest {
  int idItemGift = -1;
  int numberItem = 0;
  int numberZulonGift = 0;
  int numberExpGift = 0;
  IntityGiftQuest() = default;
  IntityGiftQuest(int zulon, int exp, int item, int count)
      : idItemGift(item), numberItem(count), numberZulonGift(zulon), numberExpGift(exp) {}
};

// Three map quests (five stars at difficulty 1, 2, 3 on the first map short of them) and the
// all-done gift (quest 4); the gifts are drawn once per program run until claimed.
class Data_Quest {
 public:
  static bool isRandomGift;
  static int exp;
  static int item1;
  static int zulon2;
  static int item2;

  static void SetNewQuest();
  static void ResetReceiveQuest();
  static IntityQuest GetIntityQuest(int q);
  static bool IsCompletedQuest(int q);
  static bool IsCompletedAllQuest();
  static void SetReceiveQuest(int q);
  static bool IsQuestReceived(int q);
  static IntityGiftQuest GetIntityGiftQuest(int q);
  // A new program run: the gifts are drawn again.
  static void ResetForNewRun() { isRandomGift = true; }

  static constexpr const char* kKeyStart = "CheckStartQuest";
  static constexpr const char* kKeyMap = "QuestIndexMap";
  static constexpr const char* kKeyReceived = "QuestReceiveIndex";

 private:
  static void DrawGifts();
};

// Set while a quest battle started from the board is under way.
class CheckOpenFromQuest {
 public:
  static bool isOpenFromQuest;
};

class Quest_Manager;

// Five badges: [0] on the board's open button, [q] on the row of quest q.
class Notice_Quest : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> arrObjNotice;
  bool isBoardAppeared = false;
  bool isOffAll = false;

  void Update() override;
  void CheckNotice();
  void AppearBoardThis();
  void OffBoardThis() { isBoardAppeared = false; }

 private:
  float nextPoll_ = 0.0f;
};

class Quest_UI : public engine::Behaviour {
 public:
  int indexQuest = 1;
  engine::Handle<Quest_Manager> manager;
  engine::Handle<TextInObj> texContentMission;
  engine::Handle<TextInObj> texGift;
  engine::Handle<engine::SpriteRenderer> srGift;
  engine::Handle<engine::SpriteRenderer> srBtnQuest;
  engine::Handle<engine::BoxCollider2D> boxBtn;
  engine::Handle<TextInObj> texBtnQuest;
  engine::Handle<engine::GameObject> objNotice;
  // Hidden rows stay hidden while the screen lasts.
  bool isHidden = false;

  virtual void AppearShowUI();
  void ShowGift();
  void ShowDone();
};

class Quest_TaskFull : public Quest_UI {
 public:
  engine::Handle<TextInObj> texNameQuest;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprCheckFinish;
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrCheckFinishQuest;

  void AppearShowUI() override;
};

class Btn_ReceiveAllGift : public engine::Behaviour {
 public:
  engine::Handle<engine::BoxCollider2D> boxThis;
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::Handle<TextInObj> texReceive;
  void SetOn(bool on);
};

// Keeps the all-done row's click area off once its gift is claimed.
class FixQuestTaskFull : public engine::Behaviour {
 public:
  engine::Handle<engine::BoxCollider2D> boxThis;
  void Update() override;
};

class Quest_Manager : public engine::Behaviour {
 public:
  static engine::Handle<Quest_Manager> instan;
  engine::Handle<Btn_ReceiveAllGift> btnReceiveFullGift;
  engine::Handle<TextInObj> texNameBoard;
  std::vector<engine::Handle<Quest_UI>> arrQuestUIScript;
  std::vector<engine::Handle<engine::Transform>> arrTraPosGift;
  std::array<engine::Handle<Sub_GiftVideo>, 2> arrGiftVideo;
  // [0] Go, [1] Receive, [2] done.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprBtnQuest;
  // [0] Zulon, [1] Exp.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprGift;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprGiftItem;
  int indexGiftVideo = -1;

  void Awake() override;
  void OnDestroy() override;

  void AppearQuest();
  void ShowUI();
  void ChooseBtnQuest(int q);
  void ReceiveGift(int q);
  void Go(int q);
  std::shared_ptr<const engine::Sprite> Sprite(const std::vector<std::shared_ptr<const engine::Sprite>>& v,
                                               int i) const;
};

class Sub_Quest : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Quest> instan;
  static constexpr float kDelayReopen = 1.0f;
  engine::Handle<MoveObjToPos> moveScript;
  engine::Handle<Quest_Manager> questManagerScript;
  engine::Handle<Notice_Quest> noticeQuestScript;
  engine::Handle<Event_Button> evenButton;
  bool isOffing = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnQuest();
  void OffQuest();
  void OffMoveQuest();
  bool IsBoardOn() const;

 private:
  void Close(bool slide);
};

}  // namespace game
