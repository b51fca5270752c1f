#pragma once

namespace game::OnlineBoardsScene {

// The title's online boards: the new-version board and its button, the achievements and the
// hall-of-fame screens with their buttons.
void BuildTitleBoards();
// The persistent web clients and device services of the start-up scene.
void BuildServices();

}  // namespace game::OnlineBoardsScene
