// What every back-end does alike: faulty data is refused with the same log line, handles are distinct.
#include <gtest/gtest.h>

#include "engine/render/RecordingBackend.h"
#include "tests/render/GlTestFixture.h"

namespace vindra::test {
namespace {

// The same tests run once per kind, against the recording back-end and the GL one, and see them
// only through RenderBackend. They hand over faulty data or stale handles and then read the global
// log for the expected words. That log outlives each test, so SetUp clears it, and a test that
// checks several cases clears it again in between.
enum class Kind { Recording, Gl };

class BackendContract : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    GlobalLog().SetEcho(false);
    GlobalLog().Clear();
    if (GetParam() == Kind::Recording) {
      backend = std::make_unique<RecordingBackend>();
      return;
    }
    // GL calls need a current context, so it must exist before the back-end is created. The
    // recording kind returned above and runs on machines without EGL.
    context = OffscreenContext::Create({16, 16});
    if (!context) GTEST_SKIP() << "EGL gives no offscreen context on this machine";
    backend = GlBackend::Create();
    ASSERT_TRUE(backend);
  }
  void TearDown() override {
    // The back-end goes first, while the context its GL objects belong to is still alive.
    backend.reset();
    context.reset();
  }

  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<RenderBackend> backend;
};

TEST_P(BackendContract, FaultyMeshDataIsRefusedWithALogLine) {
  struct Case {
    const char* name;
    void (*spoil)(MeshData&);
    const char* log;
  };
  // Each case breaks one rule of a quad with 4 vertices and 6 indices. A submesh starting at 3
  // with 6 indices would end at 9, past the 6 there are.
  const Case cases[] = {
      {"submesh past the indices", [](MeshData& m) { m.submeshes = {{3, 6}}; }, "Mesh submeshes reach past its 6 indices"},
      {"index past the vertices", [](MeshData& m) { m.indices[5] = 9; }, "Mesh index 9 is past its 4 vertices"},
      {"too few colours", [](MeshData& m) { m.colors.pop_back(); }, "Mesh attributes do not match its 4 vertices"},
  };
  for (const Case& c : cases) {
    GlobalLog().Clear();
    MeshData data = Quad();
    c.spoil(data);
    EXPECT_FALSE(backend->CreateMesh(data, false)) << c.name;
    EXPECT_TRUE(GlobalLog().Contains(c.log)) << c.name;
  }
}

TEST_P(BackendContract, VertexOnlyUpdateMustKeepEveryIndexedVertex) {
  MeshHandle mesh = backend->CreateMesh(Quad(), true);
  MeshData shrunk = Quad();
  // All attributes shrink together, so their counts still match and only the index check can
  // object: the mesh's indices still name vertex 3.
  shrunk.vertices.resize(3);
  shrunk.normals.resize(3);
  shrunk.uv.resize(3);
  shrunk.colors.resize(3);
  backend->UpdateMesh(mesh, shrunk, false);
  EXPECT_TRUE(GlobalLog().Contains("Mesh index 3 is past its 3 vertices"));
  shrunk.indices = {0, 1, 2};
  GlobalLog().Clear();
  backend->UpdateMesh(mesh, shrunk, true);
  EXPECT_EQ(GlobalLog().Size(), 0u);
}

TEST_P(BackendContract, EmptyImageIsRefusedWithALogLine) {
  EXPECT_FALSE(backend->CreateTexture(Image(), {}));
  EXPECT_TRUE(GlobalLog().Contains("Texture image 0x0 has no usable pixels"));
}

TEST_P(BackendContract, UnknownMeshIsReportedOnceAndSkipped) {
  MeshHandle mesh = backend->CreateMesh(Quad(), false);
  backend->DestroyMesh(mesh);
  FrameDesc frame;
  frame.size = {16, 16};
  frame.cameras.push_back(OrthoCamera(kBackground));
  frame.cameras[0].items = {Item(mesh, {0, 0, 0})};
  backend->Render(frame);
  backend->Render(frame);
  // Two frames with the stale handle must leave one line, so a lasting mistake doesn't flood the
  // log.
  EXPECT_EQ(GlobalLog().Count("a draw item names mesh " + std::to_string(mesh.id) + ", which does not exist"), 1u);
}

TEST_P(BackendContract, HandlesAreDistinctAndNeverReused) {
  MeshHandle first = backend->CreateMesh(Quad(), false);
  backend->DestroyMesh(first);
  MeshHandle second = backend->CreateMesh(Quad(), false);
  TextureHandle texture = backend->CreateTexture(Image(1, 1), {});
  EXPECT_TRUE(first && second && texture);
  EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(Backend, BackendContract, ::testing::Values(Kind::Recording, Kind::Gl),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return info.param == Kind::Recording ? "Recording" : "Gl";
                         });

}  // namespace
}  // namespace vindra::test
