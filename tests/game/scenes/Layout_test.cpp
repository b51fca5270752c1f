/*
 * Opens each scene in three languages on two screen shapes, lays out its boards one at a time and
 * measures whether the texts stay inside their button, board or view. Open drives the start-up and
 * the scene change until the door is open, Show decides which boards are out and draws a frame,
 * and CheckFits paints that frame to a PNG and measures it. They must run in that order, because
 * CheckFits reads the last draw list and the boards' current active state. All rectangles are in
 * world units, in a view 10 units high.
 */
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "SceneWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/AtomicFile.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::GameObject;
using engine::Vector2;

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "layout_screenshots";

struct Rect {
  Vector2 min, max;
  // The slack widens the rectangle on all four sides and absorbs rounding; 0.02 units is about 1.4
  // pixels on a screen 720 high.
  bool Holds(const Rect& o, float slack = 0.02f) const {
    return o.min.x >= min.x - slack && o.min.y >= min.y - slack && o.max.x <= max.x + slack && o.max.y <= max.y + slack;
  }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}

// A scene with every board laid open, in one language on one screen shape.
using Shape = std::pair<int, int>;                 // width, height
using Case = std::tuple<std::string, int, Shape>;  // scene, language index, screen

class LayoutTest : public SceneWorld, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    fs::create_directories(kOut);
  }
  void Open(const std::string& scene, int language, int width, int height) {
    // Settings and screen size are in place before the first scene loads, so its texts and layout
    // are built with them.
    engine::Settings::SetInt(game::LanguageControl::kKeyFirstInstall, 1);
    engine::Settings::SetInt(game::Tex::kKeyLanguage, language);
    engine::Screen::SetSize(width, height);
    World().LoadSceneImmediately(game::kStartupScene);
    // The start-up scene goes on to StartGame by itself; the loop gives it ten frames at most.
    for (int i = 0; i < 10 && Engine::ActiveSceneName() != "StartGame"; ++i) Frames(1);
    if (scene != "StartGame") Engine::LoadScene(scene);
    // Waits for the scene and its door together. The limit of 600 frames turns a stuck load into a
    // failed assert instead of an endless loop.
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i)
      Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
    Frames(20);
  }
  // Passing true includes inactive objects; without it the boards that Show has switched off would
  // drop out of the list.
  static std::vector<game::MoveObjToPos*> Boards() {
    std::vector<game::MoveObjToPos*> out;
    for (GameObject* root : engine::Engine::Current().Roots()) {
      for (auto* board : root->GetComponentsInChildren<game::MoveObjToPos>(true)) out.push_back(board);
    }
    return out;
  }
  // Lays out one board (none for null) on screen as when it is open, over the board it
  // opens from: the language board over the settings board.
  void Show(const game::MoveObjToPos* shown) {
    // Stays null unless the board sits under a LanguageControl. For BoardSetting/Language/Board it
    // becomes BoardSetting, so the settings board directly below that stays out as well.
    const engine::Transform* from = nullptr;
    if (shown && shown->transform->Parent() &&
        shown->transform->Parent()->gameObject->GetComponent<game::LanguageControl>())
      from = shown->transform->Parent()->Parent();
    for (game::MoveObjToPos* board : Boards()) {
      // When shown is null neither condition can hold, so all boards go off.
      const bool on = board == shown || (from && board->transform->Parent() == from);
      board->gameObject->SetActive(on);
      // Puts the board straight at its target, so no opening motion has to be waited for.
      if (on) board->transform->SetPosition(board->posTarget);
    }
    Frames(1);
  }
  // Paints the last frame into a picture of that name and checks every text of it.
  void CheckFits(engine::OffscreenPainter& canvas, const std::string& name);
  static Rect BoxOf(const engine::Collider2D* c) {
    const engine::Bounds2D b = const_cast<engine::Collider2D*>(c)->Bounds();
    return {b.min, b.max};
  }
  // A box sprite's world rectangle: its object's position and scale.
  static Rect BoxOf(const GameObject* box) {
    // The sprite counts as a unit square centred on its object, so the scale is its size: scale
    // (4, 2) at the origin gives (-2, -1)-(2, 1).
    const engine::Vector3 p = box->transform->Position();
    const engine::Vector3 s = box->transform->LossyScale();
    return {{p.x - s.x * 0.5f, p.y - s.y * 0.5f}, {p.x + s.x * 0.5f, p.y + s.y * 0.5f}};
  }
  // What a label must fit in: its button, else its board's panel, else the view.
  static Rect ContainerOf(const GameObject* label, const Rect& view, std::string& what) {
    for (const engine::Transform* t = label->transform->Parent(); t; t = t->Parent()) {
      if (t->gameObject->GetComponent<game::Event_Button>()) {
        what = "button " + t->gameObject->Name();
        return BoxOf(t->gameObject->GetComponent<engine::Collider2D>());
      }
      if (t->gameObject->GetComponent<game::MoveObjToPos>()) {
        if (engine::Transform* panel = t->Find("Panel")) {
          what = "board " + t->Parent()->gameObject->Name();
          return BoxOf(panel->gameObject);
        }
      }
    }
    what = "view";
    return view;
  }
};

TEST_P(LayoutTest, EveryTextFitsItsButtonOrBoardAndEveryControlTheView) {
  const auto& [scene, language, shape] = GetParam();
  const auto [width, height] = shape;
  Open(scene, language, width, height);
  // A failed assert inside Open leaves only Open, so the test has to stop here by itself.
  if (HasFatalFailure()) return;
  const auto boards = Boards();
  ASSERT_FALSE(boards.empty());
  engine::OffscreenPainter canvas(width, height);
  ASSERT_TRUE(canvas.Ok());
  // The extra pass at b == boards.size() has no board and checks the scene's own texts with all
  // boards closed.
  for (size_t b = 0; b <= boards.size(); ++b) {
    const game::MoveObjToPos* board = b < boards.size() ? boards[b] : nullptr;
    Show(board);
    // The index keeps pictures apart when two boards share a root, as the settings and language
    // boards do.
    const std::string what = board ? board->transform->Root()->gameObject->Name() + std::to_string(b) : "Scene";
    CheckFits(canvas, scene + "_" + what + "_" + std::to_string(language) + "_" + std::to_string(width) + "x" +
                          std::to_string(height) + ".png");
  }
}

void LayoutTest::CheckFits(engine::OffscreenPainter& canvas, const std::string& name) {
  canvas.Paint(engine::Graphics::LastDrawList());
  EXPECT_TRUE(engine::AtomicFile::Write((kOut / name).string(), canvas.Png()));

  // At 1280x720 this gives 72 pixels per unit and a half width of 8.89; at 1024x768 it gives 76.8
  // and 6.67.
  const float ppu = static_cast<float>(canvas.Height()) / 10.0f;
  const float halfWidth = 5.0f * static_cast<float>(canvas.Width()) / static_cast<float>(canvas.Height());
  const Rect view{{-halfWidth, -5.0f}, {halfWidth, 5.0f}};
  // The boards out, with the order they are drawn at.
  std::vector<std::pair<Rect, int>> boards;
  for (game::MoveObjToPos* board : Boards()) {
    engine::Transform* edge = board->transform->Find("Edge");
    if (!board->gameObject->ActiveInHierarchy() || !edge) continue;
    boards.emplace_back(BoxOf(edge->gameObject),
                        edge->gameObject->GetComponent<engine::SpriteRenderer>()->SortingOrder());
  }
  int checked = 0;
  for (GameObject* root : World().Roots()) {
    for (engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(false)) {
      if (!mesh->IsActiveAndEnabled() || mesh->Text().empty()) continue;
      // Height in world units; times ppu it is the pixel height for measuring, and the measured
      // size is divided by ppu again below.
      const float lineHeight = mesh->LineHeight() * mesh->transform->LossyScale().y;
      const Vector2 px = canvas.Painter()->MeasureText(mesh->Text(), mesh->FontPath(), lineHeight * ppu, mesh->Bold(),
                                                       mesh->RichText());
      const Vector2 size = px / ppu;
      const engine::Vector3 at = mesh->transform->Position();
      // The anchor counts row by row from the upper left. 0 puts the text right of and below its
      // position, 4 centres it, and 5 ends it at its position, centred in height.
      const int a = static_cast<int>(mesh->Anchor());
      const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
      const Rect text{{at.x - fx * size.x, at.y - (1.0f - fy) * size.y},
                      {at.x + (1.0f - fx) * size.x, at.y + fy * size.y}};
      std::string what;
      const Rect box = ContainerOf(mesh->gameObject, view, what);
      const std::string label = name + ": \"" + mesh->Text() + "\" ";
      EXPECT_TRUE(box.Holds(text)) << label << text << " sticks out of its " << what << " " << box;
      EXPECT_TRUE(view.Holds(box)) << label << "on the " << what << " " << box << " leaves the view " << view;
      // A board drawn over a text covers all of it or none of it.
      for (const auto& [over, order] : boards) {
        // Only a board sorted above the text can cover it.
        if (order <= mesh->SortingOrder()) continue;
        const bool inside = over.Holds(text, 0.0f);
        // Rectangles that merely touch count as apart.
        const bool apart = text.max.x <= over.min.x || text.min.x >= over.max.x || text.max.y <= over.min.y ||
                           text.min.y >= over.max.y;
        EXPECT_TRUE(inside || apart) << label << text << " is cut by the edge of a board over it " << over;
      }
      ++checked;
    }
  }
  // Without a minimum, a frame that showed no text would pass with nothing checked.
  EXPECT_GE(checked, 3) << name;
}

// GoogleTest needs unique names of letters, digits and underscores, such as PlayGame_2_1024x768.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const auto& [scene, language, shape] = info.param;
  return scene + "_" + std::to_string(language) + "_" + std::to_string(shape.first) + "x" +
         std::to_string(shape.second);
}

// Three scenes, three languages and two shapes make 18 runs.
INSTANTIATE_TEST_SUITE_P(ScenesLanguagesShapes, LayoutTest,
                         ::testing::Combine(::testing::Values("StartGame", "ChooseMap", "PlayGame"),
                                            ::testing::Values(0, 1, 2),
                                            ::testing::Values(Shape{1280, 720}, Shape{1024, 768})),
                         CaseName);

}  // namespace
