/*
 * Renders sheets of game pictures into PNG files and checks that enough of them shows. Tests place
 * sprites in the world and then call Shoot, which runs one frame, saves what that frame drew and
 * decodes the saved file. The asserted pixels are therefore the ones in the picture on disk.
 * Sprites must be placed before Shoot, because it works from the last frame's draw list.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PictureWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/art/GameArt.h"

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

namespace {

// Written next to the test program (the build folder) for a look by eye.
const fs::path kOut = fs::current_path() / "art_sheets";

class ContactSheetTest : public PictureWorld {
 protected:
  void SetUp() override {
    PictureWorld::SetUp();
    // Does nothing when the folder is already there, so the tests can run again and overwrite
    // their pictures.
    fs::create_directories(kOut);
  }
  void Put(const std::string& path, float x, float y, int order = 0) {
    auto* go = GameObject::Create(path);
    go->transform->SetPosition({x, y, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(path);
    sr->SetSortingOrder(order);
    // Does not end the test, so one run can name several missing pictures.
    EXPECT_TRUE(sr->GetSprite()->HasPicture()) << path;
  }
  // Renders, saves and reads the picture back.
  std::shared_ptr<Texture> Shoot(const std::string& name) {
    Frame();
    const std::string file = (kOut / name).string();
    // An ASSERT cannot stand here because it returns void and Shoot returns a texture; callers
    // check the result for null.
    EXPECT_TRUE(SdlPainter::RenderToPng(Graphics::LastDrawList(), Screen::Width(), Screen::Height(), file));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Texture::Decode(bytes);
  }
};

// Share of pixels that differ from the background: the sheet is not empty.
double Covered(const Texture& t) {
  const auto& p = t.Pixels();
  size_t n = 0;
  // The first pixel serves as the background colour, so the sheet's first corner has to stay free
  // of sprites. Alpha is ignored.
  for (size_t i = 0; i < p.size(); i += 4) n += (p[i] != p[0] || p[i + 1] != p[1] || p[i + 2] != p[2]);
  return static_cast<double>(n) / static_cast<double>(p.size() / 4);
}

TEST_F(ContactSheetTest, EveryTowerKindAtEveryLevel) {
  const auto& kinds = GameArt::TowerKinds();
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (int lv = 0; lv <= 4; ++lv) {
      // One column per kind and one row per level: level 0 lies at y = 3.6, level 4 at 3.6 - 7.2 =
      // -3.6.
      Put(GameArt::Tower(kinds[k], lv), -8.0f + 1.6f * static_cast<float>(k), 3.6f - 1.8f * static_cast<float>(lv));
    }
  }
  auto shot = Shoot("towers.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Covered(*shot), 0.2);
}

TEST_F(ContactSheetTest, EveryEnemyKindSideBySide) {
  const auto& ids = GameArt::EnemyIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    // Twelve to a row: index 13 is column 1 of row 1, at x = -6.75 and y = 1.4.
    const float x = -8.25f + 1.5f * static_cast<float>(i % 12);
    const float y = 3.6f - 2.2f * static_cast<float>(i / 12);
    Put(GameArt::Enemy(ids[i]), x, y);
  }
  auto shot = Shoot("enemies.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Covered(*shot), 0.05);
}

TEST_F(ContactSheetTest, TheFirstMapWithItsSpotsAndEffects) {
  cam->SetBackgroundColor({1, 0, 1, 1});
  Put("map/BgGrass", 0, 0, -30);
  Put("map/Map1", 0, 0, -20);
  for (int i = 0; i < 4; ++i) Put("map/Land", -6.0f + 4.0f * static_cast<float>(i), -3.5f, -10);
  for (int i = 0; i < 8; ++i) {
    Put(GameArt::Efx(static_cast<TypeEfx>(24 + i)), -7.0f + 2.0f * static_cast<float>(i), 4.3f);
  }
  auto shot = Shoot("map1.png");
  ASSERT_NE(shot, nullptr);
  // The grass covers the camera's magenta from corner to corner.
  const auto& p = shot->Pixels();
  // Magenta has full red and no green, so it fails green > red. The two offsets are the first and
  // the last pixel.
  for (size_t i : {size_t{0}, p.size() - 4}) EXPECT_GT(p[i + 1], p[i]) << i;
}

}  // namespace
