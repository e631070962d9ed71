// A picture keeps its mesh from frame to frame and makes it again only when something it is made
// from has changed.
#include <cstring>
#include <functional>

#include "engine/ui/graphics/image.h"
#include "tests/support/engine_test.h"

namespace {

using KeptPictureMeshTest = EngineTest;

// The sizes are compared first, so that memcmp never reads past the shorter array. The match is
// bit for bit, with no tolerance, and covers the vertices alone.
bool SameVertices(const Mesh& a, const Mesh& b) {
  return a.vertices.size() == b.vertices.size() &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

TEST_F(KeptPictureMeshTest, APictureMakesItsMeshAgainOnlyWhenWhatItIsMadeFromChanges) {
  const Ref<Image> image =
      ShowXml(R"(<Image name="Shape" size="120 80" radius="16" outline="4" color="@rose/0.5"/>)")
          ->GetComponent<Image>();
  // The cases below capture this by reference, and two of them change it instead of the image.
  MeshContext context{image->transform()->rect(), 1};
  Mesh scratch;
  const KeptMesh first = image->FilledMesh(scratch, context);
  EXPECT_NE(first.version, 0u) << "the mesh is kept";
  EXPECT_EQ(image->FilledMesh(scratch, context).version, first.version)
      << "and, unchanged, not made again";

  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"its colour", [&] { image->color = Color::White(); }},
      {"its corners", [&] { image->radius = 30; }},
      {"its shadow", [&] { image->shadow = 12; }},
      {"how much of it is filled",
       [&] {
         image->type = ImageType::Filled;
         image->fillAmount = 0.5f;
       }},
      {"its rectangle", [&] { context.rect.width += 10; }},
      {"the pixels a unit covers", [&] { context.pixelsPerUnit = 2; }},
  };
  uint64_t version = first.version;
  // Changes are not undone, so they pile up: the wider rectangle is tried on a picture already
  // half filled. Each version is therefore compared with the one just before it, not with the
  // first.
  for (const auto& [change, apply] : cases) {
    apply();
    const KeptMesh kept = image->FilledMesh(scratch, context);
    EXPECT_NE(kept.version, version) << change << ": made again";
    version = kept.version;
    Mesh fresh;
    // A new version alone could still come with old vertices, so the kept mesh is also held
    // against one filled from the same image and context into an empty mesh.
    image->FillMesh(fresh, context);
    EXPECT_TRUE(SameVertices(kept.mesh, fresh)) << change << ": as it would be made anew";
  }
}

}  // namespace
