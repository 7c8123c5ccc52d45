// A mesh asset: vertex data that renderers draw and toys may rewrite every frame. Shared between
// objects through shared_ptr; MeshFilter::GetMesh() gives an object its own copy before changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

class Mesh {
 public:
  std::string name;

  Mesh() = default;
  explicit Mesh(MeshData data, std::string meshName = {});
  static std::shared_ptr<Mesh> Make(MeshData data, std::string meshName = {});
  // A copy of the current data under the same name (the copy is a new asset).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return _data; }
  const std::vector<vec3>& Vertices() const { return _data.vertices; }
  const std::vector<vec3>& Normals() const { return _data.normals; }
  const std::vector<vec2>& Uv() const { return _data.uv; }
  const std::vector<uint32_t>& Triangles() const { return _data.indices; }
  size_t VertexCount() const { return _data.vertices.size(); }

  // Replaces the positions; the vertex count must stay the same unless SetData is used.
  void SetVertices(const std::vector<vec3>& vertices);
  void SetNormals(const std::vector<vec3>& normals);
  void SetColors(const std::vector<Color>& colors);
  void SetUv(const std::vector<vec2>& uv);
  // Replaces everything (vertex count may change).
  void SetData(MeshData data);
  void RecalculateNormals();
  void RecalculateBounds() { _bounds = _data.ComputeBounds(); }
  const Bounds& LocalBounds() const { return _bounds; }

  // Grows on every change; renderers upload when it differs from what they have.
  uint64_t Version() const { return _version; }
  uint64_t IndexVersion() const { return _indexVersion; }
  // True once the vertices have been rewritten after creation (upload as a dynamic buffer).
  bool IsDynamic() const { return _dynamic; }

  // FNV-1a of the position bits: a dump can tell two shapes apart without listing vertices.
  uint64_t PositionHash() const;
  // Largest distance of a vertex from where it was when the mesh was made; 0 when unchanged or
  // when the vertex count changed.
  float MaxDisplacement() const;

 private:
  void Changed(bool indices);

  MeshData _data;
  Bounds _bounds;
  std::shared_ptr<const std::vector<vec3>> _original;  // positions at creation
  uint64_t _version = 1;
  uint64_t _indexVersion = 1;
  bool _dynamic = false;
};

}  // namespace vindra
