#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/backend/BackendRecords.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class AccountTextField;

// One reward row of the gift-code board.
class UIRewardCeil : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> imgValue;
  engine::Handle<TextInObj> txtValue;

  void Init(std::shared_ptr<const engine::Sprite> icon, int value);
};

// The gift-code board: a code typed, checked by the server, its rewards shown and claimed.
// An accepted code's rewards are kept in the store until claimed, so closing the board or the
// game loses none of them.
class UIGiftCode : public UIBase {
 public:
  engine::Handle<AccountTextField> txtGiftCode;
  engine::Handle<TextInObj> txtStatus;
  // Makes one reward row under the panel (the layout's row template).
  std::function<UIRewardCeil*(int rowIndex)> UiRewardCeil;
  engine::Handle<engine::GameObject> uiReward;
  std::vector<engine::Handle<UIRewardCeil>> rows;
  std::vector<GiftCodeData> _listGiftCode;

  void OnEnable() override;
  void OnDisable() override;

  void OnClickSend();
  void ShowReward(const std::vector<GiftCodeData>& list);
  void SpawnCeilReward(const GiftCodeData& data);
  void OnClickClaimReward();
  void OnClickGetGiftCode();

  // A reward's amount: a whole number, 0 or more; none (one log line) for another text.
  static std::optional<int> Amount(const GiftCodeData& data);

  static constexpr const char* kInvalid = "<color=red> Gift Code Invalid! </color>";
  // The rewards of the code accepted last and not yet claimed, as [{"key", "value"}].
  static constexpr const char* kKeyUnclaimed = "GiftCodeUnclaimed";
};

}  // namespace game
