/*
 * Draws the two screens that the game service opens: the achievements and the hall of fame. In
 * each class the first instance registers itself in Start, and the service's call then leads to
 * OnBoard. OnBoard and OffBoard use open_ to push and pop their popup once per opening.
 * Achievement tiles are coloured from the ids the service has kept, while the hall of fame asks
 * MyPlayFabManager for its list and pages through the local copy.
 */
#include "game/online/achievements/UIAchievements.h"

#include <algorithm>

#include "engine/platform/GameService.h"
#include "engine/render/Screen.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

engine::Handle<UIAchievements> UIAchievements::instan;
engine::Handle<UIHallOfFame> UIHallOfFame::instan;

namespace {
const engine::Color kLit{0.85f, 0.65f, 0.2f, 1};
const engine::Color kDark{0.22f, 0.24f, 0.3f, 1};
const engine::Color kLitText{0.1f, 0.08f, 0.02f, 1};
const engine::Color kDarkText{0.6f, 0.62f, 0.68f, 1};
}  // namespace

// The view is taken as 10 units high, so its width follows from the screen's shape. At 1024x768 it
// is 13.33 wide, and a board 16 wide gets the scale 13.03 / 16, about 0.81. At 1920x1080 the
// result is above 1 and is held at 1, so a board never grows. A width of zero or less leaves the
// scale alone.
void FitBoardToView(engine::GameObject* board, float boardWidth) {
  if (!board || boardWidth <= 0.0f) return;
  const float viewWidth =
      10.0f * static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
  const float scale = std::min(1.0f, (viewWidth - 0.3f) / boardWidth);
  board->transform->SetLocalScale({scale, scale, 1});
}

void UIAchievements::Awake() {
  if (!instan) instan = this;
}

void UIAchievements::Start() {
  // Only the instance that Awake kept may register; a second copy would otherwise take over the
  // screen and the closer.
  if (instan.Get() != this) return;
  engine::GameService::SetAchievementsScreen([] {
    if (UIAchievements* ui = instan.Get()) ui->OnBoard();
  });
  BackAndroid::SetBoardCloser(TypePobup::BoardAchievement, this, [self = engine::Handle<UIAchievements>(this)] {
    if (UIAchievements* ui = self.Get()) ui->OffBoard();
  });
}

void UIAchievements::OnDestroy() {
  // The service holds a callback, so its owner withdraws it; a copy that never registered leaves
  // it in place.
  if (instan.Get() == this) engine::GameService::SetAchievementsScreen(nullptr);
}

void UIAchievements::OnBoard() {
  if (open_) return;
  open_ = true;
  Refresh();
  if (engine::GameObject* b = board.Get()) {
    FitBoardToView(b, boardWidth);
    b->SetActive(true);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardAchievement);
}

void UIAchievements::OffBoard() {
  if (!open_) return;
  open_ = false;
  if (engine::GameObject* b = board.Get()) b->SetActive(false);
  ControlClickPobup::OffPobup(TypePobup::BoardAchievement);
}

void UIAchievements::Refresh() {
  // Only kept ids that have a tile are counted, and a tile counts even if its sprites are missing.
  // With 3 of 40 tiles kept the text is "3 / 40".
  auto kept = engine::GameService::UnlockedAchievements();
  int lit = 0;
  for (auto& tile : tiles) {
    const bool on = kept.count(tile.id) > 0;
    lit += on ? 1 : 0;
    if (auto* face = tile.face.Get()) face->SetColor(on ? kLit : kDark);
    if (auto* label = tile.label.Get()) label->SetColorText(on ? kLitText : kDarkText);
    if (auto* medal = tile.medal.Get())
      medal->SetColor(on ? engine::Color::White() : engine::Color{0.3f, 0.3f, 0.35f, 0.8f});
  }
  if (TextInObj* count = texCount.Get()) count->SetTex(std::to_string(lit) + " / " + std::to_string(tiles.size()));
}

void UIHallOfFame::Awake() {
  if (!instan) instan = this;
}

void UIHallOfFame::Start() {
  if (instan.Get() != this) return;
  engine::GameService::SetLeaderboardScreen([] {
    if (UIHallOfFame* ui = instan.Get()) ui->OnBoard();
  });
  BackAndroid::SetBoardCloser(TypePobup::BoardLeaderboardPlatform, this, [self = engine::Handle<UIHallOfFame>(this)] {
    if (UIHallOfFame* ui = self.Get()) ui->OffBoard();
  });
}

void UIHallOfFame::OnDestroy() {
  if (instan.Get() == this) engine::GameService::SetLeaderboardScreen(nullptr);
}

void UIHallOfFame::OnBoard() {
  if (open_) return;
  open_ = true;
  // The list of the last opening is dropped, so ShowPage draws blank rows and "1 / 1" until the
  // answer comes.
  page = 0;
  entries.clear();
  if (engine::GameObject* b = board.Get()) {
    FitBoardToView(b, boardWidth);
    b->SetActive(true);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardLeaderboardPlatform);
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  // Without a sign-in no request is sent; the board stays open with the hint, and the next opening
  // checks again.
  if (!manager || !MyPlayFabManager::IsLoggedOnPlayFab) {
    if (TextInObj* s = texStatus.Get()) s->SetTex("Sign in to see the hall of fame");
    ShowPage();
    return;
  }
  if (TextInObj* s = texStatus.Get()) s->SetTex("Loading...");
  ShowPage();
  engine::Handle<UIHallOfFame> self(this);
  manager->GetLeaderboard(
      "HallOfFame", false, kTop,
      [self](const std::vector<PlayerLeaderboardEntry>& list) {
        if (UIHallOfFame* ui = self.Get()) ui->WhenLoaded(list);
      },
      [self](const BackendError*) {
        if (UIHallOfFame* ui = self.Get(); ui && ui->open_)
          if (TextInObj* s = ui->texStatus.Get()) s->SetTex("The hall of fame is out of reach");
      },
      0);
}

void UIHallOfFame::WhenLoaded(const std::vector<PlayerLeaderboardEntry>& list) {
  // An answer that arrives after the board was closed is ignored.
  if (!open_) return;
  // A reply longer than kTop is cut to its first 100 entries, whatever number the server sends.
  entries.assign(list.begin(), list.begin() + std::min<std::ptrdiff_t>(kTop, static_cast<std::ptrdiff_t>(list.size())));
  if (TextInObj* s = texStatus.Get()) s->SetTex(entries.empty() ? "Nobody is in the hall of fame yet" : "");
  page = 0;
  ShowPage();
}

void UIHallOfFame::OffBoard() {
  if (!open_) return;
  open_ = false;
  if (engine::GameObject* b = board.Get()) b->SetActive(false);
  ControlClickPobup::OffPobup(TypePobup::BoardLeaderboardPlatform);
}

void UIHallOfFame::OpenPlatformScreen() { engine::GameService::ShowLeaderboardUI(); }

void UIHallOfFame::NextPage() {
  // Steps on only if the next page has at least one entry: with 45 entries, 20 and 40 are below 45
  // but 60 is not, so page 2 is the last. With exactly 100 it stops at page 4.
  if ((page + 1) * kRowsPerPage < static_cast<int>(entries.size())) ++page;
  ShowPage();
}

void UIHallOfFame::PreviousPage() {
  if (page > 0) --page;
  ShowPage();
}

void UIHallOfFame::ShowPage() {
  for (size_t i = 0; i < rows.size(); ++i) {
    TextInObj* row = rows[i].Get();
    if (!row) continue;
    // The page number counts from zero: row 3 of page 2 shows entry 43. Rows past the end of the
    // list are blanked, so nothing of the previous page remains.
    const size_t at = static_cast<size_t>(page * kRowsPerPage) + i;
    if (at >= entries.size()) {
      row->SetTex("");
      continue;
    }
    const auto& e = entries[at];
    std::string name = e.DisplayName.empty() ? std::string("Player") : e.DisplayName;
    // Lengths are in bytes. A longer name keeps at most 16 bytes and gains two dots. If a two-byte
    // character fills bytes 15 and 16, byte 16 is a continuation, so the cut moves back to 15 and
    // the whole character is left out.
    if (name.size() > 18) {
      // Cut on a character boundary.
      size_t cut = 16;
      while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
      name = name.substr(0, cut) + "..";
    }
    row->SetTex(std::to_string(e.Position) + ". " + name + "  " + std::to_string(e.StatValue));
  }
  // Rounds up: 45 entries give (45 + 19) / 20 = 3 pages. An empty list gives 0, which is raised to
  // 1 so that the text reads "1 / 1".
  const int pages = std::max(1, (static_cast<int>(entries.size()) + kRowsPerPage - 1) / kRowsPerPage);
  if (TextInObj* p = texPage.Get()) p->SetTex(std::to_string(page + 1) + " / " + std::to_string(pages));
}

}  // namespace game
