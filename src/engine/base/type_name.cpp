/*
 * Demangles a type's name and rewrites it with dots.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  // The inner Replace must run first, while the marker still ends in "::".
  return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""),
                 "::", ".");
}

}  // namespace engine
