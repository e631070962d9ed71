#pragma once

#include <string>

#include "tools/pack/pack.h"

namespace pack {

// The PNG of a self-contained SVG document, at the size that its root gives. Safe on any thread.
std::string RenderSvg(const std::string& svg);

// The same, made only when needed and kept in the cache.
Artifact RenderedSvg(Pack& pack, const std::string& svg);

}  // namespace pack
