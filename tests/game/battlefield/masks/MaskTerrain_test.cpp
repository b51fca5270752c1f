/*
 * Checks that terrain patches turn polygon outlines into triangle meshes, alone and as children of
 * a group. Meshes are handed out in a repeating sequence whose position is static, so the fixture
 * sets it back to 1 and tests can count how many were taken. A patch does its set-up during a
 * frame, which is why each test runs one before looking at the mesh. Filling is judged by total
 * area, which does not depend on how the outline was cut into triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/battlefield/masks/DataMask.h"
#include "game/battlefield/masks/MaskOnePlane.h"

using engine::GameObject;
using engine::MeshFilter;
using engine::PolygonCollider2D;
using engine::Vector2;
using engine::Vector3;
using game::MaskTerrain::DataMask;
using game::MaskTerrain::MaskMultiplePlane;
using game::MaskTerrain::MaskOnePlane;

namespace {

class MaskTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    DataMask::indexMesh = 1;
    game::MaskTerrain::RegisterMaskTemplates();
  }

  // Sums half the absolute cross product of each triangle, so the winding direction does not
  // matter. A gap lowers the sum and an overlap raises it, as areas never cancel out.
  static double Area(const engine::Mesh& mesh) {
    double sum = 0.0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      const Vector3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[t])];
      const Vector3 b = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 1])];
      const Vector3 c = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 2])];
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return sum;
  }

  // A patch object with its own outline, set up by its Start.
  MaskOnePlane* Patch(const std::vector<Vector2>& outline) {
    GameObject* obj = GameObject::Create("Terrain");
    // The outline must be in place before the frame runs, because the patch reads its collider at
    // set-up.
    obj->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    auto* patch = obj->AddComponent<MaskOnePlane>();
    Frames(1);
    return patch;
  }
  // Needs a patch that has a mesh, since the result is dereferenced unchecked.
  static const engine::Mesh& MeshOf(const MaskOnePlane* patch) {
    return *patch->GetComponent<MeshFilter>()->SharedMesh();
  }
};

}  // namespace

TEST_F(MaskTest, ThreePointsMakeOneTriangle) {
  MaskOnePlane* patch = Patch({{0, 0}, {2, 0}, {0, 1}});
  ASSERT_TRUE(patch->isSetUp);
  const engine::Mesh& mesh = MeshOf(patch);
  EXPECT_EQ(mesh.triangles.size(), 3u);
  EXPECT_EQ(mesh.vertices.size(), 3u);
  EXPECT_TRUE(mesh.IsValid());
  EXPECT_NEAR(Area(mesh), 1.0, 1e-6);
  ASSERT_EQ(mesh.uv.size(), 3u);
  // Texture coordinates are the vertex positions themselves, not scaled to the range 0 to 1.
  EXPECT_EQ(mesh.uv[1], Vector2(2, 0));
  EXPECT_EQ(patch->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(), "Material/MaterialsLand");
}

TEST_F(MaskTest, TwoPointsLeaveTheMeshAsItWas) {
  MaskOnePlane* patch = Patch({{0, 0}, {1, 1}, {0, 1}});
  // A copy, not a reference: otherwise the mesh would be compared with itself below.
  const engine::Mesh before = MeshOf(patch);
  // Two points enclose no area, so the earlier triangle has to stay.
  patch->UpdateTerrain({{5, 5, 0}, {6, 6, 0}});
  EXPECT_EQ(MeshOf(patch).vertices, before.vertices);
  EXPECT_EQ(MeshOf(patch).triangles, before.triangles);
}

TEST_F(MaskTest, ConcaveOutlineIsFilledExactly) {
  // An L of area 3: its reflex corner must not be cut across.
  MaskOnePlane* patch = Patch({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  const engine::Mesh& mesh = MeshOf(patch);
  // Six corners make 6 - 2 = 4 triangles, so 12 indices.
  EXPECT_EQ(mesh.triangles.size(), 12u);
  EXPECT_NEAR(Area(mesh), 3.0, 1e-5);
}

TEST_F(MaskTest, MeshSequenceWrapsAfterTheLastTemplate) {
  ASSERT_TRUE(DataMask::GetMesh());
  EXPECT_EQ(DataMask::indexMesh, 2);
  // The call above took the first mesh and this loop takes 45 more, so the index is back at 1
  // after 46 calls.
  for (int i = 2; i <= 46; ++i) DataMask::GetMesh();
  EXPECT_EQ(DataMask::indexMesh, 1);
  DataMask::GetMesh();
  EXPECT_EQ(DataMask::indexMesh, 2);
}

TEST_F(MaskTest, PatchesKeepTheirOwnShapesPastTheTemplateCount) {
  // More set-ups than templates: each patch still shows its own outline.
  MaskOnePlane* first = Patch({{0, 0}, {1, 0}, {0, 1}});
  // With the first patch this makes 51 set-ups for 46 templates, so the sequence comes round to
  // the template the first patch used. Were the mesh shared, its area would turn from 0.5 into 16.
  for (int i = 0; i < 50; ++i) Patch({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  EXPECT_NEAR(Area(MeshOf(first)), 0.5, 1e-6);
  EXPECT_EQ(MeshOf(first).vertices.size(), 3u);
}

TEST_F(MaskTest, MissingTemplateLogsAndLeavesThePatchWithoutMesh) {
  std::vector<std::string> errors;
  const int id = engine::Log::AddListener([&errors](const std::string& m, const std::string&, engine::LogKind k) {
    if (k == engine::LogKind::Error) errors.push_back(m);
  });
  // An empty template stands in for the first one a patch asks for: with the index at 1, the name
  // carries a 2.
  engine::Engine::RegisterTemplate("Mesh/2DMest 2", [](GameObject&) {});
  MaskOnePlane* patch = Patch({{0, 0}, {1, 0}, {0, 1}});
  // Removed before the first assertion, which may return early, because the listener holds a
  // reference to the local list.
  engine::Log::RemoveListener(id);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "mesh not found _2DMest 2_");
  EXPECT_FALSE(patch->GetComponent<MeshFilter>()->SharedMesh());
  // Set-up counts as done even though no mesh was found.
  EXPECT_TRUE(patch->isSetUp);
}

TEST_F(MaskTest, PatchWithoutOutlineTakesItsOwnCollider) {
  GameObject* obj = GameObject::Create("Terrain");
  auto* patch = obj->AddComponent<MaskOnePlane>();
  Frames(1);
  ASSERT_TRUE(patch->polyThis);
  EXPECT_EQ(patch->polyThis.Get(), obj->GetComponent<PolygonCollider2D>());
  // No outline was given, so the shape is the collider's own: 6 indices are two triangles, which
  // fill four corners.
  EXPECT_EQ(MeshOf(patch).triangles.size(), 6u);
}

TEST_F(MaskTest, GroupOutlinesItsPatchChildrenUntilTheCollidersRunOut) {
  GameObject* group = GameObject::Create("Group");
  const std::vector<std::vector<Vector2>> outlines = {
      {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {3, 0}, {0, 3}}};
  for (const auto& o : outlines) group->AddComponent<PolygonCollider2D>()->SetPoints(o);
  std::vector<MaskOnePlane*> patches;
  for (int i = 0; i < 2; ++i) {
    GameObject* child = GameObject::Create("Terrain");
    child->transform->SetParent(group->transform);
    patches.push_back(child->AddComponent<MaskOnePlane>());
  }
  GameObject* plain = GameObject::Create("NotAPatch");
  plain->transform->SetParent(group->transform);
  group->AddComponent<MaskMultiplePlane>();
  Frames(1);
  const auto colliders = group->GetComponents<PolygonCollider2D>();
  // Colliders are paired with patch children in order. There are three colliders for two patches,
  // so the last one stays unused, and the plain child takes none.
  EXPECT_EQ(patches[0]->polyThis.Get(), colliders[0]);
  EXPECT_EQ(patches[1]->polyThis.Get(), colliders[1]);
  EXPECT_NEAR(Area(MeshOf(patches[0])), 0.5, 1e-6);
  EXPECT_NEAR(Area(MeshOf(patches[1])), 4.0, 1e-6);
  // The group's set-up and each patch's Start take one mesh each.
  EXPECT_EQ(DataMask::indexMesh, 5);
  // A patch that was given one of the group's colliders adds none of its own, unlike the lone
  // patch in the test before.
  EXPECT_FALSE(patches[0]->GetComponent<PolygonCollider2D>());
}
