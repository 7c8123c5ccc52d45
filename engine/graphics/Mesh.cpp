// Mesh asset bookkeeping.
#include "engine/graphics/Mesh.h"

#include <cassert>
#include <cstring>

namespace vindra {

// Holds vertex data with its bounds and counts changes, so that GPU copies can tell when to
// upload. Setters replace an array and then call Changed, which raises the version, and the index
// version too when triangles may differ. The positions at construction are kept aside, and
// MaxDisplacement measures against them.
Mesh::Mesh(MeshData data, std::string meshName) : name(std::move(meshName)), _data(std::move(data)) {
  if (_data.normals.size() != _data.vertices.size()) _data.RecalculateNormals();
  _bounds = _data.ComputeBounds();
  _original = std::make_shared<const std::vector<vec3>>(_data.vertices);
}

std::shared_ptr<Mesh> Mesh::Make(MeshData data, std::string meshName) {
  return std::make_shared<Mesh>(std::move(data), std::move(meshName));
}

// The version counters are left out, so the copy starts at 1 again. The original positions are
// shared, so displacement in the copy still counts from the source's first shape.
Mesh::Mesh(const Mesh& other)
    : name(other.name), _data(other._data), _bounds(other._bounds), _original(other._original),
      _dynamic(other._dynamic) {}

void Mesh::Changed(bool indices) {
  ++_version;
  if (indices) ++_indexVersion;
}

void Mesh::SetVertices(const std::vector<vec3>& vertices) {
  assert(vertices.size() == _data.vertices.size() && "SetVertices keeps the vertex count; use SetData to change it");
  // The assert disappears in builds with NDEBUG; there a wrong count leaves the mesh unchanged.
  if (vertices.size() != _data.vertices.size()) return;
  _data.vertices = vertices;
  _bounds = _data.ComputeBounds();
  // GpuResources reads this flag to move the mesh to a dynamic buffer. Normals are not touched
  // here, so a caller that bends the surface has to renew them.
  _dynamic = true;
  Changed(false);
}

void Mesh::SetNormals(const std::vector<vec3>& normals) {
  if (normals.size() != _data.vertices.size()) return;
  _data.normals = normals;
  Changed(false);
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  if (colors.size() != _data.vertices.size()) return;
  _data.colors = colors;
  Changed(false);
}

void Mesh::SetUv(const std::vector<vec2>& uv) {
  if (uv.size() != _data.vertices.size()) return;
  _data.uv = uv;
  Changed(false);
}

void Mesh::SetData(MeshData data) {
  _data = std::move(data);
  if (_data.normals.size() != _data.vertices.size()) _data.RecalculateNormals();
  _bounds = _data.ComputeBounds();
  Changed(true);
}

void Mesh::RecalculateNormals() {
  _data.RecalculateNormals();
  Changed(false);
}

uint64_t Mesh::PositionHash() const {
  uint64_t h = 1469598103934665603ULL;
  for (const vec3& v : _data.vertices) {
    for (int i = 0; i < 3; ++i) {
      float c = v[i] == 0.0f ? 0.0f : v[i];  // -0 and 0 hash alike
      uint32_t bits;
      std::memcpy(&bits, &c, sizeof bits);
      // Shifting takes the lowest byte first whatever the machine's byte order, so equal position
      // bits give equal hashes.
      for (int b = 0; b < 4; ++b) {
        h ^= (bits >> (8 * b)) & 0xffu;
        h *= 1099511628211ULL;
      }
    }
  }
  return h;
}

float Mesh::MaxDisplacement() const {
  if (!_original || _original->size() != _data.vertices.size()) return 0.0f;
  float best = 0;
  for (size_t i = 0; i < _data.vertices.size(); ++i) best = std::max(best, glm::distance((*_original)[i], _data.vertices[i]));
  return best;
}

}  // namespace vindra
