// What the renderer hands a graphics back-end each frame, and the back-end interface itself.
// Components build a FrameDesc; a back-end (OpenGL, or a recorder in headless runs) draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/MeshData.h"
#include "engine/math/Math.h"
#include "engine/image/Image.h"

namespace vindra {

struct MeshHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const MeshHandle&) const = default;
};

struct TextureHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TextureHandle&) const = default;
};

enum class ShaderKind {
  Unlit,     // colour × texture × vertex colour
  Lambert,   // diffuse lighting from the directional light plus ambient
  Standard,  // diffuse plus a soft specular highlight (smoothness, metallic)
  Text,      // glyph atlas: coverage in the texture's alpha, colour from the vertex colour × material colour
};

enum class BlendMode { Opaque, Alpha, Additive };

struct TextureOptions {
  bool linearFilter = true;
  bool mipmaps = true;
  bool repeat = true;  // clamp to edge when false
};

struct MaterialState {
  ShaderKind shader = ShaderKind::Lambert;
  BlendMode blend = BlendMode::Opaque;
  Color color = Colors::white;
  TextureHandle texture;  // none: white
  vec2 textureScale{1, 1};
  vec2 textureOffset{0, 0};
  Color emission = Colors::black;  // added after lighting
  float smoothness = 0.5f;         // 0..1, Standard only
  float metallic = 0.0f;           // 0..1, Standard only
  bool doubleSided = false;
  bool depthWrite = true;  // transparent passes usually turn it off
  bool depthTest = true;
};

struct DrawItem {
  MeshHandle mesh;
  uint32_t submesh = 0;
  mat4 model{1.0f};
  MaterialState material;
  int sortingOrder = 0;  // transparent items: lower first; then far to near
  float viewDepth = 0;   // distance along the camera's forward, filled by the renderer
};

struct DirectionalLight {
  vec3 direction{0.3f, -1.0f, 0.5f};  // world direction the light travels (need not be unit length)
  Color color = Colors::white;
  float intensity = 1.0f;
};

// A light at a point, fading smoothly to nothing at `range`.
struct PointLight {
  vec3 position{0};
  Color color = Colors::white;
  float intensity = 1.0f;
  float range = 10.0f;
};
inline constexpr int kMaxPointLights = 8;  // per camera pass; the shaders hold this many

struct CameraPass {
  mat4 view{1.0f};
  mat4 projection{1.0f};  // left-handed clip space, depth -1..1 (glm::perspectiveLH_NO)
  vec3 position{0};
  ivec2 viewportOrigin{0};  // pixels from the bottom left
  ivec2 viewportSize{0};    // zero: the whole target
  bool clearColor = true;
  bool clearDepth = true;
  Color background = Hex(0xdfe7f2);
  DirectionalLight light;
  Color ambient = Hex(0x8a93a6);
  std::vector<PointLight> pointLights;  // at most kMaxPointLights
  std::vector<DrawItem> items;  // opaque and transparent, in any order
};

// A vertex of 2D widget geometry, in pixels from the bottom left of the target.
struct UiVertex {
  vec2 position{0};
  vec2 uv{0};
  Color color = Colors::white;
};

// A run of widget triangles drawn in order with one texture, clipped to a pixel rectangle.
struct UiBatch {
  TextureHandle texture;  // none: white
  bool text = false;      // coverage in the texture's alpha (glyph atlas)
  ivec2 clipOrigin{0};
  ivec2 clipSize{0};  // zero: no clipping
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
};

struct FrameDesc {
  ivec2 size{720, 1280};  // target size in pixels
  std::vector<CameraPass> cameras;  // drawn in order
  std::vector<UiBatch> ui;          // drawn after all cameras, in order, alpha-blended, no depth
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Meshes: `dynamic` marks meshes whose vertices are rewritten often.
  virtual MeshHandle CreateMesh(const MeshData& data, bool dynamic) = 0;
  // Replaces the vertex data. Index data is re-uploaded only when `indicesChanged`.
  virtual void UpdateMesh(MeshHandle mesh, const MeshData& data, bool indicesChanged) = 0;
  virtual void DestroyMesh(MeshHandle mesh) = 0;

  virtual TextureHandle CreateTexture(const Image& image, const TextureOptions& options) = 0;
  virtual void UpdateTexture(TextureHandle texture, const Image& image) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;

  virtual void Render(const FrameDesc& frame) = 0;
  // Copies the last rendered frame; false when the back-end keeps no pixels.
  virtual bool ReadPixels(Image& out) = 0;
  virtual std::string Name() const = 0;
};

}  // namespace vindra
