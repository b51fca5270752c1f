#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/backend/BackendRecords.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// Shrinks a board to the view's width on a narrow screen (4:3), with a small margin.
void FitBoardToView(engine::GameObject* board, float boardWidth);

// The game service's achievements screen: every achievement of the table, the kept ones lit.
class UIAchievements : public engine::Behaviour {
 public:
  static engine::Handle<UIAchievements> instan;

  struct Tile {
    std::string id;
    engine::Handle<engine::SpriteRenderer> face;
    engine::Handle<TextInObj> label;
    engine::Handle<engine::SpriteRenderer> medal;
  };
  engine::Handle<engine::GameObject> board;
  engine::Handle<TextInObj> texCount;
  std::vector<Tile> tiles;
  float boardWidth = 0.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
  void Refresh();
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

// The game service's leaderboard screen: the server's "HallOfFame" top 100, twenty a page.
class UIHallOfFame : public engine::Behaviour {
 public:
  static engine::Handle<UIHallOfFame> instan;
  static constexpr int kRowsPerPage = 20;
  static constexpr int kTop = 100;

  engine::Handle<engine::GameObject> board;
  engine::Handle<TextInObj> texStatus;
  engine::Handle<TextInObj> texPage;
  std::vector<engine::Handle<TextInObj>> rows;
  std::vector<PlayerLeaderboardEntry> entries;
  int page = 0;
  float boardWidth = 0.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
  // The title's button: the game service's leaderboard screen, which is this board.
  void OpenPlatformScreen();
  void NextPage();
  void PreviousPage();
  void ShowPage();
  // The server's answer.
  void WhenLoaded(const std::vector<PlayerLeaderboardEntry>& list);
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace game
