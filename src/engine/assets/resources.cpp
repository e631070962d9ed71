/*
 * Finds resource files by path and keeps what was loaded from them in one global index. The index
 * lists the files of each folder when it is built or a folder is added, and lookups go to that
 * list, not to the disk. Load takes a resource from the index or runs the first loader of the type
 * that has a file for the path. The index holds strong references, so a resource stays in memory
 * until Unload or ForgetUnusedPictures drops its entry.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/object/weak.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

using LoadedKey = std::pair<std::type_index, std::string>;

struct ResourceIndex {
  /// By path and extension, the folder that holds each: full paths of some two thousand files
  /// held a megabyte for the run.
  std::map<std::string, uint32_t> files;
  // Keyed by the type asked for as well as the path, so a texture and a sprite may share a path.
  // An entry can be empty: Load leaves one behind when it finds no file or the loader throws.
  std::map<LoadedKey, RefBase> loaded;
  std::vector<Path> folders;

  // The packed folder is added last, so its file wins over a feature's of the same path and
  // extension.
  ResourceIndex() {
    // With an error code, a folder that cannot be opened gives an empty listing in place of an
    // exception.
    std::error_code ignored;
    for (const auto& feature :
         std::filesystem::directory_iterator(ProjectDir() / "assets", ignored)) {
      Add(feature.path());
    }
    Add(PackedDir() / "builtin");
  }

  // Lists the files once. One that appears in the folder later is not found until the folder is
  // added again.
  void Add(const Path& folder) {
    const auto index = static_cast<uint32_t>(folders.size());
    folders.push_back(folder);
    // Joining an empty name adds the closing separator, so the names start right after it: for the
    // folder "assets/ui", "assets/ui/Modal/Help.xml" is cut after 10 characters to
    // "Modal/Help.xml".
    const size_t prefixLength = (folder / "").native().size();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
      // Assigning, not inserting, lets a folder added later take over a path. What was already
      // loaded from the earlier file stays until it is unloaded.
      if (entry.is_regular_file()) files[entry.path().native().substr(prefixLength)] = index;
    }
  }

  Path FileOf(const std::pair<const std::string, uint32_t>& entry) const {
    return folders[entry.second] / entry.first;
  }
};

}  // namespace

RefBase Resources::Load(const std::type_info& type, std::string_view path) {
  // A map keeps this reference valid while a loader loads further resources and so adds entries.
  RefBase& resource = Global<ResourceIndex>().loaded[{type, std::string(path)}];
  // An empty entry counts as not loaded, so a path that failed is looked up again, and is found
  // once AddFolder has brought its file.
  if (!resource) {
    const auto source = FindLoaderAndFile(type, path);
    resource = source ? source->first->load(source->second) : RefBase();
  }
  return resource;
}

bool Resources::IsLoaded(const std::type_info& type, std::string_view path) {
  const auto& loaded = Global<ResourceIndex>().loaded;
  const auto found = loaded.find({type, std::string(path)});
  // Finding the key is not enough, as the entry may be the empty one of a failed Load.
  return found != loaded.end() && found->second;
}

void Resources::Unload(const RefBase& resource) {
  if (!resource.object()) return;
  // Goes through all entries, since the same object may stand under more than one key.
  std::erase_if(Global<ResourceIndex>().loaded,
                [&](const auto& entry) { return entry.second == resource; });
}

RefBase Resources::Require(const std::type_info& type, std::string_view path) {
  if (RefBase resource = Load(type, path)) return resource;
  throw std::runtime_error(
      fmt::format("no {} \"{}\" is built in: add it below assets/<feature>/ and build again",
                  TypeName(type), path));
}

bool Resources::HasLoader(const std::type_info& type) {
  return std::ranges::any_of(Registered<ResourceLoader>(),
                             [&](const ResourceLoader* loader) { return *loader->type == type; });
}

std::optional<std::pair<const ResourceLoader*, Path>> Resources::FindLoaderAndFile(
    const std::type_info& type, std::string_view path) {
  // The order decides when several files fit: loaders as registered, then extensions as the loader
  // lists them. With ".flac .wav" and both files there, the .flac is taken.
  for (const ResourceLoader* loader : Registered<ResourceLoader>()) {
    if (*loader->type != type) continue;
    for (const std::string& extension : SplitWords(loader->extensions)) {
      if (const std::optional<Path> file = FindFile(path, extension)) return {{loader, *file}};
    }
  }
  return std::nullopt;
}

std::optional<Path> Resources::FindFile(std::string_view path, std::string_view extension) {
  const ResourceIndex& index = Global<ResourceIndex>();
  const auto found = index.files.find(fmt::format("{}{}", path, extension));
  return found == index.files.end() ? std::nullopt : std::optional(index.FileOf(*found));
}

std::vector<std::string> Resources::List(std::string_view extension) {
  std::vector<std::string> paths;
  // The order is that of the map's keys, which still carry their extensions.
  for (const auto& [name, folder] : Global<ResourceIndex>().files) {
    if (name.ends_with(extension)) paths.push_back(name.substr(0, name.size() - extension.size()));
  }
  return paths;
}

void Resources::AddFolder(const Path& folder) { Global<ResourceIndex>().Add(folder); }

Path Resources::FolderOf(const Path& file) {
  Path holder;
  size_t longest = 0;  // A folder added inside another holds its own files.
  for (const Path& folder : Global<ResourceIndex>().folders) {
    // The closing separator keeps "assets/ui" from claiming a file in "assets/uikit".
    const std::string prefix = (folder / "").native();
    if (prefix.size() > longest && file.native().starts_with(prefix)) {
      holder = folder;
      longest = prefix.size();
    }
  }
  return holder;
}

Step Resources::UnloadUnusedAssets() {
  ForgetUnusedPictures();
  co_return;
}

// Pictures hold most of what built-in resources take, and one that nothing shows is read again
// quickly. Templates stay for the run: instances copy them, so they would always seem unused.
void Resources::ForgetUnusedPictures() {
  auto& loaded = Global<ResourceIndex>().loaded;
  const auto isPicture = [](const LoadedKey& key) {
    return key.first == typeid(Texture) || key.first == typeid(Sprite);
  };
  // All at once, so that a sprite that goes lets its texture go too.
  std::vector<std::pair<LoadedKey, WeakBase>> pictures;
  // Takes every picture out of the index, leaving only weak references. What still lives after
  // that has another holder and goes back in under its old key.
  for (auto entry = loaded.begin(); entry != loaded.end();) {
    if (!isPicture(entry->first)) {
      ++entry;
      continue;
    }
    // The weak reference has to be made before the erase, which may destroy the picture.
    pictures.emplace_back(entry->first, WeakBase(entry->second.object()));
    entry = loaded.erase(entry);
  }
  for (const auto& [key, picture] : pictures) {
    if (picture) loaded.emplace(key, RefBase(picture.object()));
  }
}

namespace {

// Counts the object, its components and the same for every child below: an object with 3
// components and a child with 2 makes 4 + 3 = 7.
size_t TreeObjectCount(const GameObject& node) {
  size_t count = 1 + node.components().size();
  for (const Ref<Transform>& child : node.transform()->children())
    if (child) count += TreeObjectCount(*child->gameObject());
  return count;
}

}  // namespace

size_t Resources::HeldObjectCount() {
  size_t count = 0;
  for (const auto& [key, resource] : Global<ResourceIndex>().loaded) {
    if (!resource) continue;
    const auto* node = dynamic_cast<const GameObject*>(resource.object());
    count += node ? TreeObjectCount(*node) : 1;
  }
  return count;
}

}  // namespace engine
