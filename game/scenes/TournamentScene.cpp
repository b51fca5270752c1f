/*
 * Builds the tournament board of the map screen out of plain boxes, labels and buttons, and hands
 * the parts to the view components that fill them. BuildTournament makes an inactive root, hangs
 * three smaller boards and then the main content under it, and gives the board to the hub, whose
 * CUP button calls back into the hub to show it. The boards share one pattern: Frame first, then
 * the contents at higher sort orders, then Blocker last. The prize boards start without rows;
 * their views get a function that makes one row per call.
 */
#include "game/scenes/TournamentScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/online/home/UIHome.h"
#include "game/online/tournament/TournamentViews.h"
#include "game/online/tournament/UITournament.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/scenes/SceneKit.h"

namespace game::TournamentScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;

namespace {

// Base of the sort orders here. The main board uses the first few steps, the ticket and prize-list
// boards start at +20 and the prizes-received board at +30, so the dim of a smaller board (its
// order less one) still lies over what is below it.
constexpr int kOrder = 700;
const Color kEdge{0.95f, 0.78f, 0.25f, 1};
const Color kFace{0.12f, 0.14f, 0.22f, 0.98f};
const Color kRow{0.19f, 0.22f, 0.32f, 1};
const Color kMe{0.3f, 0.27f, 0.12f, 1};
const Color kBlue{0.2f, 0.45f, 0.75f, 1};
const Color kGreen{0.25f, 0.6f, 0.3f, 1};
const Color kRed{0.7f, 0.25f, 0.2f, 1};
const Color kPurple{0.5f, 0.3f, 0.65f, 1};
const Color kSoft{0.75f, 0.8f, 0.9f, 1};
const Color kSlot{0.3f, 0.33f, 0.42f, 1};
// Twice the scene's full width and height, so the dim and the tap blocker reach well past the
// scene's edges.
const Vector2 kCover{4 * kHalfWidth, 4 * kHalfHeight};
// How many rows are on screen at once, not how long the ranking is; the scroll buttons move
// through the rest.
constexpr int kSeasonRows = 5;
constexpr int kHallRows = 5;

// The hub's boards push no popup kind: their buttons act while no other board is up.
Event_Button* BoardButton(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, const Color& colour,
                          const std::string& text, int order) {
  return Button(parent, name, at, size, colour, text, TypePobup::None, order);
}

// Takes two sort orders, plus the one below them for the dim, so a board's contents start at order
// + 2. The edge is 0.16 larger than the panel in both directions, which leaves a rim of 0.08 on
// each side.
void Frame(GameObject* board, Vector2 size, int order, bool dim = true) {
  if (dim) Box(board, "Dim", {0, 0, 0.5f}, kCover, {0, 0, 0, 0.6f}, order - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, order);
  Box(board, "Panel", {0, 0, 0}, size, kFace, order + 1);
}

// Added last, so the board's buttons are met first and nothing under the board takes a tap.
void Blocker(GameObject* board) {
  GameObject* blocker = Child(board, "Blocker");
  // Between the dim at 0.5 and the buttons at 0 or nearer. The size is kCover and not the panel's,
  // so taps beside the panel are taken as well.
  blocker->transform->SetLocalPosition({0, 0, 0.4f});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize(kCover);
}

// Placed from the board's top right corner: on the 15.8 by 8.6 main board it is centred at 7.4,
// 3.85. It does nothing until the caller adds a handler to myEvent.
Event_Button* CloseButton(GameObject* board, Vector2 size, int order) {
  return BoardButton(board, "BtnClose", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed, "X",
                     order);
}

// One ranking line, used for both lists and for the player's own row. Index, rank, avatar and name
// are measured from the left end, flag and score from the right. At width 5.3 the name is centred
// at 0.15, between the avatar's edge at -0.99 and the flag's at 1.34, so a narrower row squeezes
// the name first.
UICeilLeaderboard* Row(GameObject* parent, const std::string& name, Vector3 at, float width, const Color& face,
                       int order) {
  GameObject* row = Child(parent, name);
  row->transform->SetLocalPosition(at);
  Box(row, "Face", {0, 0, 0}, {width, 0.62f}, face, order);
  auto* cell = row->AddComponent<UICeilLeaderboard>();
  const float left = -width / 2;
  cell->txtIndex = Label(row, "Index", {left + 0.35f, 0, -0.05f}, 0.22f, "", order + 1, kEdge);
  cell->imgRank = Box(row, "Rank", {left + 0.95f, 0, -0.05f}, {0.42f, 0.42f}, kSlot, order + 1);
  cell->imgAvatar = Box(row, "Avatar", {left + 1.45f, 0, -0.05f}, {0.42f, 0.42f}, kSlot, order + 1);
  // A player without a display name shows the 16 letters of the id: the name takes the
  // room between the avatar and the flag.
  cell->txtUserName = Label(row, "Name", {left + 2.8f, 0, -0.05f}, 0.17f, "", order + 1);
  cell->imgFlag = Box(row, "Flag", {-left - 1.1f, 0, -0.05f}, {0.42f, 0.3f}, kSlot, order + 1);
  cell->txtScore = Label(row, "Score", {-left - 0.45f, 0, -0.05f}, 0.2f, "", order + 1, kEdge);
  return cell;
}

// List must derive from UITournamentList and have rows and txtEmpty. The cells are a fixed window
// that the list reuses while it scrolls, so no cell is made per ranking entry.
template <class List>
List* BuildList(GameObject* board, const std::string& name, const std::string& title, float x, int rows, float width) {
  GameObject* holder = Child(board, name);
  holder->transform->SetLocalPosition({x, 0, 0});
  auto* list = holder->AddComponent<List>();
  Label(holder, "Title", {0, 2.95f, -0.05f}, 0.3f, title, kOrder + 3, kSoft);
  for (int i = 0; i < rows; ++i) {
    // Five rows sit at 2.3, 1.58, 0.86, 0.14 and -0.58. The last one ends at -0.89 and the scroll
    // buttons begin at -1.2, so a sixth row at -1.3 would run into them.
    UICeilLeaderboard* row = Row(holder, "Cell " + std::to_string(i), {0, 2.3f - 0.72f * static_cast<float>(i), -0.05f},
                                 width, kRow, kOrder + 3);
    // Cells start hidden, so no blank lines show before the list has data for them.
    row->gameObject->SetActive(false);
    list->rows.emplace_back(row);
  }
  list->txtEmpty = Label(holder, "Empty", {0, 1.2f, -0.05f}, 0.24f, "No entries yet", kOrder + 3, kSoft);
  Event_Button* up = BoardButton(holder, "BtnUp", {-0.7f, -1.45f, -0.05f}, {1.2f, 0.5f}, kBlue, "▲", kOrder + 3);
  Event_Button* down = BoardButton(holder, "BtnDown", {0.7f, -1.45f, -0.05f}, {1.2f, 0.5f}, kBlue, "▼", kOrder + 3);
  // The scroll methods belong to the base class, so the pointer is cast to the same type as the
  // method.
  up->myEvent.Add(static_cast<UITournamentList*>(list), &UITournamentList::ScrollUp);
  down->myEvent.Add(static_cast<UITournamentList*>(list), &UITournamentList::ScrollDown);
  return list;
}

UIBuyTicket* BuildBuyTicket(GameObject* root) {
  GameObject* obj = Child(root, "UIBuyTicket", false);
  // Nearer than the main content, which stays at the root's own depth. The object is made inactive
  // and its view is wired while it is hidden.
  obj->transform->SetLocalPosition({0, 0, -1.0f});
  auto* buy = obj->AddComponent<UIBuyTicket>();
  GameObject* content = Child(obj, "Content");
  buy->content = content;
  const Vector2 size{7.6f, 4.6f};
  Frame(content, size, kOrder + 20);
  Label(content, "Title", {0, 1.7f, 0}, 0.45f, "NO TICKET LEFT", kOrder + 22, kEdge);
  Label(content, "Ask", {0, 0.95f, 0}, 0.28f, "Play one more battle for:", kOrder + 22, kSoft);
  Event_Button* coin = BoardButton(content, "BtnCoin", {-1.7f, -0.1f, 0}, {3.0f, 0.9f}, kGreen, "", kOrder + 22);
  // The button is made with an empty label because the price is written later. This relies on
  // Button naming its label child "Text"; the result is used without a check, so the name must
  // stay the same in both places.
  buy->txtCost = coin->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  Box(coin->gameObject, "Coin", {-1.15f, 0, -0.1f}, {0.4f, 0.4f}, kEdge, kOrder + 24);
  Event_Button* video =
      BoardButton(content, "BtnVideo", {1.7f, -0.1f, 0}, {3.0f, 0.9f}, kPurple, "Watch a video", kOrder + 22);
  buy->txtToast = Label(content, "Toast", {0, -1.25f, 0}, 0.3f, "", kOrder + 22, {1.0f, 0.55f, 0.45f, 1});
  Event_Button* close = CloseButton(content, size, kOrder + 24);
  coin->myEvent.Add(buy, &UIBuyTicket::OnClickCoin);
  video->myEvent.Add(buy, &UIBuyTicket::OnClickVideo);
  close->myEvent.Add(static_cast<UIBase*>(buy), &UIBase::OnClickClose);
  Blocker(content);
  return buy;
}

// Builds the frame and the row maker but no rows. The league table is shared with the main board,
// so both read the same leagues.
UIRewardTournament* BuildPrizeList(GameObject* root, std::shared_ptr<const PvPRankingDatabase> leagues) {
  GameObject* obj = Child(root, "UIRewardTournament", false);
  obj->transform->SetLocalPosition({0, 0, -1.0f});
  auto* prizes = obj->AddComponent<UIRewardTournament>();
  GameObject* content = Child(obj, "Content");
  prizes->content = content;
  const Vector2 size{8.4f, 7.8f};
  Frame(content, size, kOrder + 20);
  Label(content, "Title", {0, 3.4f, 0}, 0.42f, "LEAGUE PRIZES", kOrder + 22, kEdge);
  Label(content, "Why", {0, 2.85f, 0}, 0.22f, "Paid when a season ends, by the league of your best score", kOrder + 22,
        kSoft);
  GameObject* rows = Child(content, "Rows");
  prizes->dataRank = std::move(leagues);
  // The function below is kept by the view after this method returns, so it holds a handle and not
  // a bare pointer. Once the rows' parent is gone, Get gives null and no row is made.
  engine::Handle<GameObject> parent(rows);
  prizes->cellPrefab = [parent](int i) -> UITournamentRewardCell* {
    GameObject* under = parent.Get();
    if (!under) return nullptr;
    GameObject* row = Child(under, "Cell " + std::to_string(i));
    // Row 0 is at 2.2 and each next one 0.8 lower. Row 7 at -3.4 ends at -3.73, just inside the
    // panel's lower edge at -3.9, so eight leagues fit.
    row->transform->SetLocalPosition({0, 2.2f - 0.8f * static_cast<float>(i), -0.05f});
    Box(row, "Face", {0, 0, 0}, {7.6f, 0.66f}, kRow, kOrder + 22);
    auto* cell = row->AddComponent<UITournamentRewardCell>();
    cell->imgRank = Box(row, "Rank", {-3.35f, 0, -0.05f}, {0.5f, 0.5f}, kSlot, kOrder + 23);
    cell->txtRank = Label(row, "League", {-1.9f, 0, -0.05f}, 0.26f, "", kOrder + 23);
    GameObject* coin = Child(row, "Coin");
    coin->transform->SetLocalPosition({0.6f, 0, -0.05f});
    Box(coin, "Icon", {-0.5f, 0, 0}, {0.36f, 0.36f}, kEdge, kOrder + 23);
    cell->txtCoin = Label(coin, "Value", {0.35f, 0, 0}, 0.26f, "", kOrder + 23, kEdge);
    // Icon and value share a parent, so the whole coin part can be switched as one when a league
    // pays none; the gem part is built the same way.
    cell->coinGroup = coin;
    GameObject* gem = Child(row, "Gem");
    gem->transform->SetLocalPosition({2.6f, 0, -0.05f});
    Box(gem, "Icon", {-0.5f, 0, 0}, {0.36f, 0.36f}, {0.34f, 0.8f, 0.95f, 1}, kOrder + 23);
    cell->txtGem = Label(gem, "Value", {0.3f, 0, 0}, 0.26f, "", kOrder + 23, {0.6f, 0.9f, 1.0f, 1});
    cell->gemGroup = gem;
    return cell;
  };
  Event_Button* close = CloseButton(content, size, kOrder + 24);
  close->myEvent.Add(prizes, &UIRewardTournament::OnClickClose);
  Blocker(content);
  return prizes;
}

// Nearest of the three smaller boards, in depth and in sort order, so it covers the others if they
// are up together.
UITakeReward* BuildTakeReward(GameObject* root) {
  GameObject* obj = Child(root, "UITakeReward", false);
  obj->transform->SetLocalPosition({0, 0, -1.5f});
  auto* take = obj->AddComponent<UITakeReward>();
  GameObject* content = Child(obj, "Content");
  take->content = content;
  const Vector2 size{8.0f, 4.6f};
  Frame(content, size, kOrder + 30);
  Label(content, "Title", {0, 1.7f, 0}, 0.42f, "SEASON PRIZES", kOrder + 32, kEdge);
  Label(content, "Why", {0, 1.1f, 0}, 0.24f, "Your league of the last season pays:", kOrder + 32, kSoft);
  GameObject* rows = Child(content, "Rows");
  engine::Handle<GameObject> parent(rows);
  take->cell = [parent](int i) -> UITakeRewardCell* {
    GameObject* under = parent.Get();
    if (!under) return nullptr;
    GameObject* row = Child(under, "Cell " + std::to_string(i));
    // Side by side, four to a line, each line centred on the board: the rows so far move
    // over to make room for the new one.
    (void)i;
    // The new row is already a child here, so it is counted and placed with the others.
    const int count = under->transform->ChildCount();
    for (int k = 0; k < count; ++k) {
      // Rows on the line of row k. With five rows, rows 0 to 3 get 4 and stand at x -2.4, -0.8,
      // 0.8 and 2.4, while row 4 gets 1 and stands alone at x 0, one unit lower. Two lines end
      // just above the OK button; a third would lie on it.
      const int inLine = std::min(4, count - (k / 4) * 4);
      under->transform->GetChild(k)->SetLocalPosition(
          {1.6f * (static_cast<float>(k % 4) - static_cast<float>(inLine - 1) / 2.0f),
           0.1f - 1.0f * static_cast<float>(k / 4), -0.05f});
    }
    auto* cell = row->AddComponent<UITakeRewardCell>();
    cell->imgValue = Box(row, "Icon", {-0.35f, 0, 0}, {0.5f, 0.5f}, kSlot, kOrder + 33);
    cell->txtValue = Label(row, "Value", {0.35f, 0, 0}, 0.28f, "", kOrder + 33);
    return cell;
  };
  Event_Button* ok = BoardButton(content, "BtnOk", {0, -1.55f, 0}, {2.8f, 0.8f}, kGreen, "OK", kOrder + 32);
  ok->myEvent.Add(take, &UITakeReward::OnClickClose);
  Blocker(content);
  return take;
}

}  // namespace

// The table is made on the first call and the same object is given to every caller, so a change
// made through one pointer is seen by all.
std::shared_ptr<DataAllItemReward> RewardIcons() {
  static std::shared_ptr<DataAllItemReward> table = [] {
    auto text = engine::Assets::LoadText(DataAllItemReward::kPath);
    if (!text) engine::Log::Error(std::string("Reward icons: ") + DataAllItemReward::kPath + " is missing; no icons");
    // A missing file is parsed as an empty object, so callers still get a table, with the league
    // data set but no icons.
    auto read = DataAllItemReward::Parse(text.value_or("{}"), [](const Color& c) { return ColourSprite(c); });
    read->rankData = PvPRankingDatabase::Shared();
    return read;
  }();
  return table;
}

// The hub is kept by address in the button's event, so it has to live as long as the button does.
void BuildTournament(UIHome& home) {
  GameObject* root = Child(nullptr, "UITournament", false);
  root->transform->SetPosition({0, 0, -4.5f});
  auto* board = root->AddComponent<UITournament>();
  home.UiTournament = board;
  board->tournamentMapInfos = LoadTournamentMaps();
  // Has to be set before BuildPrizeList below, which is given this pointer.
  board->dataRank = PvPRankingDatabase::Shared();
  board->iconAvatarDefault = ColourSprite({0.45f, 0.5f, 0.62f, 1});
  // The boards over this one first, so their taps are met first; they close with it.
  board->UiTakeReward = BuildTakeReward(root);
  board->UiBuyTicket = BuildBuyTicket(root);
  board->UiRewardTournament = BuildPrizeList(root, board->dataRank);

  GameObject* content = Child(root, "Content");
  board->content = content;
  const Vector2 size{15.8f, 8.6f};
  Frame(content, size, kOrder);
  Label(content, "Title", {0, 3.75f, 0}, 0.5f, "TOURNAMENT", kOrder + 2, kEdge);

  // Left: the season, its map, the player's league and the tickets.
  GameObject* left = Child(content, "Season");
  // The columns nearly fill the 15.8 wide panel: this card covers -7.7 to -4.0, the season list
  // -3.85 to 1.45 and the hall of fame 2.0 to 7.3. Widening one means moving its neighbours.
  left->transform->SetLocalPosition({-5.85f, 0, -0.05f});
  Box(left, "Card", {0, -0.35f, 0.02f}, {3.7f, 6.9f}, kRow, kOrder + 2);
  board->txtMapName = Label(left, "MapName", {0, 2.6f, 0}, 0.3f, "", kOrder + 3);
  Label(left, "EndsCaption", {0, 1.95f, 0}, 0.22f, "Season ends in", kOrder + 3, kSoft);
  board->txtTimeReset = Label(left, "TimeReset", {0, 1.5f, 0}, 0.28f, "???", kOrder + 3, kEdge);
  Box(left, "ProgressBack", {0, 1.05f, 0}, {3.0f, 0.16f}, {0.08f, 0.09f, 0.14f, 1}, kOrder + 3);
  GameObject* bar = Child(left, "ProgressTime");
  bar->transform->SetLocalPosition({-1.5f, 1.05f, -0.01f});
  // Pivot at the left end: the x scale is the part of the week left.
  Box(bar, "Fill", {1.5f, 0, 0}, {3.0f, 0.16f}, kEdge, kOrder + 4);
  // The view gets the pivot and not the fill. At an x scale of 0.5 the fill runs from -1.5 to 0,
  // so it shrinks toward the left.
  board->imgProgressTime = bar;
  board->imgCurrentRank = Box(left, "League", {0, 0.15f, 0}, {0.9f, 0.9f}, kSlot, kOrder + 3);
  board->txtCurrentRank = Label(left, "LeagueName", {0, -0.6f, 0}, 0.3f, "", kOrder + 3, kEdge);
  Label(left, "TicketCaption", {-0.45f, -1.35f, 0}, 0.24f, "Tickets", kOrder + 3, kSoft);
  board->txtTicket = Label(left, "Ticket", {0.75f, -1.35f, 0}, 0.32f, "", kOrder + 3);
  Event_Button* start = BoardButton(left, "BtnStart", {0, -2.2f, 0}, {3.1f, 0.8f}, kGreen, "START", kOrder + 3);
  Event_Button* rank = BoardButton(left, "BtnRank", {0, -3.15f, 0}, {3.1f, 0.7f}, kBlue, "PRIZES", kOrder + 3);

  // Middle and right: the season's top 50 with the player's own row, and the hall of fame.
  board->UiTournamentSeasonRank =
      BuildList<UITournamentSeasonRank>(content, "UITournamentSeasonRank", "SEASON TOP 50", -1.2f, kSeasonRows, 5.3f);
  board->UiTournamentHallOfFame =
      BuildList<UITournamentHallOfFame>(content, "UITournamentHallOfFame", "HALL OF FAME", 4.65f, kHallRows, 5.3f);
  Label(content, "YouCaption", {-1.2f, -2.3f, -0.05f}, 0.22f, "YOU", kOrder + 3, kSoft);
  // Same width and x as the season list, so the columns line up. It is not among the list's rows,
  // so scrolling leaves it in place.
  board->cellMe = Row(content, "CellMe", {-1.2f, -2.95f, -0.05f}, 5.3f, kMe, kOrder + 3);

  Event_Button* close = CloseButton(content, size, kOrder + 4);
  start->myEvent.Add(board, &UITournament::OnClickStart);
  rank->myEvent.Add(board, &UITournament::OnClickRank);
  close->myEvent.Add(board, &UITournament::OnClickClose);
  Blocker(content);

  // The hub's way in, under the offers' column at the right edge.
  Event_Button* open = Button(nullptr, "BtnTournament", {kHalfWidth - 0.65f, 3.0f - 0.95f * 5.0f, -2}, {1.25f, 0.7f},
                              kPurple, "CUP", TypePobup::None, kOrderScene + 40);
  // The button has no parent, so it shows while the board's root is inactive.
  KeepToSide(open->gameObject);
  open->myEvent.Add(&home, &UIHome::OnClickShowTournament);
}

}  // namespace game::TournamentScene
