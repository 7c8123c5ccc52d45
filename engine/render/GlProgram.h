// A linked mesh program with the locations of its uniforms (-1 where a kind does not use one).
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/RenderBackend.h"
#include "engine/render/ShaderSource.h"

namespace vindra {

struct GlProgram {
  uint32_t id = 0;  // 0: not built
  // Per camera.
  int viewProjection = -1;
  int lightDirection = -1;
  int lightColor = -1;
  int ambient = -1;
  int cameraPosition = -1;
  int pointCount = -1;
  int pointPositions = -1;
  int pointColors = -1;
  int pointRanges = -1;
  // Per draw.
  int model = -1;
  int normalMatrix = -1;
  int textureST = -1;
  int color = -1;
  int emission = -1;
  int specularExponent = -1;
  int specularStrength = -1;
  int metallic = -1;
  // The camera whose uniforms the program holds, so they are set once per camera and program.
  uint64_t cameraSerial = 0;
};

// Values a camera pass shares with every draw.
struct CameraUniforms {
  mat4 viewProjection{1.0f};
  vec3 lightDirection{0, 1, 0};  // unit, towards the light
  vec3 lightColor{1};            // colour × intensity
  vec3 ambient{0};
  vec3 cameraPosition{0};
  int pointCount = 0;
  std::array<vec3, kMaxPointLights> pointPositions{};
  std::array<vec3, kMaxPointLights> pointColors{};  // colour × intensity
  std::array<float, kMaxPointLights> pointRanges{};
};

CameraUniforms MakeCameraUniforms(const CameraPass& camera);
// Pixel coordinates from the bottom left, for UI batches.
CameraUniforms MakeScreenUniforms(ivec2 frameSize);

// Both expect `program` to be in use.
void ApplyCameraUniforms(const GlProgram& program, const CameraUniforms& camera);
void ApplyDrawUniforms(const GlProgram& program, const mat4& model, const MaterialState& material);

// Compiles and links the program of `kind` in `variant`; id 0 (and a logged error) when the
// driver refuses it.
GlProgram BuildGlProgram(ShaderKind kind, GlslDialect dialect, ProgramVariant variant);
void DestroyGlProgram(GlProgram& program);

}  // namespace vindra
