/*
 * Renders map data into one large image, so the drawing doubles as a check that each listed map
 * loads and has a picture. The test gathers and sorts the maps, sizes a Sheet from their number,
 * then fills one cell after another. Within a cell the order matters, since later layers overwrite
 * earlier ones: picture, roads, spots, number plate, number. All drawing ends in Sheet::Dot, which
 * clips at the sheet's edge. A failed ASSERT leaves the test at once, so the PNG is written only
 * after all maps are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Sprite.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/DrawPath.h"

namespace {

using engine::Texture;
using engine::Vector2;
using game::MapTemplate;
using game::TypeRoadDraw;

// One cell per map: its picture as the battle shows it (19.2 x 10.8 units), its roads'
// painted curves, its spots (normal ones white, very-hard ones ringed in red) and its number.
constexpr int kCellW = 240, kCellH = 135, kGap = 6, kColumns = 6;
// 240 / 19.2 = 12.5 pixels a unit; 135 / 10.8 gives the same, so one scale serves both axes.
constexpr float kPixelsPerUnit = kCellW / 19.2f;

struct Rgb {
  uint8_t r, g, b;
};

// An RGBA canvas of four bytes a pixel, rows stored one after another, with y growing downwards.
class Sheet {
 public:
  Sheet(int w, int h) : tex_(w, h) {
    for (size_t i = 0; i < tex_.MutablePixels().size(); i += 4) {
      auto& p = tex_.MutablePixels();
      p[i] = 30, p[i + 1] = 30, p[i + 2] = 36, p[i + 3] = 255;
    }
  }
  void Dot(int x, int y, Rgb c) {
    // Callers may pass points off the sheet; without this test the index below would wrap into
    // another row or leave the buffer.
    if (x < 0 || y < 0 || x >= tex_.Width() || y >= tex_.Height()) return;
    auto& p = tex_.MutablePixels();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(tex_.Width()) + static_cast<size_t>(x)) * 4;
    p[i] = c.r, p[i + 1] = c.g, p[i + 2] = c.b, p[i + 3] = 255;
  }
  // `half` counts pixels on either side of the centre: 0 paints one pixel, 2 a 5 x 5 square.
  void Square(int x, int y, int half, Rgb c) {
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) Dot(x + dx, y + dy, c);
  }
  // Digits of a 3 x 5 font, `scale` pixels a dot.
  void Number(int x, int y, int n, int scale, Rgb c) {
    // Each string holds five rows of three dots, top row first, so dot (row, col) is at row * 3 +
    // col.
    static const std::array<const char*, 10> font = {"111101101101111", "010110010010111", "111001111100111",
                                                     "111001111001111", "101101111001001", "111100111001111",
                                                     "111100111101111", "111001001001001", "111101111101111",
                                                     "111101111001111"};
    // `n` must not be negative: a minus sign would index outside the font.
    const std::string text = std::to_string(n);
    for (size_t k = 0; k < text.size(); ++k)
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (font[static_cast<size_t>(text[k] - '0')][row * 3 + col] == '1')
            for (int sy = 0; sy < scale; ++sy)
              for (int sx = 0; sx < scale; ++sx)
                Dot(x + (static_cast<int>(k) * 4 + col) * scale + sx, y + row * scale + sy, c);
  }
  Texture& Pixels() { return tex_; }

 private:
  Texture tex_;
};

struct Cell {
  std::string path;
  int number = 0;
  bool side = false;
};

class ContactSheetTest : public TestWorld {};

// The contact sheet of every campaign and side map, written beside the test run in the
// build folder ("campaign_contact_sheet.png") for the authors to look at.
TEST_F(ContactSheetTest, EveryMapIsDrawnOnTheSheet) {
  std::vector<Cell> cells;
  for (const auto& [folder, side] : {std::pair{"map/MapNormal", false}, std::pair{"map/MapNormalBranch", true}}) {
    std::vector<Cell> found;
    for (const std::string& file : engine::Assets::ListFolder(folder, engine::AssetType::Json)) {
      const std::string name = file.substr(file.find_last_of('/') + 1);
      // Skips a three-letter prefix: "Map12.json" has its dot at 5, so substr(3, 2) gives "12".
      // std::stoi throws if no number follows the prefix.
      const std::string digits = name.substr(3, name.find('.') - 3);
      found.push_back({std::string(folder) + "/" + name.substr(0, name.find('.')), std::stoi(digits), side});
    }
    // Sorted by number because text order would put 10 before 9. Sorting each folder separately
    // keeps the campaign maps ahead of the side maps.
    std::sort(found.begin(), found.end(), [](const Cell& a, const Cell& b) { return a.number < b.number; });
    cells.insert(cells.end(), found.begin(), found.end());
  }
  ASSERT_GE(cells.size(), 6u);
  // Rounds up so that a partly filled last row gets its space: 7 cells give (7 + 5) / 6 = 2 rows.
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  Sheet sheet(kColumns * (kCellW + kGap) + kGap, rows * (kCellH + kGap) + kGap);
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(cells[i].path);
    auto map = MapTemplate::Load(cells[i].path);
    ASSERT_TRUE(map);
    const int ox = kGap + static_cast<int>(i % kColumns) * (kCellW + kGap);
    const int oy = kGap + static_cast<int>(i / kColumns) * (kCellH + kGap);
    // Turns a world point, origin at the cell's centre and y up, into sheet pixels, and tells
    // whether it lies in this cell. x -9.6 lands on ox; x 9.6 lands on ox + 240, just outside.
    // Only the centre is tested, so a spot's square may spill up to 4 pixels, which the 6-pixel
    // gap absorbs.
    auto toCell = [&](Vector2 at, int& x, int& y) {
      x = ox + static_cast<int>(std::lround((at.x + 9.6f) * kPixelsPerUnit));
      y = oy + static_cast<int>(std::lround((5.4f - at.y) * kPixelsPerUnit));
      return x >= ox && y >= oy && x < ox + kCellW && y < oy + kCellH;
    };
    auto sprite = engine::Sprite::Load("map/" + map->nameMap);
    ASSERT_TRUE(sprite->HasPicture()) << "map " << cells[i].number << " has no picture";
    const auto& tex = sprite->GetTexture();
    const float ppu = sprite->PixelsPerUnit();
    // Walks the cell's pixels and looks up the picture for each, so scaling leaves no holes.
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) {
        const float wx = x / kPixelsPerUnit - 9.6f, wy = 5.4f - y / kPixelsPerUnit;
        // Halving wx shows the picture at twice its width, while the height keeps its scale: world
        // x 9.6 reads 4.8 units right of the picture's centre.
        const int px = static_cast<int>(std::floor(tex->Width() / 2.0f + wx / 2.0f * ppu));
        const int py = static_cast<int>(std::floor(tex->Height() / 2.0f - wy * ppu));
        // Where the picture doesn't reach, the sheet's dark background stays.
        if (px < 0 || py < 0 || px >= tex->Width() || py >= tex->Height()) continue;
        const size_t k = (static_cast<size_t>(py) * static_cast<size_t>(tex->Width()) + static_cast<size_t>(px)) * 4;
        sheet.Dot(ox + x, oy + y, {tex->Pixels()[k], tex->Pixels()[k + 1], tex->Pixels()[k + 2]});
      }
    for (const auto& lane : map->lanes) {
      std::vector<engine::Vector3> points;
      for (const auto& p : lane.points) points.push_back(p.pos);
      const auto control = game::DrawPath::PathControlPointGenerator(points);
      const Rgb colour = lane.kind == TypeRoadDraw::sky   ? Rgb{120, 200, 255}
                         : lane.kind == TypeRoadDraw::sea ? Rgb{40, 90, 220}
                         : lane.kind == TypeRoadDraw::land ? Rgb{240, 170, 60}
                                                           : Rgb{200, 90, 200};
      // 601 samples, both ends included, placed close enough to read as a line of single pixels.
      for (int s = 0; s <= 600; ++s) {
        const engine::Vector3 q = game::DrawPath::Interp(control, s / 600.0f);
        int x = 0, y = 0;
        if (toCell({q.x, q.y}, x, y)) sheet.Square(x, y, 0, colour);
      }
    }
    // Drawn before the normal spots: one in both lists keeps a red rim around the smaller white
    // square, one only in this list stays solid red.
    for (const Vector2& s : map->spotsVeryHard) {
      int x = 0, y = 0;
      if (toCell(s, x, y)) sheet.Square(x, y, 4, {220, 40, 40});
    }
    for (const Vector2& s : map->spotsNormal) {
      int x = 0, y = 0;
      if (toCell(s, x, y)) sheet.Square(x, y, 2, {255, 255, 255});
    }
    sheet.Square(ox + 14, oy + 10, 10, cells[i].side ? Rgb{150, 40, 150} : Rgb{20, 20, 20});
    sheet.Number(ox + 6, oy + 4, cells[i].number, 3, {255, 230, 90});
  }
  sheet.Pixels().Apply();
  const std::vector<uint8_t> png = engine::SdlPainter::EncodePng(sheet.Pixels());
  ASSERT_FALSE(png.empty());
  const std::filesystem::path out = std::filesystem::current_path() / "campaign_contact_sheet.png";
  // Binary mode keeps the PNG bytes unchanged on platforms that translate line ends in text mode.
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  EXPECT_TRUE(file.good()) << out.string();
}

}  // namespace
