// GLSL sources of the mesh programs, one per ShaderKind, for GLSL ES 3.00 or GLSL 3.30 core.
#pragma once

#include <string>

#include "engine/render/RenderBackend.h"

namespace vindra {

enum class ShaderStage { Vertex, Fragment };
enum class GlslDialect { Es300, Core330 };

// What a program's fragment stage reads besides the vertex colour. A rasteriser on the CPU pays
// in full for every texture read and every term, and runs the plainest programs (the vertex
// colour, times a texture at most) on a fast path; so draws that need less get programs that do less.
struct ProgramVariant {
  bool textured = true;  // false: white for the texture, with no read
  bool tinted = true;    // false: the material's colour and emission are left out (white, none)
};

// Only these kinds have untinted programs; lit kinds are always tinted.
bool HasUntintedPrograms(ShaderKind kind);

// The same body for both dialects; only the version line (and ES precision) differs.
std::string ShaderSource(ShaderKind kind, ShaderStage stage, GlslDialect dialect, ProgramVariant variant = {});

}  // namespace vindra
