/*
 * Puts icon pictures on UI images through coroutines that run on the singleton instance. The icon
 * entry points build a server path under "Jobs/" and start LoadIcon, which waits until
 * GeneralImageManager delivers a texture. LoadFromResources starts LoadBuiltIn instead, which
 * takes the picture from the built-in resources without waiting.
 */
#include "content/images/resources_manager.h"

#include "content/images/general_image_manager.h"

namespace OrbisUtil {

COMPONENT(ResourcesManager)

void ResourcesManager::LoadPlusIcon(Ref<engine::Image> image, Action<> loaded_action) {
  StartCoroutineByInstance(Instance()->LoadIcon(PathOf(IconPlusPath), image, loaded_action));
}

void ResourcesManager::LoadChangeIcon(Ref<engine::Image> image, Action<> loaded_action) {
  StartCoroutineByInstance(Instance()->LoadIcon(PathOf(IconChangePath), image, loaded_action));
}

void ResourcesManager::LoadCallOutIcon(Ref<engine::Image> image, CallOutType type,
                                       Action<> loaded_action) {
  // The type doubles as the array index: FinishedWorks is 2 and gives "Jobs/03_Hukidasi". The
  // range check keeps any other number from reading outside the array, and loaded_action does not
  // run then.
  const int index = ToInt(type);
  if (index < 0 || index >= static_cast<int>(IconCallOutPaths.size())) return;
  StartCoroutineByInstance(
      Instance()->LoadIcon(PathOf(IconCallOutPaths[index]), image, loaded_action));
}

Step ResourcesManager::LoadIcon(std::string path, Ref<engine::Image> image,
                                Action<> loaded_action) {
  // Shared, since the callback may come after this step has been stopped.
  struct Outcome {
    bool finished = false;
    OptionalRef<Texture> texture;
  };
  const auto outcome = std::make_shared<Outcome>();
  // The flag is separate from the texture, so the wait ends on the callback itself, even if it
  // brings no texture.
  GeneralImageManager::Load(path, {this, [outcome](Ref<Texture> texture) {
                                     outcome->finished = true;
                                     outcome->texture = texture;
                                   }});
  co_await Until([&] { return outcome->finished; });
  if (!outcome->texture || !image) co_return;
  image->sprite = New<Sprite>(Ref<Texture>(outcome->texture));
  loaded_action();
}

void ResourcesManager::LoadFromResources(std::string path, Ref<engine::Image> image,
                                         Action<> loaded_action) {
  StartCoroutineByInstance(Instance()->LoadBuiltIn(std::move(path), image, loaded_action));
}

Step ResourcesManager::LoadBuiltIn(std::string path, Ref<engine::Image> image,
                                   Action<> loaded_action) {
  const Ref<Texture> texture = Resources::Load<Texture>(std::string(ResourcesPath) + path);
  if (texture && image) {
    // An image of 64 by 48 gets Rect{0, 0, 64, 48}, so its layout size must be set before this
    // runs.
    const Vec2 size = image->transform()->rect().size();
    image->sprite = New<Sprite>(texture, Rect{0, 0, size.x, size.y});
  }
  loaded_action();
  co_return;
}

}  // namespace OrbisUtil
