#pragma once

#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneCardStory {

/// A tab of the card story strip: a character's face, or the memory cards' mark, over a name.
/// Named apart from the common tab, which layouts across the game name by its short name.
class CardStoryTabToggle : public Common::Tab::TabToggle {
 public:
  /// `icon` none keeps the tab's own mark.
  void Init(Ref<Texture> icon, std::string name);

 private:
  void ShowIcon(const Ref<Texture>& icon);

  OptionalRef<RawImage> imageIconChara;
  FIELDS(CardStoryTabToggle, imageIconChara)
};

}  // namespace TAVRO::SceneCardStory
