#pragma once

#include <memory>

#include "engine/render/gl/program.h"
#include "engine/render/post_chain.h"

namespace engine {

/// `features` is a set of ShaderFeature bits.
std::unique_ptr<Program> CompileMeshProgram(unsigned features);
std::unique_ptr<Program> CompilePostProgram(PostShader shader);

}  // namespace engine
