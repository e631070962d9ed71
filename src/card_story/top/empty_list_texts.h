#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneCardStory::Top {

/// What a card story list page shows when it is empty: one text for the favourites, one for any
/// other tab. List and detail pages share them, with their button back to the top.
struct EmptyListTexts {
  OptionalRef<Text> textNone;
  OptionalRef<Text> textFavoriteNone;

  /// Labels both and hides them; the top button of `page` plays the select sound and runs `onTop`.
  void Init(const Ref<Component>& page, const OptionalRef<Button>& buttonScrollTop,
            Action<> onTop) const;
  void Show(int tab, bool empty) const;
};

}  // namespace TAVRO::SceneCardStory::Top
