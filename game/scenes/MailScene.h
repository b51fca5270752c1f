#pragma once

namespace game {
class UIHome;
}

namespace game::MailScene {

// The mail board of the map screen with its message panel, handed to the hub, and the hub's
// button that opens it.
void BuildMail(UIHome& home);

}  // namespace game::MailScene
