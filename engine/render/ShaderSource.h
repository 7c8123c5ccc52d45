// GLSL sources of the mesh programs, one per ShaderKind, for GLSL ES 3.00 or GLSL 3.30 core.
#pragma once

#include <string>

#include "engine/render/RenderBackend.h"

namespace vindra {

enum class ShaderStage { Vertex, Fragment };
enum class GlslDialect { Es300, Core330 };

// The same body for both dialects; only the version line (and ES precision) differs. An
// untextured fragment stage takes white for the texture: a software rasteriser pays for every
// texture read in full, so draws that have no texture skip it.
std::string ShaderSource(ShaderKind kind, ShaderStage stage, GlslDialect dialect, bool textured = true);

}  // namespace vindra
