// Slicing off the main thread: the cut runs as a job and its result is handed back on the main
// thread (in repeatable runs on the frame after the one that asked).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/geometry/MeshSlicer.h"

namespace vindra {

using SliceDone = std::function<void(std::optional<SliceResult>)>;

// `mesh` is shared so the caller may change its own copy meanwhile; `done` runs on the main thread.
void SliceMeshAsync(std::shared_ptr<const MeshData> mesh, const Plane& plane, SliceSettings settings, SliceDone done);

}  // namespace vindra
