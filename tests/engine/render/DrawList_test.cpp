#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <limits>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class DrawListTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::Reset();
  }
  Camera* MakeCamera(float depth, Vector3 pos = {0, 0, -10}) {
    auto* go = GameObject::Create("Cam");
    go->transform->SetPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    cam->SetDepth(depth);
    return cam;
  }
  SpriteRenderer* MakeSprite(const std::string& name, Vector3 pos, int order = 0) {
    auto* go = GameObject::Create(name);
    go->transform->SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("missing/" + name);
    sr->SetSortingOrder(order);
    return sr;
  }
  const DrawList& List() { return Graphics::LastDrawList(); }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& c : List().commands) out.push_back(std::to_string(c.camera) + ":" + c.object->Name());
    return out;
  }
};

TEST_F(DrawListTest, OrderIsCameraDepthThenSortingThenFartherZThenCreation) {
  Camera* top = MakeCamera(2);
  top->SetCullingMask(1 << 5);
  MakeCamera(0);
  MakeSprite("icon", {0, 0, 0}, 1)->gameObject->SetLayer(5);
  MakeSprite("spot", {0, 0, 0}, -1);
  MakeSprite("near", {0, 0, -1});
  MakeSprite("far", {1, 0, 3});
  MakeSprite("tieA", {0, 1, 0});
  MakeSprite("tieB", {0, 1, 0});
  auto* ui = MakeSprite("ontop", {0, 0, 5}, -50);
  SortingLayer::Define({"Default", "UI"});
  ui->SetSortingLayerName("UI");
  Frame();
  // Camera 0 is the lower depth; the layer-5 camera at depth 2 draws only "icon".
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"0:spot", "0:far", "0:tieA", "0:tieB", "0:near", "0:icon", "0:ontop", "1:icon"}));
  EXPECT_EQ(List().cameras.size(), 2u);
  EXPECT_FLOAT_EQ(List().cameras[1].depth, 2);
  EXPECT_EQ(List().frame, 1);
  SortingLayer::Define({});
}

TEST_F(DrawListTest, MissingPictureDrawsAsLabelledShapeAndNoSpriteDrawsNothing) {
  MakeCamera(0);
  auto* sr = MakeSprite("Tower", {1, 2, 0});
  sr->SetColor({1, 0, 0, 0.5f});
  sr->SetFlipX(true);
  auto* none = MakeSprite("Nothing", {0, 0, 0});
  none->SetSprite("");
  Frame();
  ASSERT_EQ(List().commands.size(), 1u);
  const DrawCommand& c = List().commands[0];
  EXPECT_EQ(c.kind, DrawKind::Shape);
  EXPECT_EQ(c.Label(), "missing/Tower");
  EXPECT_EQ(c.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(c.flipX);
  EXPECT_EQ(c.position, (Vector3{1, 2, 0}));
  // One world unit, centred on the object.
  EXPECT_EQ(Vector3(c.corners[0]), (Vector3{0.5f, 1.5f, 0}));
  EXPECT_EQ(Vector3(c.corners[2]), (Vector3{1.5f, 2.5f, 0}));
}

TEST_F(DrawListTest, OnlyActiveEnabledRenderersInViewAreDrawnAndLeavingTheViewIsTold) {
  MakeCamera(0);
  auto* parent = GameObject::Create("Parent");
  auto* child = MakeSprite("child", {0, 0, 0});
  child->transform->SetParent(parent->transform);
  auto* self = MakeSprite("self", {0, 0, 0});
  auto* disabled = MakeSprite("disabled", {0, 0, 0});
  auto* bullet = MakeSprite("bullet", {0, 0, 0});
  int told = 0;
  bullet->becameInvisible.Add(bullet, [&] { ++told; });
  Frame();
  EXPECT_EQ(List().commands.size(), 4u);
  EXPECT_TRUE(Graphics::IsVisibleToSomeCamera(bullet));

  parent->SetActive(false);
  self->gameObject->SetActive(false);
  disabled->SetEnabled(false);
  bullet->transform->SetPosition({100, 0, 0});  // far outside the 17.8 x 10 view
  Frame();
  EXPECT_TRUE(List().commands.empty());
  EXPECT_FALSE(bullet->IsVisible());
  EXPECT_EQ(told, 1);
  Frame();
  EXPECT_EQ(told, 1);  // once, at the change
  // Partly inside the view still counts as visible.
  bullet->transform->SetPosition({Screen::Aspect() * 5 + 0.4f, 0, 0});
  Frame();
  EXPECT_TRUE(bullet->IsVisible());
}

TEST_F(DrawListTest, MaterialsAreSharedUntilARendererTakesItsOwn) {
  MakeCamera(0);
  auto flash = Material::Load("Material/Flash");
  auto* a = MakeSprite("a", {0, 0, 0});
  auto* b = MakeSprite("b", {0, 0, 0});
  a->SetSharedMaterial(flash);
  b->SetSharedMaterial(flash);
  b->GetMaterial().SetFloat("_Strength", 0.8f);
  b->GetMaterial().SetMainTextureOffset({0.25f, 0});
  Frame();
  EXPECT_EQ(List().First(a->gameObject)->material, flash);
  EXPECT_FALSE(flash->HasFloat("_Strength"));
  const auto& mat = List().First(b->gameObject)->material;
  EXPECT_FLOAT_EQ(mat->GetFloat("_Strength"), 0.8f);
  EXPECT_FLOAT_EQ(mat->MainTextureOffset().x, 0.25f);
  b->SetSharedMaterial(nullptr);  // back to plain
  EXPECT_EQ(b->SharedMaterial()->Name(), "Default");
}

TEST_F(DrawListTest, LinesTrailsAndMeshesRecordTheirWorldGeometry) {
  MakeCamera(0);
  auto* lineObj = GameObject::Create("Line");
  auto* line = lineObj->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 1, 0}});
  line->SetStartColor(Color::Red());
  line->SetEndColor(Color::Blue());
  line->SetPosition(7, {});  // out of range: refused

  auto* rocket = GameObject::Create("Rocket");
  auto* trailObj = GameObject::Create("Trail");
  trailObj->transform->SetParent(rocket->transform);
  auto* trail = trailObj->AddComponent<TrailRenderer>();
  trail->SetTime(1.0f);
  trail->SetTime(std::numeric_limits<float>::quiet_NaN());  // refused: its points would never age out
  EXPECT_FLOAT_EQ(trail->Time(), 1.0f);

  auto* land = GameObject::Create("Land");
  land->transform->SetPosition({1, 1, 0});
  auto& mesh = land->AddComponent<MeshFilter>()->GetMesh();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.triangles = {0, 1, 2};
  mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
  land->AddComponent<MeshRenderer>()->SetMaterial("Material/MaterialsLand");

  for (int i = 0; i < 5; ++i) {
    rocket->transform->SetPosition({i * 0.5f, 0, 0});
    Frame();
  }
  const DrawCommand* l = List().First(lineObj);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->points.size(), 2u);
  EXPECT_EQ(l->endColor, Color::Blue());
  EXPECT_EQ(trail->PointCount(), 5);
  // The rocket is gone but its detached trail keeps drawing what it laid.
  trailObj->transform->SetParent(nullptr);
  Engine::Destroy(rocket);
  trail->SetEmitting(false);
  Frame();
  ASSERT_NE(List().First(trailObj), nullptr);
  EXPECT_EQ(List().First(trailObj)->points.front(), (Vector3{2, 0, 0}));
  trail->Clear();
  Frame();
  EXPECT_EQ(List().First(trailObj), nullptr);

  const DrawCommand* m = List().First(land);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->points[1], (Vector3{2, 1, 0}));
  EXPECT_EQ(m->triangles, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m->material->Name(), "Material/MaterialsLand");
  mesh.triangles = {0, 1, 9};  // names no vertex: not drawn
  Frame();
  EXPECT_EQ(List().First(land), nullptr);
}

TEST_F(DrawListTest, TextRecordsItsLookAndParsesMarkupByCodePoint) {
  MakeCamera(0);
  auto* go = GameObject::Create("Label");
  auto* text = go->AddComponent<TextMesh>();
  text->SetText("Tiếng Việt\n<color=red>Русский</color>");
  text->SetFontSize(50);
  text->SetCharacterSize(0.1f);
  text->SetBold(true);
  text->SetAnchor(TextAnchor::MiddleCenter);
  EXPECT_EQ(text->CharacterCount(), 17u);
  EXPECT_FLOAT_EQ(text->LineHeight(), 0.5f);
  Frame();
  const DrawCommand* c = List().First(go);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, DrawKind::Text);
  EXPECT_EQ(c->text, text->Text());
  EXPECT_EQ(c->fontSize, 50);
  EXPECT_TRUE(c->bold);
  EXPECT_EQ(c->anchor, TextAnchor::MiddleCenter);

  struct Case {
    const char* text;
    std::vector<std::tuple<std::string, Color, bool, int>> runs;
  };
  const Color w = Color::White();
  const Case cases[] = {
      {"a\nb", {{"a", w, false, 0}, {"b", w, false, 1}}},
      {"<color=red>A</color>B", {{"A", Color::Red(), false, 0}, {"B", w, false, 0}}},
      {"<color=#00FF0080>g</color>", {{"g", {0, 1, 0, 128 / 255.0f}, false, 0}}},
      {"x<b>y</b>", {{"x", w, false, 0}, {"y", w, true, 0}}},
      {"<i>k</i></color>", {{"<i>k</i>", w, false, 0}}},  // unknown tags stay, stray closes are dropped
      {"<color=nope>z", {{"<color=nope>z", w, false, 0}}},
      {"1 < 2", {{"1 < 2", w, false, 0}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    auto runs = TextMesh::Parse(tc.text, w, false, true);
    ASSERT_EQ(runs.size(), tc.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, std::get<0>(tc.runs[i]));
      EXPECT_EQ(runs[i].color, std::get<1>(tc.runs[i]));
      EXPECT_EQ(runs[i].bold, std::get<2>(tc.runs[i]));
      EXPECT_EQ(runs[i].line, std::get<3>(tc.runs[i]));
    }
  }
  // With rich text off the markup is shown.
  EXPECT_EQ(TextMesh::Parse("<b>x</b>", w, false, false)[0].text, "<b>x</b>");
}

TEST_F(DrawListTest, WithRecordingOffTheListIsEmptyButVisibilityIsStillTold) {
  MakeCamera(0);
  auto* shown = MakeSprite("shown", {0, 0, 0});
  auto* leaving = MakeSprite("leaving", {0, 0, 0});
  int told = 0;
  leaving->becameInvisible.Add(leaving, [&] { ++told; });
  Frame();
  ASSERT_EQ(List().commands.size(), 2u);

  Graphics::SetDrawListRecording(false);
  leaving->transform->SetPosition({100, 0, 0});
  Frame();
  const bool recording = Graphics::DrawListRecording();
  const size_t commands = List().commands.size();
  const bool shownVisible = shown->IsVisible();
  Graphics::SetDrawListRecording(true);
  EXPECT_FALSE(recording);
  EXPECT_EQ(commands, 0u);
  EXPECT_TRUE(shownVisible);
  EXPECT_FALSE(leaving->IsVisible());
  EXPECT_EQ(told, 1);

  // Switched back on, the next frame records again in the same order.
  leaving->transform->SetPosition({0, 0, 0});
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:shown", "0:leaving"}));
}

// With recording off, a renderer that stayed put keeps its answer only while nothing that
// culls it changed: the camera moving or shrinking its mask, the object's layer, its sprite,
// its placement, or its object switched off and on again all give the answer anew.
TEST_F(DrawListTest, WithRecordingOffVisibilityFollowsEveryChangeThatCulls) {
  Camera* cam = MakeCamera(0);
  auto* a = MakeSprite("a", {0, 0, 0});
  auto* b = MakeSprite("b", {3, 0, 0});
  int aLeft = 0, bLeft = 0;
  a->becameInvisible.Add(a, [&] { ++aLeft; });
  b->becameInvisible.Add(b, [&] { ++bLeft; });
  Graphics::SetDrawListRecording(false);
  struct Seen {
    bool a, b;
    int aLeft, bLeft;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    Frame();
    Frame();
    seen.push_back({a->IsVisible(), b->IsVisible(), aLeft, bLeft});
  };
  look();                                      // 0: both in view
  cam->transform->SetPosition({100, 0, -10});  // 1: the camera looks away
  look();
  cam->transform->SetPosition({0, 0, -10});  // 2: and back
  look();
  cam->SetCullingMask(~(1 << 5));  // 3: b's new layer is not shown
  b->gameObject->SetLayer(5);
  look();
  b->gameObject->SetLayer(0);  // 4: back on a shown layer
  a->SetSprite("");            // a has nothing to draw
  look();
  a->SetSprite("missing/a");  // 5: a draws again, b moves away
  b->transform->SetPosition({100, 0, 0});
  look();
  b->transform->SetPosition({3, 0, 0});  // 6: b back, a switched off
  a->gameObject->SetActive(false);
  look();
  a->gameObject->SetActive(true);  // 7: a back on
  look();
  Graphics::SetDrawListRecording(true);
  const std::vector<Seen> expected = {{true, true, 0, 0},  {false, false, 1, 1}, {true, true, 1, 1},
                                      {true, false, 1, 2}, {false, true, 2, 2},  {true, false, 2, 3},
                                      {false, true, 3, 3}, {true, true, 3, 3}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(seen[i].a, expected[i].a);
    EXPECT_EQ(seen[i].b, expected[i].b);
    EXPECT_EQ(seen[i].aLeft, expected[i].aLeft);
    EXPECT_EQ(seen[i].bLeft, expected[i].bLeft);
  }
}

// Pooled objects hang switched off under a parent: the draw phase skips them without
// looking, and switching the parent (or one of them) back on draws them again in their
// creation order, also when that happens while a template is being built.
TEST_F(DrawListTest, SwitchedOffPooledChildrenComeBackInCreationOrder) {
  MakeCamera(0);
  auto* pool = GameObject::Create("Pool");
  std::vector<SpriteRenderer*> kids;
  for (const char* name : {"a", "b", "c"}) {
    kids.push_back(MakeSprite(name, {0, 0, 0}));
    kids.back()->transform->SetParent(pool->transform);
  }
  MakeSprite("later", {0, 0, 0});
  int told = 0;
  kids[0]->becameInvisible.Add(kids[0], [&] { ++told; });
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:a", "0:b", "0:c", "0:later"}));

  pool->SetActive(false);
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:later"}));
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(kids[0]->IsVisible());
  kids[1]->SetEnabled(false);
  Engine::Destroy(kids[2]->gameObject);
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:later"}));

  pool->SetActive(true);
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:a", "0:later"}));
  EXPECT_TRUE(kids[0]->IsVisible());

  // Enabled from inside a template builder, it draws from the next frame on.
  Engine::RegisterTemplate("Test/Enabler", [&](GameObject&) { kids[1]->SetEnabled(true); });
  Engine::Instantiate("Test/Enabler");
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:a", "0:b", "0:later"}));

  // Switched off and on again between two frames: drawn once, in its place.
  kids[0]->gameObject->SetActive(false);
  kids[0]->gameObject->SetActive(true);
  Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0:a", "0:b", "0:later"}));
  EXPECT_EQ(told, 1);
}

}  // namespace

namespace {

// A sprite is worked out again only when something it stands on changed, and then at
// once: a moved ancestor, a new sprite, a new sliced size or draw mode, a new parent.
TEST_F(DrawListTest, AStillSpriteKeepsItsCornersAndAnyChangeReachesTheNextFrame) {
  MakeCamera(0);
  GameObject* holder = GameObject::Create("Holder");
  SpriteRenderer* sr = MakeSprite("body", {0, 0, 0});
  sr->transform->SetParent(holder->transform);
  auto corner = [this] {
    EXPECT_EQ(List().commands.size(), 1u);
    return List().commands.empty() ? Vector2() : List().commands[0].corners[0];
  };
  Frame();
  const Vector2 still = corner();
  Frame();
  EXPECT_EQ(corner(), still);
  holder->transform->SetPosition({1, 0, 0});
  Frame();
  EXPECT_FLOAT_EQ(corner().x, still.x + 1);
  holder->transform->SetLocalScale({2, 2, 1});
  Frame();
  EXPECT_FLOAT_EQ(corner().x, 1 + 2 * still.x);
  holder->transform->SetLocalScale({1, 1, 1});
  holder->transform->SetPosition({0, 0, 0});
  sr->SetDrawMode(SpriteDrawMode::Sliced);
  sr->SetSize({4, 4});
  Frame();
  EXPECT_FLOAT_EQ(corner().x, -2);
  sr->SetDrawMode(SpriteDrawMode::Simple);
  Frame();
  EXPECT_EQ(corner(), still);
  GameObject* other = GameObject::Create("Other");
  other->transform->SetPosition({0, 3, 0});
  sr->transform->SetParent(other->transform, false);
  Frame();
  EXPECT_FLOAT_EQ(corner().y, still.y + 3);
  sr->SetSprite(std::shared_ptr<const Sprite>());
  Frame();
  EXPECT_TRUE(List().commands.empty());
}

}  // namespace
