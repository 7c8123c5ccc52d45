// The mesh shaders: one shared vertex stage and a small fragment stage per shader kind.
#include "engine/render/ShaderSource.h"

namespace vindra {

namespace {

// ShaderSource joins these text blocks into one GLSL program stage. A vertex stage is the version
// header plus this block. A fragment stage adds the shared inputs, a Texel and Albedo pair with or
// without a texture, the lighting functions for lit kinds, and last a main. The order matters
// because GLSL needs names declared before use, and the blocks rely on one another's names.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureST;  // xy scale, zw offset
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTextureST.xy + uTextureST.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The inputs must match the outputs of kVertex in name and type, or the program does not link.
// Uniforms that a chosen main never reads may stay declared.
constexpr const char* kFragmentCommon = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
layout(location = 0) out vec4 fragColor;
)";

// Texel() reads the texture, or is white for draws that have none.
constexpr const char* kTextured = R"(
vec4 Texel() { return texture(uTexture, vUv); }
vec4 Albedo() { return uColor * Texel() * vColor; }
)";
// It defines the same two functions as kTextured, so a main works with either block unchanged.
// White drops out of the product, which saves the multiplication as well as the read.
constexpr const char* kUntextured = R"(
vec4 Texel() { return vec4(1.0); }
vec4 Albedo() { return uColor * vColor; }
)";

// Lighting shared by Lambert and Standard. The diffuse term wraps past the terminator so
// that the unlit side keeps some shape instead of going flat at the ambient colour.
constexpr const char* kLighting = R"(
uniform vec3 uLightDirection;  // unit, from the surface towards the light
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
const float kWrap = 0.35;
vec3 SurfaceNormal() {
  vec3 n = normalize(vNormal);
  return gl_FrontFacing ? n : -n;
}
float WrappedDiffuse(vec3 n) {
  return max((dot(n, uLightDirection) + kWrap) / (1.0 + kWrap), 0.0);
}
// Ambient plus a full light exceeds 1 on pale surfaces; rather than clip them flat white, values
// above kKnee roll off smoothly towards 1 (continuous slope), and values below stay as they are.
// The roll-off is t(1 + a t) / (1 + t + a t²), within 0.02 of 1 - exp(-t) up to t = 3 and far
// cheaper than an exponential on a rasteriser that runs on the CPU.
const float kKnee = 0.6;
const float kRollOff = 0.717;
vec3 SoftClip(vec3 c) {
  vec3 t = max(c - kKnee, 0.0) * (1.0 / (1.0 - kKnee));
  vec3 rolled = t * (1.0 + kRollOff * t) / (1.0 + t + kRollOff * t * t);
  return min(c, vec3(kKnee)) + (1.0 - kKnee) * rolled;
}
// Point lights wrap like the sun and fade with the square of what is left of their range.
uniform int uPointCount;
uniform vec3 uPointPositions[kMaxPointLights];
uniform vec3 uPointColors[kMaxPointLights];  // colour times intensity
uniform float uPointRanges[kMaxPointLights];
vec3 PointLighting(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toLight = uPointPositions[i] - vWorldPosition;
    float d = length(toLight);
    float fade = clamp(1.0 - d / uPointRanges[i], 0.0, 1.0);
    float diffuse = max((dot(n, toLight / max(d, 1e-4)) + kWrap) / (1.0 + kWrap), 0.0);
    sum += uPointColors[i] * diffuse * fade * fade;
  }
  return sum;
}
)";

// Emission is added after the tint and leaves alpha alone. Unlike the lit kinds, the sum is not
// rolled off by SoftClip.
constexpr const char* kUnlit = R"(
void main() {
  vec4 c = Albedo();
  fragColor = vec4(c.rgb + uEmission, c.a);
}
)";

// Only the texture's alpha counts, as coverage; its colour is ignored. Coverage 0.5 with a colour
// alpha of 0.8 gives 0.4.
constexpr const char* kText = R"(
void main() {
  vec4 c = uColor * vColor;
  c.a *= Texel().a;
  fragColor = vec4(c.rgb + uEmission, c.a);
}
)";

// Gives what kUnlit gives for a white uColor and no emission. It calls Texel directly because
// Albedo would bring uColor back in.
constexpr const char* kUnlitUntinted = R"(
void main() { fragColor = Texel() * vColor; }
)";

// The counterpart of kText for a white uColor and no emission.
constexpr const char* kTextUntinted = R"(
void main() { fragColor = vec4(vColor.rgb, vColor.a * Texel().a); }
)";

// Emission is added after the light, so it shows in the dark, but before SoftClip, so it cannot
// push a colour past 1. A sum of 1.0 comes out near 0.85, while 0.5 is unchanged. Wrapping leaves
// a surface edge-on to the light 0.35 / 1.35, about 0.26, of its colour. Alpha bypasses both
// lighting and roll-off.
constexpr const char* kLambert = R"(
void main() {
  vec4 albedo = Albedo();
  vec3 n = SurfaceNormal();
  vec3 light = uAmbient + uLightColor * WrappedDiffuse(n) + PointLighting(n);
  fragColor = vec4(SoftClip(albedo.rgb * light + uEmission), albedo.a);
}
)";

// Soft Blinn-Phong: smoothness narrows and strengthens the highlight; metal tints it with the
// albedo and trades diffuse for a sheen of the ambient; a faint rim separates shapes from pale
// backgrounds. What depends on the material alone comes in as uniforms, worked out once per draw.
constexpr const char* kStandard = R"(
uniform float uSpecularExponent;  // exp2(2 + 7 smoothness)
uniform float uSpecularStrength;  // 0.08 + 0.6 smoothness
uniform float uMetallic;
void main() {
  vec4 albedo = Albedo();
  vec3 n = SurfaceNormal();
  vec3 v = normalize(uCameraPosition - vWorldPosition);
  vec3 halfway = uLightDirection + v;
  vec3 h = halfway * inversesqrt(max(dot(halfway, halfway), 1e-8));  // zero, not NaN, when light and eye are opposite
  float facing = smoothstep(0.0, 0.25, dot(n, uLightDirection));
  float highlight = pow(max(dot(n, h), 0.0), uSpecularExponent) * facing * uSpecularStrength;
  vec3 specular = mix(vec3(1.0), albedo.rgb, uMetallic) * uLightColor * highlight;
  vec3 diffuse = albedo.rgb * (1.0 - 0.5 * uMetallic) * (uAmbient + uLightColor * WrappedDiffuse(n) + PointLighting(n));
  vec3 sheen = albedo.rgb * uAmbient * (0.5 * uMetallic);  // metal mirrors its pale surroundings
  float grazing = 1.0 - max(dot(n, v), 0.0);
  float rim = grazing * grazing * grazing * 0.2;
  vec3 rimLight = rim * (uAmbient + 0.5 * uLightColor);
  fragColor = vec4(SoftClip(diffuse + sheen + specular + rimLight + uEmission), albedo.a);
}
)";

// An untinted request for a lit kind falls through to the tinted main, so the material's uniforms
// must still be set for it.
const char* FragmentBody(ShaderKind kind, bool tinted) {
  if (!tinted && kind == ShaderKind::Unlit) return kUnlitUntinted;
  if (!tinted && kind == ShaderKind::Text) return kTextUntinted;
  switch (kind) {
    case ShaderKind::Unlit: return kUnlit;
    case ShaderKind::Text: return kText;
    case ShaderKind::Lambert: return kLambert;
    // This main reads three more uniforms, which have to be set to the formulas beside them:
    // smoothness 0.5 means an exponent of about 45 and a strength of 0.38.
    case ShaderKind::Standard: return kStandard;
  }
  // Reached only by a value outside the enumerators; the fallback still gives a source with a
  // main.
  return kUnlit;
}

// Must cover each kind whose main calls SurfaceNormal, SoftClip or PointLighting, since those
// functions are added only when this is true.
bool IsLit(ShaderKind kind) { return kind == ShaderKind::Lambert || kind == ShaderKind::Standard; }

}  // namespace

// Has to agree with the two untinted choices in FragmentBody. For other kinds, tinted and untinted
// requests give identical text.
bool HasUntintedPrograms(ShaderKind kind) { return kind == ShaderKind::Unlit || kind == ShaderKind::Text; }

std::string ShaderSource(ShaderKind kind, ShaderStage stage, GlslDialect dialect, ProgramVariant variant) {
  // GLSL wants the version line before everything else. ES fragment shaders have no default float
  // precision, so it is set here.
  std::string source = dialect == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\n"
                                                     : "#version 330 core\n";
  // Kind and variant play no part in the vertex stage; programs of one dialect share this text.
  if (stage == ShaderStage::Vertex) return source + kVertex;
  source += kFragmentCommon;
  source += variant.textured ? kTextured : kUntextured;
  // The C++ limit is written into the source so that the array sizes match on both sides. It must
  // precede kLighting, which uses it. The shader loops up to uPointCount without a clamp, so
  // callers must keep that count within the limit.
  if (IsLit(kind)) source += "#define kMaxPointLights " + std::to_string(kMaxPointLights) + "\n" + kLighting;
  return source + FragmentBody(kind, variant.tinted);
}

}  // namespace vindra
