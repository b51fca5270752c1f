#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

// A 1280 x 720 screen and a main camera over grass, for pictures taken by the tests.
class PictureWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::Screen::SetSize(1280, 720);
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<engine::Camera>();
    cam->SetBackgroundColor({0.36f, 0.5f, 0.27f, 1});
  }
  void TearDown() override {
    engine::Screen::Reset();
    TestWorld::TearDown();
  }
  engine::Camera* cam = nullptr;
};

// Each picture at the paths is drawn and square, so a box stretches it evenly.
inline void ExpectDrawnAndSquare(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    auto sprite = engine::Sprite::Load(path);
    ASSERT_TRUE(sprite->HasPicture()) << path;
    EXPECT_EQ(sprite->GetTexture()->Width(), sprite->GetTexture()->Height()) << path << " stretches evenly";
  }
}

// The resource paths of every shipped map's template.
inline std::vector<std::string> ShippedMaps() {
  std::vector<std::string> paths;
  for (const char* folder : {"map/MapNormal", "map/MapNormalBranch"}) {
    for (const std::string& path : engine::Assets::ListFolder(folder, engine::AssetType::Json)) paths.push_back(path);
  }
  return paths;
}
