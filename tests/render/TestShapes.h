// Hand-built meshes and cameras for render tests, benchmarks and the preview picture.
#pragma once

#include <cmath>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace vindra::test {

// A quad face centred on `center` spanning ±right and ±up; clockwise seen from cross(up, right).
inline void AddFace(MeshData& mesh, vec3 center, vec3 right, vec3 up, Color color = Colors::white) {
  const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
  const vec3 normal = glm::normalize(glm::cross(up, right));
  const vec3 corners[] = {center - right - up, center - right + up, center + right + up, center + right - up};
  const vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    mesh.vertices.push_back(corners[i]);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uvs[i]);
    mesh.colors.push_back(color);
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// A unit quad in the z = 0 plane facing -z, towards a camera that looks along +z.
inline MeshData Quad(float size = 1.0f, Color color = Colors::white) {
  MeshData mesh;
  AddFace(mesh, vec3(0), vec3(size / 2, 0, 0), vec3(0, size / 2, 0), color);
  return mesh;
}

inline MeshData Box(vec3 size = vec3(1)) {
  const vec3 h = size * 0.5f;
  MeshData mesh;
  AddFace(mesh, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0});
  AddFace(mesh, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0});
  AddFace(mesh, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
  AddFace(mesh, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
  AddFace(mesh, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
  AddFace(mesh, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z});
  return mesh;
}

// A latitude-longitude sphere; moving up a meridian then east is clockwise seen from outside.
inline MeshData Sphere(float radius = 0.5f, int rings = 16, int segments = 32) {
  MeshData mesh;
  for (int i = 0; i <= rings; ++i) {
    const float latitude = Math::Pi * (float(i) / rings - 0.5f);
    for (int j = 0; j <= segments; ++j) {
      const float longitude = 2 * Math::Pi * float(j) / segments;
      const vec3 n{std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
      mesh.vertices.push_back(n * radius);
      mesh.normals.push_back(n);
      mesh.uv.push_back({float(j) / segments, float(i) / rings});
    }
  }
  const uint32_t stride = segments + 1;
  for (uint32_t i = 0; i < uint32_t(rings); ++i) {
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
      const uint32_t a = i * stride + j, b = a + stride, c = b + 1, d = a + 1;
      for (uint32_t k : {a, b, c, a, c, d}) mesh.indices.push_back(k);
    }
  }
  return mesh;
}

inline CameraPass PerspectiveCamera(vec3 eye, vec3 target, float fovDegrees, float aspect) {
  CameraPass camera;
  camera.position = eye;
  camera.view = glm::lookAtLH(eye, target, vec3(0, 1, 0));
  camera.projection = glm::perspectiveLH_NO(fovDegrees * Math::Deg2Rad, aspect, 0.1f, 100.0f);
  return camera;
}

// Looks along +z from z = -5; the view spans -1..1 in x and y.
inline CameraPass OrthoCamera(Color background) {
  CameraPass camera;
  camera.position = {0, 0, -5};
  camera.view = glm::lookAtLH(camera.position, vec3(0), vec3(0, 1, 0));
  camera.projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);
  camera.background = background;
  return camera;
}

inline DrawItem Item(MeshHandle mesh, vec3 position, MaterialState material = {}) {
  DrawItem item;
  item.mesh = mesh;
  item.model = glm::translate(mat4(1.0f), position);
  item.material = material;
  return item;
}

inline MaterialState Material(ShaderKind shader, Color color, BlendMode blend = BlendMode::Opaque) {
  MaterialState m;
  m.shader = shader;
  m.color = color;
  m.blend = blend;
  m.depthWrite = blend == BlendMode::Opaque;
  return m;
}

// An axis-aligned rectangle of UI geometry in pixels.
inline UiBatch UiRect(vec2 origin, vec2 size, Color color) {
  UiBatch batch;
  const vec2 corners[] = {origin, origin + vec2(0, size.y), origin + size, origin + vec2(size.x, 0)};
  const vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uvs[i], color});
  batch.indices = {0, 1, 2, 0, 2, 3};
  return batch;
}

}  // namespace vindra::test
