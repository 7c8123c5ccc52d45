// Preview rasteriser: project, cull back faces, depth-test, and shade per pixel.
#include "PreviewRaster.h"

#include "engine/procedural/ImageDraw.h"

namespace vindra::test {

namespace {

// Draws a mesh into a square image on the CPU and arranges such images in a sheet.
// RenderMeshPreview projects each vertex once into a ScreenVertex, then fills the triangles pixel
// by pixel, blending the corner values and keeping the nearest surface. Image y grows upwards
// here, which both the winding test and the row order of ContactSheet depend on.
struct ScreenVertex {
  vec3 p;  // x, y in pixels, z in 0..1 depth
  vec3 n;
  vec2 uv;
  Color color;
};

// Picks a single texel and repeats the texture outside 0..1: u = -0.25 becomes 0.75, column 6 of
// 8. The remainder catches a tiny negative u whose fraction rounds to 1 and would land one past
// the last column.
Color Sample(const Image& texture, vec2 uv) {
  const int x = static_cast<int>(std::floor((uv.x - std::floor(uv.x)) * texture.width)) % texture.width;
  const int y = static_cast<int>(std::floor((uv.y - std::floor(uv.y)) * texture.height)) % texture.height;
  return texture.GetPixel(x, y);
}

}  // namespace

Image RenderMeshPreview(const MeshData& mesh, int size, const PreviewCamera& camera, const Color& color,
                        const Image* texture, const Color& background) {
  Image image(size, size, background);
  // The starting depth is farther than anything the camera shows, so the first surface at a pixel
  // wins.
  std::vector<float> depth(static_cast<size_t>(size) * size, 1e9f);
  const mat4 viewProj = glm::perspectiveLH_NO(camera.fovDegrees * Math::Deg2Rad, 1.0f, 0.05f, 50.0f) *
                        glm::lookAtLH(camera.eye, camera.target, vec3(0, 1, 0));
  std::vector<ScreenVertex> sv(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const vec4 clip = viewProj * vec4(mesh.vertices[i], 1.0f);
    // Triangles are not clipped at the near plane, so the whole mesh must lie in front of the
    // camera, where w is positive.
    const vec3 ndc = vec3(clip) / clip.w;
    sv[i] = {{(ndc.x * 0.5f + 0.5f) * size, (ndc.y * 0.5f + 0.5f) * size, ndc.z},
             mesh.normals.empty() ? vec3(0, 1, 0) : mesh.normals[i],
             mesh.uv.empty() ? vec2(0) : mesh.uv[i], mesh.colors.empty() ? Colors::white : mesh.colors[i]};
  }
  const vec3 light = glm::normalize(vec3(-0.4f, 0.8f, -0.6f));
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const ScreenVertex &a = sv[mesh.indices[t]], &b = sv[mesh.indices[t + 1]], &c = sv[mesh.indices[t + 2]];
    // Twice the signed area: (0,0), (0,10), (10,0) gives -100 and is drawn. Skipping zero as well
    // keeps the divisions below valid.
    const float area = (b.p.x - a.p.x) * (c.p.y - a.p.y) - (b.p.y - a.p.y) * (c.p.x - a.p.x);
    if (area >= 0) continue;  // fronts are clockwise on screen
    // The box around the triangle is cut to the image, so the depth and pixel writes stay inside
    // it.
    const int x0 = std::max(0, static_cast<int>(std::min({a.p.x, b.p.x, c.p.x})));
    const int x1 = std::min(size - 1, static_cast<int>(std::max({a.p.x, b.p.x, c.p.x})) + 1);
    const int y0 = std::max(0, static_cast<int>(std::min({a.p.y, b.p.y, c.p.y})));
    const int y1 = std::min(size - 1, static_cast<int>(std::max({a.p.y, b.p.y, c.p.y})) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const vec2 p{x + 0.5f, y + 0.5f};
        // Each weight is the share of the area opposite its corner; dividing by the negative area
        // makes it positive inside. In the triangle above, the point (2.5, 2.5) gets -50 / -100 =
        // 0.5 for a, then 0.25 and 0.25.
        const float wa = ((b.p.x - p.x) * (c.p.y - p.y) - (b.p.y - p.y) * (c.p.x - p.x)) / area;
        const float wb = ((c.p.x - p.x) * (a.p.y - p.y) - (c.p.y - p.y) * (a.p.x - p.x)) / area;
        const float wc = 1.0f - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = wa * a.p.z + wb * b.p.z + wc * c.p.z;
        float& d = depth[static_cast<size_t>(y) * size + x];
        // At equal depth the triangle drawn first stays.
        if (z >= d) continue;
        d = z;
        // A blend of unit normals is shorter than 1 and would darken the middle of a triangle.
        const vec3 n = glm::normalize(wa * a.n + wb * b.n + wc * c.n);
        // Surfaces turned away from the light keep 0.35, and those facing it reach 1.
        const float lit = 0.35f + 0.65f * std::max(0.0f, glm::dot(n, light));
        Color albedo = color * (wa * a.color + wb * b.color + wc * c.color);
        if (texture) albedo *= Sample(*texture, wa * a.uv + wb * b.uv + wc * c.uv);
        image.SetPixel(x, y, Color(vec3(albedo) * lit, 1.0f));
      }
  }
  return image;
}

void BlitOver(Image& dst, const Image& src, glm::ivec2 at) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      const Color c = src.GetPixel(x, y);
      BlendPixel(dst, at.x + x, at.y + y, 1.0f, {c});
    }
}

Image ContactSheet(const std::vector<Image>& images, int columns, int gap, const Color& background) {
  // Every cell takes the largest width and height, so images of mixed sizes never overlap.
  int cellW = 0, cellH = 0;
  for (const Image& i : images) {
    cellW = std::max(cellW, i.width);
    cellH = std::max(cellH, i.height);
  }
  // Rounds up so a part-filled last row gets its space: 5 images in 2 columns give (5 + 1) / 2 =
  // 3. The column count must be above zero.
  const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
  Image sheet(columns * (cellW + gap) + gap, rows * (cellH + gap) + gap, background);
  for (size_t i = 0; i < images.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Row 0 goes on top, so y is counted down from the sheet's height. With 3 rows, cells 10 high
    // and a gap of 2, the height is 38 and the rows start at 26, 14 and 2.
    BlitOver(sheet, images[i], {gap + col * (cellW + gap), sheet.height - (row + 1) * (cellH + gap)});
  }
  return sheet;
}

}  // namespace vindra::test
