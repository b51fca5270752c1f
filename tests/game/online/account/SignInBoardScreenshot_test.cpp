/*
 * Opens the sign-in board through the social login, fills it in, renders the frame to a PNG and
 * reads that file back to check a pixel. SetUp builds the camera, fonts, backend manager and board
 * that this needs. Field contents are checked on the live objects, while the picture proves that
 * the board was really drawn.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "GameWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Sprite.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/account/UIAccountSignIn.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/presentation/text/FontControl.h"
#include "game/presentation/text/TextInObj.h"
#include "game/scenes/AccountBoardScene.h"
#include "game/scenes/SceneKit.h"

namespace fs = std::filesystem;

namespace {

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "account_screenshots";

class SignInBoardTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Screen::SetSize(1280, 720);
    fs::create_directories(kOut);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->transform->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(game::SceneKit::kHalfHeight);
    camera->SetBackgroundColor({0.08f, 0.16f, 0.1f, 1});
    engine::GameObject::Create("Fonts")->AddComponent<game::FontControl>();
    // Automatic login is switched off before the first frame runs, so the manager does not log in
    // by itself ahead of the test.
    engine::GameObject::Create("MyPlayFabManager")->AddComponent<game::MyPlayFabManager>()->isAutoLoginDevice = false;
    game::BuildAccountSignInBoard();
    Frame(0.0);
  }
  void TearDown() override {
    engine::Screen::Reset();
    GameWorld::TearDown();
  }
};

TEST_F(SignInBoardTest, TheSocialLoginOpensTheBoardWithItsFieldsAndButtons) {
  int errors = 0;
  game::MyPlayFabManager::Instance->LogOnFacebook(
      nullptr, [&] { ++errors; }, nullptr, nullptr);
  game::UIAccountSignIn* board = game::UIAccountSignIn::Ins.Get();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->IsOpen());
  board->fieldName->SetText("Ann the Builder");
  // Moves the focus to the password field, which is why the caret later shows there and not after
  // the name.
  board->OnClickPassword();
  board->fieldPassword->SetText("secret12");
  board->texStatus->SetTex("Wrong name or password");
  // The draw list holds the last drawn frame, so the texts set above reach the picture only after
  // this one.
  Frame();
  const std::string file = (kOut / "sign_in_board.png").string();
  ASSERT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, file));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto shot = engine::Texture::Decode(bytes);
  ASSERT_TRUE(shot);
  // The password shows as stars and the caret sits in the focused field.
  EXPECT_EQ(board->fieldPassword->label->GetTex(), "********_");
  EXPECT_EQ(board->fieldName->label->GetTex(), "Ann the Builder");
  // The board's gold edge at its left side (x -4.88 world units, 72 pixels a unit).
  auto pixel = [&](int x, int y) {
    // Four bytes per pixel, rows stored one after another: pixel (291, 360) at width 1280 starts
    // at byte 1844364.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot->Width()) + static_cast<size_t>(x)) * 4;
    return std::array<int, 3>{shot->Pixels()[i], shot->Pixels()[i + 1], shot->Pixels()[i + 2]};
  };
  // 4.85 * 72 is cut to 349, giving column 291, a little inside the edge; row 360 is the middle of
  // the picture.
  auto edge = pixel(640 - static_cast<int>(4.85f * 72), 360);
  EXPECT_GT(edge[0], 200);
  EXPECT_GT(edge[1], 150);
  // Closed: a cancelled sign-in, the board gone from the next frame's picture.
  board->OnClickClose();
  // Closing the board ran the error callback passed to LogOnFacebook, exactly once.
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(board->IsOpen());
}

}  // namespace
