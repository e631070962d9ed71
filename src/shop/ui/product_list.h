// What every list of product cards in the shop shares: making a card and hearing when it is seen,
// and the notice toasts held off while one of its purchases runs.
#pragma once

#include "shop/ui/product_ui.h"

namespace TAVRO::Shop::UI {

/// A card for the lineup beside `cardTemplate`, shown, whose buy button runs `onBuy`. While the
/// shop is the current scene, the card's lineup is counted as seen once it comes into
/// `viewport`.
Ref<ProductUI> AddProductCard(const Ref<ProductUI>& cardTemplate, Shared<ProductUI::Lineup> lineup,
                              Shared<ProductUI::MasterLineup> master, Action<> onBuy,
                              bool isExchange, const Ref<Transform>& viewport);

/// The notice toasts' setting kept while a purchase runs, to be given back however it ends.
class NoticeToastPause {
 public:
  /// Remembers the setting and switches the toasts off at once.
  void Pause();
  void Restore() const;

 private:
  bool cachedEnableNoticeToast = false;
};

/// Says that a lineup closed while it was on show. Its button and a tap on its background both
/// run `refresh`, which fetches the shop list again and gives back the notice toasts.
void OpenLimitOverDialog(Action<> refresh);

/// Scrolls `scroll` so that the top edge of `target` meets the top of its viewport where the
/// content allows; to the top when the content is no taller than the viewport.
void ScrollToTopEdge(const Ref<ScrollRect>& scroll, const Ref<Transform>& target);

}  // namespace TAVRO::Shop::UI
