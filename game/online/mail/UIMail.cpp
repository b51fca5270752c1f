/*
 * Shows the player's mail as a scrolling list and opens single messages in a panel. The messages
 * live in the backend manager, and the board, its rows and the panel refer to them by position, so
 * a deletion shifts the later ones and the rows have to be filled again. ReloadData does that by
 * binding a fixed set of rows to the window of messages that begins at firstRow. Rows and panel
 * ask for it through ReFreshScroll, which is set in Start only when a mail list was there.
 */
#include "game/online/mail/UIMail.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/render/TextMesh.h"
#include "game/online/Advertisements.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/web/APIUtils.h"

namespace game {

namespace {

void SetText(const engine::Handle<TextInObj>& t, const std::string& text) {
  if (TextInObj* label = t.Get()) label->SetTex(text);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // searched text cannot loop for ever. The searched text must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string MessageUICell::DateText(const std::string& date) {
  // A date shorter than nine characters, an empty one included, is replaced by today's local date.
  if (date.size() >= 9) return date.substr(0, 9);
  const engine::DateTime now = engine::Clock::NowLocal();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", now.year, now.month, now.day);
  return buf;
}

void MessageUICell::SetData(const MessageInfo& messageInfo) {
  // Kept because deleting and opening address a message by its position; it holds until the list
  // changes and the row is filled again.
  index = messageInfo.index;
  SetText(txtTitle, messageInfo.title);
  SetText(txtContent, DateText(messageInfo.date));
  if (engine::SpriteRenderer* icon = imgMail.Get()) {
    // The size is carried over the swap, so the open and closed icons take up the same space.
    const engine::Vector2 size = icon->Size();
    icon->SetSprite(messageInfo.isOpen ? iconMailOpen : iconMailClose);
    icon->SetSize(size);
  }
}

void MessageUICell::OnClickDelete() {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  m->DeleteMail(index);
  // The callback is empty when the board started without a mail list, hence the test before the
  // call.
  if (UIMail* b = board.Get(); b && b->ReFreshScroll) b->ReFreshScroll();
}

void MessageUICell::OpenMail() {
  UIMail* b = board.Get();
  MessageInfos* list = b ? b->Messages() : nullptr;
  // The stored position may no longer exist if the list has shrunk since this row was filled.
  if (!list || index < 0 || index >= static_cast<int>(list->list.size())) return;
  // This changes the manager's own list and not a copy, so the mark is in place before UpdateMail
  // is called and later refills of the row show the open icon.
  list->list[static_cast<size_t>(index)].isOpen = true;
  if (engine::SpriteRenderer* icon = imgMail.Get()) {
    const engine::Vector2 size = icon->Size();
    icon->SetSprite(iconMailOpen);
    icon->SetSize(size);
  }
  if (MyPlayFabManager* m = MyPlayFabManager::Instance.Get()) m->UpdateMail();
  b->OpenMail(index);
}

std::string OpenMailPanel::MailText(const MessageInfo& message) {
  // "Get @1 before @2" with the content "5 tickets" first becomes "Get 5 tickets before @2", the
  // insertion in red, and then takes the end date. As @1 goes first, an "@2" within the content is
  // filled in too.
  std::string text = ReplaceAll(message.message, "@1", "<color=red>" + message.content + "</color>");
  return ReplaceAll(text, "@2", "<color=red>" + message.endDate + "</color>");
}

void OpenMailPanel::ShowMail(const MessageInfo& message, int at) {
  // A copy, so OnClickUpgrade can still read the message after the list has changed; the position
  // is kept beside it for deleting.
  messageInfo = message;
  index = at;
  if (TextInObj* t = txtContent.Get()) {
    if (auto* mesh = t->gameObject->GetComponent<engine::TextMesh>()) mesh->SetRichText(true);
    t->SetTex(MailText(message));
  }
  // Only the message about a new version has a way to the store.
  if (engine::GameObject* confirm = btnConfirm.Get()) confirm->SetActive(message.id == "version");
}

void OpenMailPanel::OnClickUpgrade() {
  if (messageInfo.id != "version") return;
  engine::Device::OpenUrl(APIUtils::StorePage());
}

void OpenMailPanel::OnClickDelete() {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  m->DeleteMail(index);
  if (UIMail* b = board.Get()) {
    // The rows are filled again before the panel closes, so the list that comes back into view no
    // longer uses the old positions.
    if (b->ReFreshScroll) b->ReFreshScroll();
    b->CloseMail();
  }
}

void UIMail::OnEnable() {
  if (Advertisements* ads = Advertisements::Ins.Get())
    ads->ShowBanner(BannerPosition::Bot, BannerType::Adaptive, SupportedAdvertisers::Facebook);
}

void UIMail::OnDisable() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->HideBanner();
}

void UIMail::Start() {
  const MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  // Decided here for the board: while this is false, Messages gives null even if the manager
  // receives a list later.
  tookList_ = m && m->listMail.has_value();
  if (tookList_) {
    engine::Handle<UIMail> self(this);
    ReFreshScroll = [self] {
      if (UIMail* b = self.Get()) b->ReloadData();
    };
    ReFreshScroll();
  } else if (TextInObj* empty = txtEmpty.Get()) {
    empty->gameObject->SetActive(true);
  }
}

MessageInfos* UIMail::Messages() const {
  if (!tookList_) return nullptr;
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  // Points into the manager's optional list, so it is fetched afresh for each use and not stored;
  // it is null once the manager or the list is gone.
  return m && m->listMail ? &*m->listMail : nullptr;
}

int UIMail::GetNumberOfCells() const {
  const MessageInfos* list = Messages();
  return list ? static_cast<int>(list->list.size()) : 0;
}

// Puts message dataIndex into row cellIndex. Null means that either index is out of range or the
// row is gone, and ReloadData then hides that row.
MessageUICell* UIMail::GetCellView(int dataIndex, int cellIndex) {
  MessageInfos* list = Messages();
  if (!list || dataIndex < 0 || dataIndex >= static_cast<int>(list->list.size())) return nullptr;
  if (cellIndex < 0 || cellIndex >= static_cast<int>(rows.size())) return nullptr;
  MessageUICell* row = rows[static_cast<size_t>(cellIndex)].Get();
  if (!row) return nullptr;
  row->gameObject->SetName("Cell " + std::to_string(dataIndex));
  row->gameObject->SetActive(true);
  MessageInfo& message = list->list[static_cast<size_t>(dataIndex)];
  // Positions are renewed at each fill: after message 2 is deleted the former message 3 sits at 2,
  // and its row has to delete and open by that number.
  message.index = dataIndex;
  row->SetData(message);
  return row;
}

void UIMail::ReloadData() {
  const int count = GetNumberOfCells();
  const int shown = static_cast<int>(rows.size());
  // Pulls the window back when it runs past the end: with 10 messages and 4 rows a firstRow of 8
  // becomes 6. With fewer messages than rows it becomes 0.
  if (firstRow > count - shown) firstRow = std::max(0, count - shown);
  for (int i = 0; i < shown; ++i)
    if (!GetCellView(firstRow + i, i))
      if (MessageUICell* row = rows[static_cast<size_t>(i)].Get()) row->gameObject->SetActive(false);
  if (TextInObj* empty = txtEmpty.Get()) empty->gameObject->SetActive(count == 0);
}

void UIMail::Scroll(int by) {
  // Only the lower end is limited here; ReloadData limits the upper one.
  firstRow = std::max(0, firstRow + by);
  ReloadData();
}

void UIMail::OpenMail(int i) {
  MessageInfos* list = Messages();
  OpenMailPanel* panel = openMail.Get();
  if (!list || !panel || i < 0 || i >= static_cast<int>(list->list.size())) return;
  if (engine::GameObject* obj = openMailObject.Get()) obj->SetActive(true);
  // The position goes along with the message because the panel's delete button needs it.
  panel->ShowMail(list->list[static_cast<size_t>(i)], i);
}

void UIMail::CloseMail() {
  if (engine::GameObject* obj = openMailObject.Get()) obj->SetActive(false);
}

void UIMail::OnClickDeleteAll() {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  m->DeleteMailAll();
  if (ReFreshScroll) ReFreshScroll();
}

}  // namespace game
