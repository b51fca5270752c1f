#pragma once

namespace game {
class UIHome;
class UILoading;
class UILogin;
class UIRateUs;
}  // namespace game

namespace game::HomeBoardsScene {

// The hub's own boards of the map screen: the loading overlay, the login board, the profile
// board with its confirmation, the name panel and the avatar chooser, and the rate board.
// Built before the other boards, so their taps come first.
struct HubBoards {
  UILoading* loading = nullptr;
  UILogin* login = nullptr;
  UIRateUs* rate = nullptr;
};
HubBoards BuildHubBoards();
// Hands the boards to the hub.
void WireHub(UIHome& home, const HubBoards& boards);
// The map screen's back-up button opens the profile board.
void WireProfileButton();
// The battle's first-install restore button, with a hub holding the login board and the
// overlay so the button can open them over the battle.
void BuildFirstInstallRestore();

}  // namespace game::HomeBoardsScene
