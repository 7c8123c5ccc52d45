// The slicing job.
#include "engine/geometry/SliceJob.h"

#include "engine/core/Engine.h"

namespace vindra {

// The job owns its inputs: the mesh pointer and settings are moved into the lambda and the plane
// is copied, so the caller's variables may go away before the cut runs.
void SliceMeshAsync(std::shared_ptr<const MeshData> mesh, const Plane& plane, SliceSettings settings, SliceDone done) {
  Engine::Get().jobs.Run<std::optional<SliceResult>>(
      [mesh = std::move(mesh), plane, settings = std::move(settings)] { return SliceMesh(*mesh, plane, settings); },
      std::move(done));
}

}  // namespace vindra
