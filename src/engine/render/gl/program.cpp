/*
 * Compiles and links a vertex and a fragment shader, then looks up the uniforms that callers set
 * by location. It needs a current GL context, and the new program is left in use.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the version before anything else, so it is added here and sources must come without
  // it.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion, and it goes along with the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram()) {
  AttachShader(name, GL_VERTEX_SHADER, vertexSource);
  AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("a shader does not link");

  const auto find = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
  worldToClip = find("worldToClip");
  shape = find("shape");
  mask = find("mask");
  outline = find("outline");
  outlineColor = find("outlineColor");
  parameters = find("parameters");
  glyphOutline = find("glyphOutline");
  glyphFill = find("glyphFill");
  holes = find("holes");
  holeCount = find("holeCount");
  weights = find("weights");
  // Setting a uniform acts on the program in use. Where maskPicture is missing, its location is -1
  // and the call does nothing.
  glUseProgram(name);
  glUniform1i(find("maskPicture"), 1);
}

Program::~Program() { glDeleteProgram(name); }

}  // namespace engine
