/*
 * Turns the loadout board into a running battle. While the board is up, the count of chosen towers
 * switches the button's collider and sprite. A tap then runs once per object: it spends a ticket
 * and notifies the server in tournament mode, settles the five-star win data, lets listeners hand
 * over their choices, sets the play flags and closes the door. The scene load waits in the door's
 * callback.
 */
#include "game/battle/loadout/BtnPlay.h"

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battle/snapshot/Sub_SaveScene.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/Advertisements.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/tournament/UITournament.h"
#include "game/progression/giftmap/GiftPlay.h"

namespace game {

engine::Event<> BtnPlay::deleWhenPlayGame;
engine::Handle<BtnPlay> BtnPlay::instan;

bool BtnPlay::isPlayGame() { return engine::Settings::GetInt(kKeyIsPlayGame, 0) != 0; }

// Settings holds the flag as an integer, 1 or 0, and a missing key reads as false.
void BtnPlay::SetIsPlayGame(bool on) { engine::Settings::SetInt(kKeyIsPlayGame, on ? 1 : 0); }

void BtnPlay::Awake() { SetIsPlayGame(false); }

// Counts sent through the static call before this point are dropped, because instan is still
// empty; the button starts from a count of 0.
void BtnPlay::Start() {
  if (!instan) instan = this;
  if (!boxThis) boxThis = GetComponent<engine::BoxCollider>();
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  NumberCannonChoosed(0);
}

void BtnPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnPlay::NumberCannonChoosedStatic(int _numberCannonChoose) {
  if (BtnPlay* b = instan.Get()) b->NumberCannonChoosed(_numberCannonChoose);
}

// With the default need of 1, a count of 0 disables the collider and picks sprite 1, while a count
// of 1 enables it and picks sprite 0.
void BtnPlay::NumberCannonChoosed(int n) {
  const bool can = n >= numberCannonNeedToPlayGame;
  if (engine::BoxCollider* box = boxThis.Get()) box->SetEnabled(can);
  const size_t look = can ? 0 : 1;
  if (engine::SpriteRenderer* sr = srThis.Get(); sr && look < arrSprPlay.size()) sr->SetSprite(arrSprPlay[look]);
}

void BtnPlay::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  if (isTapped_) return;
  isTapped_ = true;
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  // Without a ticket the battle starts all the same.
  if (tournament && UITournament::currentTicket() > 0)
    UITournament::SetCurrentTicket(UITournament::currentTicket() - 1);
  // The server opens the battle whose one score it will take.
  if (tournament)
    if (MyPlayFabManager* backend = MyPlayFabManager::Instance.Get())
      backend->StartTournamentBattle(Data_MapExpStar::GetMapCurrent());
  // The map panel has kept the five-star preview unless the board opened without one.
  Data_Win5Star::SetUpWinIf5StarWhenNotKept(Data_MapExpStar::GetMapCurrent());
  Sub_SaveScene::isPlayFromBtnPlayChooseMap = true;
  // Listeners run before the door starts closing, while the board's objects still exist.
  deleWhenPlayGame.Invoke();
  if (Data_MapExpStar::GetIsPlayMapGift()) GiftPlay::SetTimeTargetNextGift();
  SetIsPlayGame(true);
  Sub_UISelectBeginPlay::isOffUISelect = true;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [tournament] {
    // Map 1 outside a tournament loads directly; other battles load from the interstitial's
    // callback.
    if (!tournament && Data_MapExpStar::GetMapCurrent() == 1) {
      engine::Engine::LoadScene("PlayGame");
      return;
    }
    Advertisements::ShowInterstitialStatic([] { engine::Engine::LoadScene("PlayGame"); });
  });
}

}  // namespace game
