#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/backend/BackendRecords.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"

namespace engine {
class Sprite;
}

namespace game {

class UIMail;

// One row of the mail board.
class MessageUICell : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> imgMail;
  engine::Handle<TextInObj> txtTitle;
  // Shows the date.
  engine::Handle<TextInObj> txtContent;
  engine::Handle<engine::GameObject> btnDelete;
  engine::Handle<UIMail> board;
  std::shared_ptr<const engine::Sprite> iconMailClose;
  std::shared_ptr<const engine::Sprite> iconMailOpen;
  // The message's place in the connection's list.
  int index = -1;

  void SetData(const MessageInfo& messageInfo);
  void OnClickDelete();
  // Marks the message read and stores the list; then the board opens it.
  void OpenMail();

  // The first nine characters of the date, or today's date ("yyyy/MM/dd") when it has fewer.
  static std::string DateText(const std::string& date);
};

// The panel that shows one message: its text with the two placeholders in red.
class OpenMailPanel : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> txtContent;
  engine::Handle<engine::GameObject> btnConfirm;
  engine::Handle<UIMail> board;
  int index = -1;
  MessageInfo messageInfo;

  void ShowMail(const MessageInfo& message, int at);
  // Opens the store page for the message "version"; nothing for another.
  void OnClickUpgrade();
  void OnClickDelete();
  void Show() {}
  void OnClickClose() {}

  // "@1" becomes the content in red, then "@2" the end date in red.
  static std::string MailText(const MessageInfo& message);
};

// The mail board: the player's messages from the backend, opened and deleted here.
class UIMail : public UIBase {
 public:
  std::vector<engine::Handle<MessageUICell>> rows;
  engine::Handle<OpenMailPanel> openMail;
  engine::Handle<engine::GameObject> openMailObject;
  engine::Handle<TextInObj> txtEmpty;
  int firstRow = 0;
  // Reloads the rows; set only when the board took a list at its start.
  std::function<void()> ReFreshScroll;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The connection's list, the board's since its start; none when there was none then.
  MessageInfos* Messages() const;
  int GetNumberOfCells() const;
  float GetCellViewSize() const { return 100.0f; }
  MessageUICell* GetCellView(int dataIndex, int cellIndex);
  void ReloadData();
  void Scroll(int by);
  void ScrollUp() { Scroll(-static_cast<int>(rows.size())); }
  void ScrollDown() { Scroll(static_cast<int>(rows.size())); }
  void OpenMail(int i);
  void CloseMail();
  void OnClickDeleteAll();
  void OnClickClose() { Hide(); }

 private:
  bool tookList_ = false;
};

}  // namespace game
