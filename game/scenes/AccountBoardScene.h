#pragma once

namespace game {

// The account service's sign-in board, kept for the whole run over every scene.
void BuildAccountSignInBoard();

}  // namespace game
