/*
 * Builds the path of an event panel's icon and has the image manager load or download it. Success,
 * failure and a kind without an icon all end in the same callback.
 */
#include "quest/map/coma/coma_icon_image_loader.h"

#include "content/images/general_image_manager.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(ComaIconImageLoader)

std::string ComaIconImageLoader::IconPath(PartType partType, const std::string& eventCode,
                                          int imageNo) {
  const int kind = ToInt(partType);
  // Kinds count from 1 and the table from 0, so boss, kind 2, reads entry 1. With code "ev" and
  // image 3 that makes "PartIcon/ev/ev_Boss_3"; image 0 leaves off the "_3".
  if (kind < 1 || kind > static_cast<int>(texPathNames.size())) return "";
  const std::string number = imageNo != 0 ? fmt::format("_{}", imageNo) : "";
  return fmt::format("PartIcon/{0}/{0}{1}{2}", eventCode, texPathNames[kind - 1], number);
}

void ComaIconImageLoader::LoadTexture(Action<Ref<Texture>, int> onFinish, PartType partType,
                                      std::string eventCode, int imageNo) {
  const std::string path = IconPath(partType, eventCode, imageNo);
  // Here the callback runs before LoadTexture returns, so a caller must be ready for its answer by
  // then.
  if (path.empty()) {
    if (onFinish) onFinish(nullptr, imageNo);
    return;
  }
  using Images = OrbisUtil::GeneralImageManager;
  const Ref<ComaIconImageLoader> self = Instance();
  Images::Load(
      path, {self, [onFinish, imageNo](Ref<Texture> picture) { onFinish(picture, imageNo); }},
      Images::LoadType::LoadOrDownload, "", true,
      {self, [onFinish, imageNo](AssetBundles::AssetBundleError) { onFinish(nullptr, imageNo); }});
}

}  // namespace TAVRO::SceneQuest::Coma
