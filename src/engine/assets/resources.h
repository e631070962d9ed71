#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/registry.h"
#include "engine/object/object.h"
#include "engine/step/step.h"

namespace engine {

/// Makes resources of one type from files.
struct ResourceLoader {
  const std::type_info* type;
  /// Separated by blanks, such as ".png .jpg".
  std::string_view extensions;
  /// Throws for a broken file.
  RefBase (*load)(const Path& file);
};

/// What is built into the game. assets/<feature>/Modal/Help.xml has the path "Modal/Help", and so
/// has the pack tool's packed/builtin/Modal/Help.png. A resource is loaded once and then shared.
class Resources {
 public:
  /// Empty when there is no such file; throws when it is broken.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Load(typeid(T), path).object());
  }
  /// Also throws when there is no such file.
  template <class T>
  static Ref<T> Require(std::string_view path) {
    return static_cast<T*>(Require(typeid(T), path).object());
  }
  template <class T>
  static bool Exists(std::string_view path) {
    return FindLoaderAndFile(typeid(T), path).has_value();
  }
  /// Whether a Load of it would find it in memory, with no file to read.
  template <class T>
  static bool IsLoaded(std::string_view path) {
    return IsLoaded(typeid(T), path);
  }

  /// Forgets a loaded resource, so that the next Load reads its file again; its memory goes with
  /// the last Ref that its users hold.
  static void Unload(const RefBase& resource);

  static RefBase Load(const std::type_info& type, std::string_view path);
  static RefBase Require(const std::type_info& type, std::string_view path);
  static bool IsLoaded(const std::type_info& type, std::string_view path);
  static bool HasLoader(const std::type_info& type);

  /// `extension` includes its dot.
  static std::optional<Path> FindFile(std::string_view path, std::string_view extension);
  /// The paths of all files with that extension, sorted.
  static std::vector<std::string> List(std::string_view extension);
  /// Makes the files below `folder` resources too, in place of any with the same path.
  static void AddFolder(const Path& folder);
  /// The folder that holds the file: a feature's below assets/, or one that AddFolder added. Empty
  /// for a file in none of them.
  static Path FolderOf(const Path& file);
  /// Ends at once, having forgotten the built-in pictures that nothing else holds, as
  /// ForgetUnusedPictures does; a bundle's assets go with their bundle. Callers wait for it where
  /// unloading belongs, as after a switch of character, so that no feature grows its own.
  static Step UnloadUnusedAssets();
  /// Forgets the loaded pictures (textures and sprites) that only this index holds, so that their
  /// pixels and their copies on the device go; the next Load reads the file again. Other
  /// resources stay loaded until Unload forgets them. A scene loaded alone calls this a frame
  /// later, once what the scenes before it held is gone.
  static void ForgetUnusedPictures();
  /// The objects that the loaded resources make up: each resource, and every object and component
  /// of a loaded template's tree. They stay for the run, however often the game comes back, but
  /// for the layout of a scene that another loaded alone replaced: it is read again on its next
  /// visit.
  static size_t HeldObjectCount();

 private:
  static std::optional<std::pair<const ResourceLoader*, Path>> FindLoaderAndFile(
      const std::type_info& type, std::string_view path);
};

}  // namespace engine

/// `function` takes a `const Path&` and gives a `Ref<Type>`.
#define RESOURCE_LOADER(Type, extensions, function)             \
  REGISTER(::engine::ResourceLoader, &typeid(Type), extensions, \
           [](const ::engine::Path& file) -> ::engine::RefBase { return function(file); })
