/*
 * Sets up and switches the two texts for an empty list, choosing by tab so that at most one is
 * visible, and wires the button back to the top.
 */
#include "card_story/top/empty_list_texts.h"

#include "card_story/order/card_order.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"

namespace TAVRO::SceneCardStory::Top {

void EmptyListTexts::Init(const Ref<Component>& page, const OptionalRef<Button>& buttonScrollTop,
                          Action<> onTop) const {
  UIBase::SetText(textNone, Localize::LocalizeManager::Get("CARDSTORY_NOSTORY"));
  UIBase::SetText(textFavoriteNone, Localize::LocalizeManager::Get("CARDSTORY_NOFAVORITE"));
  // With `empty` false both conditions in Show fail whatever the tab, so neither text appears
  // before the page has been filled.
  Show(0, false);
  UIBase::SetButtonListener(buttonScrollTop,
                            {page, [onTop] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (onTop) onTop();
                             }});
}

void EmptyListTexts::Show(int tab, bool empty) const {
  UIBase::SetActive(textNone, tab != CardOrder::kFavoriteTab && empty);
  UIBase::SetActive(textFavoriteNone, tab == CardOrder::kFavoriteTab && empty);
}

}  // namespace TAVRO::SceneCardStory::Top
