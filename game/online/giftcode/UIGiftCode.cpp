/*
 * Runs a gift code from the typed text to the granted rewards. OnClickSend has the server check
 * the code; on success the rewards are written to the settings first and then shown as rows, and
 * OnClickClaimReward grants them and deletes the stored copy in one transaction. OnEnable reads
 * that stored copy back, so a claim that was interrupted can be finished when the board next
 * opens. The server's answers arrive through callbacks that may outlive the board, so they hold a
 * handle to it.
 */
#include "game/online/giftcode/UIGiftCode.h"

#include <nlohmann/json.hpp>

#include "engine/codecs/NumberText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/online/web/APIUtils.h"

namespace game {

namespace {

using nlohmann::json;

void SetText(const engine::Handle<TextInObj>& t, const std::string& text) {
  if (TextInObj* label = t.Get()) label->SetTex(text);
}

// Stored text that is not a JSON array gives an empty list, and an entry without a string key and
// a string value is skipped, so damaged settings cannot stop the board from opening.
std::vector<GiftCodeData> Unclaimed() {
  std::vector<GiftCodeData> list;
  json stored = json::parse(engine::Settings::GetString(UIGiftCode::kKeyUnclaimed, ""), nullptr, false);
  if (!stored.is_array()) return list;
  for (const json& e : stored)
    if (e.is_object() && e.value("key", json()).is_string() && e.value("value", json()).is_string())
      list.push_back({e["key"].get<std::string>(), e["value"].get<std::string>()});
  return list;
}

void StoreUnclaimed(const std::vector<GiftCodeData>& list) {
  json out = json::array();
  for (const auto& g : list) out.push_back(json{{"key", g.key}, {"value", g.value}});
  engine::Settings::SetString(UIGiftCode::kKeyUnclaimed, out.dump());
}

}  // namespace

void UIRewardCeil::Init(std::shared_ptr<const engine::Sprite> icon, int value) {
  // Without an icon the row keeps the sprite it has. The size is read before the swap and set
  // again after it, so the new picture fills the same box whatever its own dimensions.
  if (engine::SpriteRenderer* r = imgValue.Get(); r && icon) {
    const engine::Vector2 size = r->Size();
    r->SetSprite(std::move(icon));
    r->SetSize(size);
    r->SetColor(engine::Color::White());
  }
  SetText(txtValue, std::to_string(value));
}

// Checks an amount at the moment of granting: "12" gives 12 and "0" passes, while "-3" is logged
// and gives none.
std::optional<int> UIGiftCode::Amount(const GiftCodeData& data) {
  auto value = engine::NumberText::ParseInt(data.value);
  if (!value || *value < 0) {
    engine::Log::Error("Gift code: the reward " + data.key + " has the amount \"" + data.value +
                       "\", not a whole number of 0 or more; it grants nothing");
    return std::nullopt;
  }
  return value;
}

void UIGiftCode::OnEnable() {
  if (TextInObj* status = txtStatus.Get()) {
    // Rich text must be on for kInvalid, whose colour tag would otherwise show as plain
    // characters.
    if (auto* mesh = status->gameObject->GetComponent<engine::TextMesh>()) mesh->SetRichText(true);
    status->SetTex("");
  }
  if (Advertisements* ads = Advertisements::Ins.Get())
    ads->ShowBanner(BannerPosition::Bot, BannerType::Adaptive, SupportedAdvertisers::Facebook);
  // Rewards accepted earlier and not claimed are shown again.
  std::vector<GiftCodeData> kept = Unclaimed();
  if (!kept.empty()) ShowReward(kept);
}

void UIGiftCode::OnDisable() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->HideBanner();
}

void UIGiftCode::OnClickSend() {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  AccountTextField* field = txtGiftCode.Get();
  if (!m || !field) return;
  engine::Handle<UIGiftCode> self(this);
  m->CheckGiftCode(
      field->Text(),
      [self](const std::vector<GiftCodeData>& list) {
        // Kept first: the code is used up on the server, the rewards wait for the claim.
        StoreUnclaimed(list);
        // Only the display depends on the board still existing; the rewards are stored either way.
        if (UIGiftCode* board = self.Get()) board->ShowReward(list);
      },
      [self] {
        if (UIGiftCode* board = self.Get()) SetText(board->txtStatus, kInvalid);
      });
}

void UIGiftCode::ShowReward(const std::vector<GiftCodeData>& list) {
  // The claim grants from this copy and not from the rows, so a row that could not be made does
  // not cost the player its reward.
  _listGiftCode = list;
  // The rows of an earlier code go.
  for (auto& row : rows)
    if (UIRewardCeil* r = row.Get()) engine::Engine::Destroy(r->gameObject);
  // Emptied before the new rows are made, because SpawnCeilReward takes the next row index from
  // the size of this list.
  rows.clear();
  for (const auto& entry : list) SpawnCeilReward(entry);
  if (engine::GameObject* panel = uiReward.Get()) panel->SetActive(true);
}

void UIGiftCode::SpawnCeilReward(const GiftCodeData& data) {
  if (!UiRewardCeil) return;
  // Rows are numbered 0, 1, 2 in the order they are made. A row that fails is not added, so the
  // next entry is given the same index.
  UIRewardCeil* row = UiRewardCeil(static_cast<int>(rows.size()));
  if (!row) return;
  DataController* d = DataController::Ins.Get();
  // Parsed here without Amount, so showing a row logs nothing; text that is no number shows as 0.
  const std::optional<int> amount = engine::NumberText::ParseInt(data.value);
  row->Init(d && d->dataItem ? d->dataItem->GetIconItem(data.key) : nullptr, amount.value_or(0));
  rows.emplace_back(row);
}

void UIGiftCode::OnClickClaimReward() {
  {
    // The rewards and the end of the wait are stored together.
    engine::Settings::Transaction tx;
    for (const auto& entry : _listGiftCode) {
      const std::optional<int> amount = Amount(entry);
      // An unreadable amount skips its own entry only; the other rewards are still granted.
      if (!amount) continue;
      if (entry.key == "COIN") Data_MoneyGame::AddZulon(*amount);
      if (entry.key == "EXP") Data_MapExpStar::AddExp(*amount);
      if (entry.key == "TICKET") Data_CircleWhell::AddTickit(*amount);
    }
    // Deleted in the same transaction as the grants: were the key to outlive them, OnEnable would
    // offer the same rewards again.
    engine::Settings::DeleteKey(kKeyUnclaimed);
    // When the commit fails, the list and the panel stay as they are, so the player can tap claim
    // again.
    if (!tx.Commit()) return;
  }
  // Emptied after the commit so that another tap on claim has nothing left to grant.
  _listGiftCode.clear();
  if (engine::GameObject* panel = uiReward.Get()) panel->SetActive(false);
  SetText(txtStatus, "");
  if (AccountTextField* field = txtGiftCode.Get()) field->SetText("");
}

void UIGiftCode::OnClickGetGiftCode() {
  // The community group's page, the one the feedback links open.
  const std::string page = engine::Settings::GetString(Feedback::kKeyGroup, "");
  engine::Device::OpenUrl(page.empty() ? MyPlayFabManager::ServerUrl() + "/community/group" : page);
}

}  // namespace game
