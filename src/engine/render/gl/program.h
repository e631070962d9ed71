#pragma once

#include <string>

namespace engine {

/// A linked pair of shaders, and where its uniforms are; -1 for those it does not use.
struct Program {
  /// Throws with the compiler's log.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  unsigned name;
  int worldToClip, shape, mask, outline, outlineColor, parameters, glyphOutline, glyphFill, holes,
      holeCount, weights;
};

}  // namespace engine
