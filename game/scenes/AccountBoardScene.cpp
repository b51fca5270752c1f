/*
 * Builds the sign-in board once, with its dimmed backdrop, panel, two text fields, status line and
 * three buttons, wired to one UIAccountSignIn. That component sits on the root, while the visible
 * part is a child that starts hidden, so the component stays active when nothing shows. A local
 * helper makes a text field with a tap button but binds no action to it; the build then points
 * those taps at the component. Draw orders count from one base, so the layers keep their sequence.
 */
#include "game/scenes/AccountBoardScene.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/account/UIAccountSignIn.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/text/TextInObj.h"
#include "game/scenes/SceneKit.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace SceneKit;

namespace {

// Over every board of every scene, under the door.
constexpr int kOrder = 800;
const Color kEdge{0.95f, 0.78f, 0.25f, 1};
const Color kFace{0.12f, 0.14f, 0.22f, 0.97f};
const Color kField{0.04f, 0.05f, 0.09f, 1};

// The board is modal: its buttons act whatever board is open under it.
std::vector<TypePobup> EveryKind() {
  // Walks the enum by number from 0, so it relies on the values running without gaps. A kind with
  // a value above BoardLeaderboardPlatform would be left out, and the board's buttons would not
  // act over it.
  std::vector<TypePobup> kinds;
  for (int k = 0; k <= static_cast<int>(TypePobup::BoardLeaderboardPlatform); ++k)
    kinds.push_back(static_cast<TypePobup>(k));
  return kinds;
}

// The returned field's button has no listener yet; the caller adds one through the field's
// Event_Button. The box is 5 wide around x 1, so it runs from -1.5 to 3.5, to the right of the
// caption centred at -3.
AccountTextField* Field(GameObject* board, const std::string& name, float y, const std::string& caption, bool masked) {
  Label(board, name + "Caption", {-3.0f, y, 0}, 0.36f, caption, kOrder + 2, kEdge);
  GameObject* obj = Child(board, name);
  obj->transform->SetLocalPosition({1.0f, y, 0});
  const Vector2 size{5.0f, 0.8f};
  obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  Box(obj, "Edge", {0, 0, 0}, {size.x + 0.08f, size.y + 0.08f}, {0.5f, 0.52f, 0.6f, 1}, kOrder + 2);
  Box(obj, "Face", {0, 0, 0}, size, kField, kOrder + 3);
  auto* field = obj->AddComponent<AccountTextField>();
  field->label = Label(obj, "Text", {0, 0, 0}, 0.34f, "", kOrder + 4);
  field->masked = masked;
  // Follows the same flag as the masking: 128 characters for a masked field, 32 for an open one.
  field->maxLength = masked ? 128 : 32;
  auto* button = obj->AddComponent<Event_Button>();
  button->arrCanTypeClick = EveryKind();
  return field;
}

}  // namespace

void BuildAccountSignInBoard() {
  GameObject* root = GameObject::Create("UIAccountSignIn");
  auto* signIn = root->AddComponent<UIAccountSignIn>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 0, -3});
  signIn->board = board;
  const Vector2 size{9.6f, 6.2f};
  // The screen behind is dimmed: the title's buttons wait until the board is closed.
  const Vector2 cover{4 * kHalfWidth, 4 * kHalfHeight};
  Box(board, "Dim", {0, 0, 0.5f}, cover, {0, 0, 0, 0.55f}, kOrder - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, kOrder);
  Box(board, "Panel", {0, 0, 0}, size, kFace, kOrder + 1);
  Label(board, "Title", {0, 2.45f, 0}, 0.6f, "SIGN IN", kOrder + 2, kEdge);

  signIn->fieldName = Field(board, "FieldName", 1.25f, "Name", false);
  signIn->fieldName->placeholder = "your player name";
  signIn->fieldPassword = Field(board, "FieldPassword", 0.1f, "Password", true);
  signIn->fieldPassword->placeholder = "6 or more characters";
  signIn->texStatus = Label(board, "Status", {0, -0.9f, 0}, 0.32f, "", kOrder + 2, {1.0f, 0.55f, 0.5f, 1});

  Event_Button* enter = Button(board, "BtnSignIn", {-3.0f, -2.15f, 0}, {2.7f, 0.9f}, {0.2f, 0.6f, 0.3f, 1}, "Sign in",
                               TypePobup::None, kOrder + 2);
  Event_Button* create = Button(board, "BtnCreate", {0.05f, -2.15f, 0}, {3.1f, 0.9f}, {0.25f, 0.4f, 0.7f, 1},
                                "New account", TypePobup::None, kOrder + 2);
  Event_Button* close = Button(board, "BtnClose", {3.1f, -2.15f, 0}, {2.6f, 0.9f}, {0.65f, 0.25f, 0.2f, 1}, "Close",
                               TypePobup::None, kOrder + 2);
  // Replaces the None given to Button above, which would tie these three to a single kind.
  for (Event_Button* b : {enter, create, close}) b->arrCanTypeClick = EveryKind();
  enter->myEvent.Add(signIn, &UIAccountSignIn::OnClickSignIn);
  create->myEvent.Add(signIn, &UIAccountSignIn::OnClickCreate);
  close->myEvent.Add(signIn, &UIAccountSignIn::OnClickClose);
  signIn->fieldName->GetComponent<Event_Button>()->myEvent.Add(signIn, &UIAccountSignIn::OnClickName);
  signIn->fieldPassword->GetComponent<Event_Button>()->myEvent.Add(signIn, &UIAccountSignIn::OnClickPassword);

  // A tap that misses the board's buttons stops here, wherever it lands on the screen. The
  // board is built with the start-up services, so its colliders come before any scene's.
  GameObject* blocker = Child(board, "Blocker");
  // Added after the colliders of the fields and buttons, so that those get a tap first.
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize(cover);
}

}  // namespace game
