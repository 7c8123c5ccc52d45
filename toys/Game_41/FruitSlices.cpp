// Building the slices.
#include "toys/Game_41/FruitSlices.h"

#include <vector>

#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {

namespace {

constexpr float kSeam = 0.006f;      // a hairline between neighbouring slices shows they are cut
constexpr float kMinFace = 0.02f;    // an end narrower than this is closed by the skin alone
constexpr int kSideSteps = 4;        // rings along a slice's side, for the rounded ends
constexpr int kAround = 22;
constexpr float kRimShare = 0.9f;    // the flesh ends here; a thin band of skin colour beyond

struct SliceSpan {
  float bottomY, topY;        // local, the seam taken off
  float bottomS, topS;        // along the fruit
};

SliceSpan SpanOf(const FruitLook& look, int index) {
  const float half = kSliceThickness / 2 - kSeam / 2;
  return {-half, half, static_cast<float>(index) / look.slices, static_cast<float>(index + 1) / look.slices};
}

// Never negative (nor NaN): an outline may dip a rounding error under zero at its ends.
float RadiusAt(const FruitLook& look, float s) {
  return std::max(0.0f, look.radius * look.outline(std::clamp(s, 0.0f, 1.0f)));
}

MeshData Lathed(std::vector<vec2> profile, int segments, float crease = 40) {
  return MakeLathe({.profile = std::move(profile), .normals = {}, .creaseAngle = crease, .segments = segments});
}

// A flat ring (or disc) of the cut face at height y, facing down or up.
MeshData FaceRing(float inner, float outer, float y, bool facingUp) {
  return facingUp ? Lathed({{outer, y}, {inner, y}}, kAround) : Lathed({{inner, y}, {outer, y}}, kAround);
}

void AddFace(std::vector<MeshData>& meshes, std::vector<Color>& colors, const FruitLook& look, float radius, float y,
             bool facingUp) {
  if (radius < kMinFace) return;
  const float core = radius * look.coreShare;
  const float flesh = radius * kRimShare;
  meshes.push_back(FaceRing(0, core, y, facingUp));
  colors.push_back(look.core);
  meshes.push_back(FaceRing(core, flesh, y, facingUp));
  colors.push_back(look.flesh);
  meshes.push_back(FaceRing(flesh, radius, y, facingUp));
  colors.push_back(look.rim);
}

}  // namespace

MeshData FruitSliceMesh(const FruitLook& look, int index) {
  const SliceSpan span = SpanOf(look, index);
  std::vector<vec2> side;
  for (int i = 0; i <= kSideSteps; ++i) {
    const float t = static_cast<float>(i) / kSideSteps;
    side.push_back({RadiusAt(look, Math::Lerp(span.bottomS, span.topS, t)), Math::Lerp(span.bottomY, span.topY, t)});
  }
  const bool end = index == 0 || index == look.slices - 1;
  std::vector<MeshData> meshes{Lathed(side, kAround, 60)};
  std::vector<Color> colors{end ? look.tip : look.skin};
  AddFace(meshes, colors, look, side.front().x, span.bottomY, false);
  AddFace(meshes, colors, look, side.back().x, span.topY, true);
  if (look.stem && index == look.slices - 1)
    meshes.push_back(TransformMesh(MakeCylinder({.radius = 0.06f, .height = 0.3f, .segments = 10}),
                                   glm::translate(mat4(1), vec3(0, span.topY + 0.1f, 0))));
  if (meshes.size() > colors.size()) colors.push_back(*look.stem);
  std::vector<MeshPart> parts;
  for (size_t i = 0; i < meshes.size(); ++i) parts.push_back({meshes[i], mat4(1), colors[i]});
  return MergeMeshes(parts);
}

MeshData FruitSliceHull(const FruitLook& look, int index) {
  const SliceSpan span = SpanOf(look, index);
  const float bottom = std::max(RadiusAt(look, span.bottomS), kMinFace);
  const float top = std::max(RadiusAt(look, span.topS), kMinFace);
  const float middle = std::max(RadiusAt(look, (span.bottomS + span.topS) / 2), kMinFace);
  return Lathed({{0, span.bottomY}, {bottom, span.bottomY}, {middle, 0}, {top, span.topY}, {0, span.topY}}, 10);
}

}  // namespace vindra
