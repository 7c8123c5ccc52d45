// Frame building.
#include "engine/graphics/RenderSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"

namespace vindra {

namespace {

// Builds a frame description and hands it to the back-end. LateFrame calls BuildFrame, which
// orders the enabled cameras by depth and gives each one a pass. AddCameraPass fills in the
// matrices, viewport, clear settings and lights, then lets each registered renderer on a layer the
// camera sees push draw items through this collector. The overlay adds its 2D batches after the
// last camera. _frame is reused, so the reference BuildFrame returns shows new contents after the
// next build.
class PassCollector final : public DrawCollector {
 public:
  PassCollector(CameraPass& pass, const Camera& camera, GpuResources& gpu)
      : _pass(pass), _camera(camera), _gpu(gpu), _eye(camera.transform().Position()),
        _forward(camera.transform().Forward()) {}

  void Add(const std::shared_ptr<Mesh>& mesh, uint32_t submesh, const mat4& model, const Material& material,
           int sortingOrder) override {
    DrawItem item;
    item.mesh = _gpu.MeshFor(mesh);
    item.submesh = submesh;
    item.model = model;
    item.material = material.State(_gpu.TextureFor(material.mainTexture));
    // The two orders are summed, so sorting order 1 on queue 2 ties with sorting order 2 on queue
    // 1.
    item.sortingOrder = sortingOrder + material.renderQueue;
    // Depth along the view direction, not straight-line distance, taken from the model's origin
    // alone: with the eye at (0, 0, -10) looking along +z, a model at (3, 0, 5) gets 15.
    item.viewDepth = glm::dot(vec3(model[3]) - _eye, _forward);
    _pass.items.push_back(item);
  }
  const Camera& CurrentCamera() const override { return _camera; }

 private:
  CameraPass& _pass;
  const Camera& _camera;
  GpuResources& _gpu;
  vec3 _eye, _forward;
};

// The first directional light gives the pass its ambient, and its light while it is on; without
// one the pass keeps its default light. Point lights that are on add theirs, up to the shaders' count.
void AddLights(CameraPass& pass) {
  bool directional = false;
  for (Light* light : FindObjectsOfType<Light>()) {
    const bool on = light->Enabled();
    // The first directional light found claims the slot even while it is off, so a second one that
    // is on does not replace it.
    if (light->type == LightType::Directional && !directional) {
      directional = true;
      pass.light.direction = light->transform().Forward();
      pass.light.color = light->color;
      pass.light.intensity = on ? light->intensity : 0.0f;
      pass.ambient = light->ambient;
    } else if (light->type == LightType::Point && on && pass.pointLights.size() < size_t(kMaxPointLights)) {
      pass.pointLights.push_back({light->transform().Position(), light->color, light->intensity, light->range});
    }
  }
}

}  // namespace

RenderSystem::RenderSystem(RenderBackend& backend) : _backend(backend), _gpu(backend) {}

RenderSystem* RenderSystem::Find() { return Engine::FindSystem<RenderSystem>(); }

void RenderSystem::Register(Renderer& renderer) {
  // A renderer listed twice would be drawn twice by each camera, so a repeated registration is
  // ignored.
  if (std::find(_renderers.begin(), _renderers.end(), &renderer) == _renderers.end()) _renderers.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) { std::erase(_renderers, &renderer); }

void RenderSystem::AddCameraPass(Camera& camera) {
  CameraPass pass;
  pass.view = camera.ViewMatrix();
  pass.projection = camera.ProjectionMatrix();
  pass.position = camera.transform().Position();
  Rect r = camera.PixelRect();
  pass.viewportOrigin = {static_cast<int>(r.x), static_cast<int>(r.y)};
  pass.viewportSize = {static_cast<int>(r.width), static_cast<int>(r.height)};
  pass.clearColor = camera.clearFlags == Camera::Clear::SolidColor;
  pass.clearDepth = camera.clearFlags != Camera::Clear::Nothing;
  pass.background = camera.backgroundColor;
  AddLights(pass);
  pass.items.reserve(_renderers.size());
  // The collector writes into `pass` by reference, so the pass may be moved into the frame only
  // after the loop below has finished.
  PassCollector collector(pass, camera, _gpu);
  // The layer number is a bit index into the mask: layer 3 needs the bit of value 8. Collect must
  // not enable or disable renderers, as that would change the list being walked.
  for (Renderer* renderer : _renderers)
    if (camera.cullingMask & (1u << renderer->gameObject().Layer())) renderer->Collect(collector);
  _frame.cameras.push_back(std::move(pass));
}

const FrameDesc& RenderSystem::BuildFrame() {
  _frame.cameras.clear();
  _frame.ui.clear();
  _frame.size = {Screen::Width(), Screen::Height()};
  std::vector<Camera*> cameras;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  // Lower depths come first in the frame; the stable sort keeps cameras of equal depth in the
  // order they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : cameras) AddCameraPass(*camera);
  if (_overlay) _overlay(_frame.ui, _gpu);
  return _frame;
}

void RenderSystem::LateFrame() {
  auto start = std::chrono::steady_clock::now();
  BuildFrame();
  _backend.Render(_frame);
  _lastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Unused GPU resources are released on every 60th call, after drawing; calling BuildFrame alone
  // does not advance this count.
  if (++_framesSinceSweep >= 60) {
    _framesSinceSweep = 0;
    _gpu.ReleaseUnused();
  }
}

}  // namespace vindra
