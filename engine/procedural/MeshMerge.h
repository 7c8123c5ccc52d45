// Combines several meshes, each with its own transform (and optionally a colour), into one.
#pragma once

#include <optional>
#include <span>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct MeshPart {
  const MeshData& mesh;
  mat4 transform{1.0f};
  std::optional<Color> color{};  // written as the part's vertex colour
};

enum class MergeSubMeshes {
  Single,   // one submesh over everything: one material
  PerPart,  // each part keeps its submeshes (at least one each), in order: one material per part
};

// Attributes that only some parts have are filled in for the rest: normals recomputed, uv zero,
// colours white. Mirroring transforms reverse the winding so fronts stay outside.
MeshData MergeMeshes(std::span<const MeshPart> parts, MergeSubMeshes subMeshes = MergeSubMeshes::Single);

// The mesh moved by `transform`, normals included.
MeshData TransformMesh(const MeshData& mesh, const mat4& transform);

}  // namespace vindra
