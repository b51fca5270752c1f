/*
 * Builds the mail board, the message panel over it and the gift-code board, and hands the two
 * boards to the home screen. Each board is made inactive, and its buttons are bound directly to
 * methods of the board, the row or the home screen. Every layer has the same make-up: a frame that
 * dims what lies behind, then its contents, then a wide collider at the back that catches stray
 * taps. Sorting orders rise from the mail list to the message panel, the gift-code board and its
 * reward panel, so that each covers the one before.
 */
#include "game/scenes/MailScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/giftcode/UIGiftCode.h"
#include "game/online/home/UIHome.h"
#include "game/online/mail/UIMail.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/scenes/SceneKit.h"

namespace game::MailScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;

namespace {

// Base sorting order of the mail list. The message panel starts at + 20, the gift-code board at +
// 30 and its reward panel at + 40; a layer that needs more than its ten steps would mix with the
// next.
constexpr int kOrder = 700;
constexpr int kRows = 5;
const Color kEdge{0.95f, 0.78f, 0.25f, 1};
const Color kFace{0.12f, 0.14f, 0.22f, 0.98f};
const Color kRow{0.19f, 0.22f, 0.32f, 1};
const Color kBlue{0.2f, 0.45f, 0.75f, 1};
const Color kGreen{0.25f, 0.6f, 0.3f, 1};
const Color kRed{0.7f, 0.25f, 0.2f, 1};
const Color kSoft{0.75f, 0.8f, 0.9f, 1};
// Twice the screen's width and height, as the half sizes are taken four times, so the dimming and
// the blocker reach past the edges.
const Vector2 kCover{4 * kHalfWidth, 4 * kHalfHeight};

// A button of these boards, with no popup type of its own; callers add what it does through
// myEvent.
Event_Button* BoardButton(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, const Color& colour,
                          const std::string& text, int order) {
  return Button(parent, name, at, size, colour, text, TypePobup::None, order);
}

// Uses the orders from order - 1 for the dimming to order + 1 for the panel, so contents must
// start at order + 2 to be seen. The edge shows as a rim of 0.08.
void Frame(GameObject* board, Vector2 size, int order) {
  Box(board, "Dim", {0, 0, 0.5f}, kCover, {0, 0, 0, 0.6f}, order - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, order);
  Box(board, "Panel", {0, 0, 0}, size, kFace, order + 1);
}

void Blocker(GameObject* board) {
  GameObject* blocker = Child(board, "Blocker");
  // Lies behind the buttons, which are at z 0 or in front of it, so they get their taps first and
  // only the taps beside them end here.
  blocker->transform->SetLocalPosition({0, 0, 0.4f});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize(kCover);
}

UIGiftCode* BuildGiftCode() {
  GameObject* root = Child(nullptr, "UIGiftCode", false);
  // Nearer than the mail board's -4.5, because this board is opened from the mail and has to lie
  // over it.
  root->transform->SetPosition({0, 0, -5.5f});
  auto* board = root->AddComponent<UIGiftCode>();
  // The reward panel first: it lies over the code's field.
  GameObject* reward = Child(root, "Reward", false);
  reward->transform->SetLocalPosition({0, 0, -0.5f});
  board->uiReward = reward;
  const Vector2 rewardSize{8.0f, 4.6f};
  Frame(reward, rewardSize, kOrder + 40);
  Label(reward, "Title", {0, 1.7f, 0}, 0.42f, "GIFT CODE REWARDS", kOrder + 42, kEdge);
  GameObject* rows = Child(reward, "Rows");
  engine::Handle<GameObject> parent(rows);
  // Makes one reward cell at each call. The function is stored in the board, so it captures a
  // handle to Rows and not a bare pointer, and gives null when Rows is gone. Its int argument is
  // not used.
  board->UiRewardCeil = [parent](int) -> UIRewardCeil* {
    GameObject* under = parent.Get();
    if (!under) return nullptr;
    GameObject* row = Child(under, "Reward " + std::to_string(under->transform->ChildCount()));
    auto* cell = row->AddComponent<UIRewardCeil>();
    cell->imgValue = Box(row, "Icon", {-0.35f, 0, 0}, {0.5f, 0.5f}, kRow, kOrder + 43);
    cell->txtValue = Label(row, "Value", {0.4f, 0, 0}, 0.28f, "", kOrder + 43);
    // Side by side, four to a line, each line centred.
    const int count = under->transform->ChildCount();
    // Every cell is placed again, since a new one shifts the centre of its line. With five cells
    // the first line holds four, at x -2.7, -0.9, 0.9 and 2.7; for k = 4 inLine is min(4, 5 - 4) =
    // 1, which puts the fifth at x 0 and y -0.4. This counts all children of Rows, so nothing else
    // may be added there.
    for (int k = 0; k < count; ++k) {
      const int inLine = std::min(4, count - (k / 4) * 4);
      under->transform->GetChild(k)->SetLocalPosition(
          {1.8f * (static_cast<float>(k % 4) - static_cast<float>(inLine - 1) / 2.0f),
           0.5f - 0.9f * static_cast<float>(k / 4), -0.05f});
    }
    return cell;
  };
  Event_Button* claim = BoardButton(reward, "BtnClaim", {0, -1.6f, 0}, {2.8f, 0.8f}, kGreen, "CLAIM", kOrder + 42);
  claim->myEvent.Add(board, &UIGiftCode::OnClickClaimReward);
  Blocker(reward);

  GameObject* content = Child(root, "Content");
  board->content = content;
  const Vector2 size{8.6f, 5.2f};
  Frame(content, size, kOrder + 30);
  Label(content, "Title", {0, 2.0f, 0}, 0.45f, "GIFT CODE", kOrder + 32, kEdge);
  GameObject* fieldObj = Child(content, "FieldCode");
  fieldObj->transform->SetLocalPosition({0, 0.8f, -0.05f});
  fieldObj->AddComponent<engine::BoxCollider2D>()->SetSize({6.4f, 0.8f});
  Box(fieldObj, "Edge", {0, 0, 0}, {6.48f, 0.88f}, {0.5f, 0.52f, 0.6f, 1}, kOrder + 32);
  Box(fieldObj, "Face", {0, 0, 0}, {6.4f, 0.8f}, {0.04f, 0.05f, 0.09f, 1}, kOrder + 33);
  auto* field = fieldObj->AddComponent<AccountTextField>();
  field->label = Label(fieldObj, "Text", {0, 0, 0}, 0.32f, "", kOrder + 34);
  field->placeholder = "type a code";
  field->maxLength = 32;
  auto* fieldButton = fieldObj->AddComponent<Event_Button>();
  // The field is also a button: a tap on its box gives it the focus for typing.
  fieldButton->myEvent.Add(field, &AccountTextField::Focus);
  board->txtGiftCode = field;
  board->txtStatus = Label(content, "Status", {0, -0.2f, -0.05f}, 0.3f, "", kOrder + 33);
  Event_Button* send =
      BoardButton(content, "BtnSend", {-1.8f, -1.3f, -0.05f}, {3.0f, 0.8f}, kGreen, "SEND", kOrder + 33);
  Event_Button* get =
      BoardButton(content, "BtnGetCode", {1.8f, -1.3f, -0.05f}, {3.0f, 0.8f}, kBlue, "GET CODES", kOrder + 33);
  Event_Button* close = BoardButton(content, "BtnClose", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f},
                                    kRed, "X", kOrder + 34);
  send->myEvent.Add(board, &UIGiftCode::OnClickSend);
  get->myEvent.Add(board, &UIGiftCode::OnClickGetGiftCode);
  // OnClickClose belongs to UIBase, so the board is passed as a UIBase to match the method's
  // class.
  close->myEvent.Add(static_cast<UIBase*>(board), &UIBase::OnClickClose);
  Blocker(content);
  return board;
}

}  // namespace

// Fills home's UiGiftCode and UiMail and binds two buttons to home, the one for gift codes and the
// one that opens the mail.
void BuildMail(UIHome& home) {
  home.UiGiftCode = BuildGiftCode();
  GameObject* root = Child(nullptr, "UIMail", false);
  root->transform->SetPosition({0, 0, -4.5f});
  auto* board = root->AddComponent<UIMail>();
  home.UiMail = board;

  // The message panel first: it lies over the list and its taps come first.
  GameObject* panelObj = Child(root, "OpenMailPanel", false);
  // One unit nearer than the list, which together with the higher sorting order puts the panel on
  // top both for drawing and for taps.
  panelObj->transform->SetLocalPosition({0, 0, -1.0f});
  auto* panel = panelObj->AddComponent<OpenMailPanel>();
  // Panel and board point to each other: the panel's buttons reach the list through board, and the
  // board opens and closes the panel through openMail and openMailObject.
  panel->board = board;
  board->openMail = panel;
  board->openMailObject = panelObj;
  const Vector2 panelSize{10.0f, 6.4f};
  Frame(panelObj, panelSize, kOrder + 20);
  panel->txtContent = Label(panelObj, "Content", {0, 0.6f, 0}, 0.3f, "", kOrder + 22);
  Event_Button* upgrade =
      BoardButton(panelObj, "BtnConfirm", {-2.4f, -2.3f, 0}, {3.2f, 0.8f}, kGreen, "UPDATE", kOrder + 22);
  panel->btnConfirm = upgrade->gameObject;
  Event_Button* remove =
      BoardButton(panelObj, "BtnDelete", {0.0f, -2.3f, 0}, {1.8f, 0.8f}, kRed, "DELETE", kOrder + 22);
  Event_Button* back = BoardButton(panelObj, "BtnClose", {2.4f, -2.3f, 0}, {2.4f, 0.8f}, kBlue, "BACK", kOrder + 22);
  upgrade->myEvent.Add(panel, &OpenMailPanel::OnClickUpgrade);
  remove->myEvent.Add(panel, &OpenMailPanel::OnClickDelete);
  back->myEvent.Add(board, &UIMail::CloseMail);
  Blocker(panelObj);

  GameObject* content = Child(root, "Content");
  board->content = content;
  const Vector2 size{11.0f, 8.4f};
  Frame(content, size, kOrder);
  Label(content, "Title", {0, 3.65f, 0}, 0.5f, "MAIL", kOrder + 2, kEdge);
  const auto closed = ColourSprite({0.95f, 0.78f, 0.25f, 1});
  const auto opened = ColourSprite({0.45f, 0.5f, 0.62f, 1});
  // A fixed set of five rows, at y 2.6 down to -1.4, made inactive and handed to the board in
  // order from the top. The up and down buttons below call the board's scrolling methods.
  for (int i = 0; i < kRows; ++i) {
    GameObject* rowObj = Child(content, "Cell " + std::to_string(i), false);
    rowObj->transform->SetLocalPosition({-0.3f, 2.6f - 1.0f * static_cast<float>(i), -0.05f});
    Box(rowObj, "Face", {0, 0, 0}, {9.6f, 0.86f}, kRow, kOrder + 2);
    auto* row = rowObj->AddComponent<MessageUICell>();
    row->board = board;
    // The two icon sprites are made once before the loop and shared by all rows.
    row->iconMailClose = closed;
    row->iconMailOpen = opened;
    row->imgMail = Box(rowObj, "Icon", {-4.3f, 0, -0.05f}, {0.6f, 0.45f}, Color::White(), kOrder + 3);
    row->txtTitle = Label(rowObj, "Title", {-1.4f, 0, -0.05f}, 0.26f, "", kOrder + 3);
    // In a row, txtContent is the small label named Date; the label named Content belongs to the
    // message panel.
    row->txtContent = Label(rowObj, "Date", {1.8f, 0, -0.05f}, 0.22f, "", kOrder + 3, kSoft);
    Event_Button* open = BoardButton(rowObj, "BtnOpen", {3.1f, 0, -0.05f}, {1.0f, 0.62f}, kBlue, "OPEN", kOrder + 3);
    Event_Button* del = BoardButton(rowObj, "BtnDelete", {4.25f, 0, -0.05f}, {0.8f, 0.62f}, kRed, "X", kOrder + 3);
    row->btnDelete = del->gameObject;
    open->myEvent.Add(row, &MessageUICell::OpenMail);
    del->myEvent.Add(row, &MessageUICell::OnClickDelete);
    board->rows.emplace_back(row);
  }
  board->txtEmpty = Label(content, "Empty", {0, 0.8f, -0.05f}, 0.3f, "No mail", kOrder + 3, kSoft);
  // Hidden at first, so an empty list is not announced before the board has decided that there is
  // no mail.
  board->txtEmpty->gameObject->SetActive(false);
  Event_Button* up = BoardButton(content, "BtnUp", {-3.6f, -3.3f, -0.05f}, {1.2f, 0.6f}, kBlue, "▲", kOrder + 3);
  Event_Button* down = BoardButton(content, "BtnDown", {-2.2f, -3.3f, -0.05f}, {1.2f, 0.6f}, kBlue, "▼", kOrder + 3);
  Event_Button* all =
      BoardButton(content, "BtnDeleteAll", {3.3f, -3.3f, -0.05f}, {2.8f, 0.7f}, kRed, "DELETE ALL", kOrder + 3);
  // The gift-code board opens from here, over the mail.
  Event_Button* code =
      BoardButton(content, "BtnGiftCode", {0.2f, -3.3f, -0.05f}, {2.8f, 0.7f}, kGreen, "GIFT CODE", kOrder + 3);
  // Goes through home, which holds the gift-code board since the first line of this function.
  code->myEvent.Add(&home, &UIHome::OnClickShowGIftCode);
  Event_Button* close = BoardButton(content, "BtnClose", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f},
                                    kRed, "X", kOrder + 4);
  up->myEvent.Add(board, &UIMail::ScrollUp);
  down->myEvent.Add(board, &UIMail::ScrollDown);
  all->myEvent.Add(board, &UIMail::OnClickDeleteAll);
  close->myEvent.Add(board, &UIMail::OnClickClose);
  Blocker(content);

  // Right of the bottom bar, under the wheel's button.
  Event_Button* open = Button(nullptr, "BtnMail", {kHalfWidth - 1.2f, -4.55f, -2}, {1.25f, 0.6f}, kBlue, "MAIL",
                              TypePobup::None, kOrderScene + 40);
  // The button has no parent, so it stays on the home screen while the mail board is inactive.
  KeepToSide(open->gameObject);
  open->myEvent.Add(&home, &UIHome::OnClickMail);
}

}  // namespace game::MailScene
