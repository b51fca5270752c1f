/*
 * Keeps a set of four quests with their gifts, badges and board. Quests 1 to 3 each ask for five
 * stars on a stored map, at the level equal to the quest's number, and quest 4 asks for all three.
 * Completion is worked out from the map stars at each call, while the maps and received marks are
 * stored. Quest_Manager fills the rows, sends an unfinished quest to battle and claims a finished
 * one. Sub_Quest opens and closes the board, and a static flag lets it reopen after such a battle.
 * Once all four are received, the next opening asks for a new set.
 */
#include "game/progression/quest/Quest.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/Optimal.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Item.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_ShowRewarItem.h"

namespace game {

using engine::Settings;

namespace {
std::string Key(const char* base, int q) { return base + std::to_string(q); }
const engine::Color kGreyLook{0.5f, 0.5f, 0.5f, 1};
}  // namespace

// --- records ---

IntityQuest::IntityQuest(int indexQuest_, int indexMap_) : indexQuest(indexQuest_) {
  // SetNewQuest makes temporaries just for this write; the map is read back through the other
  // constructor.
  Settings::SetInt(Key(Data_Quest::kKeyMap, indexQuest_), indexMap_);
}

IntityQuest::IntityQuest(int indexQuest_)
    : indexQuest(indexQuest_), indexMap(Settings::GetInt(Key(Data_Quest::kKeyMap, indexQuest_), 0)) {}

// --- data ---

bool Data_Quest::isRandomGift = true;
int Data_Quest::exp = 0;
int Data_Quest::item1 = 0;
int Data_Quest::zulon2 = 0;
int Data_Quest::item2 = 0;
bool CheckOpenFromQuest::isOpenFromQuest = false;

void Data_Quest::SetNewQuest() {
  const int m1 = Data_MapExpStar::GetMapNotEnough5Star(1);
  const int m2 = Data_MapExpStar::GetMapNotEnough5Star(2);
  const int m3 = Data_MapExpStar::GetMapNotEnough5Star(3);
  const int n = LoadMapFromResource::GetNumberMapNormal();
  // An index that reaches the number of normal maps cannot be used: with n = 40, an m3 of 40 means
  // no new set. The old maps and marks then stay, and start 0 makes the next manager's Awake try
  // again.
  if (m1 >= n || m2 >= n || m3 >= n) {
    Settings::SetInt(kKeyStart, 0);
    return;
  }
  // Maps and marks have to change together. A new map beside an old received mark could not be
  // claimed, and a cleared mark beside an old completed map would pay again.
  Settings::Transaction set;
  ResetReceiveQuest();
  IntityQuest(1, m1);
  IntityQuest(2, m2);
  IntityQuest(3, m3);
  set.Commit();
}

void Data_Quest::ResetReceiveQuest() {
  isRandomGift = true;
  for (int q = 1; q <= 4; ++q) Settings::SetInt(Key(kKeyReceived, q), 0);
}

IntityQuest Data_Quest::GetIntityQuest(int q) { return IntityQuest(q); }

bool Data_Quest::IsCompletedQuest(int q) {
  // The quest number doubles as the level: quest 2 on map 7 needs five stars at level 2, and its
  // stars at level 1 do not count.
  return Data_MapExpStar::GetStarMap(GetIntityQuest(q).indexMap, q) == 5;
}

bool Data_Quest::IsCompletedAllQuest() { return IsCompletedQuest(1) && IsCompletedQuest(2) && IsCompletedQuest(3); }
void Data_Quest::SetReceiveQuest(int q) { Settings::SetInt(Key(kKeyReceived, q), 1); }
bool Data_Quest::IsQuestReceived(int q) { return Settings::GetInt(Key(kKeyReceived, q), 0) == 1; }

void Data_Quest::DrawGifts() {
  auto m = [] { return Data_MapExpStar::GetMapNotEnough5Star(3); };
  int v = m();
  // Integer division makes the amounts rise every second map from 5 on. Index 8 gives 250 + 40 * 1
  // = 290 Exp and 550 Zulon, index 9 gives 330 and 600, and below 5 they stay at 250 and 500.
  exp = v < 5 ? 250 : 250 + 40 * ((v - 5) / 2);
  v = m();
  zulon2 = v < 5 ? 500 : 500 + 50 * ((v - 5) / 2);
  v = m();
  int low = 2, high = 4;
  if (v >= 31) {
    low = 5, high = 8;
  } else if (v >= 16) {
    low = 4, high = 8;
  } else if (v >= 7) {
    low = 3, high = 8;
  } else if (v >= 4) {
    low = 2, high = 6;
  }
  item2 = engine::Random::Range(low, high + 1);
  const int r = engine::Random::Range(0, 2);
  const int top = item2 - r - 1;
  // With item2 = 2 and r = 1, top is 0, which leaves no range to draw from, so item1 is 1. With
  // item2 = 5 and r = 1, top is 3 and the call is Range(1, 4).
  item1 = top >= 1 ? engine::Random::Range(1, top + 1) : 1;
  // Keeps quest 2's gift smaller than quest 3's, whatever was drawn.
  if (item1 >= item2) item1 = item2 - 1;
  isRandomGift = false;
}

IntityGiftQuest Data_Quest::GetIntityGiftQuest(int q) {
  // The gifts are drawn on first use and then held in memory, so the row that shows a gift and the
  // claim that pays it see the same amounts. ResetReceiveQuest sets the flag for a fresh draw, and
  // so does a new run.
  if (isRandomGift) DrawGifts();
  switch (q) {
    case 1:
      return {0, exp, -1, 0};
    case 2:
      return {0, 0, item1, 1};
    case 3:
      return {0, 0, item2, 1};
    case 4:
      return {zulon2, 0, -1, 0};
    default:
      return {};
  }
}

// --- badges ---

namespace {
bool Waits(int q) {
  // Quest 4 has no map of its own, so its completion is asked of the other three.
  if (q == 4) return Data_Quest::IsCompletedAllQuest() && !Data_Quest::IsQuestReceived(4);
  return Data_Quest::IsCompletedQuest(q) && !Data_Quest::IsQuestReceived(q);
}
}  // namespace

void Notice_Quest::Update() {
  const float now = engine::Time::GameTime();
  // Each check reads stars and marks for every quest, so it runs once per timeOptimal rather than
  // every frame.
  if (now < nextPoll_) return;
  nextPoll_ = now + Optimal::timeOptimal;
  CheckNotice();
}

void Notice_Quest::CheckNotice() {
  auto set = [this](size_t i, bool on) {
    if (i < arrObjNotice.size())
      if (engine::GameObject* o = arrObjNotice[i].Get()) o->SetActive(on);
  };
  bool any = false;
  for (int q = 1; q <= 4; ++q) any = any || Waits(q);
  if (!any) {
    // isOffAll remembers that the badges are already off, so idle polls do not switch them again.
    if (!isOffAll) {
      for (size_t i = 0; i < arrObjNotice.size(); ++i) set(i, false);
      isOffAll = true;
    }
    return;
  }
  isOffAll = false;
  // Slot 0 is the general badge, held back while isBoardAppeared is set; slots 1 to 4 belong to
  // the quests of the same number. Slots the array lacks are skipped by set.
  if (!isBoardAppeared) set(0, true);
  for (int q = 1; q <= 4; ++q) set(static_cast<size_t>(q), Waits(q));
}

void Notice_Quest::AppearBoardThis() {
  isBoardAppeared = true;
  if (!arrObjNotice.empty())
    if (engine::GameObject* o = arrObjNotice[0].Get()) o->SetActive(false);
}

// --- rows ---

void Quest_UI::ShowGift() {
  Quest_Manager* m = manager.Get();
  if (!m) return;
  const IntityGiftQuest g = Data_Quest::GetIntityGiftQuest(indexQuest);
  engine::SpriteRenderer* sr = srGift.Get();
  TextInObj* t = texGift.Get();
  // Each quest gives a single kind of gift, with an id of -1 where there is no item. Item sprites
  // start at id 1, so id 1 takes index 0.
  if (g.numberItem > 0 && g.idItemGift >= 0) {
    if (sr) sr->SetSprite(m->Sprite(m->arrSprGiftItem, g.idItemGift - 1));
    if (t) t->SetTex("+" + std::to_string(g.numberItem));
  } else if (g.numberZulonGift > 0) {
    if (sr) sr->SetSprite(m->Sprite(m->arrSprGift, 0));
    if (t) t->SetTex(std::to_string(g.numberZulonGift));
  } else if (g.numberExpGift > 0) {
    if (sr) sr->SetSprite(m->Sprite(m->arrSprGift, 1));
    if (t) t->SetTex(std::to_string(g.numberExpGift));
  }
}

void Quest_UI::ShowDone() {
  if (Quest_Manager* m = manager.Get())
    if (engine::SpriteRenderer* sr = srBtnQuest.Get()) sr->SetSprite(m->Sprite(m->arrSprBtnQuest, 2));
}

void Quest_UI::AppearShowUI() {
  const int map = Data_Quest::GetIntityQuest(indexQuest).indexMap;
  // Quest 2 is hidden when its map has no star at level 1, and quest 3 when its map has none at
  // level 2.
  if ((indexQuest == 2 && Data_MapExpStar::GetStarMap(map, 1) == 0) ||
      (indexQuest == 3 && Data_MapExpStar::GetStarMap(map, 2) == 0))
    isHidden = true;
  if (isHidden) {
    gameObject->SetActive(false);
    return;
  }
  if (TextInObj* t = texContentMission.Get())
    t->SetTex(Tex::Win() + " 5 " + Tex::Star() + " " + Tex::Map() + " " + std::to_string(map));
  Quest_Manager* m = manager.Get();
  engine::SpriteRenderer* sr = srBtnQuest.Get();
  engine::BoxCollider2D* box = boxBtn.Get();
  TextInObj* label = texBtnQuest.Get();
  // Indexes arrSprBtnQuest: 0 to go and play, 1 to receive, 2 when received. ShowDone uses the
  // same 2.
  int look = 0;
  if (Data_Quest::IsCompletedQuest(indexQuest) && Data_Quest::IsQuestReceived(indexQuest)) {
    const engine::GameObject* marker = objNotice.Get();
    if (label) label->SetTex(indexQuest == 1 && marker && marker->ActiveSelf() ? Tex::Receive() : "");
    look = 2;
    if (box) box->SetEnabled(false);
  } else if (Data_Quest::IsCompletedQuest(indexQuest)) {
    if (label) label->SetTex(Tex::Receive());
    look = 1;
    if (box) box->SetEnabled(true);
  } else {
    if (label) label->SetTex(Tex::Go());
    if (box) box->SetEnabled(true);
  }
  if (sr && m) sr->SetSprite(m->Sprite(m->arrSprBtnQuest, look));
  ShowGift();
}

void Quest_TaskFull::AppearShowUI() {
  if (TextInObj* t = texNameQuest.Get()) t->SetTex(Tex::NameQuest4());
  if (TextInObj* t = texContentMission.Get()) t->SetTex(Tex::ContentQuest4());
  for (int q = 1; q <= 3; ++q) {
    if (static_cast<size_t>(q - 1) >= arrSrCheckFinishQuest.size()) break;
    engine::SpriteRenderer* check = arrSrCheckFinishQuest[static_cast<size_t>(q - 1)].Get();
    // Picture 3 marks a finished quest; 0 to 2 are the unfinished looks of quests 1 to 3.
    const size_t look = Data_Quest::IsCompletedQuest(q) ? 3 : static_cast<size_t>(q - 1);
    if (check && look < arrSprCheckFinish.size()) check->SetSprite(arrSprCheckFinish[look]);
  }
  ShowGift();
  Quest_Manager* m = manager.Get();
  engine::SpriteRenderer* sr = srBtnQuest.Get();
  engine::BoxCollider2D* box = boxBtn.Get();
  TextInObj* label = texBtnQuest.Get();
  if (!Data_Quest::IsCompletedAllQuest()) {
    if (sr && m) sr->SetSprite(m->Sprite(m->arrSprBtnQuest, 0));
    if (box) box->SetEnabled(false);
    if (label) label->SetTex("");
  } else if (!Data_Quest::IsQuestReceived(4)) {
    if (box) box->SetEnabled(true);
    if (sr && m) sr->SetSprite(m->Sprite(m->arrSprBtnQuest, 1));
    if (label) label->SetTex(Tex::Receive());
  }
}

void Btn_ReceiveAllGift::SetOn(bool on) {
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(on);
  if (engine::SpriteRenderer* sr = srThis.Get()) sr->SetColor(on ? engine::Color::White() : kGreyLook);
}

void FixQuestTaskFull::Update() {
  if (!Data_Quest::IsQuestReceived(4)) return;
  // Checked every frame, so a box that other code enables after quest 4 was received goes off
  // again.
  if (engine::BoxCollider2D* box = boxThis.Get(); box && box->Enabled()) box->SetEnabled(false);
}

// --- the manager ---

engine::Handle<Quest_Manager> Quest_Manager::instan;

void Quest_Manager::Awake() {
  if (!instan) instan = this;
  // Start 0 means that no set has been made yet or that the last attempt found no usable maps.
  if (Settings::GetInt(Data_Quest::kKeyStart, 0) == 0) {
    Data_Quest::SetNewQuest();
    // A set that could not be made is tried again by the next manager.
    if (Data_Quest::GetIntityQuest(1).indexMap > 0) Settings::SetInt(Data_Quest::kKeyStart, 1);
  }
}

void Quest_Manager::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

std::shared_ptr<const engine::Sprite> Quest_Manager::Sprite(
    const std::vector<std::shared_ptr<const engine::Sprite>>& v, int i) const {
  // An index outside the list gives null instead of reading past its end; item id 0, for instance,
  // arrives here as -1.
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}

void Quest_Manager::AppearQuest() {
  for (auto& h : arrGiftVideo)
    if (Sub_GiftVideo* v = h.Get()) v->gameObject->SetActive(false);
  // This has to come before the button and rows are filled, or they would show the finished set
  // for one more opening.
  if (Data_Quest::IsQuestReceived(1) && Data_Quest::IsQuestReceived(2) && Data_Quest::IsQuestReceived(3) &&
      Data_Quest::IsQuestReceived(4))
    Data_Quest::SetNewQuest();
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::NameBoardQuest());
  if (Btn_ReceiveAllGift* b = btnReceiveFullGift.Get()) b->SetOn(Data_Quest::IsCompletedAllQuest());
  ShowUI();
}

void Quest_Manager::ShowUI() {
  for (auto& h : arrQuestUIScript)
    if (Quest_UI* row = h.Get()) row->AppearShowUI();
}

void Quest_Manager::Go(int q) {
  Data_MapExpStar::SetMapBranch(false);
  Data_MapExpStar::SetPlayMapGift(false);
  // The quest number is passed as the level to play, and it is set before the battle selection
  // opens on the quest's map.
  Data_MapExpStar::SetTypeLevelPlayTemporary(q);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(Data_Quest::GetIntityQuest(q).indexMap, 0);
  CheckOpenFromQuest::isOpenFromQuest = true;
}

namespace {
// What a quest's gift adds to the store.
void AddGift(const IntityGiftQuest& g) {
  if (g.numberItem > 0 && g.idItemGift >= 0) Sub_Item::AddItem(g.idItemGift, g.numberItem);
  if (g.numberZulonGift > 0) Data_MoneyGame::AddZulon(g.numberZulonGift);
  if (g.numberExpGift > 0) Data_MapExpStar::AddExp(g.numberExpGift);
}
}  // namespace

// Only the received mark is checked here, so the caller must have made sure that the quest is
// completed, as ChooseBtnQuest does for quests 1 to 3.
void Quest_Manager::ReceiveGift(int q) {
  if (q < 1 || q > 4) return;
  const IntityGiftQuest g = Data_Quest::GetIntityGiftQuest(q);
  // The gift and the claim's mark are kept together; a claimed quest gives nothing more,
  // save quest 1's video repeat, which its own callback grants.
  if (Data_Quest::IsQuestReceived(q)) return;
  {
    Settings::Transaction claim;
    AddGift(g);
    Data_Quest::SetReceiveQuest(q);
    // After a failed commit no effect is played, and the rows are filled again from what the store
    // holds.
    if (!claim.Commit()) {
      ShowUI();
      return;
    }
  }
  engine::Transform* p = static_cast<size_t>(q - 1) < arrTraPosGift.size()
                             ? arrTraPosGift[static_cast<size_t>(q - 1)].Get()
                             : nullptr;
  if (g.numberItem > 0 && g.idItemGift >= 0) Sub_ShowRewarItem::ShowItemStatic(g.idItemGift, g.numberItem, p);
  if (g.numberZulonGift > 0) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, p);
  if (g.numberExpGift > 0) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, p);
  if (q < 4) {
    if (Data_Quest::IsCompletedAllQuest())
      if (Btn_ReceiveAllGift* b = btnReceiveFullGift.Get()) b->SetOn(true);
  } else if (static_cast<size_t>(3) < arrQuestUIScript.size()) {
    if (Quest_UI* row = arrQuestUIScript[3].Get())
      if (engine::BoxCollider2D* box = row->boxBtn.Get()) box->SetEnabled(false);
  }
  // Rows sit at q - 1, so quest 4 uses index 3.
  if (static_cast<size_t>(q - 1) < arrQuestUIScript.size())
    if (Quest_UI* row = arrQuestUIScript[static_cast<size_t>(q - 1)].Get()) row->ShowDone();
}

void Quest_Manager::ChooseBtnQuest(int q) {
  if (q < 1 || q > 3) return;
  if (!Data_Quest::IsCompletedQuest(q)) {
    Go(q);
    return;
  }
  if (Data_Quest::IsQuestReceived(q)) return;
  ReceiveGift(q);
  if (static_cast<size_t>(q - 1) < arrQuestUIScript.size())
    if (Quest_UI* row = arrQuestUIScript[static_cast<size_t>(q - 1)].Get())
      if (engine::BoxCollider2D* box = row->boxBtn.Get()) box->SetEnabled(false);
  indexGiftVideo = q == 1 ? 0 : -1;
  if (q != 1) {
    ShowUI();
    return;
  }
  // Quest 1 alone can pay its Exp a second time, for a watched video. While that offer is on, the
  // rows are not refreshed here; the callback does it after paying.
  Sub_GiftVideo* offer = arrGiftVideo[0].Get();
  if (offer) offer->CheckOn();
  if (!offer || !offer->isOn) {
    ShowUI();
    return;
  }
  const IntityGiftQuest g = Data_Quest::GetIntityGiftQuest(1);
  GiftAppterWatchVideo video;
  video.exp = g.numberExpGift;
  engine::Handle<Quest_Manager> self(this);
  engine::Handle<Sub_GiftVideo> button(offer);
  // The gift is copied into the callback, so the repeat pays the claimed amount even if the gifts
  // are drawn again meanwhile. Manager and button are held by handle because either may be gone
  // when the video ends.
  offer->SetCallBack(video, [self, button, g](bool watched) {
    Quest_Manager* m = self.Get();
    if (!m || !watched) return;
    if (Sub_GiftVideo* b = button.Get()) b->gameObject->SetActive(false);
    AddGift(g);
    engine::Transform* p = m->arrTraPosGift.empty() ? nullptr : m->arrTraPosGift[0].Get();
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, p);
    m->ShowUI();
  });
}

// --- the access point ---

engine::Handle<Sub_Quest> Sub_Quest::instan;

void Sub_Quest::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::Quest, this, [] {
    if (Sub_Quest* s = instan.Get()) s->OffMoveQuest();
  });
}

void Sub_Quest::Start() {
  if (!CheckOpenFromQuest::isOpenFromQuest) return;
  engine::Handle<Sub_Quest> self(this);
  // The flag is tested again after the delay because closing the board in the meantime clears it.
  Invoke("OnQuest", kDelayReopen, [self] {
    if (Sub_Quest* s = self.Get(); s && CheckOpenFromQuest::isOpenFromQuest) s->OnQuest();
  });
}

void Sub_Quest::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

bool Sub_Quest::IsBoardOn() const {
  const MoveObjToPos* move = moveScript.Get();
  return move && move->gameObject->ActiveSelf();
}

void Sub_Quest::OnQuest() {
  // A board that is up and not closing is left alone, so its popup is not registered twice.
  if (IsBoardOn() && !isOffing) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Quest);
  if (MoveObjToPos* move = moveScript.Get()) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
  if (Quest_Manager* m = questManagerScript.Get()) m->AppearQuest();
  if (Notice_Quest* n = noticeQuestScript.Get()) n->AppearBoardThis();
}

// Takes the board away at once, where OffMoveQuest slides it out. Both clear the reopen flag even
// when the board is not up, so the next scene start does not bring it back.
void Sub_Quest::OffQuest() {
  if (isOffing) return;
  CheckOpenFromQuest::isOpenFromQuest = false;
  if (IsBoardOn()) Close(false);
  Data_MapExpStar::UseLevelPlayExactly();
}

void Sub_Quest::OffMoveQuest() {
  if (isOffing) return;
  if (Event_Button* b = evenButton.Get()) b->OffEfxThis();
  CheckOpenFromQuest::isOpenFromQuest = false;
  if (IsBoardOn()) Close(true);
  Data_MapExpStar::UseLevelPlayExactly();
}

void Sub_Quest::Close(bool slide) {
  // Blocks both closing methods until the board is off. Without a slide it falls before this
  // method returns; with one, it falls in the slide's callback.
  isOffing = true;
  if (Notice_Quest* n = noticeQuestScript.Get()) n->OffBoardThis();
  ControlClickPobup::OffPobup(TypePobup::Quest);
  MoveObjToPos* move = moveScript.Get();
  if (!slide || !move) {
    if (move) {
      // The move is stopped before the position is set, since one still running could shift the
      // board again.
      move->StopCorutineMove();
      move->SetPosEqualPosThisWhenNotMove();
      move->gameObject->SetActive(false);
    }
    isOffing = false;
    return;
  }
  engine::Handle<Sub_Quest> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self](engine::GameObject& board) {
                                         board.SetActive(false);
                                         if (Sub_Quest* s = self.Get()) s->isOffing = false;
                                       }));
}

}  // namespace game
