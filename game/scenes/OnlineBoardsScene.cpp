/*
 * Builds the title screen's version, achievement and hall of fame boards, and separately the
 * objects that carry the online services. Each board is made hidden, with its script on a parent
 * object that stays active, and the script receives the labels, tiles or rows it will fill. A
 * button on the title screen leads to each one through a bound method. Within a board the buttons
 * come before the full-screen blocker, because the click router takes them in the order they were
 * made.
 */
#include "game/scenes/OnlineBoardsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/GameService.h"
#include "engine/render/TextMesh.h"
#include "game/online/FirebaseControll.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/online/achievements/UIAchievements.h"
#include "game/online/analytics/FaceBookEvent.h"
#include "game/online/notifications/NotificationRuntime.h"
#include "game/online/social/Sub_FaceBook.h"
#include "game/online/web/APIUtils.h"
#include "game/online/web/CheckVersionUpdate.h"
#include "game/online/web/ErrorLog.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"

namespace game::OnlineBoardsScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace SceneKit;

namespace {

// Base drawing order of these boards: the dimming lies one below it, the edge on it, the panel one
// above, and contents start at kOrder + 2.
constexpr int kOrder = 600;
const Color kEdge{0.95f, 0.78f, 0.25f, 1};
const Color kFace{0.12f, 0.14f, 0.22f, 0.98f};
const Color kBlue{0.2f, 0.45f, 0.75f, 1.0f};
const Color kGreen{0.25f, 0.6f, 0.3f, 1.0f};
const Color kRed{0.7f, 0.25f, 0.2f, 1.0f};

// A modal board: the screen behind is dimmed.
GameObject* ModalBoard(GameObject* parent, const std::string& name, Vector2 size, bool active) {
  // The dimming is a child of the board, so it appears and disappears with it. It measures four
  // half-screens each way, twice the screen, which leaves a margin on every side.
  GameObject* board = Child(parent, name, active);
  board->transform->SetPosition({0, 0, -4});
  const Vector2 cover{4 * kHalfWidth, 4 * kHalfHeight};
  Box(board, "Dim", {0, 0, 0.5f}, cover, {0, 0, 0, 0.6f}, kOrder - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, kOrder);
  Box(board, "Panel", {0, 0, 0}, size, kFace, kOrder + 1);
  return board;
}

// Every tap that misses the board's buttons stops here. Made after the buttons, which the
// click router meets first.
void Blocker(GameObject* board) {
  GameObject* blocker = Child(board, "Blocker");
  blocker->transform->SetLocalPosition({0, 0, 0.4f});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize({4 * kHalfWidth, 4 * kHalfHeight});
}

// Builds the new-version board and the title button that goes with it. It does not use ModalBoard
// because this board slides in: the dimming and the blocker hang from the parent and stay in place
// while only the board moves.
void BuildVersionBoard() {
  GameObject* root = GameObject::Create("CheckVersionUpdate");
  auto* check = root->AddComponent<CheckVersionUpdate>();
  GameObject* parent = Child(root, "ParentBoard", false);
  check->objParentBoard = parent;
  // Both the parent and the board start hidden, so both have to be activated before anything
  // shows. The board waits 12 units up, and BoardSlide below is given the centre as its target.
  GameObject* board = Child(parent, "Board", false);
  board->transform->SetPosition({0, 12, -4});
  const Vector2 size{9.0f, 5.2f};
  Box(parent, "Dim", {0, 0, -3.5f}, {4 * kHalfWidth, 4 * kHalfHeight}, {0, 0, 0, 0.6f}, kOrder - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, kOrder);
  Box(board, "Panel", {0, 0, 0}, size, kFace, kOrder + 1);
  // Without the artwork the picture is simply left out, and the text and buttons keep their
  // places.
  if (auto art = GameArt::Backdrop(GameArt::BoardNewVersion(), nullptr)) {
    engine::SpriteRenderer* picture = Box(board, "Picture", {0, 1.45f, 0}, {1.6f, 1.6f}, Color::White(), kOrder + 2);
    picture->SetSprite(art);
  }
  TextInObj* content = Label(board, "Content", {0, -0.2f, 0}, 0.5f, "", kOrder + 2, kEdge);
  auto* typing = content->gameObject->AddComponent<RunTex>();
  typing->texMesh = content->gameObject->GetComponent<engine::TextMesh>();
  check->texContent = typing;
  Event_Button* update = Button(board, "BtnUpdate", {-2.0f, -1.8f, 0}, {3.2f, 0.9f}, kGreen, "Update",
                                TypePobup::BoardUpNewVersion, kOrder + 2);
  Event_Button* later = Button(board, "BtnLater", {2.0f, -1.8f, 0}, {3.2f, 0.9f}, kRed, "Later",
                               TypePobup::BoardUpNewVersion, kOrder + 2);
  // Made after both buttons, so that they get their taps first, and attached to the parent so that
  // it covers the screen even while the board is still sliding.
  GameObject* blocker = Child(parent, "Blocker");
  blocker->transform->SetPosition({0, 0, -3.6f});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize({4 * kHalfWidth, 4 * kHalfHeight});
  update->myEvent.Add(check, &CheckVersionUpdate::UpdateNow);
  later->myEvent.Add(check, &CheckVersionUpdate::OffBoard);
  check->moveBoardScript = BoardSlide(board, {0, 0, -4});

  // The title's button, shown while a newer version is known, left of the settings button.
  // The holder keeps to the side; the button stands at its middle.
  GameObject* holder = GameObject::Create("Btn_UpdateVersion");
  holder->transform->SetPosition({kHalfWidth - 4.3f, kHalfHeight - 0.7f, -1});
  KeepToSide(holder);
  // The script goes on the holder, which stays active, and only the face is hidden. The face's
  // local position is recorded as its resting place, so it must be taken after the button has been
  // placed.
  auto* btn = holder->AddComponent<Btn_UpdateVersion>();
  Event_Button* face =
      Button(holder, "Button", {0, 0, 0}, {2.4f, 0.8f}, kGreen, "Update", TypePobup::None, kOrderScene + 6);
  face->gameObject->SetActive(false);
  btn->objButton = face->gameObject;
  btn->tra_PosDefault = face->transform->LocalPosition();
  face->myEvent.Add(btn, &Btn_UpdateVersion::ChooseThis);
}

// Builds one tile for each entry of the achievement table and gives the script each tile's id,
// face, label and medal. The title button that opens the board is made last.
void BuildAchievementsBoard() {
  GameObject* root = GameObject::Create("UIAchievements");
  auto* ui = root->AddComponent<UIAchievements>();
  const Vector2 size{16.8f, 9.4f};
  GameObject* board = ModalBoard(root, "Board", size, false);
  ui->board = board;
  // The width includes the edge, 0.08 on each side, to match what ModalBoard draws.
  ui->boardWidth = size.x + 0.16f;
  Label(board, "Title", {-1.0f, 4.2f, 0}, 0.5f, Tex::ACHIEVEMENTS(), kOrder + 2, kEdge);
  ui->texCount = Label(board, "Count", {3.6f, 4.2f, 0}, 0.4f, "", kOrder + 2, kEdge);
  const auto& table = Sub_Achivement::Table();
  constexpr int kColumns = 6;
  const float w = 2.66f, h = 0.84f;
  // Tiles fill six columns row by row, centred on the board: column 0 is at x = -6.65 and column 5
  // at 6.65. Entry 7 falls in column 1, row 1, at (-3.99, 2.51). Ten rows fit on the panel, so a
  // table of more than 60 entries needs smaller steps or a taller board.
  for (size_t i = 0; i < table.size(); ++i) {
    const int col = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    const float x = -((kColumns - 1) * w) / 2 + static_cast<float>(col) * w;
    const float y = 3.35f - static_cast<float>(row) * h;
    GameObject* tile = Child(board, "Achievement" + std::to_string(table[i].index));
    tile->transform->SetLocalPosition({x, y, 0});
    UIAchievements::Tile t;
    t.id = table[i].id;
    t.face = Box(tile, "Face", {0, 0, 0}, {w - 0.12f, h - 0.12f}, {0.22f, 0.24f, 0.3f, 1}, kOrder + 2);
    t.label = Label(tile, "Name", {0.34f, 0, 0}, 0.19f, table[i].name, kOrder + 3);
    // The medal is optional. When the artwork is missing the tile's medal field stays at its
    // default, and the name keeps its offset to the right.
    if (auto medal = GameArt::Backdrop(GameArt::BoardMedal(), nullptr)) {
      t.medal = Box(tile, "Medal", {-(w / 2) + 0.42f, 0, 0}, {0.56f, 0.56f}, Color::White(), kOrder + 3);
      t.medal->SetSprite(medal);
    }
    ui->tiles.push_back(std::move(t));
  }
  Event_Button* close =
      Button(board, "BtnClose", {6.9f, 4.2f, 0}, {2.2f, 0.7f}, kRed, "Close", TypePobup::BoardAchievement, kOrder + 2);
  close->myEvent.Add(ui, &UIAchievements::OffBoard);
  Blocker(board);

  Event_Button* open = Button(nullptr, "Btn_ShowAchivement", {-kHalfWidth + 1.9f, kHalfHeight - 0.7f, -1}, {3.2f, 0.8f},
                              kBlue, Tex::ACHIEVEMENTS(), TypePobup::None, kOrderScene + 6);
  KeepToSide(open->gameObject);
  auto* btn = open->gameObject->AddComponent<Btn_ShowAchivement>();
  open->myEvent.Add(btn, &Btn_ShowAchivement::ShowAchivement);
}

// Builds the ranking board with a fixed set of empty row labels that are reused for every page,
// along with a status line, a page label and the paging buttons.
void BuildHallOfFameBoard() {
  GameObject* root = GameObject::Create("UIHallOfFame");
  auto* ui = root->AddComponent<UIHallOfFame>();
  const Vector2 size{14.0f, 9.0f};
  GameObject* board = ModalBoard(root, "Board", size, false);
  ui->board = board;
  ui->boardWidth = size.x + 0.16f;
  Label(board, "Title", {0, 4.0f, 0}, 0.5f, "HALL OF FAME", kOrder + 2, kEdge);
  // Ordered one above the rows, so a status message is drawn over them in the middle of the board.
  ui->texStatus = Label(board, "Status", {0, 0, 0}, 0.4f, "", kOrder + 4, {1.0f, 0.75f, 0.55f, 1});
  for (int i = 0; i < UIHallOfFame::kRowsPerPage; ++i) {
    const int col = i / 10;
    const int row = i % 10;
    ui->rows.push_back(Label(board, "Row" + std::to_string(i),
                             {-3.4f + 6.8f * static_cast<float>(col), 3.1f - 0.68f * static_cast<float>(row), 0}, 0.3f,
                             "", kOrder + 3));
  }
  Event_Button* prev = Button(board, "BtnPrevious", {-4.5f, -3.9f, 0}, {2.4f, 0.7f}, kBlue, "◀",
                              TypePobup::BoardLeaderboardPlatform, kOrder + 2);
  ui->texPage = Label(board, "Page", {-2.0f, -3.9f, 0}, 0.34f, "", kOrder + 2, kEdge);
  Event_Button* next = Button(board, "BtnNext", {0.5f, -3.9f, 0}, {2.4f, 0.7f}, kBlue, "▶",
                              TypePobup::BoardLeaderboardPlatform, kOrder + 2);
  Event_Button* close = Button(board, "BtnClose", {4.6f, -3.9f, 0}, {2.6f, 0.7f}, kRed, "Close",
                               TypePobup::BoardLeaderboardPlatform, kOrder + 2);
  prev->myEvent.Add(ui, &UIHallOfFame::PreviousPage);
  next->myEvent.Add(ui, &UIHallOfFame::NextPage);
  close->myEvent.Add(ui, &UIHallOfFame::OffBoard);
  Blocker(board);

  Event_Button* open = Button(nullptr, "BtnHallOfFame", {-kHalfWidth + 5.3f, kHalfHeight - 0.7f, -1}, {3.2f, 0.8f},
                              kBlue, "HALL OF FAME", TypePobup::None, kOrderScene + 6);
  KeepToSide(open->gameObject);
  // Goes straight to the board's script, with no button script in between as the achievements
  // button has.
  open->myEvent.Add(ui, &UIHallOfFame::OpenPlatformScreen);
}

}  // namespace

// Each builder is self-contained, with its board and its title button made together, and none of
// them uses the result of another.
void BuildTitleBoards() {
  BuildVersionBoard();
  BuildAchievementsBoard();
  BuildHallOfFameBoard();
}

// Gives each service an object of its own at the top level. Nothing is wired between them here.
void BuildServices() {
  GameObject::Create("FirebaseControll")->AddComponent<FirebaseControll>();
  GameObject::Create("FaceBookEvent")->AddComponent<FaceBookEvent>();
  GameObject::Create("Sub_FaceBook")->AddComponent<Sub_FaceBook>();
  GameObject::Create("APIUtils")->AddComponent<APIUtils>();
  GameObject::Create("ErrorLog")->AddComponent<ErrorLog>();
  GameObject::Create("NotificationRuntime")->AddComponent<NotificationRuntime>();
}

}  // namespace game::OnlineBoardsScene
