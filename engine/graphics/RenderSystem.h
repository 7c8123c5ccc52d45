// Builds each frame's draw list from the cameras, the light and every active renderer, adds the
// widget overlays, and hands it to the graphics back-end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/GpuResources.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class Renderer;
class Camera;

class RenderSystem : public EngineSystem {
 public:
  // Adds 2D batches after all cameras (the widget canvas does this).
  using Overlay = std::function<void(std::vector<UiBatch>& out, GpuResources& gpu)>;

  explicit RenderSystem(RenderBackend& backend);
  static RenderSystem* Find();

  void Register(Renderer& renderer);
  void Unregister(Renderer& renderer);
  void SetOverlay(Overlay overlay) { _overlay = std::move(overlay); }

  // Builds the frame without drawing it (benchmarks, tests).
  const FrameDesc& BuildFrame();
  void LateFrame() override;

  RenderBackend& Backend() { return _backend; }
  GpuResources& Gpu() { return _gpu; }
  const FrameDesc& LastFrame() const { return _frame; }
  // Wall time of the last frame's building and drawing (with the driver's work finished).
  double LastFrameMilliseconds() const { return _lastFrameMs; }
  const std::vector<Renderer*>& Renderers() const { return _renderers; }

 private:
  void AddCameraPass(Camera& camera);

  RenderBackend& _backend;
  GpuResources _gpu;
  std::vector<Renderer*> _renderers;
  Overlay _overlay;
  FrameDesc _frame;
  int64_t _framesSinceSweep = 0;
  double _lastFrameMs = 0;
};

}  // namespace vindra
