/*
 * Fetches character icons through the image service and caches them by id, turning the service's
 * callback into something a coroutine can wait for.
 */
#include "dance_battle/loader/chara_icon_loader.h"

#include "content/images/general_image_manager.h"

namespace TAVRO::SceneBattle::Loader {

Step CharaIconLoader::LoadCharaIconTexture(int imageId) {
  if (charaIconCaches.contains(imageId)) co_return;
  // The empty entry goes in before the wait, so a second request for the same id returns at once
  // instead of starting another load. It also means a failed icon is not tried again.
  charaIconCaches[imageId] = nullptr;
  struct Arrival {
    bool done = false;
    Ref<Texture> texture;
  };
  // The service reports every ending, a failed download with no picture, so the wait ends.
  const auto arrival = MakeShared<Arrival>();
  // Id 7 asks for "LittleCharaIcon/icon_chara_little_ch007".
  OrbisUtil::GeneralImageManager::Load(Format(iconPath, imageId),
                                       {kNoOwner, [arrival](Ref<Texture> texture) {
                                          arrival->texture = std::move(texture);
                                          arrival->done = true;
                                        }});
  co_await Until([&] { return arrival->done; });
  charaIconCaches[imageId] = arrival->texture;
}

Ref<Texture> CharaIconLoader::Find(int charaId) const {
  const auto found = charaIconCaches.find(charaId);
  return found == charaIconCaches.end() ? nullptr : found->second;
}

}  // namespace TAVRO::SceneBattle::Loader
