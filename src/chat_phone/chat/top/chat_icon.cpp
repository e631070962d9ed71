/*
 * Fills a room's icon slots by pairing ids, images and placeholders by index, and loads each
 * picture through a callback that swaps the placeholder out once a texture arrives.
 */
#include "chat_phone/chat/top/chat_icon.h"

#include "content/images/general_image_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Chat::Top {
namespace {

constexpr std::string_view kMyselfIcon = "CharaIcon/icon_chara_myself001.png";

}  // namespace

COMPONENT(Chat::Top::ChatIcon)

void ChatIcon::Init(const std::vector<int>& charaIds) {
  // Ids beyond the last image are dropped, and a slot without a placeholder still loads its
  // picture: three ids with two images load two.
  for (size_t i = 0; i < charaIds.size() && i < images.size(); ++i) {
    if (!images[i]) continue;
    const Ref<GameObject> placeholder = i < defaultObjs.size() ? defaultObjs[i].get() : nullptr;
    LoadIcon(charaIds[i], images[i], placeholder);
  }
}

void ChatIcon::LoadIcon(int charaId, const Ref<RawImage>& image,
                        const Ref<GameObject>& defaultObj) {
  // Shown before anything can fail, so a missing character or a null texture leaves the
  // placeholder up.
  if (defaultObj) defaultObj->SetActive(true);
  std::string path(kMyselfIcon);
  if (charaId >= 1) {
    const auto character = Network::ResponseCache::GetMasterCharacterFromId(charaId);
    // Without a master row the placeholder stays.
    if (!character) return;
    path = character->SnsIconPath();
  }
  OrbisUtil::GeneralImageManager::Load(path, {image, [image, defaultObj](Ref<Texture> texture) {
                                                if (!texture) return;
                                                SetTexture(image, texture);
                                                if (defaultObj) defaultObj->SetActive(false);
                                              }});
}

}  // namespace TAVRO::Chat::Top
