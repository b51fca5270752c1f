#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/loadout/InterfaceClickDown.h"

namespace game {

// The loadout board's play button: tappable only while enough towers sit in the bar.
class BtnPlay : public engine::Behaviour, public SeleceObjBeginGame::InterfaceClickDown {
 public:
  int numberCannonNeedToPlayGame = 1;
  // [0] play possible, [1] not.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprPlay;
  engine::Handle<engine::BoxCollider> boxThis;
  engine::Handle<engine::SpriteRenderer> srThis;

  // Run when play is tapped: the chosen icons hand their sprites to the battle.
  static engine::Event<> deleWhenPlayGame;
  static engine::Handle<BtnPlay> instan;

  // The stored "BtnIsPlayGame": 0 while the board scene runs, 1 from the tap on play on.
  static bool isPlayGame();
  static void SetIsPlayGame(bool on);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void NumberCannonChoosedStatic(int _numberCannonChoose);
  void NumberCannonChoosed(int n);
  void ChooseThis(bool _isClickInBtnOnToPlay) override;

  static constexpr const char* kKeyIsPlayGame = "BtnIsPlayGame";

 private:
  // The board stays tappable while the door closes: one tap per visit starts the battle.
  bool isTapped_ = false;
};

}  // namespace game
