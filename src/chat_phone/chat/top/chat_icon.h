#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Chat::Top {

/// The icons of a room's members, one slot each; a placeholder shows until a picture arrives.
class ChatIcon : public UIBase {
 public:
  void Init(const std::vector<int>& charaIds);
  /// The player's own icon for an id below 1, else the character's.
  static void LoadIcon(int charaId, const Ref<RawImage>& image, const Ref<GameObject>& defaultObj);

 private:
  std::vector<Ref<RawImage>> images;
  std::vector<OptionalRef<GameObject>> defaultObjs;
  FIELDS(ChatIcon, images, defaultObjs)
};

}  // namespace TAVRO::Chat::Top
