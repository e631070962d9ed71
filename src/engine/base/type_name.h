#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The full name with dots between namespaces, such as "OrbisUtil.Scene.SceneManager".
std::string TypeName(const std::type_info& type);

}  // namespace engine
