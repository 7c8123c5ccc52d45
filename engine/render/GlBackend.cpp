// The GL back-end: resources, camera passes (clear, opaque, transparent) and the UI pass.
#include "engine/render/GlBackend.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/HexCode.h"
#include "engine/render/ResourceChecks.h"

namespace vindra {

// Owns the GL objects behind mesh and texture handles and draws whole frames with them. Create
// builds the program variants up front and yields nothing if one fails. Render then resets the
// tracked GL state, draws the cameras in turn, each sorted by _order, and draws the UI after them.
// Draws set GL state through _state, and _cameraSerial tells whether a program already holds the
// current camera's uniforms. ReadPixels relies on the frame size that Render stored last.
static_assert(sizeof(GLuint) == sizeof(uint32_t), "GL names are kept as uint32_t");

namespace {

constexpr ShaderKind kShaderKinds[] = {ShaderKind::Unlit, ShaderKind::Lambert, ShaderKind::Standard, ShaderKind::Text};

// Mesa's software rasterisers allocate their vertex and bin storage afresh for every frame and
// free it after. With glibc's default thresholds that memory goes back to the kernel each frame
// and comes back as page faults, which doubles the frame's CPU time; keeping it mapped avoids that.
void KeepFreedMemoryForSoftwareRasterizer() {
#ifdef __GLIBC__
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || (!std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe"))) return;
  mallopt(M_MMAP_THRESHOLD, 32 << 20);   // glibc's largest: blocks below it come from the heap
  mallopt(M_TRIM_THRESHOLD, 256 << 20);  // free heap kept before any goes back to the kernel
#endif
}

// A white material with no emission draws as its vertex colours (times its texture) alone.
ProgramVariant VariantFor(const MaterialState& material) {
  const bool tinted = material.color != Colors::white || vec3(material.emission) != vec3(0);
  return {bool(material.texture), tinted};
}

ViewportRect ViewportOf(const CameraPass& camera, ivec2 frameSize) {
  // One side of zero or less is enough to select the whole frame: a 640×0 viewport does not draw
  // nothing, it covers everything.
  bool whole = camera.viewportSize.x <= 0 || camera.viewportSize.y <= 0;
  return whole ? ViewportRect{{0, 0}, frameSize} : ViewportRect{camera.viewportOrigin, camera.viewportSize};
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::Create() {
  std::unique_ptr<GlBackend> backend(new GlBackend());
  // Destroying the half-built back-end here runs the destructor, which releases whatever
  // Initialize had made before it failed.
  if (!backend->Initialize()) return nullptr;
  return backend;
}

bool GlBackend::Initialize() {
  // glGetString returns null without a current context, so this probe comes before the other GL
  // calls.
  if (!glGetString(GL_VERSION)) {
    Debug::LogError("The GL back-end needs a current OpenGL context");
    return false;
  }
  // Set before the programs are built, so that if one is refused the destructor still deletes
  // those already linked.
  _hasContext = true;
  KeepFreedMemoryForSoftwareRasterizer();
  _dialect = GlIsDesktop() ? GlslDialect::Core330 : GlslDialect::Es300;
  for (ShaderKind kind : kShaderKinds) {
    for (bool textured : {false, true})
      for (bool tinted : {false, true}) {
        // ProgramFor maps an untinted request for such a kind to its tinted slot. Without this
        // skip that slot would be filled twice and the first program's id lost.
        if (!tinted && !HasUntintedPrograms(kind)) continue;
        GlProgram& program = ProgramFor(kind, {textured, tinted});
        program = BuildGlProgram(kind, _dialect, {textured, tinted});
        if (!program.id) return false;
      }
  }
  _ui.Create();
  _white = CreateGlTexture(Image(1, 1, Colors::white), {false, false, true});
  return true;
}

GlBackend::~GlBackend() {
  if (!_hasContext) return;  // not one GL object exists, and no GL call could resolve
  _meshes.ForEach([](GlMesh& mesh) { DestroyGlMesh(mesh); });
  _textures.ForEach([](GlTexture& texture) { DestroyGlTexture(texture); });
  if (_white.id) DestroyGlTexture(_white);
  _ui.Destroy();
  // Slots that were never built have id 0, which DestroyGlProgram passes over.
  for (GlProgram& program : _programs) DestroyGlProgram(program);
}

std::string GlBackend::Name() const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string("OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?");
}

MeshHandle GlBackend::CreateMesh(const MeshData& data, bool dynamic) {
  if (!CheckMeshData(data)) return {};
  return {_meshes.Add(CreateGlMesh(data, dynamic, _scratch))};
}

void GlBackend::UpdateMesh(MeshHandle handle, const MeshData& data, bool indicesChanged) {
  GlMesh* mesh = _meshes.Find(handle.id);
  assert(mesh && "UpdateMesh: the mesh was never created or is already destroyed");
  if (!mesh) return;
  // With the indices kept, the new vertices must still cover the old ones: if the largest index is
  // 11, requiredVertices is 12. New indices get the full check instead.
  if (!(indicesChanged ? CheckMeshData(data) : CheckVertexUpdate(data, mesh->requiredVertices))) return;
  UploadGlVertices(*mesh, data, _scratch);
  // Skipping this keeps the submeshes and requiredVertices recorded at the last index upload.
  if (indicesChanged) UploadGlIndices(*mesh, data);
}

void GlBackend::DestroyMesh(MeshHandle handle) {
  if (!handle) return;
  // Take removes the entry from the map and hands over the mesh, so its GL names are deleted once
  // and the handle no longer finds it.
  std::optional<GlMesh> mesh = _meshes.Take(handle.id);
  assert(mesh && "DestroyMesh: the mesh was never created or is already destroyed");
  if (mesh) DestroyGlMesh(*mesh);
}

TextureHandle GlBackend::CreateTexture(const Image& image, const TextureOptions& options) {
  if (!CheckImage(image)) return {};
  return {_textures.Add(CreateGlTexture(image, options))};
}

void GlBackend::UpdateTexture(TextureHandle handle, const Image& image) {
  GlTexture* texture = _textures.Find(handle.id);
  assert(texture && "UpdateTexture: the texture was never created or is already destroyed");
  if (texture && CheckImage(image)) UpdateGlTexture(*texture, image);
}

void GlBackend::DestroyTexture(TextureHandle handle) {
  if (!handle) return;
  std::optional<GlTexture> texture = _textures.Take(handle.id);
  assert(texture && "DestroyTexture: the texture was never created or is already destroyed");
  if (texture) DestroyGlTexture(*texture);
}

void GlBackend::Render(const FrameDesc& frame) {
  // Mesh uploads and program builds bind GL objects directly, without telling _state, so what it
  // remembers from the last frame may no longer hold.
  _state.Reset();
  for (const CameraPass& camera : frame.cameras) DrawCamera(camera, frame.size);
  _ui.Draw(frame.ui, frame.size, _state,
           {ProgramFor(ShaderKind::Unlit, {false, false}), ProgramFor(ShaderKind::Unlit, {true, false}),
            ProgramFor(ShaderKind::Text, {true, false})},
           Textures());
  // An element buffer bound while a vertex array is current is recorded in it, so no mesh's array
  // stays bound after the frame.
  _state.BindVertexArray(0);
  _lastFrameSize = frame.size;
  ReportGlError();
}

void GlBackend::DrawCamera(const CameraPass& camera, ivec2 frameSize) {
  ViewportRect viewport = ViewportOf(camera, frameSize);
  _state.SetViewport(viewport);
  Clear(camera, viewport);
  _camera = MakeCameraUniforms(camera);
  // Raised before any draw of the pass. The first pass gets 1, so a fresh program, whose serial is
  // 0, cannot pass for up to date.
  ++_cameraSerial;
  _order.Build(camera);
  for (const DrawRef& ref : _order.Opaque()) Draw(camera.items[ref.index]);
  for (const DrawRef& ref : _order.Transparent()) Draw(camera.items[ref.index]);
}

// A clear ignores the viewport but honours the scissor box, which confines it to the viewport.
void GlBackend::Clear(const CameraPass& camera, const ViewportRect& viewport) {
  GLbitfield mask = (camera.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (camera.clearDepth ? GL_DEPTH_BUFFER_BIT : 0);
  if (!mask) return;
  const Color& c = camera.background;
  glClearColor(c.r, c.g, c.b, c.a);
  // Write masks gate clears too.
  _state.SetAlphaWrite(true);
  // An earlier draw may have left depth writes off, and glClear would then leave the depth buffer
  // as it was.
  if (camera.clearDepth) _state.SetDepth(true, true);
  _state.SetScissor(viewport);
  glClear(mask);
  _state.SetScissor({});
}

void GlBackend::Draw(const DrawItem& item) {
  const GlMesh* mesh = _meshes.Find(item.mesh.id);
  if (!mesh) return ReportUnknownMesh(item.mesh, _reportedUnknownMesh);
  assert(item.submesh < mesh->submeshes.size() && "DrawItem.submesh is past the mesh's submeshes");
  if (item.submesh >= mesh->submeshes.size()) return;
  const SubMesh range = mesh->submeshes[item.submesh];
  if (range.indexCount == 0) return;

  const MaterialState& material = item.material;
  GlProgram& program = ProgramFor(material.shader, VariantFor(material));
  _state.UseProgram(program.id);
  // Uniform values belong to each GL program, so the first draw with a program in a pass uploads
  // the camera and later ones reuse it: 100 items sharing one program cost one upload. This must
  // follow UseProgram, because glUniform calls write to the program in use.
  if (program.cameraSerial != _cameraSerial) {
    ApplyCameraUniforms(program, _camera);
    program.cameraSerial = _cameraSerial;
  }
  ApplyDrawUniforms(program, item.model, material);
  _state.SetBlend(material.blend);
  // Opaque draws leave the target's alpha alone, so the alpha in their colour or texture does not
  // replace what the clear wrote.
  _state.SetAlphaWrite(material.blend != BlendMode::Opaque);
  _state.SetDepth(material.depthTest, material.depthWrite);
  _state.SetCulling(!material.doubleSided);
  _state.BindTexture(Textures()(material.texture));
  _state.BindVertexArray(mesh->vao);
  // The last argument is a byte offset into the bound index buffer, not an index count: indexStart
  // 300 becomes 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(size_t(range.indexStart) * sizeof(uint32_t)));
}

bool GlBackend::ReadPixels(Image& out) {
  // Before the first Render, or after one with an empty frame, this fails and leaves `out`
  // untouched.
  if (_lastFrameSize.x <= 0 || _lastFrameSize.y <= 0) return false;
  out.width = _lastFrameSize.x;
  out.height = _lastFrameSize.y;
  // Four bytes per pixel make each row a multiple of 4, so the pack alignment below adds no
  // padding: 640×480 takes 1,228,800 bytes.
  out.pixels.resize(size_t(out.width) * out.height * 4);
  // GL returns the bottom row first, which is Image's row 0.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  return true;
}

void GlBackend::ReportGlError() {
  // The counter is tested before it is raised, so the first frame is checked; with an interval of
  // 600 the next check falls on the 601st. After one reported error the checks stop, which keeps a
  // recurring error from filling the log.
  if (_reportedGlError || _framesRendered++ % kGlErrorCheckFrames != 0) return;
  GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  _reportedGlError = true;
  Debug::LogError("GL error " + HexCode(error) + " while rendering a frame");
}

}  // namespace vindra
