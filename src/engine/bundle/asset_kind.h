#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/registry.h"
#include "engine/bundle/archive.h"
#include "engine/object/object.h"

namespace engine {

// One entry of a bundle, as a decoder sees it.
struct AssetSource {
  const Archive& archive;
  std::string name;  // "Card_M"
  std::string file;  // "Card_M.png"

  std::string Read() const { return archive.Read(file); }
};

// Makes the object from what was decoded. Runs once, on the main thread, and must be quick.
using AssetMaker = std::function<RefBase()>;

struct AssetKind {
  const std::type_info* type;
  std::string_view extensions;  // Separated by blanks, such as ".png .jpg".
  // Runs on a worker thread, so it makes no Object. Throws for a broken entry.
  AssetMaker (*decode)(const AssetSource& source);
  // Whether a load that names no type gives this kind.
  bool isDefault = true;
};

}  // namespace engine

#define ASSET_KIND(Type, ...) REGISTER(::engine::AssetKind, &typeid(Type), __VA_ARGS__)
