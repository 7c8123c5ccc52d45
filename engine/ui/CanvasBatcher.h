// Turns the root canvases into the frame's UI batches: graphics that share a texture, a kind
// (image or text) and a clip go into one batch, unless something drawn between them overlaps.
#pragma once

#include <vector>

#include "engine/graphics/GpuResources.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class RenderSystem;

// Appends the canvases' batches to `out`; fully transparent and fully clipped graphics are left out.
void BuildCanvasBatches(std::vector<UiBatch>& out, GpuResources& gpu);

// Makes `render` lay out and draw the canvases over its cameras every frame.
void InstallCanvasOverlay(RenderSystem& render);

}  // namespace vindra
