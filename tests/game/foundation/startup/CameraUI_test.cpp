/*
 * Checks that the first UI camera stays the one handed out until its scene is unloaded, and that
 * the version label takes its text from the application.
 */
#include "game/foundation/startup/CameraUI.h"

#include "GameWorld.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/startup/VersionCode.h"

namespace {

class CameraUITest : public GameWorld {};

// Both components are added while the object is inactive, so they wake together on a complete
// object.
engine::Camera* MakeUiCamera(const char* name) {
  auto* obj = engine::GameObject::Create(name);
  obj->SetActive(false);
  auto* cam = obj->AddComponent<engine::Camera>();
  obj->AddComponent<game::CameraUI>();
  obj->SetActive(true);
  return cam;
}

TEST_F(CameraUITest, TheFirstUiCameraIsTheOneAskedForUntilItsSceneGoes) {
  engine::Engine::RegisterScene("Next", [] {});
  EXPECT_EQ(game::CameraUI::CamUI(), nullptr);
  engine::Camera* first = MakeUiCamera("UICamera");
  MakeUiCamera("LaterUICamera");
  EXPECT_EQ(game::CameraUI::CamUI(), first);
  engine::Engine::LoadScene("Next");
  // The load completes with the frame; after it the destroyed camera must not be handed out, and
  // the next one can take its place.
  Frames(1);
  EXPECT_EQ(game::CameraUI::CamUI(), nullptr);
  engine::Camera* next = MakeUiCamera("UICamera");
  EXPECT_EQ(game::CameraUI::CamUI(), next);
}

TEST_F(CameraUITest, TheVersionLabelShowsTheApplicationVersion) {
  // Set before the label's first frame, which is when the text is expected.
  engine::Application::SetBuildInfo("2.3.1", "Tower Defence", "Kp31 Studio", "com.kp31.towerdefence");
  auto* obj = engine::GameObject::Create("Version");
  auto* text = obj->AddComponent<engine::TextMesh>();
  obj->AddComponent<game::VersionCode>();
  Frames(1);
  EXPECT_EQ(text->Text(), "Version 2.3.1");
}

}  // namespace
