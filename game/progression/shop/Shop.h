#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game::Shop {

// An Exp pack: Exp for Zulon, at the VIP discount for Exp packs.
class UI_ObjExpToBuy : public engine::Behaviour {
 public:
  int expReceive = 0;
  int zulonNeedToBuyThis = 0;
  engine::Handle<TextInObj> texPrice;
  engine::Handle<TextInObj> texExp;

  int Price() const;
  void Refresh();
  void WhenClickBuyThis();
};

// A battle item for Zulon at its full price.
class UI_ObjItemToBuy : public engine::Behaviour {
 public:
  int idItemReceive = 1;
  int zulonNeedToBuyThis = 0;
  engine::Handle<TextInObj> texName;
  engine::Handle<TextInObj> texPrice;
  engine::Handle<TextInObj> texNumber;
  engine::Handle<TextInObj> texDamage;
  engine::Handle<TextInObj> texRanger;

  void Refresh();
  void WhenClickBuyThis();
};

// A Zulon pack: an offer bought through the store, or a video entry paid by watching a
// rewarded video.
class UI_ObjZulonToBuy : public engine::Behaviour {
 public:
  bool isVideo = false;
  // The offer's product in the catalogue; its amounts come from there.
  std::string productId;
  int zulonReceive = 0;
  int vipPointReceive = 0;
  bool isAddRemoveAds = false;
  engine::Handle<TextInObj> texZulon;
  engine::Handle<TextInObj> texPrice;
  engine::Handle<TextInObj> texVip;

  // Reads the offer's amounts from the catalogue and shows them.
  void Refresh();
  void WhenClickBuyThis();
  // The purchase was approved and granted: the entry's icons fly.
  void WhenGranted();
};

// The shop's content: three tabs (0 Zulon, 1 Exp, 2 items), each a board with its entries.
class UI_BoardControl : public engine::Behaviour {
 public:
  static engine::Handle<UI_BoardControl> instan;

  std::vector<engine::Handle<engine::GameObject>> arrObjBoard;
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrBtnBoard;
  // 0 the unchosen look (shown grey), 1 the chosen one (shown white).
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprChoose;
  std::vector<engine::Handle<TextInObj>> arrTexTab;
  std::vector<engine::Handle<UI_ObjZulonToBuy>> lisUIZulonScript;
  std::vector<engine::Handle<UI_ObjExpToBuy>> lisUIExpScript;
  std::vector<engine::Handle<UI_ObjItemToBuy>> lisUIItemScript;
  engine::Handle<engine::GameObject> efxTabZulon;
  int tabShown = -1;

  void Awake() override;
  void OnDestroy() override;
  void AppearShop(int tab);
  void OnBoard(int tab);
  void DisplayEfxTabZulon();
  bool IsFlashing() const { return corFlash.IsRunning(); }

 private:
  engine::Routine Flash();
  engine::RoutineHandle corFlash;
};

// The badges of the shop button and of the open shop, polled every half second.
class Notice_Shop : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> arrObjNotice;
  engine::Handle<engine::GameObject> objVideoRewar;
  bool isBoardAppeared = false;
  float timeNext = 0.0f;

  void Update() override;
  void Poll();
};

}  // namespace game::Shop
