// A small CPU rasteriser for looking at procedural meshes and textures in PNG contact sheets.
#pragma once

#include "engine/geometry/MeshData.h"
#include "engine/image/Image.h"

#include <vector>

namespace vindra::test {

struct PreviewCamera {
  vec3 eye{1.6f, 1.3f, -2.2f};
  vec3 target{0};
  float fovDegrees = 35.0f;
};

// Draws the mesh's front faces only (a wrong winding shows as a hole) with interpolated normals,
// a key light, vertex colours and an optional texture sampled at the vertex uv.
Image RenderMeshPreview(const MeshData& mesh, int size, const PreviewCamera& camera, const Color& color,
                        const Image* texture = nullptr, const Color& background = Hex(0xeef1f6));

// Composites `src` over `dst` with its bottom-left corner at `at` (pixels, y up).
void BlitOver(Image& dst, const Image& src, glm::ivec2 at);

// Images laid out in a grid of `columns`, `gap` pixels apart, on `background`.
Image ContactSheet(const std::vector<Image>& images, int columns, int gap, const Color& background);

}  // namespace vindra::test
