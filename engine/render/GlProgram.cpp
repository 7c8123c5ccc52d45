// Shader compilation and linking.
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace vindra {

namespace {

// Builds GL programs from generated shader source and feeds them their uniforms. BuildGlProgram
// compiles both stages, links them and looks up the uniform locations; any failure is logged and
// leaves id 0. Per-camera values are first gathered in a CameraUniforms, so one set can be applied
// to several programs, while per-draw values are derived from the model matrix and material as
// they are uploaded. The Apply functions write to whichever program is in use, so the caller must
// bind the matching one first.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating null and is 0 when there is no log; the minimum of 1 keeps
  // the buffer non-empty.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  // Going through c_str() cuts the result at the first null, which drops the terminator from the
  // string's length.
  return log.c_str();
}

GLuint CompileStage(ShaderKind kind, ShaderStage stage, GlslDialect dialect, ProgramVariant variant) {
  GLuint shader = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  std::string source = ShaderSource(kind, stage, dialect, variant);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  Debug::LogError("GL shader " + std::to_string(static_cast<int>(kind)) + " does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

GLuint Link(GLuint vertex, GLuint fragment) {
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Link takes over both shaders whether or not it succeeds. An attached shader is only marked
  // here and is freed along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  Debug::LogError("GL program does not link: " + InfoLog(program, true));
  glDeleteProgram(program);
  return 0;
}

// A name the program does not use yields -1, and glUniform calls ignore location -1, so the Apply
// functions need no cases per kind.
void FindUniforms(GlProgram& p) {
  auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
  p.viewProjection = at("uViewProjection");
  p.lightDirection = at("uLightDirection");
  p.lightColor = at("uLightColor");
  p.ambient = at("uAmbient");
  p.cameraPosition = at("uCameraPosition");
  p.pointCount = at("uPointCount");
  p.pointPositions = at("uPointPositions");
  p.pointColors = at("uPointColors");
  p.pointRanges = at("uPointRanges");
  p.model = at("uModel");
  p.normalMatrix = at("uNormalMatrix");
  p.textureST = at("uTextureST");
  p.color = at("uColor");
  p.emission = at("uEmission");
  p.specularExponent = at("uSpecularExponent");
  p.specularStrength = at("uSpecularStrength");
  p.metallic = at("uMetallic");
  // glUniform1i acts on the program in use, so it has to be bound first; it stays bound
  // afterwards.
  glUseProgram(p.id);
  glUniform1i(at("uTexture"), 0);  // every program samples texture unit 0
}

}  // namespace

GlProgram BuildGlProgram(ShaderKind kind, GlslDialect dialect, ProgramVariant variant) {
  GlProgram program;
  GLuint vertex = CompileStage(kind, ShaderStage::Vertex, dialect, variant);
  // Compiled even if the vertex stage failed, so that one run logs the errors of both.
  GLuint fragment = CompileStage(kind, ShaderStage::Fragment, dialect, variant);
  if (vertex && fragment) {
    program.id = Link(vertex, fragment);
  } else {
    // glDeleteShader ignores 0, so this frees whichever stage did compile.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
  }
  if (program.id) FindUniforms(program);
  return program;
}

CameraUniforms MakeCameraUniforms(const CameraPass& camera) {
  CameraUniforms u;
  u.viewProjection = camera.projection * camera.view;
  float length = glm::length(camera.light.direction);
  // Flipped to point towards the light and made unit length: (0, -2, 0) becomes (0, 1, 0). A zero
  // direction would divide by zero, so it counts as light from straight above.
  u.lightDirection = length > 0 ? -camera.light.direction / length : vec3(0, 1, 0);
  u.lightColor = vec3(camera.light.color) * camera.light.intensity;
  u.ambient = vec3(camera.ambient);
  u.cameraPosition = camera.position;
  // Lights beyond kMaxPointLights are dropped in list order, not by distance or brightness.
  u.pointCount = static_cast<int>(std::min(camera.pointLights.size(), size_t(kMaxPointLights)));
  for (int i = 0; i < u.pointCount; ++i) {
    const PointLight& light = camera.pointLights[i];
    u.pointPositions[i] = light.position;
    u.pointColors[i] = vec3(light.color) * light.intensity;
    u.pointRanges[i] = std::max(light.range, 1e-3f);
  }
  return u;
}

CameraUniforms MakeScreenUniforms(ivec2 frameSize) {
  CameraUniforms u;
  // In an 800×600 frame, (0, 0) maps to clip (-1, -1) and (800, 600) to (1, 1). The light fields
  // keep their defaults.
  u.viewProjection = glm::ortho(0.0f, float(frameSize.x), 0.0f, float(frameSize.y), -1.0f, 1.0f);
  return u;
}

void ApplyCameraUniforms(const GlProgram& p, const CameraUniforms& u) {
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(u.viewProjection));
  glUniform3fv(p.lightDirection, 1, glm::value_ptr(u.lightDirection));
  glUniform3fv(p.lightColor, 1, glm::value_ptr(u.lightColor));
  glUniform3fv(p.ambient, 1, glm::value_ptr(u.ambient));
  glUniform3fv(p.cameraPosition, 1, glm::value_ptr(u.cameraPosition));
  glUniform1i(p.pointCount, u.pointCount);
  // The arrays are uploaded at full length whatever pointCount is; entries past it hold their
  // initial values.
  glUniform3fv(p.pointPositions, kMaxPointLights, glm::value_ptr(u.pointPositions[0]));
  glUniform3fv(p.pointColors, kMaxPointLights, glm::value_ptr(u.pointColors[0]));
  glUniform1fv(p.pointRanges, kMaxPointLights, u.pointRanges.data());
}

void ApplyDrawUniforms(const GlProgram& p, const mat4& model, const MaterialState& m) {
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: stretching x
  // by 2 halves a normal's x. The result is not unit length.
  mat3 normalMatrix = glm::transpose(glm::inverse(mat3(model)));
  vec4 textureST(m.textureScale, m.textureOffset);
  vec3 emission(m.emission);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(p.textureST, 1, glm::value_ptr(textureST));
  glUniform4fv(p.color, 1, glm::value_ptr(m.color));
  glUniform3fv(p.emission, 1, glm::value_ptr(emission));
  // The exponent grows by powers of two: smoothness 0 gives 4, 0.5 about 45 and 1 gives 512, while
  // the strength below rises linearly from 0.08 to 0.68.
  glUniform1f(p.specularExponent, std::exp2(2.0f + 7.0f * m.smoothness));
  glUniform1f(p.specularStrength, 0.08f + 0.6f * m.smoothness);
  glUniform1f(p.metallic, m.metallic);
}

void DestroyGlProgram(GlProgram& program) {
  if (program.id) glDeleteProgram(program.id);
  // Back to id 0 and locations of -1, so a second call does nothing.
  program = {};
}

}  // namespace vindra
