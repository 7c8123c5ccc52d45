// Pixel results of camera passes: colour, depth, blending, culling, textures, lighting and order.
#include "tests/render/GlTestFixture.h"

namespace vindra::test {
namespace {

using GlDraw = GlTest;

TEST_P(GlDraw, UnlitQuadCoversTheCentreOnly) {
  MeshHandle quad = backend->CreateMesh(Quad(1.0f), false);
  Image image = Render(OneCamera({Item(quad, {0, 0, 0}, Material(ShaderKind::Unlit, Colors::red))}));
  EXPECT_TRUE(ColorNear(Centre(image), Colors::red));
  EXPECT_TRUE(ColorNear(image.GetPixel(2, 2), kBackground));
}

// Opaque items are sorted near to far, so both orders draw the far quad after the near one.
TEST_P(GlDraw, NearQuadHidesFarQuadInEitherSubmissionOrder) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  DrawItem nearGreen = Item(quad, {0, 0, 1}, Material(ShaderKind::Unlit, Colors::green));
  DrawItem farRed = Item(quad, {0, 0, 3}, Material(ShaderKind::Unlit, Colors::red));
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({nearGreen, farRed}))), Colors::green));
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({farRed, nearGreen}))), Colors::green));
}

TEST_P(GlDraw, WithoutDepthTestTheLaterOpaqueItemWins) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  DrawItem nearGreen = Item(quad, {0, 0, 1}, Material(ShaderKind::Unlit, Colors::green));
  DrawItem farRed = Item(quad, {0, 0, 3}, Material(ShaderKind::Unlit, Colors::red));
  farRed.material.depthTest = false;
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({nearGreen, farRed}))), Colors::red));
}

TEST_P(GlDraw, BlendModesCombineWithTheBackground) {
  struct Case {
    BlendMode blend;
    Color expected;  // half-transparent red over the blue background
  };
  const Case cases[] = {
      {BlendMode::Opaque, {1, 0, 0, 1}},
      {BlendMode::Alpha, {0.5f, 0, 0.5f, 1}},
      {BlendMode::Additive, {0.5f, 0, 1, 1}},
  };
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  for (const Case& c : cases) {
    Image image = Render(OneCamera({Item(quad, {0, 0, 0}, Material(ShaderKind::Unlit, {1, 0, 0, 0.5f}, c.blend))}));
    EXPECT_TRUE(ColorNear(Centre(image), c.expected)) << "blend mode " << int(c.blend);
  }
}

TEST_P(GlDraw, BackFacesAreCulledUnlessDoubleSided) {
  struct Case {
    bool reversed;
    bool doubleSided;
    bool visible;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    MeshData data = Quad(2.0f);
    if (c.reversed) std::reverse(data.indices.begin(), data.indices.end());
    MeshHandle quad = backend->CreateMesh(data, false);
    MaterialState material = Material(ShaderKind::Unlit, Colors::red);
    material.doubleSided = c.doubleSided;
    Color centre = Centre(Render(OneCamera({Item(quad, {0, 0, 0}, material)})));
    EXPECT_TRUE(ColorNear(centre, c.visible ? Colors::red : kBackground))
        << "reversed " << c.reversed << ", double-sided " << c.doubleSided;
    backend->DestroyMesh(quad);
  }
}

// A 2×2 checker, sampled nearest: red, green in the bottom row; blue, white above.
TEST_P(GlDraw, TexturedQuadSamplesWithScaleAndOffset) {
  Image checker(2, 2);
  checker.SetPixel(0, 0, Colors::red);
  checker.SetPixel(1, 0, Colors::green);
  checker.SetPixel(0, 1, Colors::blue);
  checker.SetPixel(1, 1, Colors::white);
  TextureHandle texture = backend->CreateTexture(checker, {false, false, true});
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  MaterialState material = Material(ShaderKind::Unlit, Colors::white);
  material.texture = texture;

  Image plain = Render(OneCamera({Item(quad, {0, 0, 0}, material)}));
  EXPECT_TRUE(ColorNear(plain.GetPixel(16, 16), Colors::red));
  EXPECT_TRUE(ColorNear(plain.GetPixel(48, 16), Colors::green));
  EXPECT_TRUE(ColorNear(plain.GetPixel(16, 48), Colors::blue));
  EXPECT_TRUE(ColorNear(plain.GetPixel(48, 48), Colors::white));

  material.textureOffset = {0.5f, 0};  // repeats: columns swap
  Image shifted = Render(OneCamera({Item(quad, {0, 0, 0}, material)}));
  EXPECT_TRUE(ColorNear(shifted.GetPixel(16, 16), Colors::green));
  EXPECT_TRUE(ColorNear(shifted.GetPixel(48, 16), Colors::red));
}

// A texture drawn far smaller than its texels samples its smaller levels: a fine checker reads as
// its mean grey, and a painted update replaces every level.
TEST_P(GlDraw, MipmappedTextureSeenSmallShowsItsMeanColour) {
  Image checker(64, 64, Colors::black);
  for (int y = 0; y < 64; ++y)
    for (int x = (y + 1) % 2; x < 64; x += 2) checker.SetPixel(x, y, Colors::white);
  TextureHandle texture = backend->CreateTexture(checker, {true, true, true});
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  MaterialState material = Material(ShaderKind::Unlit, Colors::white);
  material.texture = texture;
  material.textureScale = {16, 16};
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({Item(quad, {0, 0, 0}, material)}))), Color(0.5f, 0.5f, 0.5f, 1)));

  backend->UpdateTexture(texture, Image(64, 64, Colors::red));
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({Item(quad, {0, 0, 0}, material)}))), Colors::red));
}

// Unlit draws take a plainer program when they have no texture, or a white material with no
// emission; every one of them draws what the full computation gives.
TEST_P(GlDraw, UnlitProgramVariantsMatchTheFullComputation) {
  struct Case {
    const char* name;
    Color color;
    Color emission;
    bool textured;  // a 1×1 texture of kTexel
    Color expected;
  };
  const Color kVertex{0.5f, 1, 0.25f, 1}, kTexel{1, 0.5f, 1, 1};
  const Case cases[] = {
      {"vertex colour alone", Colors::white, Colors::black, false, kVertex},
      {"vertex colour times texture", Colors::white, Colors::black, true, {0.5f, 0.5f, 0.25f, 1}},
      {"tinted", {0.5f, 0.5f, 1, 1}, Colors::black, false, {0.25f, 0.5f, 0.25f, 1}},
      {"glowing", Colors::white, {0.25f, 0, 0, 1}, false, {0.75f, 1, 0.25f, 1}},
      {"tinted and textured", {0.5f, 0.5f, 1, 1}, Colors::black, true, {0.25f, 0.25f, 0.25f, 1}},
  };
  const TextureHandle texture = backend->CreateTexture(Image(1, 1, kTexel), {false, false, true});
  MeshHandle quad = backend->CreateMesh(Quad(2.0f, kVertex), false);
  for (const Case& c : cases) {
    MaterialState material = Material(ShaderKind::Unlit, c.color);
    material.emission = c.emission;
    if (c.textured) material.texture = texture;
    EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({Item(quad, {0, 0, 0}, material)}))), c.expected)) << c.name;
  }
}

// Albedo 0.5 grey, ambient 0.2, light 0.6 shining straight at the quad or straight away from it.
TEST_P(GlDraw, LitShadersLightTheFacingSideAndAddEmission) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  for (ShaderKind shader : {ShaderKind::Lambert, ShaderKind::Standard}) {
    auto render = [&](vec3 lightTravel, Color emission) {
      FrameDesc frame = OneCamera({Item(quad, {0, 0, 0}, Material(shader, Colors::gray))});
      frame.cameras[0].items[0].material.smoothness = 0;
      frame.cameras[0].items[0].material.emission = emission;
      frame.cameras[0].ambient = {0.2f, 0.2f, 0.2f, 1};
      frame.cameras[0].light = {lightTravel, Colors::white, 0.6f};
      return Centre(Render(frame));
    };
    Color lit = render({0, 0, 1}, Colors::black);
    Color dark = render({0, 0, -1}, Colors::black);
    Color glowing = render({0, 0, -1}, {0.3f, 0, 0, 1});
    EXPECT_GE(lit.g, 0.4f - 3.0f / 255) << "shader " << int(shader);
    EXPECT_LE(lit.g, 0.46f) << "shader " << int(shader);
    EXPECT_TRUE(ColorNear(dark, {0.1f, 0.1f, 0.1f, 1})) << "shader " << int(shader);
    EXPECT_TRUE(ColorNear(glowing, {0.4f, 0.1f, 0.1f, 1})) << "shader " << int(shader);
  }
}

// The quad of the test above with the sun turned away: a point light just in front of its centre
// brightens the centre, less so towards the edge, and nothing beyond its range.
TEST_P(GlDraw, PointLightsBrightenWhatIsWithinTheirRange) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  for (ShaderKind shader : {ShaderKind::Lambert, ShaderKind::Standard}) {
    auto render = [&](std::vector<PointLight> points) {
      FrameDesc frame = OneCamera({Item(quad, {0, 0, 0}, Material(shader, Colors::gray))});
      frame.cameras[0].items[0].material.smoothness = 0;
      frame.cameras[0].ambient = {0.2f, 0.2f, 0.2f, 1};
      frame.cameras[0].light = {{0, 0, -1}, Colors::white, 0.6f};
      frame.cameras[0].pointLights = std::move(points);
      return Render(frame);
    };
    const Image dark = render({});
    const Image lit = render({{{0, 0, -0.3f}, Colors::white, 1.0f, 1.2f}});
    const Image beyond = render({{{0, 0, -3.0f}, Colors::white, 1.0f, 2.5f}});
    const Color edge = lit.GetPixel(lit.width / 2 + lit.width * 3 / 8, lit.height / 2);
    EXPECT_TRUE(ColorNear(Centre(dark), {0.1f, 0.1f, 0.1f, 1})) << "shader " << int(shader);
    EXPECT_GT(Centre(lit).g, 0.35f) << "shader " << int(shader);
    EXPECT_LT(edge.g, Centre(lit).g - 0.1f) << "shader " << int(shader);
    EXPECT_TRUE(ColorNear(Centre(beyond), Centre(dark))) << "shader " << int(shader);
  }
}

// Two half-transparent quads: green nearer than red. Drawn far to near, green ends on top;
// a lower sortingOrder draws the near one first, so red ends on top.
TEST_P(GlDraw, TransparentItemsDrawBySortingOrderThenFarToNear) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  DrawItem nearGreen = Item(quad, {0, 0, 1}, Material(ShaderKind::Unlit, {0, 1, 0, 0.5f}, BlendMode::Alpha));
  DrawItem farRed = Item(quad, {0, 0, 2}, Material(ShaderKind::Unlit, {1, 0, 0, 0.5f}, BlendMode::Alpha));
  const Color greenOnTop{0.25f, 0.5f, 0.25f, 1}, redOnTop{0.5f, 0.25f, 0.25f, 1};
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({nearGreen, farRed}))), greenOnTop));
  nearGreen.sortingOrder = -1;
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({nearGreen, farRed}))), redOnTop));
}

TEST_P(GlDraw, TransparentItemsAreHiddenBehindOpaqueOnes) {
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  DrawItem farGlass = Item(quad, {0, 0, 3}, Material(ShaderKind::Unlit, {1, 0, 0, 0.5f}, BlendMode::Additive));
  DrawItem nearWall = Item(quad, {0, 0, 1}, Material(ShaderKind::Unlit, Colors::green));
  EXPECT_TRUE(ColorNear(Centre(Render(OneCamera({farGlass, nearWall}))), Colors::green));
}

INSTANTIATE_TEST_SUITE_P(Api, GlDraw, kGlApis, ApiName);

}  // namespace
}  // namespace vindra::test
